// Draws a frame's DrawList with an SDL_Renderer: quads and triangles from the atlas pages,
// text through the text cache. The list is in logical pixels; the letterbox set with
// SetOutput places it in the renderer's output (bars painted black, drawing clipped to the
// picture), and text is rendered at the output's own pixel size so it stays sharp.
// Owns the page textures and the text cache; the renderer is the shell's and outlives it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlTextCache.h"

namespace engine {

class SdlRenderBackend final : public RenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer& renderer, SdlTextCache::Limits textLimits = {});

    // Takes the atlas's pages (PNG), replacing any earlier ones; each is read when first drawn
    // from. A page that does not load is logged once with its file, and whatever is drawn
    // from it is skipped.
    void LoadPages(const SpriteAtlas& atlas);
    // Puts a texture made in code on a page, for tests and benchmarks; takes ownership.
    void SetPage(int page, TexturePtr texture);
    bool HasPage(int page) const;
    void RegisterFont(const std::string& name, const std::string& ttfPath) { text_.fonts().Register(name, ttfPath); }

    // Where the logical picture goes in the output; by default the output is 1280 x 720.
    void SetOutput(const Letterbox& output) { output_ = output; }
    const Letterbox& output() const { return output_; }

    void Draw(const DrawList& list) override;

    const SdlTextCache& text() const { return text_; }

private:
    struct Page {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint32_t modulation = 0xFFFFFFFFu;  // colour and alpha last set on the texture
    };

    void Clear(const Color& color);
    void DrawQuad(const QuadCommand& quad);
    void DrawGeometry(const GeometryCommand& geometry);
    void DrawText(const TextCommand& text);
    Page* PageFor(int page);
    bool LoadPage(int page);
    static void Modulate(Page& page, const Color& color);

    SDL_Renderer& renderer_;
    Letterbox output_{1280, 720};
    std::vector<std::string> pagePaths_;
    std::vector<Page> pages_;
    std::set<int> reportedPages_;  // pages already logged as missing
    SdlTextCache text_;
    std::vector<SDL_Vertex> vertices_;  // reused for every triangle list
};

}  // namespace engine
