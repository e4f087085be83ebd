// "level render ... --view" draws the phone's view over the map: the frame of the view at the
// start sits where the game's camera shows it (resting on the bottom boundary, the top of the
// view 7.2 units over it), with the HUD's band darkening the top of the view.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/LevelCommands.h"
#include "platform/sdl/SdlHandles.h"

namespace {

SDL_Color PixelAt(SDL_Surface& surface, int x, int y) {
    engine::SurfacePtr argb(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    const auto* row = static_cast<const Uint8*>(argb->pixels) + y * argb->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color colour;
    SDL_GetRGBA(value, argb->format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

engine::SurfacePtr Render(const std::string& path, bool view) {
    std::ostringstream out, err;
    std::vector<std::string> arguments{"render", "level1_1", path};
    if (view) arguments.push_back("--view");
    EXPECT_EQ(app::RunLevelCommand(arguments, out, err), 0) << err.str();
    return engine::SurfacePtr(IMG_Load(path.c_str()));
}

TEST(LevelRenderView, DrawsTheStartViewWhereTheCameraShowsIt) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "level-render-view";
    std::filesystem::create_directories(folder);
    const engine::SurfacePtr plain = Render((folder / "plain.png").string(), false);
    const engine::SurfacePtr view = Render((folder / "view.png").string(), true);
    ASSERT_TRUE(plain && view) << IMG_GetError();
    ASSERT_EQ(plain->w, view->w);
    // 21 rows fill the 720 pixels of the picture; the view's top edge is at y = 2.2, the
    // map's top at 6.5.
    const float pixelsPerUnit = 720.0f / (21.0f * 0.56f);
    const int frameTop = static_cast<int>(std::lround((6.5f - 2.2f) * pixelsPerUnit));
    const SDL_Color frame = PixelAt(*view, 400, frameTop + 1);
    EXPECT_EQ(frame.r, 255);
    EXPECT_EQ(frame.g, 255);
    EXPECT_EQ(frame.b, 255);
    // Under the frame's top edge the HUD band darkens the picture; above it nothing changes.
    const SDL_Color bandPlain = PixelAt(*plain, 400, frameTop + 20);
    const SDL_Color bandView = PixelAt(*view, 400, frameTop + 20);
    EXPECT_LT(bandView.r + bandView.g + bandView.b, bandPlain.r + bandPlain.g + bandPlain.b);
    const SDL_Color abovePlain = PixelAt(*plain, 400, frameTop - 20);
    const SDL_Color aboveView = PixelAt(*view, 400, frameTop - 20);
    EXPECT_EQ(aboveView.r, abovePlain.r);
    EXPECT_EQ(aboveView.g, abovePlain.g);
}

}  // namespace
