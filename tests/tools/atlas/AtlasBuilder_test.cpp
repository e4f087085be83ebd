// Compiling drawings into an atlas: sizes, pivots, pixels with their extruded borders, and
// broken drawings stopping the compiler with the file named and the old atlas untouched.
#include "tools/atlas/AtlasBuilder.h"

#include <cairo.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/prefs/TempFolder.h"
#include "tools/atlas/AtlasError.h"
#include "tools/atlas/AtlasWriter.h"

namespace tools::atlas {
namespace {

using engine::testing_support::ReadFile;
using engine::testing_support::TempFolder;
using engine::testing_support::WriteFile;
namespace fs = std::filesystem;

// The attributes land inside the root tag, so each test decides which of width, height, viewBox
// and data-pivot are present. The result is well-formed XML as long as the body is; drawings that
// must fail to parse are written out by hand instead.
std::string Svg(const std::string& attributes, const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + ">" + body + "</svg>\n";
}

// The parent folders are made first, because a nested file such as "hero/skin0/normal/head.svg"
// cannot be opened for writing before they exist. Folders that already exist are left as they are.
void Draw(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    WriteFile(file, text);
}

// Alpha is the top byte of an ARGB pixel: 0xFFFF0000 >> 24 gives 255.
std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

TEST(AtlasBuilder, NamesSizesAndPivotsEveryDrawing) {
    TempFolder art;
    // 56 units at 1.28 px per unit is 71.68 px, so the sprite takes 72 whole pixels each way while
    // its size stays 0.56 world units.
    Draw(art.Path() / "hero/skin0/normal/head.svg", Svg(R"(width="56" height="56" viewBox="0 0 56 56")", ""));
    Draw(art.Path() / "ground.svg", Svg(R"(width="300" height="100" viewBox="0 0 300 100" data-pivot="0.5 0")", ""));
    Draw(art.Path() / "coin.svg", Svg(R"(viewBox="0 0 40 30")", ""));  // no width/height: the viewBox says
    // Neither of the next two files may become a sprite: one sits in a folder whose name starts
    // with a dot, the other does not end in ".svg". The exact sprite count below catches either
    // one slipping in.
    Draw(art.Path() / ".backup/old.svg", Svg(R"(width="5" height="5")", ""));
    Draw(art.Path() / "notes.txt", "not art");

    const Atlas atlas = AtlasBuilder::Build(AtlasOptions{art.Path(), 128, 2048});
    struct Expected {
        std::string name;
        int w, h;
        double width, height, pivotX, pivotY;
    };
    // The rows are in name order, the order in which the builder returns sprites, so that row i
    // can be compared with sprite i.
    const Expected expected[] = {
        {"coin", 52, 39, 0.4, 0.3, 0.5, 0.5},  // 40 x 1.28 = 51.2 px: rounded up, never cropped
        {"ground", 384, 128, 3.0, 1.0, 0.5, 0.0},
        {"hero/skin0/normal/head", 72, 72, 0.56, 0.56, 0.5, 0.5},
    };
    // The loop reads expected[i] for each sprite, so a wrong count must end the test here rather
    // than index past the table.
    ASSERT_EQ(atlas.sprites.size(), std::size(expected));
    for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
        const AtlasSprite& sprite = atlas.sprites[i];
        EXPECT_EQ(sprite.name, expected[i].name);
        EXPECT_EQ(sprite.w, expected[i].w) << sprite.name;
        EXPECT_EQ(sprite.h, expected[i].h) << sprite.name;
        // The size in units comes from the drawing and not from the rounded pixels: coin is 40 /
        // 100 = 0.4 wide, where 52 / 128 would give 0.40625.
        EXPECT_DOUBLE_EQ(sprite.width, expected[i].width) << sprite.name;
        EXPECT_DOUBLE_EQ(sprite.height, expected[i].height) << sprite.name;
        EXPECT_DOUBLE_EQ(sprite.pivot.x, expected[i].pivotX) << sprite.name;
        EXPECT_DOUBLE_EQ(sprite.pivot.y, expected[i].pivotY) << sprite.name;
    }
    EXPECT_EQ(atlas.pages.size(), 1u);
}

// A level reads the common pages and its theme's: each theme's tiles and backgrounds are
// packed apart from the rest and from other themes, though all would fit on one page.
TEST(AtlasBuilder, EachThemesTilesAndBackgroundsHavePagesOfTheirOwn) {
    TempFolder art;
    const std::string cell = Svg(R"(width="56" height="56" viewBox="0 0 56 56")", "");
    // Seven cells of 72 x 72 px make three groups: the common one with ui and hero, desert with
    // two sprites and overworld with three.
    for (const char* name : {"ui/button", "hero/skin0/normal/head", "tiles/desert/tile01", "backgrounds/desert/far",
                             "tiles/overworld/tile01", "backgrounds/overworld/near", "tiles/overworld/tile02"}) {
        Draw(art.Path() / (std::string(name) + ".svg"), cell);
    }
    const Atlas atlas = AtlasBuilder::Build(AtlasOptions{art.Path(), 128, 2048});
    ASSERT_EQ(atlas.pages.size(), 3u);
    // Returns -1 for a name that is not in the atlas. No page has that number, so a lost
    // "ui/button" fails the comparison with page 0.
    auto pageOf = [&](const std::string& name) {
        for (const AtlasSprite& sprite : atlas.sprites) {
            if (sprite.name == name) return sprite.page;
        }
        return -1;
    };
    EXPECT_EQ(pageOf("ui/button"), 0) << "the common pages come first";
    EXPECT_EQ(pageOf("hero/skin0/normal/head"), 0);
    // Tiles and backgrounds of one theme share a page although their top folders differ, since the
    // group is taken from the second part of the name.
    EXPECT_EQ(pageOf("tiles/desert/tile01"), pageOf("backgrounds/desert/far"));
    EXPECT_EQ(pageOf("tiles/overworld/tile01"), pageOf("backgrounds/overworld/near"));
    EXPECT_EQ(pageOf("tiles/overworld/tile02"), pageOf("tiles/overworld/tile01"));
    EXPECT_NE(pageOf("tiles/desert/tile01"), pageOf("tiles/overworld/tile01"));
    EXPECT_NE(pageOf("tiles/desert/tile01"), 0);
}

TEST(AtlasBuilder, DrawsEachSpriteWithABorderOfItsOwnEdgePixels) {
    TempFolder art;
    // Left half opaque red, right half transparent; 100 units at 100 px per unit = 100 px.
    Draw(art.Path() / "half.svg", Svg(R"(width="100" height="50" viewBox="0 0 100 50")",
                                      R"(<rect x="0" y="0" width="50" height="50" fill="#ff0000"/>)"));
    // 20 units at 100 px per unit is exactly 20 px, so no stretching to whole pixels blurs the
    // values checked below.
    Draw(art.Path() / "full.svg", Svg(R"(width="20" height="20" viewBox="0 0 20 20")",
                                      R"(<rect width="20" height="20" fill="#0000ff" fill-opacity="0.5"/>)"));
    const Atlas atlas = AtlasBuilder::Build(AtlasOptions{art.Path(), 100, 256});
    ASSERT_EQ(atlas.sprites.size(), 2u);
    const PixelImage& page = atlas.pages.at(0);
    for (const AtlasSprite& sprite : atlas.sprites) {
        // Each corner of the border repeats the nearest corner of the sprite.
        for (const auto& [dx, dy] : {std::pair{-1, -1}, {sprite.w, -1}, {-1, sprite.h}, {sprite.w, sprite.h}}) {
            const int insideX = std::clamp(dx, 0, sprite.w - 1);
            const int insideY = std::clamp(dy, 0, sprite.h - 1);
            EXPECT_EQ(page.At(sprite.x + dx, sprite.y + dy), page.At(sprite.x + insideX, sprite.y + insideY))
                << sprite.name;
        }
    }
    // "full" sorts before "half", so the indices follow from the names and not from the order in
    // which the files were drawn.
    const AtlasSprite& full = atlas.sprites[0];
    const AtlasSprite& half = atlas.sprites[1];
    ASSERT_EQ(half.name, "half");
    EXPECT_EQ(page.At(half.x + 10, half.y + 10), 0xFFFF0000u);  // opaque red (ARGB)
    // Column 90 lies in the right half, beyond the 50 px wide rectangle, where nothing was
    // painted.
    EXPECT_EQ(Alpha(page.At(half.x + 90, half.y + 10)), 0u);
    EXPECT_EQ(Alpha(page.At(half.x + 90, half.y - 1)), 0u);  // the border of a clear edge stays clear
    // Half opacity is 0.5 x 255 = 127.5, which may be stored as 127 or 128, hence the tolerance of
    // one.
    EXPECT_NEAR(Alpha(page.At(full.x + 5, full.y + 5)), 128u, 1u);
}

TEST(AtlasBuilder, AFullDrawingOfAFractionalPixelSizeFillsItsLastRowAndColumn) {
    TempFolder art;
    // 40 x 30 units at 128 px per unit is 51.2 x 38.4 px, held in 52 x 39: copies laid side by
    // side (a background, a row of tiles) would show a seam at a half-clear edge.
    Draw(art.Path() / "tile.svg", Svg(R"(width="40" height="30" viewBox="0 0 40 30")",
                                      R"(<rect width="40" height="30" fill="#00ff00"/>)"));
    const Atlas atlas = AtlasBuilder::Build(AtlasOptions{art.Path(), 128, 256});
    ASSERT_EQ(atlas.sprites.size(), 1u);
    const AtlasSprite& tile = atlas.sprites[0];
    ASSERT_EQ(tile.w, 52);
    ASSERT_EQ(tile.h, 39);
    const PixelImage& page = atlas.pages.at(0);
    // Drawn at its true size the picture would cover only 0.2 of the last column and 0.4 of the
    // last row, leaving them mostly clear. Full opaque green there shows that the drawing was
    // stretched to 52 x 39.
    EXPECT_EQ(page.At(tile.x + tile.w - 1, tile.y + 10), 0xFF00FF00u);
    EXPECT_EQ(page.At(tile.x + 10, tile.y + tile.h - 1), 0xFF00FF00u);
    EXPECT_EQ(page.At(tile.x + tile.w - 1, tile.y + tile.h - 1), 0xFF00FF00u);
    EXPECT_DOUBLE_EQ(tile.width, 0.4) << "its size in units is still the drawing's";
}

TEST(AtlasBuilder, StopsAtABrokenDrawingAndNamesIt) {
    struct Case {
        std::string file;
        std::string text;
        std::string reason;
    };
    // Each reason is a fragment that the message must contain, so the rest of the wording may
    // change freely. The huge drawing needs 1000 x 1.28 = 1280 px, more than the 1024 px page used
    // below.
    const Case cases[] = {
        {"enemy/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect",
         "cannot parse"},
        {"sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"3\" height=\"3\"/></svg>", "no size"},
        {"empty.svg", Svg(R"(width="0" height="10")", ""), "is empty"},
        {"huge.svg", Svg(R"(width="1000" height="10" viewBox="0 0 1000 10")", ""), "bigger than a page"},
        {"pivot.svg", Svg(R"(width="10" height="10" data-pivot="left bottom")", ""), "data-pivot"},
        {"notsvg.svg", "<html></html>", "not <svg>"},
    };
    for (const Case& c : cases) {
        TempFolder art;
        // A good drawing lies beside the broken one, so the error has to pick out the right file.
        // Some broken names sort before "fine" and some after it, which covers both orders of
        // rendering.
        Draw(art.Path() / "fine.svg", Svg(R"(width="10" height="10")", ""));
        Draw(art.Path() / c.file, c.text);
        try {
            AtlasBuilder::Build(AtlasOptions{art.Path(), 128, 1024});
            // Reached only if Build returned normally. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "accepted " << c.file;
        } catch (const AtlasError& error) {
            const std::string what = error.what();
            EXPECT_EQ(error.file(), art.Path() / c.file);
            // The message starts with the path and ": ", the same form that the command-line tool
            // prints after "error: ".
            EXPECT_TRUE(what.starts_with((art.Path() / c.file).string() + ": ")) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
}

TEST(AtlasTool, FailsOnABrokenDrawingAndLeavesThePreviousAtlasWhole) {
    TempFolder work;
    const fs::path art = work.Path() / "art";
    const fs::path out = work.Path() / "out";
    Draw(art / "a.svg", Svg(R"(width="30" height="30")", R"(<circle cx="15" cy="15" r="15"/>)"));
    const std::string tool = QUILLORUN_ATLAS_TOOL;
    const std::string command = tool + " --art " + art.string() + " --out " + out.string();
    // The first run has to succeed, otherwise there would be no earlier atlas for the failing run
    // to preserve.
    ASSERT_EQ(std::system((command + " >/dev/null").c_str()), 0);
    const std::string before = ReadFile(out / "atlas.json");
    ASSERT_TRUE(fs::exists(out / "atlas_0.png"));

    // The <g> is never closed. "a.svg" is still good, so the second run fails because of this one
    // file.
    Draw(art / "b.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><g>");
    const fs::path log = work.Path() / "stderr.txt";
    EXPECT_NE(std::system((command + " >/dev/null 2>" + log.string()).c_str()), 0);
    EXPECT_TRUE(ReadFile(log).starts_with("error: " + (art / "b.svg").string() + ": ")) << ReadFile(log);
    EXPECT_EQ(ReadFile(out / "atlas.json"), before);
    // The log was written into the same work folder, so it belongs in the list. Any further entry
    // would be something the failed run left beside the output.
    EXPECT_EQ(work.Entries(), (std::vector<std::string>{"art", "out", "stderr.txt"}))
        << "a staging folder was left behind";
}

TEST(AtlasWriter, WritesAnEmptyAtlasForNoArtAndReplacesAPreviousOne) {
    TempFolder work;
    Draw(work.Path() / "art/one.svg", Svg(R"(width="10" height="10")", ""));
    AtlasWriter::Write(AtlasBuilder::Build(AtlasOptions{work.Path() / "art", 128, 2048}), work.Path() / "out");
    // A missing art folder counts as one without drawings and is no error, so this second write
    // replaces the one-sprite atlas with an empty one.
    AtlasWriter::Write(AtlasBuilder::Build(AtlasOptions{work.Path() / "missing", 128, 2048}), work.Path() / "out");
    const auto json = nlohmann::json::parse(ReadFile(work.Path() / "out/atlas.json"));
    EXPECT_EQ(json["pixelsPerUnit"], 128);
    EXPECT_TRUE(json["pages"].empty());
    EXPECT_TRUE(json["sprites"].empty());
    EXPECT_FALSE(fs::exists(work.Path() / "out/atlas_0.png")) << "a page of the previous atlas survived";
}

TEST(AtlasWriter, WritesTheSameBytesForTheSameArt) {
    TempFolder work;
    // The sizes run from 10 x 60 units to 87 x 16, so the packer has cells of many shapes to
    // place, and a change in their order would be likely to show in the output.
    for (int i = 0; i < 12; ++i)
        Draw(work.Path() / "art" / ("shape" + std::to_string(i) + ".svg"),
             Svg("width=\"" + std::to_string(10 + 7 * i) + "\" height=\"" + std::to_string(60 - 4 * i) + "\"",
                 R"(<ellipse cx="50%" cy="50%" rx="40%" ry="30%" fill="#3a7" fill-opacity="0.7"/>)"));
    const AtlasOptions options{work.Path() / "art", 128, 2048};
    AtlasWriter::Write(AtlasBuilder::Build(options), work.Path() / "first");
    AtlasWriter::Write(AtlasBuilder::Build(options), work.Path() / "second");
    // The JSON covers names and placements and the PNG covers the pixels. Both must match byte for
    // byte, not merely decode to equal values.
    EXPECT_EQ(ReadFile(work.Path() / "first/atlas.json"), ReadFile(work.Path() / "second/atlas.json"));
    EXPECT_EQ(ReadFile(work.Path() / "first/atlas_0.png"), ReadFile(work.Path() / "second/atlas_0.png"));
}

TEST(AtlasWriter, RefusesToReplaceAFolderThatIsNotAnAtlas) {
    TempFolder work;
    WriteFile(work.Path() / "precious.txt", "keep me");
    // An atlas without sprites is enough here, as the refusal depends on what the target folder
    // holds and not on what is being written.
    const Atlas empty = AtlasBuilder::Build(AtlasOptions{work.Path() / "none", 128, 2048});
    EXPECT_THROW(AtlasWriter::Write(empty, work.Path()), AtlasError);
    EXPECT_EQ(ReadFile(work.Path() / "precious.txt"), "keep me");
}

}  // namespace
}  // namespace tools::atlas
