/*
 * Builds the object trees of the two tabbed and untabbed shop panels from a tuning table and a
 * fixed layout, and hands out pointers to their widgets. A panel builder makes the frame first,
 * then adds the controller to the root, then fills pages with cards; each card's buttons and
 * labels are stored in the card's own component, and the cards are listed in the controller. The
 * builders run through callbacks put into the engine's template registry, so registration has to
 * come before the HUD hook-up, which spawns a panel at once. The character shop's two templates
 * are only forwarded to their own builder.
 */
#include "game/shop/ShopTemplates.h"

#include <string>

#include "game/gameplay/GUIManager.h"
#include "game/player/CharacterSkinManager.h"
#include "game/shop/CharacterShopTemplate.h"
#include "game/shop/PanelShopController.h"
#include "game/shop/PanelShopItem.h"
#include "game/shop/PanelShopItemCoin.h"
#include "game/shop/PanelShopMenuController.h"
#include "game/shop/PanelShopOffer.h"
#include "game/shop/ShopText.h"
#include "game/shop/ShopWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

// Shared by the helpers and both panel builders, so a changed size moves the item shop and the
// menu shop alike.
const ShopLayout kLayout;

// The shaded screen, the framed panel with its ribbon and close button; returns the panel.
GameObject& Frame(GameObject& root, const std::string& title, engine::Button*& close) {
    // The close button comes back through the reference because the controller that keeps it is
    // added to the root only after this call.
    root.AddComponent<engine::RectTransform>().Stretch();
    PopupWidgets::Shade(root, kLayout.shadeAlpha);
    GameObject& panel = PopupWidgets::Panel(root, kLayout.panelSize, kLayout.panelSliceBorder);
    PopupWidgets::Ribbon(panel, kLayout.ribbonSize, kLayout.ribbonTop, kLayout.titleSize).text = title;
    close = &PopupWidgets::CloseButton(panel, kLayout.closeSize, kLayout.closeOffset);
    return panel;
}

// Coins, lives, mushrooms and bullets, right-aligned on the row under the ribbon.
void StockRow(GameObject& panel, PanelShopController& shop, float right) {
    // The two arrays are paired by index, so a new counter needs an entry in both and a new count
    // below. The labels are addresses of the controller's fields, which lets the loop fill them
    // in.
    const char* icons[] = {"ui/icon_coin", "ui/icon_life", "items/mushroom", "items/fire"};
    engine::Text** labels[] = {&shop.textCoin, &shop.textLive, &shop.textMushroom, &shop.textBullet};
    const float step = kLayout.chipSize.x + kLayout.chipGap;
    // Works back from the right edge: the last chip has no gap after it, so one gap is added back.
    // With right 1120 and step 150 the chips start at 530, and the last one spans 980 to 1120.
    const float left = right - 4 * step + kLayout.chipGap;
    for (int i = 0; i < 4; ++i) {
        *labels[i] = &ShopWidgets::Counter(panel, icons[i], {left + static_cast<float>(i) * step, kLayout.stockTop},
                                           kLayout.chipSize);
    }
}

// Left edges of `count` cards of `width` centred in `span`.
float FirstCardLeft(int count, float width, float span) {
    // Cards have one gap fewer than their number. Four item cards take 4 * 250 + 3 * 14 = 1042 of
    // 1160, so the first starts at 59; six weapon cards take 1090 and start at 35. Seven skin
    // cards take 1064; an eighth would make 1218 and turn the left edge negative.
    const float row = static_cast<float>(count) * width + static_cast<float>(count - 1) * kLayout.cardGap;
    return (span - row) * 0.5f;
}

// Builds one item card and wires its widgets to the component. The tuning flags decide which
// widgets exist, so the fields of a left-out button are not assigned here.
PanelShopItem& ItemCard(GameObject& page, const ShopItemTuning& tuning, Vector2 position) {
    const Vector2 size = kLayout.itemCard;
    GameObject& card = ShopWidgets::Card(page, position, size);
    card.SetName(tuning.title);
    // The coin entry needs the derived component; the reference to the base lets the shared fields
    // be filled in one way for both.
    PanelShopItem& item =
        tuning.coinEntry ? card.AddComponent<PanelShopItemCoin>() : card.AddComponent<PanelShopItem>();
    item.type = tuning.type;
    item.numberCoin = tuning.numberCoin;
    item.numberVideo = tuning.numberVideo;
    ShopWidgets::Title(card, tuning.title, 22, 30);
    ShopWidgets::Icon(card, tuning.icon, {size.x * 0.5f, 150}, {120, 120});

    // The mark lies over the card's top right, 18 pixels in from the edge (172 + 60 of 250). It
    // takes no touches and starts hidden.
    GameObject& check = ShopWidgets::Box(card, "in use", {size.x - 78, 92}, {60, 60});
    check.AddComponent<engine::Image>("ui/badge_check").raycastTarget = false;
    check.SetActive(false);
    item.objectCheck = &check;

    const float buttonWidth = size.x - 30;
    if (tuning.hasUse) {
        PopupButton use = ShopWidgets::BadgeButton(card, "use", "ui/button_blue", "", {40, 214}, {size.x - 80, 64}, 30);
        use.label->text = "USE";
        item.buttonUse = use.button;
        use.button->gameObject().SetActive(false);  // shown by the in-level shops only
    }
    if (tuning.hasBuy) {
        PopupButton buy =
            ShopWidgets::BadgeButton(card, "buy", "ui/button_yellow", "ui/icon_coin", {15, 274}, {buttonWidth, 76}, 32);
        buy.label->text = std::to_string(tuning.numberCoin);
        item.buttonBuy = buy.button;
    } else {
        // Stands where the buy button would be, so the card keeps its shape when the item has no
        // coin price.
        GameObject& amount = ShopWidgets::Box(card, "free", {15, 280}, {buttonWidth, 60});
        PopupWidgets::Label(amount, "FREE GIFT", 30).color = engine::Color::Hex(0xFFCB3E);
    }
    PopupButton video =
        ShopWidgets::BadgeButton(card, "video", "ui/button_green", "ui/icon_video", {15, 352}, {buttonWidth, 76}, 32);
    item.buttonVideo = video.button;
    // This cast relies on the same flag having chosen the component's type above; the two tests
    // must stay in step. The coin entry's video label goes to textTime instead of textVideo, since
    // it shows "Free" rather than a video count.
    if (tuning.coinEntry) {
        auto& coin = static_cast<PanelShopItemCoin&>(item);
        coin.textTime = video.label;
        coin.textTime->text = "Free";
    } else {
        item.textVideo = video.label;
        // Starting text with nothing watched, such as "0/2" for the life.
        item.textVideo->text = ShopText::Progress(0, tuning.numberVideo);
    }
    return item;
}

// Appends the cards in tuning order, so an index in panelShopItem matches the index in the tuning
// table. The menu's controller is passed here too, as a PanelShopController.
void ItemCards(GameObject& page, PanelShopController& shop, const ShopTuning& tuning) {
    const auto width = kLayout.panelSize.x;
    float left = FirstCardLeft(static_cast<int>(tuning.items.size()), kLayout.itemCard.x, width);
    for (const ShopItemTuning& entry : tuning.items) {
        shop.panelShopItem.push_back(&ItemCard(page, entry, {left, 0}));
        left += kLayout.itemCard.x + kLayout.cardGap;
    }
}

// The buttons weapons and skins share: Use, buy, video, daily login and the mark.
PanelShopOffer& OfferCard(ShopGoods goods, GameObject& page, const ShopOfferTuning& tuning, const std::string& title,
                          Vector2 position, Vector2 size) {
    // The card gets no icon here, and neither id nor owner: the caller adds the picture, and for
    // skins the other two as well.
    GameObject& card = ShopWidgets::Card(page, position, size);
    card.SetName(title);
    auto& entry = card.AddComponent<PanelShopOffer>(goods);
    entry.numberCoin = tuning.numberCoin;
    entry.numberVideo = tuning.numberVideo;
    ShopWidgets::Title(card, title, 22, 24);
    const float buttonWidth = size.x - 20;
    // Use, the current mark, buy and daily login share one place near y 274, so only one of them
    // should be visible at a time. Use and the mark therefore start hidden.
    PopupButton use = ShopWidgets::BadgeButton(card, "use", "ui/button_blue", "", {18, 274}, {size.x - 36, 64}, 28);
    use.label->text = "USE";
    entry.buttonUse = use.button;
    use.button->gameObject().SetActive(false);

    // Centred by its fixed width of 160: it starts at 5 on a weapon card of 170 and at -10 on a
    // skin card of 140, where it reaches past both sides.
    GameObject& check = ShopWidgets::Box(card, "current", {(size.x - 160) * 0.5f, 272}, {160, 70});
    check.AddComponent<engine::Image>("ui/chip").raycastTarget = false;
    ShopWidgets::Icon(check, "ui/badge_check", {30, 35}, {56, 56});
    GameObject& checkLabel = ShopWidgets::Box(check, "label", {56, 6}, {100, 58});
    PopupWidgets::Label(checkLabel, "IN USE", 24);
    check.SetActive(false);
    entry.objectCheck = &check;

    if (tuning.hasBuy) {
        PopupButton buy =
            ShopWidgets::BadgeButton(card, "buy", "ui/button_yellow", "ui/icon_coin", {10, 274}, {buttonWidth, 70}, 28);
        buy.label->text = std::to_string(tuning.numberCoin);
        entry.buttonBuy = buy.button;
    }
    // Has the same rectangle as buy, so an offer should set only one of hasBuy and hasDailyLogin,
    // as the default tuning does.
    if (tuning.hasDailyLogin) {
        PopupButton daily = ShopWidgets::BadgeButton(card, "daily login", "ui/button_yellow", "ui/icon_calendar",
                                                     {10, 274}, {buttonWidth, 70}, 24);
        daily.label->text = "DAILY";
        entry.buttonDailyLogin = daily.button;
    }
    // An offer without videos, like the starting weapon, leaves buttonVideo and textNumberVideo
    // null.
    if (tuning.hasVideo) {
        PopupButton video = ShopWidgets::BadgeButton(card, "video", "ui/button_green", "ui/icon_video", {10, 352},
                                                     {buttonWidth, 70}, 28);
        entry.buttonVideo = video.button;
        entry.textNumberVideo = video.label;
        entry.textNumberVideo->text = ShopText::Progress(0, tuning.numberVideo);
    }
    return entry;
}

// Every page gets the same rectangle, as tall as a card (126 to 566 in a panel of 600), so the
// tabs can swap pages in place.
GameObject& Page(GameObject& panel, const std::string& name) {
    return ShopWidgets::Box(panel, name, {0, kLayout.pageTop}, {kLayout.panelSize.x, kLayout.itemCard.y});
}

}  // namespace

void ShopTemplates::Register(engine::Engine& engine, std::optional<HeroRig> rig, CharacterSkinManager* catalogue,
                             ShopTuning tuning) {
    // The callbacks hold their own copies of the tuning and the rig but only a pointer to the
    // catalogue, so later changes to the catalogue are seen by panels built afterwards.
    CharacterSkinManager* skins = catalogue != nullptr ? catalogue : &CharacterSkinManager::Default();
    engine.templates().Register(kPanelShop, [tuning](GameObject& root) { BuildPanelShop(root, tuning); });
    engine.templates().Register(kPanelShopMenu,
                                [tuning, skins](GameObject& root) { BuildPanelShopMenu(root, tuning, *skins); });
    engine.templates().Register(kButtonCharacter, &CharacterShopTemplate::BuildButton);
    engine.templates().Register(kPanelCharacterShop, [tuning, skins, rig = rig.value_or(HeroRig{})](GameObject& root) {
        CharacterShopTemplate::Build(root, rig, *skins, tuning.characterPriceCoin);
    });
}

void ShopTemplates::SetShopStart(GameObject& shop) {
    auto* controller = shop.GetComponent<PanelShopController>();
    if (controller == nullptr) {
        engine::Log::Error("ShopTemplates: \"", shop.name(), "\" is not a shop panel; the start shop is left as it is");
        return;
    }
    // Both flags are set, so the result does not depend on how the panel was configured before.
    controller->isShopIngame = true;
    controller->isShopStart = true;
}

void ShopTemplates::ConnectHud(GUIManager& gui) {
    // These two are set before the early return, so a HUD that already has its own shop still gets
    // the world-start one.
    gui.panelShopStartTemplate = kPanelShop;
    gui.setShopStart = &SetShopStart;
    if (gui.panelShop != nullptr) return;
    engine::GameObject* shop = gui.engine().pool().Spawn(kPanelShop);
    if (shop == nullptr) return;  // the pool logged the missing template
    // Hidden before it is placed under the HUD, so it does not join the HUD as an active panel.
    shop->SetActive(false);
    shop->transform().SetParent(&gui.transform(), false);
    gui.panelShop = shop;
}

void ShopTemplates::BuildPanelShop(GameObject& root, const ShopTuning& tuning) {
    root.SetName("PanelShop");
    engine::Button* close = nullptr;
    GameObject& panel = Frame(root, "SHOP", close);
    // The in-level flag is left at the controller's default here; the menu builder clears it on
    // its own controller.
    auto& shop = root.AddComponent<PanelShopController>();
    shop.buttonClose = close;
    StockRow(panel, shop, kLayout.panelSize.x - 40);
    GameObject& page = Page(panel, "items");
    ItemCards(page, shop, tuning);
}

void ShopTemplates::BuildPanelShopMenu(GameObject& root, const ShopTuning& tuning, CharacterSkinManager& catalogue) {
    root.SetName("PanelShopMenu");
    engine::Button* close = nullptr;
    GameObject& panel = Frame(root, "SHOP", close);
    auto& shop = root.AddComponent<PanelShopMenuController>();
    shop.isShopIngame = false;  // the main menu's
    shop.buttonClose = close;
    StockRow(panel, shop, kLayout.panelSize.x - 40);

    GameObject& items = Page(panel, "items");
    ItemCards(items, shop, tuning);
    shop.panelItems = &items;

    GameObject& weapons = Page(panel, "weapons");
    const int weaponCount = static_cast<int>(tuning.weapons.size());
    float left = FirstCardLeft(weaponCount, kLayout.weaponCard.x, kLayout.panelSize.x);
    for (const ShopOfferTuning& weapon : tuning.weapons) {
        // The sprite number is the count of cards stored so far, so this has to run before the
        // push below: the first weapon gets "ui/icon_weapon0". Reordering the tuning's weapons
        // therefore changes their pictures.
        const std::string icon = ShopText::With("ui/icon_weapon", static_cast<int>(shop.panelShopBullets.size()));
        // Only the widgets and prices are set; the weapon's id stays 0 and its owner null until
        // Init supplies them.
        auto& entry = OfferCard(ShopGoods::Weapon, weapons, weapon, weapon.title, {left, 0}, kLayout.weaponCard);
        ShopWidgets::Icon(entry.gameObject(), icon, {kLayout.weaponCard.x * 0.5f, 160}, {110, 110});
        shop.panelShopBullets.push_back(&entry);
        left += kLayout.weaponCard.x + kLayout.cardGap;
    }
    shop.panelBullets = &weapons;
    weapons.SetActive(false);

    GameObject& skins = Page(panel, "skins");
    const int skinCount = static_cast<int>(catalogue.characterSkin.size());
    left = FirstCardLeft(skinCount, kLayout.skinCard.x, kLayout.panelSize.x);
    // One card for each skin in the catalogue at the time the panel is built, with the same price
    // and video count for them all.
    for (const CharacterSkin& skin : catalogue.characterSkin) {
        // Ids are shown one higher, so id 0 reads "HERO 1".
        const std::string title = ShopText::With(std::string(tuning.skin.title) + " ", skin.id + 1);
        auto& entry = OfferCard(ShopGoods::Skin, skins, tuning.skin, title, {left, 0}, kLayout.skinCard);
        // The id comes from the skin itself, not from its place in the list, so it stays right if
        // the catalogue is reordered.
        entry.id = skin.id;
        entry.panelShopController = &shop;
        ShopWidgets::Icon(entry.gameObject(), skin.setNormal.head, {kLayout.skinCard.x * 0.5f, 160}, {104, 104});
        shop.panelShopCharacters.push_back(&entry);
        left += kLayout.skinCard.x + kLayout.cardGap;
    }
    shop.panelSkins = &skins;
    skins.SetActive(false);

    // The tabs on the left of the row under the ribbon; the item page opens first.
    GameObject& tabs = ShopWidgets::Box(panel, "tabs", {40, kLayout.stockTop - 4}, {520, kLayout.tabSize.y});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    // Tabs start 158 apart and the last ends at 466 in the box, or 506 in the panel, which leaves
    // 24 pixels before the first counter chip at 530.
    const float step = kLayout.tabSize.x + kLayout.tabGap;
    shop.toggleItems = &ShopWidgets::Tab(tabs, group, "ITEMS", {0, 0}, kLayout.tabSize);
    shop.toggleBullets = &ShopWidgets::Tab(tabs, group, "WEAPONS", {step, 0}, kLayout.tabSize);
    shop.toggleSkins = &ShopWidgets::Tab(tabs, group, "SKINS", {2 * step, 0}, kLayout.tabSize);
    // Has to agree with the pages above: items is the one left active, while weapons and skins
    // were switched off after being filled.
    shop.toggleItems->SetIsOn(true, false);
}

}  // namespace game
