/*
 * Connects the settings buttons to the saved values and shows the result. Volume, size and opacity
 * go through Step, the switches flip their value in place, and both end in Refresh, which reads
 * the store again instead of trusting what was just written. Rebinding a key spans several frames:
 * OnClickKey starts the wait, Update watches for a key, and FinishWaiting ends it. While
 * waitingAction_ is not empty, the UI system is capturing keys, so the two must be set and cleared
 * together.
 */
#include "game/menus/PanelSettings.h"

#include <cmath>

#include "game/data/DataManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SoundController.h"
#include "game/player/CharacterController.h"
#include "game/player/InputController.h"
#include "game/player/KeyBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace game {
namespace {

// Steps of the settings, in fractions of the full value.
constexpr float kVolumeStep = 0.1f;
constexpr float kControlSizeStep = 0.25f;
constexpr float kControlOpacityStep = 0.1f;

constexpr const char* kHintIdle = "Arrow keys, Enter and a gamepad always work.";

// Rounds to the nearest whole number, so a float slightly below 0.7 still shows 70% and not 69%.
std::string Percent(float fraction) { return std::to_string(static_cast<int>(std::lround(fraction * 100.0f))) + "%"; }

// Raises the letters a to z and leaves other characters as they are, so "f5" becomes "F5".
std::string ShownKeyName(const std::string& name) {
    std::string shown;
    for (char c : name) shown += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return shown;
}

}  // namespace

void PanelSettings::Awake() {
    // A widget that was not set is skipped, so a panel may lack some of the buttons.
    auto listen = [](engine::Button* button, auto action) {
        if (button != nullptr) button->AddListener(action);
    };
    listen(music.less, [this] { Step(&DataManager::MusicVolume, &DataManager::SetMusicVolume, kVolumeStep, -1); });
    listen(music.more, [this] { Step(&DataManager::MusicVolume, &DataManager::SetMusicVolume, kVolumeStep, 1); });
    listen(effects.less,
           [this] { Step(&DataManager::EffectsVolume, &DataManager::SetEffectsVolume, kVolumeStep, -1); });
    listen(effects.more, [this] { Step(&DataManager::EffectsVolume, &DataManager::SetEffectsVolume, kVolumeStep, 1); });
    listen(controlSize.less,
           [this] { Step(&DataManager::ControlSize, &DataManager::SetControlSize, kControlSizeStep, -1); });
    listen(controlSize.more,
           [this] { Step(&DataManager::ControlSize, &DataManager::SetControlSize, kControlSizeStep, 1); });
    listen(controlOpacity.less,
           [this] { Step(&DataManager::ControlOpacity, &DataManager::SetControlOpacity, kControlOpacityStep, -1); });
    listen(controlOpacity.more,
           [this] { Step(&DataManager::ControlOpacity, &DataManager::SetControlOpacity, kControlOpacityStep, 1); });
    listen(classicJump.button, [this] {
        DataManager::SetClassicJump(!DataManager::ClassicJump());
        // The hero of a level under the pause panel reads the setting when it starts; it
        // takes the new one at once.
        const GamePlayController* gameplay = GamePlayController::instance;
        if (gameplay != nullptr && gameplay->characterController != nullptr &&
            gameplay->characterController->inputController != nullptr) {
            gameplay->characterController->inputController->classicJump = DataManager::ClassicJump();
        }
        Refresh();
    });
    listen(screenShake.button, [this] {
        DataManager::SetScreenShake(!DataManager::ScreenShake());
        Refresh();
    });
    listen(flashes.button, [this] {
        DataManager::SetFlashes(!DataManager::Flashes());
        Refresh();
    });
    // The action name is copied into the listener, which outlives the loop's reference to the row.
    for (const KeyRow& row : keys) listen(row.button, [this, action = row.action] { OnClickKey(action); });
    listen(buttonResetKeys, [this] {
        // The bindings are reset first and then applied to the engine; Refresh puts the restored
        // key names on the rows.
        KeyBindings::ResetAll();
        KeyBindings::Apply(engine());
        Refresh();
    });
    listen(buttonClose, [this] { OnClickClose(); });
}

void PanelSettings::Open() {
    gameObject().SetActive(true);
    Refresh();
}

void PanelSettings::OnClickClose() {
    // A wait still open has to end before the panel is hidden, or the UI system would go on
    // capturing keys with no Update here to finish it.
    if (!waitingAction_.empty()) FinishWaiting();
    closedFrame_ = engine().time().frameCount();
    gameObject().SetActive(false);
}

// Takes the getter and setter as function pointers so that one routine serves all four steppers. A
// saved 0.33 with step 0.1 counts as 3 steps, so a press up writes 0.4 and a press down writes
// 0.2.
void PanelSettings::Step(float (*read)(), void (*write)(float), float step, int direction) {
    // Whole steps, so repeated presses land on round values whatever was saved before.
    const float steps = std::round(read() / step) + static_cast<float>(direction);
    write(steps * step);
    ApplySound();
    Refresh();
}

void PanelSettings::ApplySound() {
    if (SoundController::instance != nullptr) SoundController::instance->UpdateSound();
}

// Choosing another row during a wait simply moves the wait to that action. The frame is noted so
// that the press that chose the row is not taken as the new key.
void PanelSettings::OnClickKey(const std::string& action) {
    waitingAction_ = action;
    waitingSince_ = engine().time().frameCount();
    // The keys go to the binding now, not to the panel's buttons.
    engine::UiSystem::Of(engine()).SetCapturingKeys(true);
    Refresh();
}

void PanelSettings::Update() {
    // The wait begins to listen one frame after the click: started in frame 100, it first accepts
    // a key in frame 101.
    if (waitingAction_.empty() || engine().time().frameCount() <= waitingSince_) return;
    const engine::Input& input = engine::Input::Of(engine());
    const std::string& name = input.keyNameDown();
    // The pad's button is asked for separately because it cancels even when no keyboard key name
    // was reported. Cancelling is tested before the key is checked or bound, so Escape never
    // becomes a binding here.
    const bool cancelled = input.GetKeyDown(engine::Key::Escape) || input.GetButtonDown(engine::PadButton::East);
    if (name.empty() && !cancelled) return;
    // A refused key leaves waitingAction_ set, so the wait goes on and the next key is tried. The
    // hint is written directly, as Refresh would put the usual prompt there.
    if (!cancelled && !KeyBindings::IsBindable(name)) {
        if (textHint != nullptr) textHint->text = ShownKeyName(name) + " steers the menus. Choose another key.";
        return;
    }
    if (!cancelled) {
        KeyBindings::Bind(waitingAction_, name);
        KeyBindings::Apply(engine());
    }
    FinishWaiting();
}

void PanelSettings::FinishWaiting() {
    // The action is cleared before Refresh, which would otherwise still show "..." on its row and
    // the waiting hint.
    waitingAction_.clear();
    engine::UiSystem::Of(engine()).SetCapturingKeys(false);
    Refresh();
}

void PanelSettings::Refresh() {
    auto show = [](const Stepper& stepper, float value) {
        if (stepper.value != nullptr) stepper.value->text = Percent(value);
    };
    show(music, DataManager::MusicVolume());
    show(effects, DataManager::EffectsVolume());
    show(controlSize, DataManager::ControlSize());
    show(controlOpacity, DataManager::ControlOpacity());
    auto flip = [this](const Switch& entry, bool on) {
        if (entry.label != nullptr) entry.label->text = on ? "ON" : "OFF";
        if (entry.face != nullptr) entry.face->sprite = on ? spriteOn : spriteOff;
    };
    flip(classicJump, DataManager::ClassicJump());
    flip(screenShake, DataManager::ScreenShake());
    flip(flashes, DataManager::Flashes());
    for (const KeyRow& row : keys) {
        if (row.label == nullptr) continue;
        // The row being rebound shows dots in place of its old key until the wait ends.
        if (row.action == waitingAction_) {
            row.label->text = "...";
            continue;
        }
        // Rows hold just the action's name, so the matching entry is looked up to find its present
        // key. A name with no match leaves the label unchanged.
        for (const KeyAction& action : KeyBindings::Actions()) {
            if (row.action == action.name) row.label->text = ShownKeyName(KeyBindings::KeyNameFor(action));
        }
    }
    if (textHint != nullptr) {
        textHint->text =
            waitingAction_.empty() ? kHintIdle : "Press the key for " + waitingAction_ + ". Escape cancels.";
    }
}

}  // namespace game
