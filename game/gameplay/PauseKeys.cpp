#include "game/gameplay/PauseKeys.h"

#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelPause.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace game {

bool PauseKeys::PausePressed() const {
    const engine::Input& input = engine::Input::Of(engine());
    return input.GetKeyDown(engine::Key::Escape) || input.GetKeyDown(engine::Key::P) ||
           input.GetButtonDown(engine::PadButton::Start) ||
           input.GetButtonDown(engine::PadButton::East);
}

void PauseKeys::Update() {
    GUIManager* gui = GUIManager::instance;
    const GamePlayController* gameplay = GamePlayController::instance;
    if (gui == nullptr || gameplay == nullptr || !PausePressed()) return;
    if (gui->panelPause != nullptr && gui->panelPause->activeSelf()) {
        // Over the settings panel, back is that panel's to take.
        auto* pause = gui->panelPause->GetComponent<PanelPause>();
        if (pause != nullptr && !pause->IsSettingsOpen()) pause->OnClickResume();
        return;
    }
    // Only while playing: before the start, at the time-out and under another panel the
    // world already stands still.
    const bool playing = engine().time().timeScale() > 0.0f && !gameplay->isPause && !gameplay->isEndGame;
    if (playing && gui->buttonPause != nullptr) gui->buttonPause->Click();
}

}  // namespace game
