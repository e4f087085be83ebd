/*
 * Turns star taps into a stored rating and acts on it when the player submits. Start blackens the
 * stars and locks the submit button, Rate repaints them and unlocks it, and RateNow reads the
 * count that the last Rate left in currentStar. The RatingHooks callbacks are optional: one that
 * is unset is passed over.
 */
#include "game/ads/PanelRate.h"

#include <string>

#include "game/ads/RatingHooks.h"
#include "game/ads/StoreLink.h"
#include "game/data/DataManager.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiGraphic.h"

namespace game {

void PanelRate::Start() {
    if (buttonRate != nullptr) buttonRate->interactable = false;
    for (engine::Button* star : btnStars) {
        auto* graphic = star != nullptr ? star->gameObject().GetComponent<engine::UiGraphic>() : nullptr;
        if (graphic != nullptr) graphic->color = kStarOff;
    }
}

void PanelRate::Rate(int star) {
    for (std::size_t i = 0; i < btnStars.size(); ++i) {
        auto* graphic = btnStars[i] != nullptr ? btnStars[i]->gameObject().GetComponent<engine::UiGraphic>() : nullptr;
        // Button indexes start at 0 and ratings at 1: Rate(3) whitens indexes 0, 1 and 2 and
        // blackens the rest.
        if (graphic != nullptr) graphic->color = static_cast<int>(i) < star ? kStarOn : kStarOff;
    }
    currentStar = star;
    if (buttonRate != nullptr) buttonRate->interactable = star > 0;
}

void PanelRate::RateNow() {
    if (RatingHooks::logEvent) RatingHooks::logEvent("Rate_" + std::to_string(currentStar));
    // With the limit at 3, ratings 4 and up open the store page, while 3 and below go to RateStar.
    if (currentStar > kStoreAbove) {
        if (RatingHooks::setIsRate) RatingHooks::setIsRate();
        engine().OpenURL(StorePageLink(engine()));
    } else {
        RateStar();
    }
    // Saved before ClosePanel starts the scene load, and on both paths.
    DataManager::SetShowRate(false);
    ClosePanel();
}

void PanelRate::RateStar() {
    if (DataManager::TypeShowInter() == 0 && RatingHooks::offerInterstitial) RatingHooks::offerInterstitial();
}

void PanelRate::ClosePanel() {
    gameObject().SetActive(false);
    LoadingSceneManager::LoadScene(engine(), SceneNames::MainGame);
}

}  // namespace game
