/*
 * Keeps one builder per path in an ordered map; an empty builder is refused, so a found one can be
 * called.
 */
#include "platform/engine/Templates.h"

#include "platform/engine/Log.h"

namespace engine {

void Templates::Register(const std::string& path, TemplateBuilder builder) {
    if (!builder) {
        Log::Error("template \"", path, "\" has no builder; not registered");
        return;
    }
    if (Has(path)) Log::Error("template \"", path, "\" registered twice; the later builder is used");
    builders_[path] = std::move(builder);
}

// The pointer stays valid while other paths are registered, as map nodes do not move.
const TemplateBuilder* Templates::Find(const std::string& path) const {
    const auto found = builders_.find(path);
    return found != builders_.end() ? &found->second : nullptr;
}

std::vector<std::string> Templates::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : builders_) paths.push_back(path);
    return paths;
}

}  // namespace engine
