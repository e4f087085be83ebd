/*
 * Saves a small red surface as a PNG, loads it again to compare size and colour, and checks that a
 * failed write returns false with the path named in the error.
 */
#include "platform/sdl/SdlScreenshot.h"

#include <gtest/gtest.h>

#include "platform/prefs/TempFolder.h"
#include "platform/sdl/SdlTestSupport.h"

namespace {

using engine::testing_support::TempFolder;

engine::SurfacePtr RedPicture() {
    // Width and height differ, so mixing them up would show when the file is read back.
    engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    return surface;
}

TEST(SdlScreenshotTest, APictureIsWrittenAsAPngThatReadsBackTheSame) {
    TempFolder folder;
    const std::string path = (folder.Path() / "shot.png").string();
    const engine::SurfacePtr picture = RedPicture();
    std::string error;
    ASSERT_TRUE(engine::SaveSurfaceAsPng(*picture, path, error)) << error;
    const engine::SurfacePtr read(IMG_Load(path.c_str()));
    ASSERT_TRUE(read) << IMG_GetError();
    EXPECT_EQ(read->w, 64);
    EXPECT_EQ(read->h, 32);
    EXPECT_EQ(sdl_test::PixelOf(*read, 10, 10), sdl_test::kRed);
}

TEST(SdlScreenshotTest, APictureThatCannotBeWrittenToTheLastByteIsAFailure) {
    const engine::SurfacePtr picture = RedPicture();
    std::string error;
    // On Linux this device opens normally but refuses written bytes with "no space left", so the
    // failure comes from writing, not opening.
    EXPECT_FALSE(engine::SaveSurfaceAsPng(*picture, "/dev/full", error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
}

}  // namespace
