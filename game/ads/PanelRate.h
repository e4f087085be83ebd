// The simple star panel of the game scene, opened from the HUD: the player picks stars and
// submits; high ratings lead to the store page, the others may be followed by an
// interstitial. Either way the rate prompt is not offered again and the level reloads.
// The layout binds star button k + 1 to Rate(k + 1) and buttonRate to RateNow.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace engine {
class Button;
}

namespace game {

class PanelRate final : public engine::Component {
public:
    static constexpr engine::Color kStarOn{1, 1, 1, 1};
    static constexpr engine::Color kStarOff{0, 0, 0, 1};
    // Ratings above this lead to the store page.
    static constexpr int kStoreAbove = 3;

    std::vector<engine::Button*> btnStars;
    engine::Button* buttonRate = nullptr;
    int currentStar = 0;

    // Stars below `star` white, the others black; submitting needs a star.
    void Rate(int star);
    void RateNow();
    // Offers an interstitial when the remote setting "TypeShowInter" is 0.
    void RateStar();
    // Switches the panel off and reloads the game scene.
    void ClosePanel();

protected:
    void Start() override;
};

}  // namespace game
