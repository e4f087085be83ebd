/*
 * Checks how the command line is parsed and that the headless demo is repeatable. The parser tests
 * pass argument lists to ParseCommandLine and compare the exact error text, the parsed options and
 * whether the window would start at the boot scene. The demo test compares the output of two runs
 * and the counts in the first run's report.
 */
#include <gtest/gtest.h>
#include <sstream>

#include "app/CommandLine.h"
#include "app/HeadlessDemo.h"

namespace {

// Error texts are compared in full, so rewording a message, or adding a preview name to the list
// in one, means changing this table too.
TEST(CommandLine, ParsesOptionsAndNamesWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;  // empty: accepted
    };
    // Rows cover missing values, malformed values and options that exclude each other. "12x" is
    // refused although it starts with a number, and a missing value is quoted as "". Zero frames
    // pass with --headless but not for a window. --replay with --headless gets the message about
    // --play, because a replay turns play on.
    const Case cases[] = {
        {{}, ""},
        {{"--frames", "10", "--seed", "99", "--data-dir", "/tmp/q"}, ""},
        {{"--frames"}, "--frames needs a whole number of frames of 0 or more, got \"\""},
        {{"--frames", "-3"}, "--frames needs a whole number of frames of 0 or more, got \"-3\""},
        {{"--frames", "12x"}, "--frames needs a whole number of frames of 0 or more, got \"12x\""},
        {{"--frames", "0"},
         "--frames 0 would never close the window: give 1 or more, or leave --frames out to keep the window "
         "open until it is closed"},
        {{"--play", "--frames", "0"},
         "--frames 0 would never close the window: give 1 or more, or leave --frames out to keep the window "
         "open until it is closed"},
        {{"--headless", "--frames", "0"}, ""},
        {{"--play", "--frames", "1"}, ""},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--fly"}, "unknown argument \"--fly\" (see --help)"},
        {{"--play", "--screenshot", "hero.png", "--frames", "60"}, ""},
        {{"--play", "--headless"}, "--play needs the window; it cannot be used with --headless"},
        {{"--play", "--showcase"}, "--play and --showcase each choose what the window shows; give one of them"},
        {{"--preview", "popup"}, ""},
        {{"--preview", "roulette"}, ""},
        {{"--preview", "character-shop"}, ""},
        {{"--preview", "nope"},
         "--preview needs one of boot, mainmenu, firstcharacter, reveal, popup, rating, map, daily, boost, shop, "
         "shop-menu, shop-weapons, shop-skins, pause, level, settings, showcase2, showcase3, showcase4, showcase5, "
         "showcase6, showcase7, showcase8, world-start, continue, game-over, world-complete, end-world, video-gift, "
         "roulette, character-shop, got \"nope\""},
        {{"--preview", "showcase7"}, ""},
        {{"--preview", "boot", "--headless"}, "--preview needs the window; it cannot be used with --headless"},
        {{"--play", "--preview", "popup"}, "--play and --preview each choose what the window shows; give one of them"},
        {{"--replay", "run.replay", "--frames", "600", "--screenshot", "run.png"}, ""},
        {{"--replay"}, "--replay needs a replay file"},
        {{"--replay", "run.replay", "--headless"}, "--play needs the window; it cannot be used with --headless"},
        {{"--preview", "mainmenu"}, ""},
        {{"--showcase", "--preview", "reveal"},
         "--showcase and --preview each choose what the window shows; give one of them"},
        {{"--play", "--level", "level8_3.json"}, ""},
        {{"--play", "--level"}, "--level needs a compiled level file (see quillorun level compile)"},
        {{"--level", "level8_3.json"}, "--level chooses the level --play opens; give --play with it"},
    };
    for (const Case& c : cases) {
        // Accepted rows have an empty trace; the unexpected error printed by the comparison below
        // tells them apart.
        SCOPED_TRACE(c.error);
        const app::ParseResult result = app::ParseCommandLine(c.arguments);
        EXPECT_EQ(result.error, c.error);
        // Options are present exactly when there is no error, so callers can test either one.
        EXPECT_EQ(result.options.has_value(), c.error.empty());
    }
    // The table only shows that these arguments are accepted; here their values are checked, along
    // with the defaults of options not given.
    const auto parsed = app::ParseCommandLine({"--frames", "10", "--seed", "99", "--data-dir", "/tmp/q"});
    EXPECT_EQ(parsed.options->frames, 10);
    EXPECT_EQ(parsed.options->seed, 99u);
    EXPECT_EQ(parsed.options->dataDir, "/tmp/q");
    EXPECT_FALSE(parsed.options->play);
    EXPECT_TRUE(app::ParseCommandLine({"--play"}).options->play);
    const auto replay = app::ParseCommandLine({"--replay", "run.replay"});
    EXPECT_TRUE(replay.options->play) << "a replay plays the game scene";
    EXPECT_EQ(replay.options->replayPath, "run.replay");
    EXPECT_EQ(parsed.options->levelFile, "");
    EXPECT_EQ(app::ParseCommandLine({"--play", "--level", "dev/level8_3.json"}).options->levelFile, "dev/level8_3.json");
}

TEST(CommandLine, OnlyTheCheatsOptionGivesTheMenuItsCheatButton) {
    const auto normal = app::ParseCommandLine({});
    // Stops the test here if parsing failed, since the next line reads through the optional.
    ASSERT_TRUE(normal.options);
    EXPECT_FALSE(normal.options->cheats);
    // A preview of the main menu does not bring the cheats along; they have to be asked for by
    // name.
    EXPECT_FALSE(app::ParseCommandLine({"--preview", "mainmenu", "--seed", "3"}).options->cheats);
    const auto tester = app::ParseCommandLine({"--cheats", "--data-dir", "/tmp/q"});
    ASSERT_TRUE(tester.options) << tester.error;
    EXPECT_TRUE(tester.options->cheats);
    EXPECT_TRUE(app::WindowStartsAtBoot(*tester.options)) << "a testers' start is still the game's own start";
    // A shortened option is refused rather than matched to the longer one.
    EXPECT_EQ(app::ParseCommandLine({"--cheat"}).error, "unknown argument \"--cheat\" (see --help)");
    EXPECT_NE(app::UsageText().find("--cheats"), std::string::npos);
}

// The boot scene is the start when nothing picks another view. --data-dir and --screenshot do not
// pick one, so they leave the start unchanged, while --play, --showcase and the other previews
// here do.
TEST(CommandLine, TheGameAndTheBootPreviewStartAtTheBootScene) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, true},
        {{"--preview", "boot"}, true},
        {{"--data-dir", "/tmp/q", "--screenshot", "menu.png"}, true},
        {{"--play"}, false},
        {{"--showcase"}, false},
        {{"--preview", "mainmenu"}, false},
        {{"--preview", "popup"}, false},
    };
    for (const auto& [arguments, startsAtBoot] : cases) {
        const app::ParseResult result = app::ParseCommandLine(arguments);
        ASSERT_TRUE(result.options) << result.error;
        // The message gives the number of arguments as a hint to the failing row, for example 4
        // for the --data-dir row.
        EXPECT_EQ(app::WindowStartsAtBoot(*result.options), startsAtBoot) << arguments.size();
    }
}

// Both runs happen in one process with the same arguments, so state left over from the first run
// would show up as a difference in the second one's text.
TEST(HeadlessDemo, HeroLandsTurnsAndCollectsTheSameWayEveryRun) {
    std::ostringstream first;
    std::ostringstream second;
    const app::DemoReport report = app::RunHeadlessDemo(600, 5, first);
    app::RunHeadlessDemo(600, 5, second);
    EXPECT_EQ(first.str(), second.str());
    // Without these lower bounds, a demo in which the hero does nothing would pass the comparison
    // above. They are not exact counts, so retuning the movement need not break the test.
    EXPECT_GE(report.landings, 1);
    EXPECT_GE(report.turns, 1);
    EXPECT_GT(report.coinsCollected, 0);
    EXPECT_LE(report.coinsCollected, report.coinsSpawned);
}

}  // namespace
