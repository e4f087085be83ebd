// Small hand-built shops for the shop tests: a panel with its four labels and a close
// button, entries with every button, so that each test sees exactly what it changes.
// Everything is built inactive and switched on at the end, as the templates do.
#pragma once

#include <string>

#include "game/data/GameTypes.h"
#include "game/shop/PanelShopController.h"
#include "game/shop/PanelShopItem.h"
#include "game/shop/PanelShopItemCoin.h"
#include "game/shop/PanelShopMenuController.h"
#include "game/shop/PanelShopOffer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game::testing_support {

// The button gets a child object of its own, so it can be hidden without touching the rest of its
// parent. The object is made by the parent's engine; callers only keep the address.
inline engine::Button& MakeButton(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.engine().CreateObject(name, &parent.transform());
    return object.AddComponent<engine::Button>();
}

inline engine::Text& MakeText(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.engine().CreateObject(name, &parent.transform());
    return object.AddComponent<engine::Text>("layout");
}

// A null pointer counts as not shown, so a test can ask about a button its entry was built without
// and needs no check of its own.
inline bool Shown(const engine::Button* button) { return button != nullptr && button->gameObject().activeSelf(); }
inline bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }

struct ItemSpec {
    Item type = Item::MUSHROOM;
    int numberCoin = 100;
    int numberVideo = 1;
    bool coinEntry = false;  // a PanelShopItemCoin
};

// The panel's labels, close button and entries, on an inactive root; Shop() finishes it.
template <typename Controller>
struct ShopUnderTest {
    engine::GameObject* root = nullptr;
    Controller* shop = nullptr;
    // In the order of the specs: items[i] is the same entry as shop->panelShopItem[i] and was
    // built from specs[i].
    std::vector<PanelShopItem*> items;

    // Returns with the root still inactive, so a test can change any field before it switches the
    // shop on. The struct has no destructor: dropping it destroys none of the engine's objects.
    ShopUnderTest(engine::Engine& engine, bool isShopIngame, const std::vector<ItemSpec>& specs) {
        root = &engine.CreateObject("shop");
        // Switched off before the controller is added, so that the labels and entries below are
        // filled in while the shop is not yet active.
        root->SetActive(false);
        shop = &root->AddComponent<Controller>();
        shop->isShopIngame = isShopIngame;
        shop->textCoin = &MakeText(*root, "coins");
        shop->textLive = &MakeText(*root, "lives");
        shop->textMushroom = &MakeText(*root, "mushrooms");
        shop->textBullet = &MakeText(*root, "bullets");
        shop->buttonClose = &MakeButton(*root, "close");
        for (const ItemSpec& spec : specs) {
            engine::GameObject& entry = engine.CreateObject("entry", &root->transform());
            PanelShopItem* item =
                spec.coinEntry ? &entry.AddComponent<PanelShopItemCoin>() : &entry.AddComponent<PanelShopItem>();
            item->type = spec.type;
            item->numberCoin = spec.numberCoin;
            item->numberVideo = spec.numberVideo;
            item->buttonUse = &MakeButton(entry, "use");
            item->buttonVideo = &MakeButton(entry, "video");
            item->buttonBuy = &MakeButton(entry, "buy");
            item->textVideo = &MakeText(entry, "video count");
            item->objectCheck = &engine.CreateObject("check", &entry.transform());
            // The cast is valid because the same flag chose PanelShopItemCoin for this entry
            // above; the two conditions must stay the same.
            if (spec.coinEntry) static_cast<PanelShopItemCoin*>(item)->textTime = &MakeText(entry, "time");
            shop->panelShopItem.push_back(item);
            items.push_back(item);
        }
    }
};

// The flags decide which buttons are built, while the two numbers are copied regardless: {800, 1,
// true, false, false} has a video count of 1 but no video button. Tests fill it by position, so
// the order of the fields matters.
struct WeaponSpec {
    int numberCoin = 0;
    int numberVideo = 0;
    bool buy = false;
    bool video = false;
    bool dailyLogin = false;
};

// Builds an entry that may be owned, not one that is: isOwned is left alone, and so are id and
// panelShopController, which the caller sets where needed. Buttons the spec leaves out are not
// assigned. Call it under an inactive parent, so that the fields are set before the entry becomes
// active.
inline game::PanelShopOffer& MakeOwnedEntry(engine::GameObject& parent, const WeaponSpec& spec,
                                            game::ShopGoods goods = game::ShopGoods::Weapon) {
    engine::GameObject& object = parent.engine().CreateObject("weapon", &parent.transform());
    auto& entry = object.AddComponent<game::PanelShopOffer>(goods);
    entry.numberCoin = spec.numberCoin;
    entry.numberVideo = spec.numberVideo;
    entry.buttonUse = &MakeButton(object, "use");
    if (spec.buy) entry.buttonBuy = &MakeButton(object, "buy");
    if (spec.video) {
        entry.buttonVideo = &MakeButton(object, "video");
        entry.textNumberVideo = &MakeText(object, "video count");
    }
    if (spec.dailyLogin) entry.buttonDailyLogin = &MakeButton(object, "daily");
    entry.objectCheck = &parent.engine().CreateObject("check", &object.transform());
    // Starts hidden, so a mark that a test finds shown was switched on by the shop.
    entry.objectCheck->SetActive(false);
    return entry;
}

}  // namespace game::testing_support
