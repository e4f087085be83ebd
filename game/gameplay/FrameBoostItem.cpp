/*
 * Settles how a boost is paid for and what it then does. ShowItem picks the buttons from the
 * stock; a click on use, coin or video pays in its own way, and all three routes end in UseItem.
 * UseItem closes the frame through SetActiveItem and then writes the effect to
 * GameData::playerState, or for the shield hands it to the hero of the running scene. Layout
 * pointers left null are skipped, so a frame works with only some of its widgets.
 */
#include "game/gameplay/FrameBoostItem.h"

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/player/CharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

void ShowIf(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Chosen for buttons and labels, and switches the whole object the widget sits on. A GameObject
// pointer goes to the plain overload above, which wins over a template on an equal match.
template <typename Widget>
void ShowIf(Widget* widget, bool shown) {
    if (widget != nullptr) widget->gameObject().SetActive(shown);
}

}  // namespace

void FrameBoostItem::Awake() {
    if (buttonUse != nullptr) buttonUse->AddListener([this] { OnClickUse(); });
    if (buttonVideo != nullptr) buttonVideo->AddListener([this] { OnClickVideo(); });
    if (buttonCoin != nullptr) buttonCoin->AddListener([this] { OnClickCoin(); });
    numberWatchedVideo = 0;
}

// The shield falls into the default and counts as 0, so ShowItem offers it for coins or videos.
int FrameBoostItem::StockOf(Item item) {
    switch (item) {
        case Item::BULLET:
            return DataManager::NumberBullet();
        case Item::MUSHROOM:
            return DataManager::NumberMushroom();
        default:
            return 0;
    }
}

void FrameBoostItem::ShowItem() {
    numberItem = StockOf(type);
    if (textNumberItem != nullptr) textNumberItem->text = std::to_string(numberItem) + " left";
    ShowIf(objectCheck, false);
    if (imageFrame != nullptr) imageFrame->sprite = spriteFrameActive;
    if (numberItem > 0) {
        ShowIf(buttonUse, true);
        return;
    }
    ShowIf(buttonCoin, true);
    ShowIf(buttonVideo, true);
    if (textVideo != nullptr) textVideo->text = std::string("0/").append(std::to_string(numberVideo));
}

// Changes only the look: no stock is spent and playerState is left alone. UseItem relies on that
// to close the mushroom frame as well, and a second call changes nothing more.
void FrameBoostItem::SetActiveItem() {
    ShowIf(objectCheck, true);
    if (imageFrame != nullptr) imageFrame->sprite = spriteFrameNormal;
    ShowIf(buttonUse, false);
    ShowIf(buttonCoin, false);
    ShowIf(buttonVideo, false);
}

void FrameBoostItem::OnClickUse() {
    // The use button is shown only over a stock above 0; a count that is not there is not spent.
    const int stock = StockOf(type);
    if (stock <= 0) {
        engine::Log::Error("FrameBoostItem: no ", ItemName(type), " in stock to use");
        return;
    }
    // Payment comes before the effect: a stock of 3 is written back as 2, then the boost is
    // applied.
    if (type == Item::BULLET) DataManager::SetNumberBullet(stock - 1);
    if (type == Item::MUSHROOM) DataManager::SetNumberMushroom(stock - 1);
    UseItem();
}

void FrameBoostItem::OnClickCoin() {
    // Coins equal to the price are enough: with 50 coins and a price of 50 the purchase goes
    // through and leaves 0.
    if (GameData::coin < numberCoin) {
        ShowIf(textNotEnoughCoin, true);
        return;
    }
    GameData::coin -= numberCoin;
    GameData::SaveCoin();
    if (GamePlayController::instance != nullptr) GamePlayController::instance->UpdateCoin();
    UseItem();
}

std::string FrameBoostItem::VideoReason() const {
    const bool revive = panelBoostItem != nullptr && panelBoostItem->isBoostRevive;
    return std::string(revive ? "user_item_revive_" : "user_item_") + std::string(ItemName(type));
}

void FrameBoostItem::OnClickVideo() {
    // The video may end after the scene and this frame are gone.
    const engine::ObjectHandle self = gameObject().handle();
    // Both callbacks hold their own copy of the handle and must ask it before they touch `this`,
    // which may dangle by then.
    Context::ShowVideoAds(
        VideoReason(),
        [self, this] {
            if (self.IsAlive()) OnVideoCompleted();
        },
        [self, this] {
            if (self.IsAlive()) OnVideoFailed();
        });
}

void FrameBoostItem::OnVideoCompleted() {
    numberWatchedVideo += 1;
    ShowVideoProgress();
    // With numberVideo = 2 the first video shows "1/2" and the second shows "2/2" and grants the
    // boost.
    if (numberWatchedVideo >= numberVideo) UseItem();
}

void FrameBoostItem::ShowVideoProgress() {
    if (textVideo != nullptr)
        textVideo->text = std::to_string(numberWatchedVideo) + std::string("/").append(std::to_string(numberVideo));
}

void FrameBoostItem::UseItem() {
    SetActiveItem();
    switch (type) {
        case Item::MUSHROOM:
            GameData::playerState = PlayerState::BIG;
            if (imageProgress != nullptr) imageProgress->fillAmount = kFillBig;
            break;
        case Item::BULLET:
            GameData::playerState = PlayerState::SPECIAL;
            if (imageProgress != nullptr) imageProgress->fillAmount = kFillSpecial;
            // The firing state includes the big one.
            if (panelBoostItem != nullptr) {
                // SetActiveItem, not UseItem: the latter would put playerState back to BIG and the
                // bar to half. Closing the mushroom frame also keeps a later click there from
                // doing the same.
                if (FrameBoostItem* mushroom = panelBoostItem->Frame(0)) mushroom->SetActiveItem();
            }
            break;
        case Item::SHIELD: {
            CharacterController* hero =
                GamePlayController::instance != nullptr ? GamePlayController::instance->characterController : nullptr;
            if (hero != nullptr) {
                hero->ActiveItemShield();
            } else {
                engine::Log::Error("FrameBoostItem: no hero in this scene to give the shield to");
            }
            break;
        }
        default:
            engine::Log::Error("FrameBoostItem: ", ItemName(type), " is no boost");
            break;
    }
}

}  // namespace game
