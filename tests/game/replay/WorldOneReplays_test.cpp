// Every committed replay of world 1 played on the real game scene, headless, from the build's
// compiled levels: each finishes its map without a death and saves the world it leads to.
// A level change that makes a level impossible to finish the recorded way fails here; solve
// it again with "quillorun solve".
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "game/level/MapAssetManager.h"
#include "game/player/HeroRig.h"
#include "game/replay/ReplayRunner.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"

namespace game {
namespace {

struct ReplayCase {
    std::string file;
    std::string mapName;
    std::string worldAfter;  // the world id saved when the map is finished
    // The jump rules it was solved with: the game's default, forgiving, except the runs of 1-1
    // and 1-3, which are still classic-jump runs until they are solved again.
    ReplayJump jump = ReplayJump::Forgiving;
};

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.file; }

class WorldOneReplays : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(WorldOneReplays, FinishesItsMapWithoutADeath) {
    const ReplayCase& c = GetParam();
    const std::filesystem::path path = std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets" / "replays" / c.file;
    const std::optional<std::string> text = engine::ReadTextFile(path);
    ASSERT_TRUE(text) << path;
    const ReplayParseResult parsed = Replay::Parse(*text, c.file);
    ASSERT_TRUE(parsed.replay) << parsed.error;
    EXPECT_EQ(parsed.replay->mapName, c.mapName);
    EXPECT_EQ(parsed.replay->jump, c.jump) << "the jump rules it was solved with";

    const std::string assets = QUILLORUN_ASSET_DIR;
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    ASSERT_GE(catalogue.LoadFolder(assets + "/levels"), 6u);
    std::string error;
    const auto rig = HeroRig::Load(assets + "/atlas/hero_rig.json", error);
    ASSERT_TRUE(rig) << error;
    ReplayRunner runner(catalogue, rig);
    const engine::ScopedLogCapture quiet;
    const ReplayOutcome outcome = runner.Run(*parsed.replay);
    EXPECT_TRUE(outcome.finished) << outcome.ToJson();
    EXPECT_EQ(outcome.deaths, 0) << outcome.ToJson();
    EXPECT_EQ(outcome.worldSaved, c.worldAfter) << outcome.ToJson();
    EXPECT_LE(outcome.frames, parsed.replay->frames);
    EXPECT_LT(outcome.Seconds(), 300.0) << "within the level timer";

    // The same file plays the same way again.
    const ReplayOutcome again = runner.Run(*parsed.replay);
    EXPECT_EQ(again.ToJson(), outcome.ToJson());
}

INSTANTIATE_TEST_SUITE_P(Levels, WorldOneReplays,
                         ::testing::Values(ReplayCase{"level1_1.replay", "level1_1", "1_2", ReplayJump::Classic},
                                           ReplayCase{"level11.replay", "level11", "1_1"},
                                           ReplayCase{"level1_2.replay", "level1_2", "1_3"},
                                           ReplayCase{"level12.replay", "level12", "1_2"},
                                           ReplayCase{"level1_3.replay", "level1_3", "1_4", ReplayJump::Classic},
                                           // The castle key ends the world; the end-of-world panel moves on.
                                           ReplayCase{"level1_4.replay", "level1_4", "1_4"}),
                         [](const ::testing::TestParamInfo<ReplayCase>& param) {
                             std::string name = param.param.mapName;
                             for (char& ch : name) ch = ch == '_' ? 'x' : ch;
                             return name;
                         });

}  // namespace
}  // namespace game
