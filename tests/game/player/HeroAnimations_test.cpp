// The hero's body and colour controllers on a stand-in hero: a root with the six named parts,
// driven by the parameters the body and the character controller set.
#include "game/player/HeroAnimations.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

using engine::Vector3;

// The tests set parameters on two animators that share one root, run frames on a virtual clock of
// 60 steps a second, and read back state names, part transforms and sprite colours. The body
// animator chooses a pose from ground contact, speeds, death and pole, and moves the parts; the
// colour animator flashes their sprites while Active is set. The root's own scale and position
// must stay as they were. Parameters take effect when the next frame runs, so each check follows
// at least one frame.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kDegToRad = 0.01745329252f;

struct HeroAnimationsTest : testing::Test {
    // Declared before the engine, the capture is already listening while the engine is built and
    // is still there when the engine is destroyed.
    engine::ScopedLogCapture log;
    engine::Engine engine{std::make_unique<engine::VirtualClock>(kFrame)};
    engine::GameObject& hero = engine.CreateObject("hero");
    engine::Animator* body = nullptr;
    engine::Animator* color = nullptr;
    std::map<std::string, engine::GameObject*> parts;
    const HeroAnimationTuning tuning;

    void SetUp() override {
        hero.SetActive(false);  // built like the template: configured, then woken
        // The parts are drawn facing -x, so the negative x scale mirrors the hero to face right.
        // Angles and positions in the tests are local and are not affected by it.
        hero.transform().SetLocalScale({-0.5f, 0.5f, 1.0f});
        const std::map<std::string, Vector3> places = {
            {"Head", {-0.01f, 0.0f, 0.0f}},   {"Torso", {0.01f, -0.07f, 0.0f}}, {"HandL", {-0.06f, -0.01f, 0.0f}},
            {"HandR", {0.07f, -0.01f, 0.0f}}, {"LegL", {-0.04f, -0.14f, 0.0f}}, {"LegR", {0.04f, -0.14f, 0.0f}}};
        for (const char* name : HeroAnimations::kParts) {
            engine::GameObject& part = engine.CreateObject(name, &hero.transform());
            // at() throws for a name missing from the table, so a part added to kParts needs a
            // resting place here too.
            part.transform().SetLocalPosition(places.at(name));
            part.AddComponent<engine::SpriteRenderer>(std::string("hero/skin0/normal/") + name);
            parts[name] = &part;
        }
        body = &hero.AddComponent<engine::Animator>();
        body->SetController(HeroAnimations::BodyController());
        color = &hero.AddComponent<engine::Animator>();
        color->SetController(HeroAnimations::ColorController());
        hero.SetActive(true);
    }

    // This check runs after every test, so a logged message that mentions the animator fails a
    // test whose own checks all passed.
    void TearDown() override { EXPECT_FALSE(log.Contains("animator")) << log.Text(); }

    // All five parameters are written on each call, so nothing is left over from the case before.
    void Set(bool isGround, float speedX, float speedY, bool die = false, bool pole = false) {
        body->SetBool("IsGround", isGround);
        body->SetFloat("SpeedX", speedX);
        body->SetFloat("SpeedY", speedY);
        body->SetBool("Die", die);
        body->SetBool("Pole", pole);
    }

    // The angle is in degrees. The swing checks multiply two of these, which works only if swings
    // to opposite sides have opposite signs.
    float Angle(const char* part) const { return parts.at(part)->transform().localEulerAngles().z; }
    // How far up a limb hanging from its pivot points now: 1 straight up, -1 straight down.
    float Upness(const char* part) const { return -std::cos(Angle(part) * kDegToRad); }
    engine::SpriteRenderer& Sprite(const char* part) const {
        return *parts.at(part)->GetComponent<engine::SpriteRenderer>();
    }
};

TEST_F(HeroAnimationsTest, PicksTheStateFromTheBodysParameters) {
    struct Case {
        const char* name;
        bool isGround;
        float speedX, speedY;
        bool die, pole;
        const char* expected;
    };
    // The rows run in order on one animator with no reset between them, so each also tests the
    // change from the state before; the last one shows that Die can be left again. The limits are
    // strict: a SpeedX of 0.1 is still Idle and 0.11 is Run, and a SpeedY of 0 in the air is
    // already Fall. Die wins over everything, and Pole wins over Fall.
    const Case cases[] = {
        {"standing", true, 0.0f, 0.0f, false, false, "Idle"},
        {"creeping at the threshold", true, 0.1f, 0.0f, false, false, "Idle"},
        {"running just above it", true, 0.11f, 0.0f, false, false, "Run"},
        {"running fast", true, 5.0f, 0.0f, false, false, "Run"},
        {"rising", false, 3.0f, 4.0f, false, false, "Jump"},
        {"at the top of the jump", false, 3.0f, 0.0f, false, false, "Fall"},
        {"falling", false, 0.0f, -6.0f, false, false, "Fall"},
        {"dying while running", true, 3.0f, 0.0f, true, false, "Die"},
        {"dying in the air", false, 1.0f, 7.0f, true, false, "Die"},
        {"on the pole, sliding down", false, 0.0f, -2.0f, false, true, "Pole"},
        {"dead on the pole", false, 0.0f, -2.0f, true, true, "Die"},
        {"back to standing", true, 0.0f, 0.0f, false, false, "Idle"},
    };
    for (const Case& c : cases) {
        Set(c.isGround, c.speedX, c.speedY, c.die, c.pole);
        // A single frame has to be enough for the change of state, whichever state came before.
        engine.RunFrame();
        EXPECT_EQ(body->currentStateName(), c.expected) << c.name;
    }
}

TEST_F(HeroAnimationsTest, RunSwingsLegsAndArmsInOppositionAtAPaceSetBySpeedX) {
    // At the reference speed the run plays at its normal pace, so state time keeps step with game
    // time.
    Set(true, tuning.runReferenceSpeed, 0.0f);
    float widestLeg = 0.0f;
    bool torsoRose = false;
    // The resting height is taken before the first frame, while no pose has moved the torso yet.
    const float torsoY = parts["Torso"]->transform().localPosition().y;
    for (int frame = 0; frame < 30; ++frame) {  // 0.5 s: more than one stride
        engine.RunFrame();
        // A product of zero or less means the two angles lie on opposite sides or one is at rest.
        // The small allowance covers rounding near the middle of the swing.
        EXPECT_LE(Angle("LegL") * Angle("LegR"), 1e-3f) << "the legs swing against each other, frame " << frame;
        EXPECT_LE(Angle("LegL") * Angle("HandL"), 1e-3f) << "each arm swings against its leg, frame " << frame;
        widestLeg = std::max(widestLeg, std::fabs(Angle("LegL")));
        torsoRose = torsoRose || parts["Torso"]->transform().localPosition().y > torsoY + 0.01f;
    }
    // Frames only sample the swing and can miss its exact peak, hence the two degrees of
    // tolerance.
    EXPECT_NEAR(widestLeg, tuning.runLegSwing, 2.0f);
    EXPECT_TRUE(torsoRose) << "the body bobs up at the passing steps";
    EXPECT_NEAR(body->stateTime(), 0.5, 1e-4);

    Set(true, tuning.runReferenceSpeed * 2.0f, 0.0f);
    engine.RunFrames(30);
    // The hero stays in Run, so its state time carries on from 0.5: another 0.5 s at double pace
    // adds 1.0 and gives 1.5.
    EXPECT_NEAR(body->stateTime(), 1.5, 1e-4) << "twice the speed, twice the pace";
}

TEST_F(HeroAnimationsTest, PosesOfTheJumpTheFallTheDeathAndThePole) {
    // Where a hand points: forward (-1, towards -x as drawn) or back (+1), and between which
    // heights (Upness) its fist is.
    struct Hand {
        int side;
        float lowest, highest;
    };
    struct Case {
        const char* name;
        bool isGround;
        float speedY;
        bool die, pole;
        Hand front, back;  // HandL, HandR
    };
    const Case cases[] = {
        {"jump: near fist up and forward, far arm swept back", false, 5.0f, false, false, {-1, 0.3f, 1}, {1, -1, 0}},
        {"fall: arms out for balance", false, -3.0f, false, false, {-1, -0.35f, 0.35f}, {1, -0.35f, 0.5f}},
        {"die: both arms up in a V", true, 0.0f, true, false, {-1, 0.25f, 1}, {1, 0.25f, 1}},
        {"pole: both hands forward round the pole", false, -1.0f, false, true, {-1, -0.4f, 0.4f}, {-1, -0.4f, 0.4f}},
    };
    for (const Case& c : cases) {
        Set(c.isGround, 0.0f, c.speedY, c.die, c.pole);
        engine.RunFrames(12);  // 0.2 s: past every reach, over a flail or a wave
        for (const auto& [part, hand] : {std::pair{"HandL", c.front}, std::pair{"HandR", c.back}}) {
            // A limb at 0 degrees hangs straight down, and a negative angle swings it forward. At
            // -135 degrees the sine is about -0.71, so the side is -1, and Upness is about 0.71,
            // which fits the front hand of the jump.
            const float side = std::sin(Angle(part) * kDegToRad);
            EXPECT_EQ(side < 0.0f ? -1 : 1, hand.side) << c.name << ", " << part;
            EXPECT_GE(Upness(part), hand.lowest) << c.name << ", " << part;
            EXPECT_LE(Upness(part), hand.highest) << c.name << ", " << part;
        }
    }
}

TEST_F(HeroAnimationsTest, PartsAreMovedOnlyAboutTheirPlacesAndTheRootNever) {
    const Vector3 rootScale = hero.transform().localScale();
    std::map<std::string, Vector3> places;
    // The resting places are recorded before any frame runs, so later offsets are measured from
    // the untouched layout.
    for (const auto& [name, part] : parts) places[name] = part->transform().localPosition();
    // The columns are IsGround, SpeedX, SpeedY, Die and Pole, with 0 and 1 for the flags. The rows
    // lead to Idle, Run, Jump, Fall, Die and Pole in that order.
    const float runs[][5] = {{1, 0, 0, 0, 0},  {1, 3, 0, 0, 0}, {0, 0, 5, 0, 0},
                             {0, 0, -5, 0, 0}, {1, 0, 0, 1, 0}, {0, 0, -1, 0, 1}};
    for (const auto& run : runs) {
        Set(run[0] != 0, run[1], run[2], run[3] != 0, run[4] != 0);
        for (int frame = 0; frame < 40; ++frame) {
            engine.RunFrame();
            for (const auto& [name, part] : parts) {
                // The offset is taken from the resting place, not from the previous frame, so a
                // pose that added its movement again each frame would drift past the limit within
                // the 40 frames.
                const Vector3 offset = part->transform().localPosition() - places[name];
                EXPECT_LT(offset.Magnitude(), 0.08f) << name << " in " << body->currentStateName();
            }
        }
        // The character controller keeps the hero's facing and size in the root's scale, so an
        // animation that wrote to it would undo both.
        EXPECT_EQ(hero.transform().localScale(), rootScale);
        EXPECT_EQ(hero.transform().localPosition(), Vector3{});
    }
    // The last row left the hero in the pole pose. Going back to Idle has to clear what that pose
    // did to the legs, and the comparison is exact, not approximate.
    Set(true, 0.0f, 0.0f);
    engine.RunFrame();
    EXPECT_EQ(parts["LegL"]->transform().localEulerAngles(), Vector3{}) << "standing, the legs hang straight again";
    EXPECT_EQ(parts["LegL"]->transform().localPosition(), places["LegL"]);
}

TEST_F(HeroAnimationsTest, ColourFlashesWhiteAndClearWhileActiveThenComesBack) {
    const engine::Color skin = engine::Color::Hex(0xFFE0C0);
    // The colour is deliberately not white, so a flash that ended by setting white instead of the
    // earlier colour would be noticed.
    for (const char* name : HeroAnimations::kParts) Sprite(name).color = skin;
    engine.RunFrames(3);
    EXPECT_EQ(color->currentStateName(), "Normal");
    EXPECT_EQ(Sprite("Head").color, skin);

    color->SetBool("Active", true);
    int shown = 0;
    int hidden = 0;
    for (int frame = 0; frame < 30; ++frame) {  // half a second: five periods
        engine.RunFrame();
        const engine::Color now = Sprite("Head").color;
        // All the parts have to change together; otherwise single limbs would flicker on their
        // own.
        for (const char* name : HeroAnimations::kParts) EXPECT_EQ(Sprite(name).color, now) << name;
        if (now == engine::Color::White()) ++shown;
        if (now.a == 0.0f) ++hidden;
    }
    // The counts add up to 30 only if every frame is either plain white or fully clear, with no
    // blend in between.
    EXPECT_EQ(shown + hidden, 30);
    // Five periods in 30 frames make 6 frames each, 3 shown and 3 hidden, so about 15 are shown.
    // The slack of 2 allows for frames that fall right on a switch.
    EXPECT_NEAR(shown, 15, 2);

    color->SetBool("Active", false);
    engine.RunFrame();
    EXPECT_EQ(color->currentStateName(), "Normal");
    // The colour set before the flash has to return on every part, within one frame of Active
    // being cleared.
    for (const char* name : HeroAnimations::kParts) EXPECT_EQ(Sprite(name).color, skin) << name;
}

TEST_F(HeroAnimationsTest, ControllersAreBuiltOnceAndShared) {
    // Two calls have to return the same controller, not two equal ones, so that heroes can share
    // it.
    EXPECT_EQ(HeroAnimations::BodyController(), HeroAnimations::BodyController());
    EXPECT_EQ(HeroAnimations::ColorController(), HeroAnimations::ColorController());
    const auto& states = HeroAnimations::BodyController()->states();
    std::vector<std::string> names;
    for (const auto& state : states) names.push_back(state.name);
    // The order counts as well as the names, because the default state is given as an index: 0 is
    // Idle only while Idle comes first.
    EXPECT_EQ(names, (std::vector<std::string>{"Idle", "Run", "Jump", "Fall", "Die", "Pole"}));
    EXPECT_EQ(HeroAnimations::BodyController()->defaultState(), 0);
}

}  // namespace
}  // namespace game
