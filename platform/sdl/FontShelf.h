// The fonts the text back-end knows: a name for each .ttf file, opened lazily once per pixel
// size. A name nobody registered, or a file that does not open, is logged once (with the
// file) and then answered with nullptr, so the text is skipped and drawing goes on.
// Needs SDL_ttf initialised while it holds fonts; the text cache that owns it sees to that.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace engine {

class FontShelf final {
public:
    // Registers (or re-points) a name; fonts already opened under it are closed.
    void Register(const std::string& name, const std::string& ttfPath);
    TTF_Font* Get(const std::string& name, int pixelSize);
    bool Has(const std::string& name) const { return paths_.count(name) != 0; }
    std::vector<std::string> Names() const;
    std::size_t openFonts() const { return open_.size(); }

private:
    std::map<std::string, std::string> paths_;
    std::map<std::pair<std::string, int>, FontPtr> open_;
    std::set<std::string> reported_;  // names already logged as unusable
};

}  // namespace engine
