// The castle key and the video gift: what the hero's touch and a tap on the gift lead to,
// through the hooks where the boss, the panels and the rewarded video come in.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/blocks/ItemGift.h"
#include "game/blocks/ItemKey.h"
#include "game/gameplay/SoundController.h"
#include "game/kinematics/BaseObjectController.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "tests/game/blocks/BlockFixture.h"

namespace game {
namespace {

using engine::GameObject;

// The tests drive the key and the gift through the static hooks on ItemKey and ItemGift, which
// SetUp fills with lambdas that count calls in this fixture. A test calls Play, places the item
// with Place, then moves the hero onto it or taps it with TapAt, and reads the counters and the
// item's state. Play has to come first, since it creates the hero and the controller that the
// tests go on to change.
class KeyAndGiftTest : public testing_support::BlockTest {
protected:
    void SetUp() override {
        BlockTest::SetUp();
        ItemKey::killBoss = [this] { ++bossKills; };
        ItemKey::showPanelEndWorld = [this] { ++endWorldPanels; };
        ItemGift::showVideoAds = [this](const std::string& reason, ItemGift::Callback onSuccess,
                                        ItemGift::Callback onFailure) {
            reasons.push_back(reason);
            success = std::move(onSuccess);
            EXPECT_FALSE(onFailure) << "a failed video needs nothing from the gift";
        };
        ItemGift::showPanelVideoGift = [this] { ++giftPanels; };
    }
    void TearDown() override {
        // The hooks are static and hold lambdas that capture this fixture, so they must be emptied
        // before it is destroyed. isLastKey is emptied here too, although SetUp leaves it alone,
        // because one test installs it.
        ItemKey::killBoss = nullptr;
        ItemKey::showPanelEndWorld = nullptr;
        ItemKey::isLastKey = nullptr;
        ItemGift::showVideoAds = nullptr;
        ItemGift::showPanelVideoGift = nullptr;
        BlockTest::TearDown();
    }

    GameObject& Place(const char* field, engine::Vector3 at) {
        GameObject* object = engine().pool().Spawn(CatalogueTemplates::PathOf(field), at);
        EXPECT_NE(object, nullptr) << field;
        return *object;
    }
    // A tap on the screen where a world point shows, in the next frame.
    void TapAt(engine::Vector3 world) {
        GameObject& view = engine().CreateObject("Camera");
        view.AddComponent<engine::Camera>();
        const engine::Vector2 screen = engine::Graphics::Of(engine()).WorldToScreen({world.x, world.y});
        // The hook feeds the press in during the frame and is removed straight after, so each call
        // gives one tap. Only the Down phase is sent; the gift has to answer to the press itself.
        engine().SetInputHook([this, screen] {
            engine::Input::Of(engine()).Pointer({0, engine::PointerPhase::Down, screen});
        });
        engine().RunFrame();
        engine().SetInputHook(nullptr);
        view.Destroy();
    }

    int bossKills = 0;
    int endWorldPanels = 0;
    int giftPanels = 0;
    std::vector<std::string> reasons;
    ItemGift::Callback success;
};

TEST_F(KeyAndGiftTest, TheHerosTouchLightsTheKeyFinishesTheBossAndOpensTheEndOfWorldPanelOnce) {
    Play(-3.0f);
    GameObject& key = Place("templateItemkey", {0.0f, 0.3f, 0.0f});
    // With the hero three units away these frames show that the key does nothing by itself.
    engine().RunFrames(5);
    EXPECT_EQ(bossKills, 0);
    hero->transform().SetPosition({0.0f, 0.3f, -5.0f});
    // Ten frames of 0.02 s on the key: the counts of one below prove that staying in contact does
    // not repeat the effect.
    RunSeconds(0.2f);
    EXPECT_EQ(SpriteOf(key), ItemTemplates::kKey.spriteActive);
    EXPECT_EQ(bossKills, 1);
    EXPECT_EQ(endWorldPanels, 1);
    EXPECT_TRUE(hero->isAutoMove);
    EXPECT_TRUE(hero->isSaving);
    EXPECT_TRUE(key.GetComponent<ItemKey>()->isActive);
    EXPECT_FALSE(key.GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(Played("item"), 1);
    EXPECT_TRUE(key.activeSelf()) << "the key stays in the level";
}

// Only the last world's key ends the game: its fanfare replaces the key's sound and the music.
TEST_F(KeyAndGiftTest, TheLastKeyPlaysTheEndingInPlaceOfTheKeysSound) {
    struct Case {
        const char* name;
        bool lastKey;
        int item, ending;
        bool musicAfter;
    };
    const Case cases[] = {{"an ordinary key", false, 1, 0, true}, {"the last key", true, 0, 1, false}};
    for (const Case& c : cases) {
        // Restart builds a new world but cannot reset this fixture's own counter, so
        // endWorldPanels is zeroed by hand.
        Restart();
        endWorldPanels = 0;
        // c refers to an element of cases, which lives until the test body ends, and TearDown then
        // empties the hook.
        ItemKey::isLastKey = [&c] { return c.lastKey; };
        Play(-3.0f);
        // Music must be playing before the touch, or finding it stopped afterwards would prove
        // nothing.
        SoundController::instance->PlayMusic("dungeon");
        ASSERT_TRUE(sound->musicPlaying) << c.name;
        Place("templateItemkey", {0.0f, 0.3f, 0.0f});
        hero->transform().SetPosition({0.0f, 0.3f, -5.0f});
        RunSeconds(0.2f);
        EXPECT_EQ(endWorldPanels, 1) << c.name;
        EXPECT_EQ(Played("item"), c.item) << c.name;
        EXPECT_EQ(Played("ending"), c.ending) << c.name;
        EXPECT_EQ(sound->musicPlaying, c.musicAfter) << c.name;
    }
}

TEST_F(KeyAndGiftTest, AKeyWithoutItsHooksStillTakesTheHeroAndSaysWhatIsMissing) {
    ItemKey::killBoss = nullptr;
    ItemKey::showPanelEndWorld = nullptr;
    Play(-3.0f);
    Place("templateItemkey", {0.0f, 0.3f, 0.0f});
    // Capture starts just before the touch, so the messages found come from the touch and not from
    // setting up the scene.
    engine::ScopedLogCapture log;
    hero->transform().SetPosition({0.0f, 0.3f, -5.0f});
    engine().RunFrame();
    EXPECT_TRUE(hero->isAutoMove);
    EXPECT_TRUE(log.Contains("no boss")) << log.Text();
    EXPECT_TRUE(log.Contains("end-of-world panel")) << log.Text();
}

TEST_F(KeyAndGiftTest, TheGiftStartsFallingAtItsFirstTouch) {
    Play(-3.0f);
    GameObject& gift = Place("templateGift", {0.0f, 2.0f, 0.0f});
    BaseObjectController& giftBody = *gift.GetComponent<ItemGift>()->baseObjectController;
    engine().RunFrames(10);
    EXPECT_FALSE(giftBody.enabled());
    EXPECT_EQ(gift.transform().position().y, 2.0f) << "still until touched";
    hero->transform().SetPosition({0.0f, 2.0f, -5.0f});
    engine().RunFrame();
    EXPECT_TRUE(gift.GetComponent<ItemGift>()->isActive);
    EXPECT_TRUE(giftBody.enabled());
    EXPECT_TRUE(giftBody.isUsingPhysics);
    // The hero is taken away again, so the fall and the drift to the right happen with nobody
    // touching the gift.
    hero->transform().SetPosition({-3.0f, 0.3f, -5.0f});
    RunSeconds(0.5f);
    EXPECT_LT(gift.transform().position().y, 2.0f);
    EXPECT_GT(gift.transform().position().x, 0.0f) << "drifting right";
}

TEST_F(KeyAndGiftTest, ATapOffersTheVideoOnlyDuringPlayAndAFinishedVideoTakesTheGiftForThePanel) {
    Play(-3.0f);
    const engine::Vector3 at{2.0f, 1.0f, 0.0f};
    GameObject& gift = Place("templateGift", at);
    struct Case {
        const char* name;
        bool pause, endGame, die, autoMove;
    };
    // Each row sets a single flag, which shows that any one of the four is enough to refuse the
    // tap.
    const Case refused[] = {{"paused", true, false, false, false},
                            {"time is up", false, true, false, false},
                            {"hero dead", false, false, true, false},
                            {"hero moved by the game", false, false, false, true}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        // All four flags are written in every round, which also clears the one set by the round
        // before.
        gameplay->isPause = c.pause;
        gameplay->isEndGame = c.endGame;
        hero->isDie = c.die;
        hero->isAutoMove = c.autoMove;
        TapAt(at);
        EXPECT_TRUE(reasons.empty());
    }
    gameplay->isPause = gameplay->isEndGame = hero->isDie = hero->isAutoMove = false;
    TapAt(at + engine::Vector3{3.0f, 0.0f, 0.0f});
    EXPECT_TRUE(reasons.empty()) << "a tap beside the gift";
    // The same point that was refused four times now works, so it was the flags that blocked it
    // and not a tap that missed.
    TapAt(at);
    ASSERT_EQ(reasons, std::vector<std::string>{"free_gift_ingame"});
    EXPECT_TRUE(gift.activeSelf()) << "nothing until the video is watched";
    ASSERT_TRUE(success);
    success();
    EXPECT_FALSE(gift.activeSelf());
    EXPECT_EQ(giftPanels, 1);
}

}  // namespace
}  // namespace game
