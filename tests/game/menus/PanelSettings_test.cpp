// The settings panel: each control saves at once within its range, and the keyboard's keys
// are moved between actions, all of it reachable with the keys alone.
#include "game/menus/PanelSettings.h"

#include <gtest/gtest.h>

#include "game/data/DataManager.h"
#include "game/menus/PanelSettingsTemplate.h"
#include "game/player/KeyBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace game {
namespace {

using engine::Key;

// Opens the real settings template over an in-memory store and checks each control through the
// DataManager getters that read the saved value, not only through the panel's labels. Buttons are
// either clicked directly or reached by key presses, which are fed to the engine's input by a hook
// while a frame runs. SetUp connects the store and registers the template before making the panel,
// and the tests start with it open and one frame old.
struct PanelSettingsTest : testing::Test {
    engine::ScopedLogCapture log;
    engine::MemoryPreferenceStore store;
    engine::Engine engine;
    PanelSettings* settings = nullptr;

    void SetUp() override {
        DataManager::Use(store);
        PanelSettingsTemplate::Register(engine);
        engine::GameObject* panel = engine.Instantiate(PanelSettings::path);
        ASSERT_NE(panel, nullptr);
        settings = panel->GetComponent<PanelSettings>();
        ASSERT_NE(settings, nullptr);
        settings->Open();
        engine.RunFrame();
    }
    void TearDown() override { DataManager::Release(store); }

    void Click(engine::Button* button, int times = 1) {
        ASSERT_NE(button, nullptr);
        for (int i = 0; i < times; ++i) button->Click();
    }
    // One frame in which the shell saw a key go down (with its name) and one with it up.
    void Press(Key key, const std::string& name) {
        // The name goes in before the key itself. A key row waits for a name, while the menus'
        // navigation answers to the key, so a full press has to supply both.
        engine.SetInputHook([this, key, name] {
            engine::Input::Of(engine).KeyNamed(name);
            engine::Input::Of(engine).KeyDown(key);
        });
        engine.RunFrame();
        // The release gets a frame of its own, so that pressing the same key again counts as a new
        // press.
        engine.SetInputHook([this, key] { engine::Input::Of(engine).KeyUp(key); });
        engine.RunFrame();
        engine.SetInputHook(nullptr);
    }
    // A key the game has no name for (most of the keyboard): only its name reaches the input.
    void PressOther(const std::string& name) {
        engine.SetInputHook([this, name] { engine::Input::Of(engine).KeyNamed(name); });
        engine.RunFrame();
        engine.SetInputHook(nullptr);
    }
};

TEST_F(PanelSettingsTest, SteppersSaveWholeStepsAndStopAtTheirEnds) {
    struct Case {
        const char* name;
        PanelSettings::Stepper PanelSettings::*stepper;
        // Reads the setting back through DataManager, so a stepper that changed only its label
        // would fail.
        float (*read)();
        int lessPresses, morePresses;
        float afterLess, afterMore;
        const char* shownAfterMore;
    };
    // The rows share one panel and run in order. Music goes from 1.0 down three steps to 0.7 and
    // up to 0.8; the floor row starts from that 0.8, so eight of its fifteen presses reach 0 and
    // the rest must do nothing.
    const Case cases[] = {
        {"music", &PanelSettings::music, &DataManager::MusicVolume, 3, 1, 0.7f, 0.8f, "80%"},
        {"music floor", &PanelSettings::music, &DataManager::MusicVolume, 15, 1, 0.0f, 0.1f, "10%"},
        {"effects ceiling", &PanelSettings::effects, &DataManager::EffectsVolume, 0, 4, 1.0f, 1.0f, "100%"},
        {"control size", &PanelSettings::controlSize, &DataManager::ControlSize, 5, 6, 0.75f, 1.5f, "150%"},
        {"control opacity", &PanelSettings::controlOpacity, &DataManager::ControlOpacity, 12, 2, 0.3f, 0.5f, "50%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PanelSettings::Stepper& stepper = settings->*c.stepper;
        Click(stepper.less, c.lessPresses);
        // Repeated steps of 0.1 are not exact in floating point, hence the tolerance.
        EXPECT_NEAR(c.read(), c.afterLess, 1e-4f);
        Click(stepper.more, c.morePresses);
        EXPECT_NEAR(c.read(), c.afterMore, 1e-4f);
        EXPECT_EQ(stepper.value->text, c.shownAfterMore);
    }
}

TEST_F(PanelSettingsTest, ASavedValueOutOfRangeReadsInsideIt) {
    // Written straight to the store, past the panel's steppers, so the limits have to be applied
    // on reading: 7 becomes 1 and a size of -2 becomes 0.75.
    store.SetFloat("MusicVolume", 7.0f);
    store.SetFloat("ControlSize", -2.0f);
    // NaN compares false with both ends of a range, so a plain clamp would let it through; it has
    // to read as 1.0.
    store.SetFloat("ControlOpacity", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(DataManager::MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(DataManager::ControlSize(), 0.75f);
    EXPECT_FLOAT_EQ(DataManager::ControlOpacity(), 1.0f);
}

TEST_F(PanelSettingsTest, SwitchesFlipTheirSavedFlagsAndShowThem) {
    EXPECT_EQ(settings->classicJump.label->text, "OFF");
    Click(settings->classicJump.button);
    Click(settings->flashes.button);
    EXPECT_TRUE(DataManager::ClassicJump());
    EXPECT_FALSE(DataManager::Flashes());
    // The switch that was not touched must keep its value, which catches a button tied to the
    // wrong flag.
    EXPECT_TRUE(DataManager::ScreenShake());
    EXPECT_EQ(settings->classicJump.label->text, "ON");
    EXPECT_EQ(settings->flashes.label->text, "OFF");
}

TEST_F(PanelSettingsTest, AKeyRowTakesTheNextKeyAndTheInputFollows) {
    // A copy of the row, but its button and label pointers still lead to the live controls.
    PanelSettings::KeyRow jump = settings->keys.at(2);
    ASSERT_EQ(jump.action, "Jump");
    Click(jump.button);
    EXPECT_EQ(jump.label->text, "...");
    PressOther("Return");  // the menus' key: refused, still waiting
    EXPECT_EQ(settings->waitingAction(), "Jump");
    PressOther("Left Shift");
    EXPECT_EQ(settings->waitingAction(), "");
    EXPECT_EQ(DataManager::KeyBinding("Jump"), "Left Shift");
    EXPECT_EQ(jump.label->text, "LEFT SHIFT");
    const engine::Input& input = engine::Input::Of(engine);
    // The game goes on asking for Key::Space; binding makes the physical Left Shift report as that
    // key.
    EXPECT_EQ(input.BoundKey("Left Shift"), Key::Space);
    // Key::Count marks a key that is bound to nothing, unlike an empty optional, which means that
    // no binding exists for the name.
    EXPECT_EQ(input.BoundKey("Space"), Key::Count) << "the key the action left does nothing now";

    Click(jump.button);
    Press(Key::Escape, "Escape");
    EXPECT_EQ(settings->waitingAction(), "");
    EXPECT_EQ(DataManager::KeyBinding("Jump"), "Left Shift") << "Escape cancels the wait";
    EXPECT_TRUE(settings->gameObject().activeSelf()) << "and does not close the panel with it";

    Click(settings->buttonResetKeys);
    // An empty saved name means the action uses its default key.
    EXPECT_EQ(DataManager::KeyBinding("Jump"), "");
    EXPECT_FALSE(input.BoundKey("Left Shift").has_value());
}

TEST_F(PanelSettingsTest, EverythingOnItWorksWithTheKeysAlone) {
    // The first arrow press only reveals the focus and does not move it.
    Press(Key::Down, "Down");  // shows the focus, on the music's minus
    const engine::UiNavigator& keys = engine::UiSystem::Of(engine).navigator();
    ASSERT_EQ(keys.focused(), settings->music.less);
    Press(Key::Enter, "Return");
    EXPECT_NEAR(DataManager::MusicVolume(), 0.9f, 1e-4f);
    for (int i = 0; i < 4; ++i) Press(Key::Down, "Down");
    EXPECT_EQ(keys.focused(), settings->classicJump.button);
    Press(Key::Space, "Space");
    EXPECT_TRUE(DataManager::ClassicJump());
    // No key row is waiting here, so Escape closes the panel instead of cancelling a wait.
    Press(Key::Escape, "Escape");
    EXPECT_FALSE(settings->gameObject().activeSelf());
}

TEST(KeyBindings, MovingAnActionSwapsKeysAndRefusesTheMenusKeys) {
    engine::MemoryPreferenceStore store;
    DataManager::Use(store);
    const auto& actions = KeyBindings::Actions();
    // Gives the key in effect for an action, default or saved; "?" means that no action has that
    // name.
    auto keyOf = [&](const char* name) {
        for (const KeyAction& action : actions) {
            if (std::string(action.name) == name) return KeyBindings::KeyNameFor(action);
        }
        return std::string("?");
    };
    EXPECT_TRUE(KeyBindings::Bind("Jump", "A"));  // Left's key
    EXPECT_EQ(keyOf("Jump"), "A");
    EXPECT_EQ(keyOf("Left"), "Space") << "Left takes the key Jump left";
    for (const char* reserved : {"Escape", "Return", "Up", "P", ""}) {
        EXPECT_FALSE(KeyBindings::Bind("Fire", reserved)) << reserved;
    }
    // An action that is not in the list is refused even though the key is free.
    EXPECT_FALSE(KeyBindings::Bind("Dance", "X"));
    EXPECT_EQ(keyOf("Fire"), "F");
    // Bypasses Bind, which would refuse Escape; reading must ignore the reserved key and fall back
    // to Pipe's default, S.
    store.SetString("Key_Pipe", "Escape");  // a save edited by hand
    EXPECT_EQ(keyOf("Pipe"), "S");
    // The store is a local of this test, so DataManager has to let go of it before it is
    // destroyed.
    DataManager::Release(store);
}

}  // namespace
}  // namespace game
