#include "game/menus/FirstLoadScene.h"

#include <algorithm>

#include "game/data/DataManager.h"
#include "platform/engine/Engine.h"

namespace game {

void FirstLoadScene::Start() {
    ResetBar();
    // The launches on which the app-open ad may cover the boot scene keep the scene's bar; the
    // others never run slower than the early-launch rate (a faster scene bar is kept).
    if (DataManager::NumberPlay() < DataManager::NumberShowAppOpen()) {
        speedLoad = std::max(speedLoad, kEarlyLaunchSpeedLoad);
    }
    StartSequence(IELoadScene(sceneToLoad));
}

float FirstLoadScene::BarDeltaTime() const {
    return isFirstPlay ? engine().time().deltaTime() : engine().time().unscaledDeltaTime();
}

}  // namespace game
