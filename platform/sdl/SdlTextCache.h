// Lines of text rendered by SDL_ttf into textures, kept in a least-recently-used cache keyed
// by what makes them look different (TextKey), so a steady screen renders each line once.
// Outlined text is the outline pass (TTF_SetFontOutline) with the plain text laid over it,
// in one texture. Owns the fonts and the textures; the renderer must outlive it.
#pragma once

#include <set>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/sdl/FontShelf.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextKey.h"

namespace engine {

class SdlTextCache final {
public:
    // A screen shows a few dozen lines; counters that change every second (the level's timer,
    // the coins) make a new line each time, and the oldest give way once either limit is
    // reached. Four full 1280 x 720 screens of text fit in the texel bound.
    struct Limits {
        std::size_t lines = 256;
        std::size_t texels = std::size_t{4} << 20u;  // 16 MiB of RGBA
    };
    struct Line {
        TexturePtr texture;
        int width = 0;  // output pixels
        int height = 0;
    };

    SdlTextCache(SDL_Renderer& renderer, Limits limits);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    FontShelf& fonts() { return fonts_; }
    // The line for a command drawn at `scale` output pixels per logical pixel, or nullptr
    // when there is nothing to draw (no text, an unknown font, SDL_ttf refusing).
    const Line* Get(const TextCommand& command, float scale);

    std::size_t size() const { return lines_.size(); }
    std::size_t rendered() const { return rendered_; }  // lines made so far; the rest were cache hits
    std::size_t evictions() const { return lines_.evictions(); }
    void Clear() { lines_.Clear(); }

private:
    // SDL_ttf counts its users; this keeps it up for as long as the fonts live.
    struct TtfSession {
        TtfSession();
        ~TtfSession();
        TtfSession(const TtfSession&) = delete;
        TtfSession& operator=(const TtfSession&) = delete;
        bool ok;
    };

    SurfacePtr Render(TTF_Font& font, const TextKey& key);

    TtfSession ttf_;
    SDL_Renderer& renderer_;
    FontShelf fonts_;
    LruCache<TextKey, Line, TextKeyHash> lines_;
    std::size_t rendered_ = 0;
    std::set<std::string> reportedFailures_;
};

}  // namespace engine
