/*
 * Sells one kind of item for coins or videos and, inside a level, lets the hero use a stored
 * mushroom or bullet. Both ways of getting an item meet in GotItem, which adds to the stock and
 * tells the owning panel to redraw its number. CanUse holds the rule for spending and serves both
 * the button's visibility and the click itself, so the two cannot disagree. The hero is looked up
 * through GamePlayController on each use and not stored.
 */
#include "game/shop/PanelShopItem.h"

#include <string>

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/player/CharacterController.h"
#include "game/shop/PanelShopController.h"
#include "game/shop/ShopText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

CharacterController* Hero() {
    return GamePlayController::instance != nullptr ? GamePlayController::instance->characterController : nullptr;
}

// A missing hero does not count as dead, so CanUse can be true without one. OnClickUse therefore
// checks for the hero separately before it spends anything.
bool HeroIsDead() {
    const CharacterController* hero = Hero();
    return hero != nullptr && hero->isDie;
}

void Show(engine::Button* button, bool shown) {
    if (button != nullptr) button->gameObject().SetActive(shown);
}

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void PanelShopItem::Start() {
    if (buttonUse != nullptr) buttonUse->AddListener([this] { OnClickUse(); });
    if (buttonVideo != nullptr) buttonVideo->AddListener([this] { OnClickVideo(); });
    if (buttonBuy != nullptr) buttonBuy->AddListener([this] { OnClickBuy(); });
}

void PanelShopItem::OnEnable() {
    // The entry may be enabled before it has an owner. Nothing is lost then, because handing over
    // the owner is followed by its own RefreshItem.
    if (panelShopController != nullptr) RefreshItem();
}

void PanelShopItem::Init(PanelShopController& owner) {
    panelShopController = &owner;
    RefreshItem();
}

// A mushroom helps only in the NORMAL state, a bullet in any state but SPECIAL, and at least one
// must be in stock. With 2 bullets and no mushrooms in NORMAL, the bullet can be used and the
// mushroom cannot. Other kinds are never used from here.
bool PanelShopItem::CanUse() const {
    const PlayerState state = GameData::playerState;
    if (HeroIsDead()) return false;
    if (type == Item::MUSHROOM) return state == PlayerState::NORMAL && DataManager::NumberMushroom() > 0;
    if (type == Item::BULLET) return state != PlayerState::SPECIAL && DataManager::NumberBullet() > 0;
    return false;
}

void PanelShopItem::RefreshItem() {
    // The menu's shop cannot use power-ups: its entries keep the states of their layout.
    if (panelShopController == nullptr || !panelShopController->isShopIngame) return;
    const PlayerState state = GameData::playerState;
    if (type == Item::MUSHROOM) {
        Show(buttonUse, CanUse());
        // The mark means the hero already has this effect: any state but NORMAL for the mushroom,
        // SPECIAL alone for the bullet.
        Show(objectCheck, state != PlayerState::NORMAL);
    } else if (type == Item::BULLET) {
        Show(buttonUse, CanUse());
        Show(objectCheck, state == PlayerState::SPECIAL);
    } else {
        Show(buttonUse, false);
    }
}

// Must name the same kinds as the switch in GotItem. A kind added only there could not be bought,
// and one added only here would take coins and give nothing.
bool PanelShopItem::Gives(Item item) {
    return item == Item::COIN || item == Item::MUSHROOM || item == Item::BULLET || item == Item::LIVE;
}

void PanelShopItem::OnClickBuy() {
    // An entry of a kind the shop cannot give would take the coins for nothing.
    if (!Gives(type)) {
        engine::Log::Error("PanelShopItem ", gameObject().name(), ": type ", static_cast<int>(type),
                           " is not sold; the coins are kept");
        return;
    }
    if (GameData::coin < numberCoin) return;  // too few coins: ignored without a word
    // The payment is saved and shown before the item is given. For a coin entry GotItem then adds
    // to this reduced balance and saves again.
    GameData::coin -= numberCoin;
    GameData::SaveCoin();
    if (panelShopController != nullptr) panelShopController->UpdateCoin();
    GotItem();
}

void PanelShopItem::OnClickVideo() {
    const engine::ObjectHandle self = gameObject().handle();
    Context::ShowVideoAds(
        "shop_item_" + std::string(ItemName(type)),
        [self, this] {
            // The video may end after the panel went with its scene.
            if (self.IsAlive()) OnVideoCompleted();
        },
        nullptr);
}

// The count lives in this object and not in the save, so it starts over with a new panel. With
// numberVideo 2, the first video shows progress 1 of 2; the second gives the item and resets the
// count, so the label goes back to 0 of 2.
void PanelShopItem::OnVideoCompleted() {
    numberWatchedVideo += 1;
    if (numberWatchedVideo >= numberVideo) {
        numberWatchedVideo = 0;
        GotItem();
    }
    if (textVideo != nullptr) textVideo->text = ShopText::Progress(numberWatchedVideo, numberVideo);
}

void PanelShopItem::GotItem() {
    switch (type) {
        case Item::COIN:
            GetItemCoin();
            break;
        case Item::MUSHROOM:
            GetItemMushroom();
            break;
        case Item::BULLET:
            GetItemBullet();
            break;
        case Item::LIVE:
            GetItemLive();
            break;
        // OnClickBuy filters unknown kinds beforehand, but OnClickVideo does not, so this branch
        // can be reached after a video.
        default:
            engine::Log::Error("PanelShopItem ", gameObject().name(), ": type ", static_cast<int>(type),
                               " gives nothing");
            break;
    }
}

void PanelShopItem::GetItemCoin() {
    GameData::coin += kCoinUnit;
    GameData::SaveCoin();
    if (panelShopController != nullptr) panelShopController->UpdateCoin();
}

void PanelShopItem::GetItemMushroom() {
    DataManager::SetNumberMushroom(DataManager::NumberMushroom() + 1);
    if (panelShopController != nullptr) panelShopController->UpdateMushroom();
    // The first unit in stock can make the item usable, so the Use button has to be worked out
    // again.
    RefreshItem();
}

void PanelShopItem::GetItemBullet() {
    DataManager::SetNumberBullet(DataManager::NumberBullet() + 1);
    if (panelShopController != nullptr) panelShopController->UpdateBullet();
    RefreshItem();
}

// Lives have no Use button, so the label is all that needs an update.
void PanelShopItem::GetItemLive() {
    GameData::life += 1;
    GameData::SaveLife();
    if (panelShopController != nullptr) panelShopController->UpdateLive();
}

void PanelShopItem::OnClickUse() {
    // A second tap before the button is gone, or a stale button, must not spend a unit the
    // hero cannot take (or one that is not there).
    if (panelShopController == nullptr || !panelShopController->isShopIngame || !CanUse()) return;
    // Looked up before the stock is touched, so a scene without a hero costs the player nothing.
    CharacterController* hero = Hero();
    if (hero == nullptr) {
        engine::Log::Error("PanelShopItem ", gameObject().name(), ": no hero in this scene; the stored ",
                           ItemName(type), " is kept");
        return;
    }
    Show(buttonUse, false);
    Show(objectCheck, true);
    if (type == Item::BULLET) {
        // CanUse has just confirmed a count above zero, so the stock cannot drop below 0: the last
        // unit goes from 1 to 0.
        DataManager::SetNumberBullet(DataManager::NumberBullet() - 1);
        panelShopController->UpdateBullet();
        // A small hero needs both steps to reach the firing state.
        hero->ActiveItemMushroom();
        hero->ActiveItemBullet();
    } else if (type == Item::MUSHROOM) {
        // The unit leaves the stock and the label before the hero changes state. Only one is
        // spent, and the hidden button offers no second tap.
        DataManager::SetNumberMushroom(DataManager::NumberMushroom() - 1);
        panelShopController->UpdateMushroom();
        hero->ActiveItemMushroom();
    }
}

}  // namespace game
