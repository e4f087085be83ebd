#include "game/gameplay/PlaySoundOnClick.h"

#include "game/gameplay/SoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"

namespace game {

void PlaySoundOnClick::Awake() {
    button = gameObject().GetComponent<engine::Button>();
    if (button == nullptr) {
        engine::Log::Error("PlaySoundOnClick on \"", gameObject().name(),
                           "\": no button on the object, no click sound");
        return;
    }
    // Through the instance at click time, not a pointer kept now: the sound controller may
    // come into being after the menu that owns this button.
    button->AddListener([] { SoundController::Play(&SoundController::soundButtonClick); });
}

}  // namespace game
