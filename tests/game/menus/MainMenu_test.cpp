// The main menu: what its opening does by itself, where Play leads, the daily-login lock, the
// free-coin offer and its countdown, the sound switch and the rate link, and that nothing a
// player can touch opens the testers' cheat panel (only a testers' start has its button).
#include <functional>
#include <gtest/gtest.h>

#include "../data/SavedDataFixture.h"
#include "MenuTestSupport.h"
#include "game/data/Context.h"
#include "game/gameplay/SoundController.h"
#include "game/menus/BootScenes.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/ConfirmPopupTemplate.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/PanelDailyLoginController.h"
#include "game/menus/SceneNames.h"
#include "game/shop/PanelCharacterShop.h"
#include "game/shop/PanelShopMenuController.h"
#include "game/shop/ShopTemplates.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"

namespace game {
namespace {

// Opens the menu on a fresh engine and presses its buttons directly, then reads the result from
// the panels, the shared ConfirmPopup, the saved values and the name of the scene that follows.
// OpenMenu loads the players' menu, while StartedMenu runs the first frame and finds the
// controller in whichever menu scene is active. Context, GameData, ConfirmPopup and
// LoadingSceneManager hold static state that outlives a single menu, so tests set or close what
// they depend on before the next step.
class MainMenuTest : public testing_support::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        // The coin deadline and the rate flag are static, so a value left by an earlier test would
        // start this one in a cooldown or already rated.
        Context::nextTimeFreeCoin = 0;
        Context::isRate = false;
        BootScenes::Register(engine);
        MainMenuScene::Register(engine);
        testing_support::RegisterPlaceholderScenes(engine, {SceneNames::FirstCharacter, SceneNames::MainGame});
        ConfirmPopupTemplate::Register(engine);
        // Links are recorded instead of opened, which lets the rate test compare the exact
        // address. The opener is set before a scene loads.
        engine.SetUrlOpener(&links);
    }
    void TearDown() override {
        Context::nextTimeFreeCoin = 0;
        Context::isRate = false;
        SavedDataTest::TearDown();
    }

    MainMenuController& OpenMenu() {
        engine.scenes().LoadScene(SceneNames::MainMenu);
        return StartedMenu();
    }
    // Kept apart from OpenMenu so that a menu registered under another scene name can be started
    // the same way. The scene must already be loaded.
    MainMenuController& StartedMenu() {
        engine.RunFrame();
        engine::GameObject* object = engine.scenes().activeScene().Find("MainMenuController");
        return *object->GetComponent<MainMenuController>();
    }

    // False covers three cases: no popup made yet, a hidden popup, or one with other text. A
    // negative check therefore rules out this one message, not popups in general.
    static bool PopupShows(const std::string& title, const std::string& message) {
        ConfirmPopup* popup = ConfirmPopup::_instance;
        return popup != nullptr && popup->gameObject().activeSelf() && popup->textTitle->text == title &&
               popup->textMessage->text == message;
    }

    engine::Engine engine;
    engine::RecordingUrlOpener links;
};

TEST_F(MainMenuTest, TheOpeningShowsTheCalendarAndTheNoticeOnlyAfterTheFirstClear) {
    struct Case {
        const char* name;
        bool hasPlayGame;
        int savedVersion;
        bool claimedToday;
        bool calendarOpens;
        bool noticeShows;
        int versionAfter;
    };
    // The notice needs both a first clear and a saved version below 2. The version is raised to 2
    // even when the notice is held back: a first launch goes from 0 to 2 silently, so clearing the
    // level later does not bring up that notice. A higher saved version, such as 5, is left alone.
    const Case cases[] = {
        {"first launch", false, 0, false, false, false, 2},
        {"before the first clear, older version", false, 1, false, false, false, 2},
        {"cleared, reward due, older version", true, 0, false, true, true, 2},
        {"cleared, claimed today, same version", true, 2, true, false, false, 2},
        {"cleared, a later version saved", true, 5, false, true, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the menu writes the version, so each case needs an empty save to start from its
        // own row.
        store.DeleteAll();
        DataManager::SetFlag(PreferenceKeys::hasPlayGame, c.hasPlayGame);
        DataManager::SetInt(PreferenceKeys::UpdateVersion, c.savedVersion);
        // The date is stored as day/month/year and must equal the menu's idea of today for the
        // calendar to stay closed.
        if (c.claimedToday) DataManager::SetString(PreferenceKeys::LastTimeClaimed, "15/03/2024");
        // Starting from a stopped clock shows that the opening itself puts the time scale back to
        // 1.
        engine.time().SetTimeScale(0);
        MainMenuController& menu = OpenMenu();
        EXPECT_EQ(engine.time().timeScale(), 1.0f);
        // The calendar panel stays null until it is first needed, so null counts as closed. The
        // notice panel is read without such a check because it has to exist as soon as the menu
        // has started.
        EXPECT_EQ(menu.panelDailyLogin != nullptr && menu.panelDailyLogin->activeSelf(), c.calendarOpens);
        EXPECT_EQ(menu.panelNewUpdate->activeSelf(), c.noticeShows);
        EXPECT_EQ(DataManager::GetInt(PreferenceKeys::UpdateVersion), c.versionAfter);
        // The lock message belongs to a press on the daily button; the opening must skip a locked
        // calendar without a word.
        EXPECT_FALSE(PopupShows("Locked", "Clear World 1-1 to unlock"));
    }
}

TEST_F(MainMenuTest, TheDailyButtonIsLockedUntilTheFirstClear) {
    MainMenuController& menu = OpenMenu();
    menu.buttonDailyLogin->Click();
    EXPECT_TRUE(PopupShows("Locked", "Clear World 1-1 to unlock"));
    EXPECT_EQ(ConfirmPopup::_instance->textYes->text, "OK");
    EXPECT_EQ(menu.panelDailyLogin, nullptr);

    BasePopup::CloseCurrentPopup();
    // The flag changes while the menu is already open, so the second press passes only if the lock
    // is read at press time and not remembered from the opening.
    DataManager::SetFlag(PreferenceKeys::hasPlayGame, true);
    menu.buttonDailyLogin->Click();
    ASSERT_NE(menu.panelDailyLogin, nullptr);
    EXPECT_TRUE(menu.panelDailyLogin->activeSelf());
    EXPECT_NE(menu.panelDailyLogin->GetComponent<PanelDailyLoginController>(), nullptr);
}

TEST_F(MainMenuTest, AShopPanelIsMadeFromItsTemplateOnceInsideTheMenu) {
    int made = 0;
    engine.templates().Register(MainMenuScene::shopTemplate, [&made](engine::GameObject& root) {
        root.SetName("shop stand-in");
        ++made;
    });
    MainMenuController& menu = OpenMenu();
    menu.buttonShop->Click();
    ASSERT_NE(menu.panelShop, nullptr);
    engine::GameObject* first = menu.panelShop;
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), menu.panelParent);
    // Hiding the panel keeps the object alive, so the second press has to show the same one again;
    // a rebuilt panel would raise the count to 2.
    first->SetActive(false);
    menu.buttonShop->Click();
    EXPECT_EQ(menu.panelShop, first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(made, 1);
}

TEST_F(MainMenuTest, TheShopButtonsOpenTheMenusShops) {
    ShopTemplates::Register(engine);
    // The skin button is only active once a skin was drawn, so the save must say so before the
    // menu opens.
    DataManager::SetRandomSkin(true);
    MainMenuController& menu = OpenMenu();
    menu.buttonShop->Click();
    menu.buttonSkin->Click();
    engine.RunFrame();
    ASSERT_NE(menu.panelShop, nullptr);
    ASSERT_NE(menu.panelSkin, nullptr);
    auto* shop = menu.panelShop->GetComponent<PanelShopMenuController>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->isShopIngame);
    EXPECT_TRUE(menu.panelShop->activeInHierarchy());
    EXPECT_NE(menu.panelSkin->GetComponent<PanelCharacterShop>(), nullptr);
    EXPECT_TRUE(menu.panelSkin->activeInHierarchy());
}

TEST_F(MainMenuTest, PlayLeadsToTheFirstSkinDrawUntilASkinWasDrawn) {
    for (const bool randomSkin : {false, true}) {
        SCOPED_TRACE(randomSkin ? "skin drawn" : "no skin yet");
        DataManager::SetRandomSkin(randomSkin);
        MainMenuController& menu = OpenMenu();
        EXPECT_EQ(menu.buttonSkin->gameObject().activeSelf(), randomSkin);
        menu.buttonPlay->Click();
        EXPECT_EQ(engine.scenes().activeScene().name(), SceneNames::Loading);
        // Play goes through the loading scene, whose static target already names the destination,
        // so the test need not wait for the load to finish.
        EXPECT_EQ(LoadingSceneManager::sceneToLoad, randomSkin ? SceneNames::MainGame : SceneNames::FirstCharacter);
    }
}

TEST_F(MainMenuTest, TheCountdownReadsMinutesAndSeconds) {
    // Seconds are rounded up before they are split: 89.99 becomes 90 and reads 01:30, and 59.5
    // becomes 60 and reads 01:00, not 00:60. With 0.4 left it still reads 00:01, so zero is not
    // shown while the button waits.
    const std::pair<float, const char*> cases[] = {{90.0f, "01:30"}, {89.99f, "01:30"}, {65.0f, "01:05"},
                                                   {60.0f, "01:00"}, {59.5f, "01:00"},  {9.2f, "00:10"},
                                                   {0.4f, "00:01"}};
    for (const auto& [remaining, expected] : cases) {
        EXPECT_EQ(MainMenuController::CountdownText(remaining), expected) << remaining;
    }
}

TEST_F(MainMenuTest, AFreeCoinRewardIsSavedAtOnceAndTheButtonWaitsNinetySeconds) {
    GameData::coin = 40;
    MainMenuController& menu = OpenMenu();
    EXPECT_EQ(menu.textFreeCoin->text, "Free");

    menu.buttonFreeCoin->Click();
    EXPECT_TRUE(PopupShows("Free Coins", "Watch a video to get up to 150 coins"));
    EXPECT_EQ(ConfirmPopup::_instance->textYes->text, "Yes");
    EXPECT_EQ(ConfirmPopup::_instance->textNo->text, "No");
    BasePopup::CloseCurrentPopup();

    // The completion handler is called directly, which stands for a video watched to its end. The
    // reward is random, so it is worked out from the starting 40 coins and checked against its
    // range.
    menu.OnVideoCompleted();
    const int reward = GameData::coin - 40;
    EXPECT_GE(reward, 50);
    EXPECT_LE(reward, 150);
    // Memory and save are compared straight after the handler, before a frame runs, so a delayed
    // save would fail here.
    EXPECT_EQ(DataManager::Coin(), GameData::coin);
    EXPECT_TRUE(PopupShows("Congratulations!", "You got " + std::to_string(reward) + " coins"));
    EXPECT_EQ(ConfirmPopup::_instance->textYes->text, "Claim");
    BasePopup::CloseCurrentPopup();

    // The label is refreshed by a frame. One frame leaves about 89.98 seconds, which rounds up to
    // 01:30.
    engine.RunFrame();
    EXPECT_EQ(menu.textFreeCoin->text, "01:30");
    EXPECT_FALSE(menu.buttonFreeCoin->interactable);
    // The handler is called past the disabled button, so it must check the cooldown itself. The
    // earlier popup was closed first, otherwise its old text could be mistaken for a new question.
    menu.OnClickFreeCoin();  // still cooling down: no question
    EXPECT_FALSE(PopupShows("Free Coins", "Watch a video to get up to 150 coins"));

    int frames = 0;
    // Ninety seconds are 5400 frames; the limit of 6000 ends the loop if the countdown sticks. The
    // frame already run above is not counted, so about 5399 are expected, well inside the
    // tolerance of 0.1 seconds, or six frames.
    while (menu.textFreeCoin->text != "Free" && frames < 6000) {
        EXPECT_FALSE(menu.buttonFreeCoin->interactable);
        engine.RunFrame();
        ++frames;
    }
    EXPECT_TRUE(menu.buttonFreeCoin->interactable);
    EXPECT_GE(static_cast<float>(engine.time().time()), Context::nextTimeFreeCoin);
    EXPECT_NEAR(frames / 60.0, 90.0, 0.1);
}

TEST_F(MainMenuTest, TheSoundSwitchIsSavedAndHeardAndRateOpensTheStorePage) {
    MainMenuController& menu = OpenMenu();
    ASSERT_NE(SoundController::instance, nullptr);
    EXPECT_EQ(SoundController::instance->musicSource->clip, "menu");
    EXPECT_EQ(menu.imageSound->sprite, "ui/icon_sound_on");
    // Each press is checked in three places, the save, the music source and the icon, because one
    // could change without the others. The second press shows that the switch goes back.
    menu.buttonSound->Click();
    EXPECT_FALSE(DataManager::IsSoundOn());
    EXPECT_TRUE(SoundController::instance->musicSource->mute());
    EXPECT_EQ(menu.imageSound->sprite, "ui/icon_sound_off");
    menu.buttonSound->Click();
    EXPECT_TRUE(DataManager::IsSoundOn());
    EXPECT_FALSE(SoundController::instance->musicSource->mute());

    menu.buttonRate->Click();
    EXPECT_TRUE(Context::isRate);
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened[0], "market://details?id=" + engine.packageIdentifier());
}

TEST_F(MainMenuTest, NoButtonOfTheMenuOpensTheCheatPanel) {
    // With a skin drawn and the first clear done, the skin button is shown and the daily button is
    // unlocked, so the presses reach more than lock messages.
    DataManager::SetRandomSkin(true);
    DataManager::SetFlag(PreferenceKeys::hasPlayGame, true);
    MainMenuController& menu = OpenMenu();
    EXPECT_EQ(menu.buttonCheat, nullptr);
    std::vector<engine::Button*> buttons;
    // The list is complete before the first press, so panels that a press creates cannot disturb
    // the walk through the tree.
    std::function<void(engine::Transform&)> collect = [&](engine::Transform& node) {
        for (engine::Button* button : node.gameObject().GetComponents<engine::Button>()) buttons.push_back(button);
        for (engine::Transform* child : node.children()) collect(*child);
    };
    for (engine::GameObject* root : engine.scenes().activeScene().RootObjects()) collect(root->transform());
    // A walk that found nothing would let the loop below pass without testing anything.
    ASSERT_GE(buttons.size(), 8u);
    engine::ScopedLogCapture log;
    for (engine::Button* button : buttons) {
        if (button == menu.buttonPlay) continue;  // leaves the scene
        button->Click();
        EXPECT_FALSE(menu.panelCheat->activeSelf()) << button->gameObject().name();
    }
    // The shops are not in this build yet: their buttons say so and open nothing.
    EXPECT_TRUE(log.Contains("the shop panel is not available yet")) << log.Text();
    EXPECT_TRUE(log.Contains("the character shop panel is not available yet")) << log.Text();
    // Calling the handler directly does open the panel, which proves that the closed checks above
    // were able to fail.
    menu.OnClickCheat();
    EXPECT_TRUE(menu.panelCheat->activeSelf());
}

TEST_F(MainMenuTest, ATestersStartHasACheatButtonThatOpensTheCheatPanel) {
    // The testers' menu gets a scene name of its own, so the players' menu stays registered
    // unchanged and both can be loaded in one test.
    engine.scenes().Register("TestersMenu", [](engine::Scene& scene) {
        MainMenuScene::Build(scene, std::nullopt, MenuOptions{.cheatButton = true});
    });
    engine.scenes().LoadScene("TestersMenu");
    MainMenuController& menu = StartedMenu();
    ASSERT_NE(menu.buttonCheat, nullptr);
    EXPECT_TRUE(menu.buttonCheat->gameObject().activeInHierarchy());
    // The count at the end searches by this object name; if the name changed here only, that count
    // would be zero for the wrong reason.
    EXPECT_EQ(menu.buttonCheat->gameObject().name(), "cheat");
    ASSERT_NE(menu.panelCheat, nullptr);
    EXPECT_FALSE(menu.panelCheat->activeSelf()) << "closed until asked for";
    menu.buttonCheat->Click();
    EXPECT_TRUE(menu.panelCheat->activeSelf());

    // The players' menu of the same build has no such button anywhere.
    engine.scenes().LoadScene(SceneNames::MainMenu);
    MainMenuController& players = StartedMenu();
    EXPECT_EQ(players.buttonCheat, nullptr);
    int cheatButtons = 0;
    std::function<void(engine::Transform&)> count = [&](engine::Transform& node) {
        if (node.gameObject().name() == "cheat") ++cheatButtons;
        for (engine::Transform* child : node.children()) count(*child);
    };
    for (engine::GameObject* root : engine.scenes().activeScene().RootObjects()) count(root->transform());
    EXPECT_EQ(cheatButtons, 0);
}

}  // namespace
}  // namespace game
