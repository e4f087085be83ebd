/*
 * Copies the renderer's current output into a surface and saves that as a PNG, giving up at the
 * first step that fails.
 */
#include "platform/sdl/SdlScreenshot.h"

#include <SDL_image.h>

#include "platform/sdl/SdlHandles.h"

namespace engine {

// `error` is written only on failure and keeps its earlier text after a success, so go by the
// return value.
bool SaveScreenshot(SDL_Renderer& renderer, const std::string& path, std::string& error) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = std::string("the renderer has no output size (") + SDL_GetError() + ")";
        return false;
    }
    // RGB only: a window has no meaningful alpha, and an opaque PNG shows as it looked.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) {
        error = std::string("no memory for a ") + std::to_string(width) + " x " + std::to_string(height) + " picture";
        return false;
    }
    // The format asked for must be the surface's own, as SDL writes three bytes per pixel straight
    // into its rows.
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        error = std::string("the frame cannot be read back (") + SDL_GetError() + ")";
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = path + " cannot be written (" + IMG_GetError() + ")";
        return false;
    }
    return true;
}

}  // namespace engine
