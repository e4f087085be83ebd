// A button's click sound: every click that reaches the button plays the button clip on the
// effects source, next to the button's own listeners; a muted game, a missing sound player
// or a missing button stay silent without breaking the button.
#include "game/gameplay/PlaySoundOnClick.h"

#include <gtest/gtest.h>
#include <memory>

#include "game/data/DataManager.h"
#include "game/data/SavedDataFixture.h"
#include "game/gameplay/SoundController.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

class PlaySoundOnClickTest : public testing_support::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        engine::Audio::Of(engine).SetDevice(device);
        canvas.AddComponent<engine::Canvas>();
    }

    // A 200 x 100 button at (100, 100) on the canvas, with the component under test.
    engine::Button& MakeButton() {
        engine::GameObject& object = engine.CreateObject("play", &canvas.transform());
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>().Pin({0, 0}, {100, 100}, {200, 100}, {0, 0});
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<engine::Button>();
        object.AddComponent<PlaySoundOnClick>();
        object.SetActive(true);
        return button;
    }

    void Tap(engine::Vector2 at) {
        for (const engine::PointerPhase phase : {engine::PointerPhase::Down, engine::PointerPhase::Up}) {
            engine.SetInputHook([=, this] { engine::Input::Of(engine).Pointer(engine::PointerEvent{0, phase, at}); });
            engine.RunFrame();
        }
        engine.SetInputHook(nullptr);
    }

    int ClicksHeard() const {
        int heard = 0;
        for (const auto& played : device->played) heard += played.clip == "button_click" && !played.music ? 1 : 0;
        return heard;
    }

    engine::Engine engine;
    std::shared_ptr<engine::RecordingAudioDevice> device = std::make_shared<engine::RecordingAudioDevice>();
    engine::GameObject& canvas = engine.CreateObject("canvas");
};

TEST_F(PlaySoundOnClickTest, EveryClickOfTheButtonPlaysTheButtonClip) {
    SoundController::Create(engine);
    engine::Button& button = MakeButton();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    engine.RunFrame();

    Tap({150, 150});
    Tap({150, 150});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ClicksHeard(), 2);
    Tap({600, 600});  // beside the button: no click, no sound
    EXPECT_EQ(ClicksHeard(), 2);
    button.interactable = false;
    Tap({150, 150});
    EXPECT_EQ(ClicksHeard(), 2);
}

TEST_F(PlaySoundOnClickTest, SilentWhenMutedOrWithoutASoundPlayer) {
    engine::Button& button = MakeButton();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    engine.RunFrame();
    Tap({150, 150});  // no sound controller yet: the button still works
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ClicksHeard(), 0);

    // The sound player made after the button is found at click time.
    SoundController& sound = SoundController::Create(engine);
    engine.RunFrame();
    Tap({150, 150});
    EXPECT_EQ(ClicksHeard(), 1);

    DataManager::SetIsSoundOn(false);
    sound.UpdateSound();
    Tap({150, 150});
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(ClicksHeard(), 1);
}

TEST_F(PlaySoundOnClickTest, WithoutAButtonItLogsAndDoesNothing) {
    engine::ScopedLogCapture log;
    engine::GameObject& label = engine.CreateObject("label", &canvas.transform());
    auto& component = label.AddComponent<PlaySoundOnClick>();
    EXPECT_EQ(component.button, nullptr);
    EXPECT_TRUE(log.Contains("PlaySoundOnClick on \"label\"")) << log.Text();
}

}  // namespace
}  // namespace game
