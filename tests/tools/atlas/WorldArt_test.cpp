// The drawings of enemies, items, hazards and effects: every one is described in the art
// README (the component writers pick sprites from it), and the numbered frames of one
// animation pivot alike, so that playing them does not make the picture jump.
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "platform/prefs/TempFolder.h"
#include "tools/atlas/AtlasBuilder.h"
#include "tools/atlas/SvgRoot.h"

namespace tools::atlas {
namespace {

namespace fs = std::filesystem;
using engine::testing_support::ReadFile;

bool IsWorldArt(const std::string& name) {
    for (const char* folder : {"enemies/", "items/", "hazards/", "effects/"}) {
        if (name.starts_with(folder)) return true;
    }
    return false;
}

// "enemies/boss/walk2" -> "enemies/boss/walk"; a name without a trailing number is its own.
std::string AnimationOf(const std::string& name) {
    std::size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    return name.substr(0, end);
}

TEST(WorldArt, EveryDrawingIsListedInTheArtReadme) {
    const std::string readme = ReadFile(fs::path(QUILLORUN_ART_SOURCE_DIR) / "README.md");
    int checked = 0;
    for (const auto& [name, file] : AtlasBuilder::FindDrawings(QUILLORUN_ART_SOURCE_DIR)) {
        if (!IsWorldArt(name)) continue;
        ++checked;
        EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name << " is not in assets/art/README.md";
    }
    EXPECT_GT(checked, 0) << "no enemy, item, hazard or effect drawings found";
}

TEST(WorldArt, NumberedFramesOfOneAnimationSharePivot) {
    struct FirstFrame {
        std::string name;
        Pivot pivot;
    };
    std::map<std::string, FirstFrame> animations;
    int framesCompared = 0;
    for (const auto& [name, file] : AtlasBuilder::FindDrawings(QUILLORUN_ART_SOURCE_DIR)) {
        if (!IsWorldArt(name) || AnimationOf(name) == name) continue;
        const Pivot pivot = SvgRoot::Parse(ReadFile(file)).pivot();
        const auto [entry, isFirst] = animations.try_emplace(AnimationOf(name), FirstFrame{name, pivot});
        if (isFirst) continue;
        ++framesCompared;
        EXPECT_NEAR(pivot.x, entry->second.pivot.x, 1e-9) << name << " against " << entry->second.name;
        EXPECT_NEAR(pivot.y, entry->second.pivot.y, 1e-9) << name << " against " << entry->second.name;
    }
    EXPECT_GT(framesCompared, 0) << "no numbered frames found";
}

}  // namespace
}  // namespace tools::atlas
