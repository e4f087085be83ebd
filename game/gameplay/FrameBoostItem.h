// One power-up of the boost panel (mushroom, fire or shield): taken from the saved stock
// when there is one, otherwise bought for coins or earned with rewarded videos. Once taken
// (or already held) the frame shows its tick and offers nothing more. Owned by the boost
// panel (PanelBoostItem); its prices are layout values.
#pragma once

#include <string>

#include "game/data/GameTypes.h"
#include "platform/engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PanelBoostItem;

class FrameBoostItem final : public engine::Component {
public:
    Item type = Item::NONE;  // MUSHROOM, BULLET or SHIELD
    engine::Image* imageFrame = nullptr;
    std::string spriteFrameActive;  // while on offer
    std::string spriteFrameNormal;  // once taken or held
    engine::GameObject* objectCheck = nullptr;
    engine::Button* buttonUse = nullptr;
    engine::Button* buttonVideo = nullptr;
    engine::Button* buttonCoin = nullptr;
    int numberVideo = 0;  // videos needed
    int numberCoin = 0;   // coin price
    engine::Text* textVideo = nullptr;
    int numberWatchedVideo = 0;  // kept while the scene lives
    engine::Image* imageProgress = nullptr;
    FrameBoostItem* nextItem = nullptr;  // a layout link the panel does not follow
    engine::Text* textNotEnoughCoin = nullptr;
    engine::Text* textNumberItem = nullptr;
    int numberItem = 0;  // the stock when the frame was last shown
    PanelBoostItem* panelBoostItem = nullptr;

    static constexpr float kFillBig = 0.5f;
    static constexpr float kFillSpecial = 1.0f;

    // The saved stock of a power-up type; the shield has none.
    static int StockOf(Item item);

    void ShowItem();
    void SetActiveItem();
    void OnClickUse();
    void OnClickCoin();
    void OnClickVideo();
    void OnVideoCompleted();
    void OnVideoFailed() {}
    void UseItem();
    // "user_item_" or, after a revive, "user_item_revive_", then the type's name.
    std::string VideoReason() const;

protected:
    void Awake() override;

private:
    void ShowVideoProgress();
};

}  // namespace game
