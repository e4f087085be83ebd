// The player's settings, opened from the main menu and the pause panel: music and effects
// volume, the classic jump, the on-screen controls' size and opacity, screen shake and
// flashes, and which keyboard key does each of the hero's actions. Every change is saved at
// once and takes effect at once. A component on the panel's root ("Panels/PanelSettings").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class PanelSettings final : public engine::Component {
public:
    static constexpr const char* path = "Panels/PanelSettings";

    // A value stepped down and up by two buttons, shown as a percentage.
    struct Stepper {
        engine::Button* less = nullptr;
        engine::Button* more = nullptr;
        engine::Text* value = nullptr;
    };
    // An on/off switch shown as a button with its state on it.
    struct Switch {
        engine::Button* button = nullptr;
        engine::Image* face = nullptr;
        engine::Text* label = nullptr;
    };
    struct KeyRow {
        std::string action;
        engine::Button* button = nullptr;
        engine::Text* label = nullptr;
    };

    Stepper music, effects, controlSize, controlOpacity;
    Switch classicJump, screenShake, flashes;
    std::vector<KeyRow> keys;
    engine::Button* buttonResetKeys = nullptr;
    engine::Button* buttonClose = nullptr;
    engine::Text* textHint = nullptr;
    std::string spriteOn = "ui/button_green";
    std::string spriteOff = "ui/button_red";

    // Shows the panel with the saved values.
    void Open();
    void OnClickClose();
    // Waits for the next key, which then does the action.
    void OnClickKey(const std::string& action);
    // The action waiting for its key; empty when none.
    const std::string& waitingAction() const { return waitingAction_; }
    // Shows what the store holds now.
    void Refresh();
    // The frame the panel was last closed in.
    std::uint64_t closedFrame() const { return closedFrame_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Step(float (*read)(), void (*write)(float), float step, int direction);
    void ApplySound();
    void FinishWaiting();

    std::string waitingAction_;
    std::uint64_t closedFrame_ = 0;
    std::uint64_t waitingSince_ = 0;  // the frame the wait began; keys of that frame do not count
};

}  // namespace game
