// The level file of `--play --level`: added to the catalogue under its file name, played as
// the world that name names; a file that is missing, misnamed or already held is refused
// with the file and the reason.
#include "app/PlayLevelFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/level/MapAssetManager.h"
#include "tests/platform/prefs/TempFolder.h"

namespace {

TEST(PlayLevelFile, AddsTheFileAsTheWorldItsNameNamesAndRefusesWhatItCannotPlay) {
    engine::testing_support::TempFolder folder;
    auto write = [&](const std::string& name) {
        std::ofstream((folder.Path() / name).string()) << "{\"level\": \"" << name << "\"}";
        return (folder.Path() / name).string();
    };
    game::MapAssetManager catalogue;
    std::string world;
    std::string error;
    const std::string good = write("level8_3.json");
    ASSERT_TRUE(app::PlayLevelFile::AddTo(catalogue, good, world, error)) << error;
    EXPECT_EQ(world, "8_3");
    ASSERT_NE(catalogue.LoadMap("level8_3"), nullptr);
    EXPECT_EQ(*catalogue.LoadMap("level8_3"), "{\"level\": \"level8_3.json\"}");
    EXPECT_TRUE(app::PlayLevelFile::AddTo(catalogue, write("level11.json"), world, error)) << error;
    EXPECT_EQ(world, "11") << "a bonus room too";

    struct Case {
        std::string path;
        std::string error;
    };
    const Case refused[] = {
        {write("zoo.json"), "the file name \"zoo\" is not \"level\" followed by a world id"},
        {write("level9_1.json"), "the file name \"level9_1\" is not"},
        {(folder.Path() / "level8_4.json").string(), "cannot be read"},
        {good, "the catalogue already holds a map called level8_3"},
    };
    for (const Case& c : refused) {
        world = "unchanged";
        error.clear();
        EXPECT_FALSE(app::PlayLevelFile::AddTo(catalogue, c.path, world, error)) << c.path;
        EXPECT_NE(error.find(c.path + ": " + c.error), std::string::npos) << error;
        EXPECT_EQ(world, "unchanged");
    }
    EXPECT_EQ(catalogue.textMaps().size(), 2u);
}

}  // namespace
