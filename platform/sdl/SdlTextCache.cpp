/*
 * Get builds a TextKey from the command and returns the cached line if there is one. Otherwise it
 * fetches the font, has Render draw the text into a surface, uploads that as a texture and stores
 * it under the key. Failures are not cached, so a line that fails is tried again at the next Get.
 */
#include "platform/sdl/SdlTextCache.h"

#include "platform/engine/Log.h"

namespace engine {
namespace {

SDL_Color ColorOf(std::uint32_t rgb, std::uint8_t alpha) {
    return {static_cast<Uint8>(rgb >> 16u & 0xFFu), static_cast<Uint8>(rgb >> 8u & 0xFFu),
            static_cast<Uint8>(rgb & 0xFFu), alpha};
}

}  // namespace

SdlTextCache::TtfSession::TtfSession() : ok(TTF_Init() == 0) {
    if (!ok) Log::Error("SDL_ttf does not start (", TTF_GetError(), "); no text is drawn");
}

SdlTextCache::TtfSession::~TtfSession() {
    // TTF_Quit must pair with a TTF_Init that succeeded.
    if (ok) TTF_Quit();
}

SdlTextCache::SdlTextCache(SDL_Renderer& renderer, Limits limits)
    : renderer_(renderer), lines_(limits.lines, limits.texels) {}

// The textures go before SDL_ttf does (members end in reverse order), the fonts with them.
SdlTextCache::~SdlTextCache() = default;

const SdlTextCache::Line* SdlTextCache::Get(const TextCommand& command, float scale) {
    if (command.text.empty() || !ttf_.ok) return nullptr;
    TextKey key = TextKey::Of(command, scale);
    if (const Line* line = lines_.Find(key)) return line;
    TTF_Font* font = fonts_.Get(key.font, key.pixelSize);
    if (font == nullptr) return nullptr;
    SurfacePtr surface = Render(*font, key);
    TexturePtr texture(surface ? SDL_CreateTextureFromSurface(&renderer_, surface.get()) : nullptr);
    if (!texture) {
        // Logged once per font, so a second text failing in the same font adds no line.
        if (reportedFailures_.insert(key.font).second) {
            Log::Error("text \"", key.text, "\" in font \"", key.font, "\" could not be drawn (", SDL_GetError(), ")");
        }
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    ++rendered_;
    Line line{std::move(texture), surface->w, surface->h};
    // The cost counted against the texel limit: a 300 x 40 line weighs 12000.
    const auto texels = static_cast<std::size_t>(line.width) * static_cast<std::size_t>(line.height);
    return &lines_.Insert(key, std::move(line), texels);
}

SurfacePtr SdlTextCache::Render(TTF_Font& font, const TextKey& key) {
    // The outline is a setting of the font itself, which other lines reuse, so it is cleared
    // before the plain pass and again after the outlined one.
    TTF_SetFontOutline(&font, 0);
    SurfacePtr text(TTF_RenderUTF8_Blended(&font, key.text.c_str(), ColorOf(key.rgb, 255)));
    if (!text || !key.HasOutline()) return text;
    TTF_SetFontOutline(&font, key.outlinePixels);
    SurfacePtr outlined(
        TTF_RenderUTF8_Blended(&font, key.text.c_str(), ColorOf(key.outline >> 8u, static_cast<Uint8>(key.outline))));
    TTF_SetFontOutline(&font, 0);
    if (!outlined) return text;
    // The outlined glyphs are wider by the outline on each side; the plain ones go on top.
    SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
    // With an outline of 2 the plain text starts at (2, 2), which centres it in the larger
    // picture.
    SDL_Rect at{key.outlinePixels, key.outlinePixels, text->w, text->h};
    SDL_BlitSurface(text.get(), nullptr, outlined.get(), &at);
    return outlined;
}

}  // namespace engine
