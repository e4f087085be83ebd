// Writes what the renderer has drawn so far (before it is presented) to a PNG file: how the
// shell's --screenshot option and the tests read a frame back. The PNG is made in memory and
// written with every byte checked, so a full disk is reported and never leaves half a picture.
#pragma once

#include <SDL_render.h>
#include <string>

namespace engine {

// False, with the reason in `error`, when the pixels cannot be read or the file written.
bool SaveScreenshot(SDL_Renderer& renderer, const std::string& path, std::string& error);

// The surface as a PNG file at `path`; false, with the reason in `error`, when any of it
// could not be encoded or written (the file is then left as it was).
bool SaveSurfaceAsPng(SDL_Surface& surface, const std::string& path, std::string& error);

}  // namespace engine
