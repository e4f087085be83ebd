#include "game/menus/FirstLoadScene.h"

#include "game/data/DataManager.h"
#include "platform/engine/Engine.h"

namespace game {

void FirstLoadScene::Start() {
    ResetBar();
    // The launches on which the app-open ad may cover the boot scene keep the slow bar.
    if (DataManager::NumberPlay() < DataManager::NumberShowAppOpen()) speedLoad = kEarlyLaunchSpeedLoad;
    StartSequence(IELoadScene(sceneToLoad));
}

float FirstLoadScene::BarDeltaTime() const {
    return isFirstPlay ? engine().time().deltaTime() : engine().time().unscaledDeltaTime();
}

}  // namespace game
