// The pause panel of the game scene, opened by the HUD's pause button once it has stopped
// time: resume, home (the main menu), the sound switch and the store page. A component on the
// panel's root ("Panels/PanelPause"); the buttons and the switch's image are the panel's own.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class PanelPause final : public engine::Component {
public:
    static constexpr const char* path = "Panels/PanelPause";

    engine::Button* buttonRate = nullptr;
    engine::Button* buttonSound = nullptr;
    engine::Button* buttonHome = nullptr;
    engine::Button* buttonResume = nullptr;
    engine::Button* buttonSettings = nullptr;
    engine::Image* imageSound = nullptr;
    std::string spriteSoundOn = "ui/icon_sound_on";
    std::string spriteSoundOff = "ui/icon_sound_off";
    bool isSoundOn = true;  // the switch as shown

    void RefreshSound();
    void OnClickRate();
    void OnClickSound();
    void OnClickHome();
    void OnClickResume();
    void OnClickSettings();
    // The settings panel is over this one (or closed during this frame, by the same key
    // that the pause keys would otherwise take for resume).
    bool IsSettingsOpen() const;

protected:
    void Awake() override;

private:
    engine::ObjectHandle settingsPanel_;
};

}  // namespace game
