/*
 * Two loops work together through `progress` and `isLoadDone`: the IELoadScene sequence writes
 * them as the load advances, and Update eases the bar and reads them to release the scene.
 */
#include "game/menus/SceneLoadingBar.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace game {

void SceneLoadingBar::ResetBar() {
    progress = 0.0f;
    if (progressBar != nullptr) progressBar->fillAmount = 0.0f;
    isLoadDone = false;
}

engine::Sequence SceneLoadingBar::IELoadScene(std::string target) {
    asyncOperation = engine().scenes().LoadSceneAsync(target);
    if (!asyncOperation) co_return;
    asyncOperation->SetAllowSceneActivation(false);
    while (asyncOperation->progress() < kHeldProgress) {
        progress = asyncOperation->progress();
        co_await engine::WaitForNextFrame();
    }
    // A held load stops at kHeldProgress, 0.9, so the target is set to 1 by hand; otherwise the
    // bar could not reach kActivationFill, 0.95.
    progress = 1.0f;
    co_await engine::WaitForSecondsRealtime(DelayAfterLoad);
    isLoadDone = true;
}

void SceneLoadingBar::Update() {
    if (progressBar == nullptr) return;
    // Clamped so that a long frame lands on the target, not beyond it.
    const float k = std::clamp(BarDeltaTime() * speedLoad, 0.0f, 1.0f);
    progressBar->fillAmount += (progress - progressBar->fillAmount) * k;
    // Asked again every frame until the switch happens at the end of one; that is harmless.
    if (isLoadDone && asyncOperation && progressBar->fillAmount >= kActivationFill) {
        asyncOperation->SetAllowSceneActivation(true);
    }
}

}  // namespace game
