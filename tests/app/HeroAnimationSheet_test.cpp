// The hero's animations drawn the way the game draws them: six sprite parts placed by the
// rig, played by the hero's controllers and drawn through the scene's draw list by SDL's
// software renderer, no window needed. Each row is one state; the left half shows four
// moments of it facing left (as drawn), the right half the same moments facing right. The
// sheet is saved for review as hero_animations.png in the test temp folder.
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/player/HeroRig.h"
#include "game/player/HeroAnimations.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace {

using game::HeroPart;
using engine::Vector3;
using game::HeroAnimations;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kColumns = 8;
constexpr int kMoments = kColumns / 2;
constexpr float kPixelsPerUnit = 150.0f;  // the small hero (0.56 tall) about 84 px, as on a big phone
constexpr float kCellWidth = kWidth / kPixelsPerUnit / kColumns;
constexpr float kRowHeight = 0.68f;

// One row of the sheet: the parameters of a state and how far apart its moments are.
struct Row {
    const char* state;
    bool isGround;
    float speedX, speedY;
    bool die, pole, active;
    float step;  // seconds between two moments
};

struct HeroAnimationSheetTest : testing::Test {
    engine::ScopedLogCapture log;
    engine::Engine engine;
    std::optional<game::HeroRig> rig;
    engine::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    engine::RendererPtr renderer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};
    std::unique_ptr<engine::SdlRenderBackend> backend;
    const game::HeroAnimationTuning tuning;

    void SetUp() override {
        ASSERT_TRUE(renderer) << SDL_GetError();
        std::string error;
        auto atlas = engine::SpriteAtlas::Load(std::string(QUILLORUN_ASSET_DIR) + "/atlas/atlas.json", error);
        ASSERT_TRUE(atlas) << error;
        backend = std::make_unique<engine::SdlRenderBackend>(*renderer);
        backend->LoadPages(*atlas);
        engine::Graphics::Of(engine).SetAtlas(std::make_shared<engine::SpriteAtlas>(std::move(*atlas)));
        rig = game::HeroRig::Load(std::string(QUILLORUN_ASSET_DIR) + "/atlas/hero_rig.json", error);
        ASSERT_TRUE(rig) << error;
        auto& camera = engine.CreateObject("camera").AddComponent<engine::Camera>();
        camera.transform().SetPosition({0, 0, -10});
        camera.orthographicSize = kHeight / kPixelsPerUnit * 0.5f;
        camera.backgroundColor = engine::Color::Hex(0xE4F7FF);
    }

    // A hero as its template makes it: the root with both animators, six named parts placed
    // by the rig, at `feet`.
    void Hero(const Row& row, Vector3 feet, float moment, bool facingRight) {
        engine::GameObject& hero = engine.CreateObject("hero");
        hero.SetActive(false);
        hero.transform().SetPosition(feet + Vector3{0.0f, 0.28f, 0.0f});
        if (facingRight) hero.transform().SetLocalScale({-1, 1, 1});
        const std::array<std::pair<const char*, HeroPart>, 6> parts = {{{"Head", HeroPart::Head},
                                                                        {"Torso", HeroPart::Body},
                                                                        {"HandL", HeroPart::HandL},
                                                                        {"HandR", HeroPart::HandR},
                                                                        {"LegL", HeroPart::LegL},
                                                                        {"LegR", HeroPart::LegR}}};
        for (const auto& [name, part] : parts) {
            const game::HeroPartPlacement& placement = rig->Placement(game::HeroLook::Normal, part);
            engine::GameObject& piece = engine.CreateObject(name, &hero.transform());
            piece.transform().SetLocalPosition({placement.position.x, placement.position.y, 0});
            auto& sprite =
                piece.AddComponent<engine::SpriteRenderer>(game::HeroRig::SpriteName(0, game::HeroLook::Normal, part));
            sprite.sortingOrder = 100 - placement.order;
        }
        auto& body = hero.AddComponent<engine::Animator>();
        body.SetController(HeroAnimations::BodyController());
        auto& color = hero.AddComponent<engine::Animator>();
        color.SetController(HeroAnimations::ColorController());
        hero.SetActive(true);
        body.SetBool("IsGround", row.isGround);
        body.SetFloat("SpeedX", row.speedX);
        body.SetFloat("SpeedY", row.speedY);
        body.SetBool("Die", row.die);
        body.SetBool("Pole", row.pole);
        color.SetBool("Active", row.active);
        body.Advance(moment);
        color.Advance(moment);
        EXPECT_EQ(body.currentStateName(), row.state);
    }

    static Vector3 Feet(int row, int column) {
        return {-kWidth / kPixelsPerUnit * 0.5f + kCellWidth * (static_cast<float>(column) + 0.5f),
                kHeight / kPixelsPerUnit * 0.5f - kRowHeight * (static_cast<float>(row) + 1.0f) + 0.05f, 0.0f};
    }

    void Draw() {
        engine::DrawList list;
        list.clearColor = engine::Color::Hex(0xE4F7FF);
        engine::Graphics::Of(engine).BuildFrame(list);
        backend->Draw(list);
        // A ground line under every row, to judge the feet against.
        SDL_SetRenderDrawColor(renderer.get(), 0x3E, 0x9A, 0x2E, 255);
        for (int row = 0; static_cast<float>(row) * kRowHeight < kHeight / kPixelsPerUnit; ++row) {
            const int y =
                static_cast<int>(kPixelsPerUnit * kRowHeight * static_cast<float>(row + 1) - 0.05f * kPixelsPerUnit);
            SDL_RenderDrawLine(renderer.get(), 0, y, kWidth, y);
        }
        SDL_RenderFlush(renderer.get());
    }

    // The pixels of the cell of a row and column, for comparing moments.
    std::vector<std::uint32_t> Cell(int row, int column) const {
        std::vector<std::uint32_t> pixels;
        const int left = static_cast<int>(kCellWidth * kPixelsPerUnit * static_cast<float>(column));
        const int top = static_cast<int>(kRowHeight * kPixelsPerUnit * static_cast<float>(row));
        const int width = static_cast<int>(kCellWidth * kPixelsPerUnit);
        const int height = static_cast<int>(kRowHeight * kPixelsPerUnit) - 10;  // above the ground line
        for (int y = top; y < top + height; ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
            pixels.insert(pixels.end(), line + left, line + left + width);
        }
        return pixels;
    }
};

// The share of the hero's pixels in which a cell and the mirror image of another differ.
// Rasterising a turned sprite and its mirror differs by a pixel at the edges (up to 8 % of
// the hero); a limb turned the wrong way differs by far more (18 % and up).
double MirrorMismatch(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width,
                      std::uint32_t background) {
    int drawn = 0;
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<int>(i % static_cast<std::size_t>(width));
        const std::size_t mirrored = i - static_cast<std::size_t>(x) + static_cast<std::size_t>(width - 1 - x);
        if (a[i] == background && b[mirrored] == background) continue;
        ++drawn;
        int worst = 0;
        for (unsigned shift = 0; shift < 24; shift += 8) {
            const int p = static_cast<int>((a[i] >> shift) & 0xFFu);
            const int q = static_cast<int>((b[mirrored] >> shift) & 0xFFu);
            worst = std::max(worst, std::abs(p - q));
        }
        if (worst > 96) ++differing;
    }
    return drawn == 0 ? 0.0 : static_cast<double>(differing) / drawn;
}

TEST_F(HeroAnimationSheetTest, EveryStateMovesTheHeroOnScreen) {
    const float run = tuning.runReferenceSpeed;
    const Row rows[] = {
        {"Idle", true, 0, 0, false, false, false, tuning.idleCycle / kMoments},
        {"Run", true, run, 0, false, false, false, tuning.runCycle / kMoments},
        {"Jump", false, run, 5, false, false, false, tuning.jumpReach / (kMoments - 1)},
        {"Fall", false, run, -5, false, false, false, tuning.fallCycle / kMoments},
        {"Die", false, 0, 5, true, false, false, tuning.dieCycle / kMoments},
        {"Pole", false, 0, -1, false, true, false, tuning.poleReach / (kMoments - 1)},
        {"Idle", true, 0, 0, false, false, true, tuning.flashPeriod / 4},
    };
    constexpr int kRows = static_cast<int>(std::size(rows));
    for (int row = 0; row < kRows; ++row) {
        for (int moment = 0; moment < kMoments; ++moment) {
            const float time = rows[row].step * static_cast<float>(moment) + 0.001f;
            Hero(rows[row], Feet(row, moment), time, false);
            Hero(rows[row], Feet(row, moment + kMoments), time, true);
        }
    }
    Draw();
    const std::string path = (std::filesystem::path(testing::TempDir()) / "hero_animations.png").string();
    ASSERT_EQ(IMG_SavePNG(surface.get(), path.c_str()), 0) << IMG_GetError();
    std::cout << "hero animation sheet: " << path << "\n";

    const std::uint32_t background = Cell(0, 0).front();
    const std::vector<std::uint32_t> empty(Cell(0, 0).size(), background);
    const int cellWidth = static_cast<int>(kCellWidth * kPixelsPerUnit);
    for (int row = 0; row < kRows - 1; ++row) {
        EXPECT_NE(Cell(row, 0), empty) << rows[row].state << ": the hero is drawn";
        EXPECT_NE(Cell(row, 0), Cell(row, 2)) << rows[row].state << ": a later moment looks different";
        for (int moment = 0; moment < kMoments; ++moment) {
            EXPECT_LT(MirrorMismatch(Cell(row, moment), Cell(row, moment + kMoments), cellWidth, background), 0.12)
                << rows[row].state << ", moment " << moment << ": facing right is the mirror image of facing left";
        }
    }
    // The flash: the first two moments of a period show the hero, the next two hide it.
    const int flash = kRows - 1;
    EXPECT_NE(Cell(flash, 0), empty);
    EXPECT_NE(Cell(flash, 1), empty);
    EXPECT_EQ(Cell(flash, 2), empty);
    EXPECT_EQ(Cell(flash, 3), empty);
    EXPECT_NE(Cell(flash, 4), empty);
    EXPECT_FALSE(log.Contains("animator")) << log.Text();
    EXPECT_FALSE(log.Contains("not in the atlas")) << log.Text();
}

}  // namespace
