// The fonts the text back-end knows: a name for each .ttf file, opened lazily once per pixel
// size. Each open font holds its file and a glyph cache, and a window that is resized asks
// for new sizes on every step, so only the fonts used most recently stay open (at most
// `maxOpen`); the others are closed, and opened again if they are asked for again.
// A name nobody registered, or a file that does not open, is logged once (with the file) and
// then answered with nullptr, so the text is skipped and drawing goes on.
// Needs SDL_ttf initialised while it holds fonts; the text cache that owns it sees to that.
// A font returned by Get stays open until the next Get or Register.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

namespace engine {

class FontShelf final {
public:
    // Enough for every size one screen shows at once, so a steady screen never reopens one.
    static constexpr std::size_t kDefaultMaxOpen = 16;

    explicit FontShelf(std::size_t maxOpen = kDefaultMaxOpen);

    // Registers (or re-points) a name; every open font is closed (they open again on use).
    void Register(const std::string& name, const std::string& ttfPath);
    TTF_Font* Get(const std::string& name, int pixelSize);
    bool Has(const std::string& name) const { return paths_.count(name) != 0; }
    std::vector<std::string> Names() const;
    std::size_t openFonts() const { return open_.size(); }

private:
    using SizedFont = std::pair<std::string, int>;
    struct SizedFontHash {
        std::size_t operator()(const SizedFont& key) const;
    };

    std::map<std::string, std::string> paths_;
    LruCache<SizedFont, FontPtr, SizedFontHash> open_;
    std::set<std::string> reported_;  // names already logged as unusable
};

}  // namespace engine
