/*
 * Checks how sprites become draw commands, and when a renderer's stamp changes, without opening a
 * window. A scene is set up in an Engine, Graphics::BuildFrame fills a DrawList, and the quads in
 * it are compared with numbers worked out by hand. The fixture holds one engine with its Graphics,
 * a camera and a two-sprite atlas. Its camera shows 7.2 world units over 720 logical pixels, so
 * one unit is 100 px, and the pixel sizes in its tests rest on that. Building a frame does not
 * step the engine; a test that needs time to pass runs engine frames itself.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"

using engine::Camera;
using engine::DrawList;
using engine::Engine;
using engine::GameObject;
using engine::Graphics;
using engine::QuadCommand;
using engine::RectF;
using engine::SpriteFrame;
using engine::SpriteRenderer;
using engine::Vector3;

namespace {

// The stamp stands for a renderer's current choice of sprite, not for the sprite's name. Setting
// the same name again keeps it, while going from front to side and back gives three different
// values, so a stamp kept from before cannot match by accident after such a round trip.
TEST(SpriteRendererStamp, ChangesWithTheSpriteAndIsNeverSharedByTwoRenderers) {
    Engine engine;
    GameObject& object = engine.CreateObject("pictures");
    SpriteRenderer& first = object.AddComponent<SpriteRenderer>("coin/front");
    SpriteRenderer& second = object.AddComponent<SpriteRenderer>("coin/front");
    EXPECT_NE(first.spriteStamp(), second.spriteStamp()) << "same name, different renderers";
    const auto before = first.spriteStamp();
    first.SetSprite("coin/front");
    EXPECT_EQ(first.spriteStamp(), before) << "no change of sprite";
    first.SetSprite("coin/side");
    EXPECT_NE(first.spriteStamp(), before);
    const auto side = first.spriteStamp();
    first.SetSprite("coin/front");
    EXPECT_NE(first.spriteStamp(), before) << "back to an earlier name is a change too";
    EXPECT_NE(first.spriteStamp(), side);
    EXPECT_NE(first.spriteStamp(), second.spriteStamp());
}

// Copies the quads out, so the result can outlive the temporary list in Quads(Frame()). Commands
// of other kinds are passed over and the drawing order is kept.
std::vector<QuadCommand> Quads(const DrawList& list) {
    std::vector<QuadCommand> quads;
    for (const auto& command : list.commands()) {
        if (const auto* quad = std::get_if<QuadCommand>(&command)) quads.push_back(*quad);
    }
    return quads;
}

// Member order matters: graphics and camera are initialised from engine, so engine must be
// declared before them. GoogleTest builds a new fixture for each test, so sprites do not carry
// over.
struct GraphicsTest : testing::Test {
    Engine engine;
    Graphics& graphics = Graphics::Of(engine);
    Camera& camera = engine.CreateObject("camera").AddComponent<Camera>();

    void SetUp() override {
        auto atlas = std::make_shared<engine::SpriteAtlas>();
        // A 1 x 1 unit sprite, 128 px on its page, pivot at the bottom centre.
        atlas->Add(SpriteFrame{"block", 0, 10, 20, 128, 128, 0.5f, 0.0f, 1.0f, 1.0f});
        // Two units wide on 256 px of its page, so it has 128 px a unit like the block, and one
        // repeat covers 200 logical px.
        atlas->Add(SpriteFrame{"sky", 1, 0, 0, 256, 128, 0.5f, 0.5f, 2.0f, 1.0f});
        graphics.SetAtlas(atlas);
        camera.orthographicSize = 3.6f;  // 100 logical px per world unit
    }

    SpriteRenderer& Sprite(const std::string& name, Vector3 position, const std::string& sprite = "block") {
        GameObject& object = engine.CreateObject(name);
        object.transform().SetPosition(position);
        return object.AddComponent<SpriteRenderer>(sprite);
    }

    // Takes the scene as it stands and runs no engine frame, so the game clock reads the same
    // before and after.
    DrawList Frame() {
        DrawList list;
        graphics.BuildFrame(list);
        return list;
    }
};

TEST_F(GraphicsTest, SpritesLandWhereTheCameraSeesThem) {
    Sprite("block", {1, 2, 0});
    camera.transform().SetPosition({1, 0, -10});
    const auto quads = Quads(Frame());
    ASSERT_EQ(quads.size(), 1u);
    // Bottom centre on the point 2 units above the view centre: (640, 360 - 200).
    EXPECT_EQ(quads[0].destination, (RectF{590, 60, 100, 100}));
    EXPECT_EQ(quads[0].source, (RectF{10, 20, 128, 128}));
    // The turning centre is measured from the destination's own top left corner: half of 100 px
    // across, and the full 100 px down because a pivot of 0 is the sprite's bottom.
    EXPECT_FLOAT_EQ(quads[0].centerX, 50);
    EXPECT_FLOAT_EQ(quads[0].centerY, 100);

    const auto back = graphics.ScreenToWorld(graphics.WorldToScreen({3.5f, -1.25f}));
    EXPECT_NEAR(back.x, 3.5f, 1e-4f);
    EXPECT_NEAR(back.y, -1.25f, 1e-4f);
}

TEST_F(GraphicsTest, MirroringScaleAndTurning) {
    SpriteRenderer& hero = Sprite("hero", {0, 0, 0});
    // The sign and the size of the scale part ways: -2 becomes flipX and a width of 2 x 100 = 200
    // px, not a negative width.
    hero.transform().SetLocalScale({-2, 1, 1});
    hero.transform().SetLocalEulerAngles({0, 0, 90});
    const auto quads = Quads(Frame());
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_TRUE(quads[0].flipX);
    EXPECT_FALSE(quads[0].flipY);
    EXPECT_FLOAT_EQ(quads[0].destination.w, 200);
    EXPECT_FLOAT_EQ(quads[0].angleDegrees, -90);  // a left turn in the world is anticlockwise on screen
    EXPECT_FLOAT_EQ(quads[0].centerX, 100);       // the pivot stays at the bottom centre
}

TEST_F(GraphicsTest, PartsOfAMirroredObjectTurnAsInAMirror) {
    struct Case {
        const char* name;
        Vector3 parentScale;
        float parentAngle;
        float expectedScreenAngle;  // of a child turned 30 degrees to the left
    };
    const Case cases[] = {
        {"plain parent", {1, 1, 1}, 0, -30},
        {"mirrored parent: the turn is mirrored too", {-1, 1, 1}, 0, 30},
        {"mirrored and turned parent", {-1, 1, 1}, 90, -60},
        {"mirrored twice is no mirror", {-1, -1, 1}, 0, -30},
    };
    // Each case has its own engine, so exactly one quad is expected. Under the mirrored parent
    // turned by 90, the child's 30 counts as -30; the world angle is 60, and the screen, where
    // left turns are negative, shows -60.
    for (const Case& c : cases) {
        Engine local;
        Graphics& g = Graphics::Of(local);
        auto atlas = std::make_shared<engine::SpriteAtlas>();
        atlas->Add(SpriteFrame{"block", 0, 10, 20, 128, 128, 0.5f, 0.0f, 1.0f, 1.0f});
        g.SetAtlas(atlas);
        local.CreateObject("camera").AddComponent<Camera>();
        GameObject& parent = local.CreateObject("hero");
        parent.transform().SetLocalScale(c.parentScale);
        parent.transform().SetLocalEulerAngles({0, 0, c.parentAngle});
        GameObject& arm = local.CreateObject("arm", &parent.transform());
        arm.transform().SetLocalEulerAngles({0, 0, 30});
        arm.AddComponent<SpriteRenderer>("block");
        DrawList list;
        g.BuildFrame(list);
        const auto quads = Quads(list);
        ASSERT_EQ(quads.size(), 1u) << c.name;
        EXPECT_NEAR(quads[0].angleDegrees, c.expectedScreenAngle, 1e-3f) << c.name;
    }
}

// Depth is compared first: "far" is drawn first for its z of 5 although "near" was made earlier.
// At equal depth the lower sortingOrder goes first, so 1 comes before 3 although it was made
// later.
TEST_F(GraphicsTest, BackToFrontByDepthThenOrder) {
    Sprite("near", {0, 0, 0}).sortingOrder = 0;
    Sprite("far", {0.1f, 0, 5});
    Sprite("front", {0.2f, 0, 0}).sortingOrder = 3;
    Sprite("behind front", {0.3f, 0, 0}).sortingOrder = 1;
    SpriteRenderer& hidden = Sprite("hidden", {0.4f, 0, 0});
    hidden.SetEnabled(false);
    Sprite("off screen", {50, 0, 0});
    const auto quads = Quads(Frame());
    std::vector<float> xs;
    // Each sprite has its own x, so its quad can be told from the others: x 0.1 gives 640 + 10 -
    // 50 = 600.
    for (const auto& quad : quads) xs.push_back(quad.destination.x);
    // far (x 0.1), near (0.0), behind front (0.3), front (0.2); hidden and off-screen left out.
    EXPECT_EQ(xs, (std::vector<float>{600, 590, 620, 610}));
}

// Two renderers use the unknown name and two frames are built, yet one line is expected for all
// four attempts.
TEST_F(GraphicsTest, MissingSpriteIsLoggedOnceAndSkipped) {
    engine::ScopedLogCapture log;
    Sprite("a", {0, 0, 0}, "nope");
    Sprite("b", {0, 0, 0}, "nope");
    EXPECT_TRUE(Quads(Frame()).empty());
    EXPECT_TRUE(Quads(Frame()).empty());
    EXPECT_EQ(log.Text(), "[error] sprite \"nope\" is not in the atlas; it is not drawn\n");
}

TEST_F(GraphicsTest, TiledSpriteRepeatsAndScrollsItsOffset) {
    struct Case {
        float offset;
        float firstWidth;   // logical px of the first, cut piece
        float firstSource;  // where that piece starts on the page
    };
    // The offset counts sprite widths and wraps: 0.5 skips half of the 256 px, so the first piece
    // starts at 128 and is 100 px wide, and -0.25 acts as 0.75, which starts at 192 and leaves 50
    // px.
    const Case cases[] = {{0.0f, 200, 0}, {0.5f, 100, 128}, {1.0f, 200, 0}, {-0.25f, 50, 192}};
    for (const Case& c : cases) {
        SpriteRenderer& sky = Sprite("sky", {0, 0, 10}, "sky");
        sky.drawMode = SpriteRenderer::DrawMode::Tiled;
        sky.tiledSize = {12.8f, 1.0f};  // the view's width, one repeat high
        sky.textureOffset = {c.offset, 0};
        const auto quads = Quads(Frame());
        ASSERT_FALSE(quads.empty());
        EXPECT_FLOAT_EQ(quads.front().destination.x, 0) << c.offset;
        EXPECT_NEAR(quads.front().destination.w, c.firstWidth, 1e-3f) << c.offset;
        EXPECT_NEAR(quads.front().source.x, c.firstSource, 1e-3f) << c.offset;
        float covered = 0;
        for (const auto& quad : quads) covered += quad.destination.w;
        EXPECT_NEAR(covered, 1280, 1e-2f) << c.offset;
        // The old sky must be gone before the next case adds its own, or covered would come to
        // twice 1280.
        sky.gameObject().Destroy();
        engine.RunFrame();
    }
}

// A drift moves a tiled texture on with the game clock as it is drawn, and stands still
// while the game is paused; the renderer's own offset is left as it was.
TEST_F(GraphicsTest, ADriftingTiledSpriteMovesWithTheGameClock) {
    SpriteRenderer& sky = Sprite("sky", {0, 0, 10}, "sky");
    sky.drawMode = SpriteRenderer::DrawMode::Tiled;
    sky.tiledSize = {12.8f, 1.0f};
    sky.textureDrift = {0.25f, 0};
    // With nothing drawn this gives a blank quad, so the checks fail by their numbers instead of
    // calling front() on an empty vector.
    const auto firstPiece = [&] {
        const auto quads = Quads(Frame());
        return quads.empty() ? QuadCommand{} : quads.front();
    };
    EXPECT_NEAR(firstPiece().destination.w, 200, 1e-3f) << "no time has passed";

    engine.RunFrames(60);  // one second on the virtual clock
    ASSERT_NEAR(engine.time().time(), 1.0, 1e-3);
    // A quarter of the 2-unit sprite has gone by: the first piece is 150 px, from 64 px in.
    EXPECT_NEAR(firstPiece().destination.w, 150, 0.5f);
    EXPECT_NEAR(firstPiece().source.x, 64, 0.2f);
    EXPECT_FLOAT_EQ(sky.textureOffset.x, 0) << "drawing leaves the offset alone";

    // Frames still run at a time scale of 0, but the game clock stands still, so the texture stays
    // where the first second left it.
    engine.time().SetTimeScale(0);
    engine.RunFrames(60);
    EXPECT_NEAR(firstPiece().source.x, 64, 0.2f) << "paused";
}

}  // namespace
