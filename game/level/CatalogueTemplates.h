// Where the object templates of the level catalogue are registered: one engine template
// path per catalogue field ("templateCoin" -> "Level/templateCoin"). The subsystems that
// make blocks, items and enemies register their templates under these paths; until one
// is registered its cells place nothing.
#pragma once

#include <string>
#include <string_view>

namespace game {

class CatalogueTemplates final {
public:
    CatalogueTemplates() = delete;

    static constexpr std::string_view kPrefix = "Level/";
    static constexpr std::string_view kTile = "Level/tileTemplate";
    static constexpr std::string_view kPipe = "Level/pipeTemplate";

    static std::string PathOf(std::string_view catalogueField) {
        return std::string(kPrefix) + std::string(catalogueField);
    }
};

}  // namespace game
