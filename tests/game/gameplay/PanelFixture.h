// The in-level panels in a small game scene: a fresh save, the ads fixture's engine (frames
// of 0.1 s) and test ad network, a gameplay controller and a HUD without a level, the sound
// player on a recording device, the panels made from their real templates, and placeholder
// scenes whose loads the tests read through LoadingSceneManager::sceneToLoad.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelTemplates.h"
#include "game/gameplay/SoundController.h"
#include "game/menus/BasePopup.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/ConfirmPopupTemplate.h"
#include "game/menus/LoadingSceneManager.h"
#include "platform/audio/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::testing_support {

class PanelTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        LoadingSceneManager::sceneToLoad.clear();
        BasePopup::StackPopup.clear();
        engine.scenes().Register(LoadingSceneManager::loadingScene, [](engine::Scene&) {});
        ConfirmPopupTemplate::Register(engine);
        PanelTemplates::RegisterAll(engine);
        engine::Audio::Of(engine).SetDevice(device);
        SoundController::Create(engine);
        NewScene();
    }

    // The panels go with their scene while the save is still in use (the roulette saves the
    // coins when it is switched off).
    void TearDown() override {
        engine.scenes().LoadScene("MainGame");
        AdsTest::TearDown();
    }

    // A fresh game scene with its gameplay controller and HUD, as after a reload.
    void NewScene() {
        engine.scenes().LoadScene("MainGame");
        engine::GameObject& controller = engine.CreateObject("GamePlayController");
        controller.SetActive(false);
        gameplay = &controller.AddComponent<GamePlayController>();
        gameplay->showPanelWorldStart = [] {};  // the tests open the panels themselves
        engine::GameObject& hud = engine.CreateObject("HUD");
        hud.SetActive(false);
        gui = &hud.AddComponent<GUIManager>();
        gameplay->guiManager = gui;
        hud.SetActive(true);
        controller.SetActive(true);
        engine.RunFrame();
    }

    // A press inside a frame, as the player's touch comes: a scene change it asks for
    // happens at the end of that frame.
    void Press(engine::Button& button) {
        engine.SetInputHook([&button] { button.Click(); });
        engine.RunFrame();
        engine.SetInputHook(nullptr);
    }
    void During(std::function<void()> action) {
        engine.SetInputHook(std::move(action));
        engine.RunFrame();
        engine.SetInputHook(nullptr);
    }

    // The panel made from its template, switched off, kept in the HUD's field.
    template <typename Panel>
    Panel& Make(const std::string& path, engine::GameObject*& field) {
        field = engine.InstantiateInactive(path, engine.scenes().activeScene());
        return *field->GetComponent<Panel>();
    }
    // The same, shown as the HUD shows it.
    template <typename Panel>
    Panel& Open(const std::string& path, engine::GameObject*& field) {
        Panel& panel = Make<Panel>(path, field);
        field->SetActive(true);
        return panel;
    }

    // A plain object for the panels these tests do not build (boost, world complete).
    engine::GameObject& Placeholder(engine::GameObject*& field) {
        field = &engine.CreateObject("placeholder panel");
        field->SetActive(false);
        return *field;
    }

    int Played(const std::string& clip) const {
        return static_cast<int>(std::count_if(device->played.begin(), device->played.end(),
                                              [&](const auto& played) { return played.clip == clip; }));
    }
    int Events(const std::string& name) const {
        const auto names = analytics->Names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    static bool Shown(const engine::Component* part) { return part->gameObject().activeSelf(); }

    // A rewarded video on screen, watched to its end.
    void WatchTheVideo() { CloseTheAd(kRewardedSeconds + 0.5); }

    GamePlayController* gameplay = nullptr;
    GUIManager* gui = nullptr;
    std::shared_ptr<engine::RecordingAudioDevice> device = std::make_shared<engine::RecordingAudioDevice>();
};

}  // namespace game::testing_support
