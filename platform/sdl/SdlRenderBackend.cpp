/*
 * Carries out a DrawList on the SDL renderer. Draw paints the background, clips to the picture and
 * then runs the commands in list order, so later ones cover earlier ones. Quads and triangles
 * fetch their texture through PageFor, which reads a page from disk at its first use, and text
 * comes from the text cache. Positions pass through the output letterbox, so SetOutput has to be
 * called before the Draw it should affect, and LoadPages before anything is drawn from an atlas
 * file.
 */
#include "platform/sdl/SdlRenderBackend.h"

#include "platform/sdl/AlphaBleed.h"

#include <SDL_image.h>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/sdl/TextPlacement.h"

namespace engine {
namespace {

// Red is the top byte and alpha the lowest, the order in which Modulate takes them apart. Four
// bytes of 255 give 0xFFFFFFFF, the value a new Page starts with.
std::uint32_t Packed(const Color& color) {
    return static_cast<std::uint32_t>(Color::ToByte(color.r)) << 24u |
           static_cast<std::uint32_t>(Color::ToByte(color.g)) << 16u |
           static_cast<std::uint32_t>(Color::ToByte(color.b)) << 8u | Color::ToByte(color.a);
}

SDL_Color SdlColor(const Color& color) {
    return {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)};
}

SDL_FRect ToSdl(const RectF& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

SDL_Rect ToPixels(const RectF& rect) {
    const auto left = static_cast<int>(std::lround(rect.x));
    const auto top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.x + rect.w)) - left,
            static_cast<int>(std::lround(rect.y + rect.h)) - top};
}

// Loads a page with the colour of each sprite bled into the clear pixels around it.
SDL_Texture* LoadPageTexture(SDL_Renderer& renderer, const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return nullptr;
    // The bleeding works on raw bytes, so whatever format the file had is first brought to four
    // bytes a pixel in the order red, green, blue, alpha.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (pixels == nullptr) return nullptr;
    // If the lock fails the page is still made, only without the bleeding.
    if (SDL_LockSurface(pixels) == 0) {
        BleedColourIntoClearPixels(static_cast<std::uint8_t*>(pixels->pixels), pixels->w, pixels->h, pixels->pitch);
        SDL_UnlockSurface(pixels);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer, pixels);
    SDL_FreeSurface(pixels);
    return texture;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer& renderer, SdlTextCache::Limits textLimits)
    : renderer_(renderer), text_(renderer, textLimits) {
    // This mode governs fills, not textures; those get their own in SetPage.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

// Forgetting the reported pages as well lets a number that failed in the earlier atlas be tried
// again. Textures placed with SetPage are dropped too.
void SdlRenderBackend::LoadPages(const SpriteAtlas& atlas) {
    pages_.clear();
    reportedPages_.clear();
    pagePaths_ = atlas.pagePaths();
    // Sprites are drawn scaled, so the pages are sampled linearly; set before loading, as
    // SDL reads the hint when a texture is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

// A page is read the first time something is drawn from it: a world's art stays on disk
// until one of its levels is played.
bool SdlRenderBackend::LoadPage(int page) {
    if (page < 0 || static_cast<std::size_t>(page) >= pagePaths_.size()) return false;
    const std::string& path = pagePaths_[static_cast<std::size_t>(page)];
    TexturePtr texture(LoadPageTexture(renderer_, path));
    if (!texture) {
        Log::Error("atlas page ", page, ": ", path, " does not load (", IMG_GetError(), "); sprites on it are not drawn");
        return false;
    }
    SetPage(page, std::move(texture));
    Log::Debug("atlas page ", page, " read from ", path);
    return true;
}

void SdlRenderBackend::SetPage(int page, TexturePtr texture) {
    if (page < 0) return;
    // Putting page 3 into an empty list makes four slots, and 0 to 2 stay without a texture, which
    // HasPage reports as false. Growing may move the slots, so a Page pointer must not be kept
    // across this call.
    if (static_cast<std::size_t>(page) >= pages_.size()) pages_.resize(static_cast<std::size_t>(page) + 1);
    Page& slot = pages_[static_cast<std::size_t>(page)];
    // A fresh Page also resets the remembered modulation to white, and the colour and alpha calls
    // below bring the texture in line with it. Without them Modulate could skip a change that is
    // needed.
    slot = Page{std::move(texture)};
    if (!slot.texture) return;
    SDL_QueryTexture(slot.texture.get(), nullptr, nullptr, &slot.width, &slot.height);
    SDL_SetTextureBlendMode(slot.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(slot.texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(slot.texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(slot.texture.get(), 255);
    // Takes back the mark PageFor sets before loading, so if the slot is emptied later the page
    // can be read again.
    reportedPages_.erase(page);
}

bool SdlRenderBackend::HasPage(int page) const {
    return page >= 0 && static_cast<std::size_t>(page) < pages_.size() &&
           pages_[static_cast<std::size_t>(page)].texture != nullptr;
}

void SdlRenderBackend::Draw(const DrawList& list) {
    Clear(list.clearColor);
    const SDL_Rect picture = ToPixels(output_.area());
    // Set after Clear, which has to reach the bars outside the picture.
    SDL_RenderSetClipRect(&renderer_, output_.FillsWindow() ? nullptr : &picture);
    for (const DrawCommand& command : list.commands()) {
        if (const auto* quad = std::get_if<QuadCommand>(&command)) {
            DrawQuad(*quad);
        } else if (const auto* text = std::get_if<TextCommand>(&command)) {
            DrawText(*text);
        } else {
            DrawGeometry(std::get<GeometryCommand>(command));
        }
    }
    // Lifted so that whatever uses this renderer next is not cut to the picture.
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

// The colour's own alpha is ignored: 255 makes the fill replace the black beneath it although
// blending is on.
void SdlRenderBackend::Clear(const Color& color) {
    const SDL_Color clear = SdlColor(color);
    if (output_.FillsWindow()) {
        SDL_SetRenderDrawColor(&renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(&renderer_);
        return;
    }
    // Black bars, then the picture's background.
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    SDL_SetRenderDrawColor(&renderer_, clear.r, clear.g, clear.b, 255);
    const SDL_Rect picture = ToPixels(output_.area());
    SDL_RenderFillRect(&renderer_, &picture);
}

SdlRenderBackend::Page* SdlRenderBackend::PageFor(int page) {
    if (HasPage(page)) return &pages_[static_cast<std::size_t>(page)];
    // The insert doubles as the test: it fails for a page already marked, which is then skipped
    // without touching the disk. A page that loads has its mark removed by SetPage and is found by
    // HasPage from then on.
    if (!reportedPages_.insert(page).second) return nullptr;
    // Tried once: a page that fails is logged once and skipped from then on.
    const bool inAtlas = page >= 0 && static_cast<std::size_t>(page) < pagePaths_.size();
    if (inAtlas && LoadPage(page)) return &pages_[static_cast<std::size_t>(page)];
    if (!inAtlas) Log::Error("atlas page ", page, " is not loaded; what is drawn from it is skipped");
    return nullptr;
}

// Texture colour and alpha are set only when they change: most sprites are plain white.
void SdlRenderBackend::Modulate(Page& page, const Color& color) {
    const std::uint32_t packed = Packed(color);
    // Holds only while the remembered value matches the texture, so any other code that changes a
    // page's colour or alpha must update it as well.
    if (packed == page.modulation) return;
    page.modulation = packed;
    // The casts keep the low byte: 0xFF8000FF shifted right by 16 is 0xFF80, which leaves 0x80 for
    // green.
    SDL_SetTextureColorMod(page.texture.get(), static_cast<Uint8>(packed >> 24u), static_cast<Uint8>(packed >> 16u),
                           static_cast<Uint8>(packed >> 8u));
    SDL_SetTextureAlphaMod(page.texture.get(), static_cast<Uint8>(packed));
}

void SdlRenderBackend::DrawQuad(const QuadCommand& quad) {
    Page* page = PageFor(quad.page);
    // The page is looked up before the alpha is tested, so even an invisible quad causes its page
    // to be read.
    if (page == nullptr || quad.color.a <= 0.0f) return;
    Modulate(*page, quad.color);
    const SDL_Rect source = ToPixels(quad.source);
    const SDL_FRect destination = ToSdl(output_.ToWindow(quad.destination));
    if (quad.angleDegrees == 0.0f && !quad.flipX && !quad.flipY) {
        SDL_RenderCopyF(&renderer_, page->texture.get(), &source, &destination);
        return;
    }
    // SDL measures the centre from the destination's top left corner, so it is scaled but not
    // shifted to the picture's place: 32 at a scale of 1.5 becomes 48.
    const SDL_FPoint center{quad.centerX * output_.scale(), quad.centerY * output_.scale()};
    const auto flip =
        static_cast<SDL_RendererFlip>((quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0));
    SDL_RenderCopyExF(&renderer_, page->texture.get(), &source, &destination, quad.angleDegrees, &center, flip);
}

void SdlRenderBackend::DrawGeometry(const GeometryCommand& geometry) {
    Page* page = PageFor(geometry.page);
    if (page == nullptr || geometry.vertices.size() < 3 || geometry.color.a <= 0.0f) return;
    // The colour rides on the vertices; the texture's own modulation must not add to it.
    Modulate(*page, Color::White());
    const SDL_Color color = SdlColor(geometry.color);
    // Vertices carry texture positions in page pixels and SDL wants fractions: u 64 on a page 256
    // wide becomes 0.25. A page of no size gives 0 instead of a division by zero.
    const float toU = page->width > 0 ? 1.0f / static_cast<float>(page->width) : 0.0f;
    const float toV = page->height > 0 ? 1.0f / static_cast<float>(page->height) : 0.0f;
    vertices_.clear();
    // Drops an unfinished last triangle: 8 vertices give 6.
    const std::size_t whole = geometry.vertices.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; ++i) {
        const GeometryCommand::Vertex& v = geometry.vertices[i];
        const Vector2 at = output_.ToWindow(Vector2{v.x, v.y});
        vertices_.push_back(SDL_Vertex{{at.x, at.y}, color, {v.u * toU, v.v * toV}});
    }
    // With no index list, SDL takes each three vertices in a row as one triangle.
    SDL_RenderGeometry(&renderer_, page->texture.get(), vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                       0);
}

void SdlRenderBackend::DrawText(const TextCommand& text) {
    if (text.color.a <= 0.0f) return;
    // The line is measured in output pixels, so the box is converted to the window before the two
    // are compared. The pointer is for this draw only, as a later line may push this one out of
    // the cache.
    const SdlTextCache::Line* line = text_.Get(text, output_.scale());
    if (line == nullptr) return;
    const RectF placed = PlaceText(static_cast<float>(line->width), static_cast<float>(line->height),
                                   output_.ToWindow(text.box), text.align);
    // Set on every draw, because labels of different alpha can share one cached texture.
    SDL_SetTextureAlphaMod(line->texture.get(), Color::ToByte(text.color.a));
    // On whole pixels, so that text drawn at its own size is copied texel for texel.
    const SDL_FRect destination{std::round(placed.x), std::round(placed.y), placed.w, placed.h};
    SDL_RenderCopyF(&renderer_, line->texture.get(), nullptr, &destination);
}

}  // namespace engine
