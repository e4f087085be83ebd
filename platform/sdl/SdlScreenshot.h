// Writes what the renderer has drawn so far (before it is presented) to a PNG file: how the
// shell's --screenshot option and the tests read a frame back.
#pragma once

#include <SDL_render.h>
#include <string>

namespace engine {

// False, with the reason in `error`, when the pixels cannot be read or the file written.
bool SaveScreenshot(SDL_Renderer& renderer, const std::string& path, std::string& error);

}  // namespace engine
