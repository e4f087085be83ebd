// The template of the video gift, "Panels/PanelVideoGift": the framed panel with its ribbon,
// a row of prize frames (coins with their amount, a mushroom, a fire fruit, a shield), the
// gold arrow over the first frame and the round close button, hidden until the prize is given.
#pragma once

#include <vector>

#include "game/gameplay/ItemVideoConfig.h"
#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The prizes and their weights: small coin gifts are the common case, power-ups rarer, the
// big purse the rarest (weights out of 14: coins 50 at 5/14, a power-up 2/14 each, 200 coins 1/14).
struct VideoGiftPrizes {
    std::vector<ItemVideoConfig> items{
        {Item::COIN, 50, 5},  {Item::MUSHROOM, 0, 2}, {Item::COIN, 100, 2},
        {Item::BULLET, 0, 2}, {Item::SHIELD, 0, 2},   {Item::COIN, 200, 1},
    };
};

// Canvas pixels of the 1280 x 720 screen; positions from the panel's top middle.
struct PanelVideoGiftLayout {
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{1020, 390};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{460, 116};
    float ribbonTop = -44;
    float titleSize = 44;
    float captionSize = 30;
    engine::Vector2 captionBox{700, 44};
    float captionTop = 84;
    engine::Vector2 frameSize{128, 128};
    float frameGap = 22;
    float framesTop = 176;
    engine::Vector2 arrowSize{56, 56};
    engine::Vector2 prizeSize{64, 64};  // the picture in a frame
    float prizeRise = 14;               // a coin's picture sits higher, to leave room for its amount
    float amountSize = 28;
    engine::Vector2 closeSize{84, 84};
    engine::Vector2 closeOffset{-18, 18};
};

class PanelVideoGiftTemplate final {
public:
    static constexpr const char* path = "Panels/PanelVideoGift";
    PanelVideoGiftTemplate() = delete;

    static void Register(engine::Engine& engine);
    static void Build(engine::GameObject& root);
};

}  // namespace game
