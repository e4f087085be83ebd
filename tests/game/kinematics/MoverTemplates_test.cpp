// The movers' level templates: what the vertical platform is made of, that its drawing
// matches its box, and that a platform placed by the level builder wakes when play starts
// and carries the hero up.
#include "game/kinematics/MoverTemplates.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "game/data/Context.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/kinematics/ObjectMoveOnPath.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/GameLayers.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// The key the template is registered under, used for both the lookup and the spawn.
const std::string kVerticalPlatform = CatalogueTemplates::PathOf("templateVerticalPlatform");

// Each test gets its own engine on a virtual clock stepping 0.02 s, so frame counts are exact
// times: 50 frames make one second.
struct MoverTemplatesTest : testing::Test {
    static void SetUpTestSuite() { GameLayers::Define(); }
    // A static flag outlives the test that set it, so it is cleared before each one.
    void SetUp() override { Context::isOutPipe = false; }

    engine::Engine engine{std::make_unique<engine::VirtualClock>(0.02)};
};

TEST_F(MoverTemplatesTest, TheVerticalPlatformIsASolidRiddenShuttle) {
    {
        // The capture lives only in this block, so the empty text speaks for the two registrations
        // alone.
        engine::ScopedLogCapture log;
        MoverTemplates::Register(engine);
        MoverTemplates::Register(engine);  // a second scene set-up changes nothing
        EXPECT_EQ(log.Text(), "");
    }
    ASSERT_TRUE(engine.templates().Has(kVerticalPlatform));
    // Spawned away from the origin so that the initPos check below proves the mover took its start
    // from the spawn position, not from a default.
    GameObject* platform = engine.pool().Spawn(kVerticalPlatform, {2, 1, 0});
    ASSERT_NE(platform, nullptr);
    const MovingPlatformTuning& tuning = MoverTemplates::kVerticalPlatform;
    EXPECT_TRUE(platform->CompareTag("MovingPlatform"));
    EXPECT_EQ(platform->layer(), GameLayers::kGround);

    const auto* box = platform->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), tuning.size);
    EXPECT_EQ(box->offset(), tuning.offset);
    EXPECT_FALSE(box->isTrigger());
    EXPECT_FALSE(box->isStatic());
    // Its top is the top of the cell it is placed on.
    EXPECT_NEAR(tuning.offset.y + tuning.size.y * 0.5f, 0.28f, 1e-6f);

    const auto* mover = platform->GetComponent<ObjectMoveOnPath>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->speedMove, tuning.speedMove);
    EXPECT_EQ(mover->end, tuning.end);
    EXPECT_EQ(mover->delayStart, tuning.delayStart);
    EXPECT_EQ(mover->delayEnd, tuning.delayEnd);
    // Spawning alone must not set it going; the last test shows that starting play does.
    EXPECT_FALSE(mover->isActive);
    EXPECT_EQ(mover->initPos, (Vector3{2, 1, 0}));

    const auto* sprite = platform->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite(), tuning.sprite);
}

TEST_F(MoverTemplatesTest, ThePlatformsDrawingCoversExactlyItsBox) {
    std::string error;
    const auto atlas = engine::SpriteAtlas::Load(
        (std::filesystem::path(QUILLORUN_ASSET_DIR) / "atlas" / "atlas.json").string(), error);
    ASSERT_TRUE(atlas.has_value()) << error;
    const MovingPlatformTuning& tuning = MoverTemplates::kVerticalPlatform;
    const engine::SpriteFrame* frame = atlas->Find(tuning.sprite);
    ASSERT_NE(frame, nullptr) << tuning.sprite;
    // Edges of the drawing and of the box, from the object's position, in world units.
    const float pixel = 1.0f / atlas->pixelsPerUnit();
    EXPECT_NEAR(frame->width, tuning.size.x, pixel);
    // The pivot is a fraction of the frame measured from its lower left corner, and it sits on the
    // object's position. The drawing's centre is therefore (0.5 - pivotX) widths to the right; a
    // pivotX of 0.5 gives no offset.
    EXPECT_NEAR((0.5f - frame->pivotX) * frame->width, tuning.offset.x, pixel);
    EXPECT_NEAR((1.0f - frame->pivotY) * frame->height, tuning.offset.y + tuning.size.y * 0.5f, pixel);
    // The bottom edge lies pivotY heights below the position, hence the minus sign. Together with
    // the top edge this also fixes the height.
    EXPECT_NEAR(-frame->pivotY * frame->height, tuning.offset.y - tuning.size.y * 0.5f, pixel);
}

TEST_F(MoverTemplatesTest, APlacedPlatformWakesWhenPlayStartsAndLiftsTheHero) {
    // Both grids are 14 by 7 cells and overlay each other, so the V in the sixth row of items sits
    // directly on the floor drawn in the seventh row of the map.
    const char* sketch = R"([level]
name = level1_1
[map]
..............
..............
..............
..............
..............
..............
##############
[items]
..............
..............
..............
..............
..............
.S......V.....
..............
)";
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(sketch, "lift.txt");
    ASSERT_TRUE(compiled.Ok());
    MoverTemplates::Register(engine);
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    ASSERT_TRUE(catalogue.AddTextMap("level1_1.json", compiled.json));
    LevelStage stage(engine, catalogue);
    MapLoader& loader = stage.mapLoader();
    ASSERT_TRUE(loader.LoadMap("level1_1"));

    GameObject* platform = nullptr;
    // Finds the platform by the template name the loader recorded. The assertion after the loop
    // covers both a sketch that placed none and a placement whose instance is gone.
    for (const MapPlacement& placement : loader.placements()) {
        if (placement.templateName == "templateVerticalPlatform") platform = placement.instance.Get();
    }
    ASSERT_NE(platform, nullptr);
    auto& mover = *platform->GetComponent<ObjectMoveOnPath>();
    const Vector3 placedAt = platform->transform().position();
    const float top = placedAt.y + 0.28f;

    // A body the size of the small hero standing on it, one skin above its top.
    constexpr engine::Vector2 kRiderBody{0.3f, 0.56f};
    GameObject& hero = engine.CreateObject("rider");
    // Kept inactive while it is put together, so that the layer, box and ray settings are all in
    // place before the components wake.
    hero.SetActive(false);
    hero.SetLayer(GameLayers::kPlayer);
    // The position is the box centre: 0.01 of skin plus half of 0.56 puts it 0.29 above the
    // platform's top.
    hero.transform().SetPosition({placedAt.x, top + 0.01f + kRiderBody.y * 0.5f, 0});
    hero.AddComponent<engine::BoxCollider2D>().SetSize(kRiderBody);
    auto& body = hero.AddComponent<BaseObjectController>();
    body.layerNotPass = engine::LayerMask::Of(GameLayers::kGround);
    body.numberRayVertical = 3;
    hero.SetActive(true);

    // Thirty frames are 0.6 s of waiting, after which the position must be exactly the placed one.
    engine.RunFrames(30);  // the builder holds time until play starts
    EXPECT_FALSE(mover.isActive);
    EXPECT_EQ(platform->transform().position(), placedAt);

    loader.StartGame();
    engine.RunFrame();
    EXPECT_TRUE(mover.isActive);
    float highest = placedAt.y;
    // The window of 2.2 s has to be long enough for the platform to reach its upper end, or the
    // height check after the loop fails.
    for (int frame = 0; frame < 110; ++frame) {
        engine.RunFrame();
        const float surface = platform->transform().position().y + 0.28f;
        const float boxBottom = hero.transform().position().y - kRiderBody.y * 0.5f;
        // The gap may be the 0.01 skin in either direction, plus a little rounding. A rider left
        // behind for one frame fails once the platform rises by more than about 0.02, since its
        // box would then be over 0.01 inside.
        ASSERT_LE(std::fabs(boxBottom - surface), 0.01f + 1e-4f) << "frame " << frame;
        highest = std::max(highest, platform->transform().position().y);
    }
    // The body must still hold this very mover as its ride at the end, so the rider was carried
    // and not merely pushed up.
    EXPECT_EQ(body.movingPlatform, &mover);
    // The tuning's end is an offset from the placed position, so the climb is compared with end.y
    // directly; the margin allows for sampling once per frame.
    EXPECT_NEAR(highest - placedAt.y, MoverTemplates::kVerticalPlatform.end.y, 0.05f);
}

}  // namespace
}  // namespace game
