/*
 * Resolves a font name and pixel size through three stores in turn: the cache of open fonts, the
 * set of names that failed, and the table of paths. A failure puts the name in the second store,
 * which turns later calls away before the file is tried again, until Register clears it.
 */
#include "platform/sdl/FontShelf.h"

#include <functional>
#include <limits>

#include "platform/engine/Log.h"

namespace engine {

std::size_t FontShelf::SizedFontHash::operator()(const SizedFont& key) const {
    return std::hash<std::string>{}(key.first) * 31u + std::hash<int>{}(key.second);
}

// Each font costs one entry; the count is the bound.
FontShelf::FontShelf(std::size_t maxOpen) : open_(maxOpen, std::numeric_limits<std::size_t>::max()) {}

void FontShelf::Register(const std::string& name, const std::string& ttfPath) {
    paths_[name] = ttfPath;
    reported_.erase(name);
    // Open fonts are keyed by name and size, not by path, so a re-pointed name would otherwise
    // keep answering from its old file.
    open_.Clear();
}

TTF_Font* FontShelf::Get(const std::string& name, int pixelSize) {
    SizedFont key{name, pixelSize};
    if (FontPtr* found = open_.Find(key)) return found->get();
    // One size failing to open blocks every size of that name not already open.
    if (reported_.count(name) != 0) return nullptr;
    const auto path = paths_.find(name);
    if (path == paths_.end()) {
        reported_.insert(name);
        Log::Error("font \"", name, "\" is not registered; text in it is not drawn");
        return nullptr;
    }
    FontPtr font(TTF_OpenFont(path->second.c_str(), pixelSize));
    if (!font) {
        reported_.insert(name);
        Log::Error("font \"", name, "\": ", path->second, " does not open (", TTF_GetError(),
                   "); text in it is not drawn");
        return nullptr;
    }
    return open_.Insert(key, std::move(font), 1).get();
}

std::vector<std::string> FontShelf::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, path] : paths_) names.push_back(name);
    return names;
}

}  // namespace engine
