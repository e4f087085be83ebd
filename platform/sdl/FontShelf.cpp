/*
 * Opens fonts on demand and keeps them by name and pixel size, so the same pair gives the same
 * font until its name is registered again. A failure is remembered per name, which stops later
 * lookups before they reach the file or the log.
 */
#include "platform/sdl/FontShelf.h"

#include "platform/engine/Log.h"

namespace engine {

void FontShelf::Register(const std::string& name, const std::string& ttfPath) {
    paths_[name] = ttfPath;
    // Forgets the earlier failure too; otherwise Get would go on answering nullptr for the name
    // despite its new path.
    reported_.erase(name);
    for (auto it = open_.begin(); it != open_.end();) {
        it = it->first.first == name ? open_.erase(it) : std::next(it);
    }
}

TTF_Font* FontShelf::Get(const std::string& name, int pixelSize) {
    const auto key = std::make_pair(name, pixelSize);
    if (const auto found = open_.find(key); found != open_.end()) return found->second.get();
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
    return open_.emplace(key, std::move(font)).first->second.get();
}

std::vector<std::string> FontShelf::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, path] : paths_) names.push_back(name);
    return names;
}

}  // namespace engine
