/*
 * Builds the daily calendar from plain game objects and hands the finished parts to the components
 * that run it. Build lays out the frame, ribbon and subtitle, then makes one card per day of the
 * cycle and appends it to the controller's list. A card gets its two reward pictures from
 * PanelDailyLoginController::RewardOf, turned into an icon and a count by LookOf, so the artwork
 * follows the reward table. Which card is due or claimed is not decided here; PanelDailyGift
 * receives pointers to the label, highlight, tick and artwork for that.
 */
#include "game/menus/PanelDailyLoginTemplate.h"

#include <string>

#include "game/menus/PanelDailyGift.h"
#include "game/menus/PanelDailyLoginController.h"
#include "game/menus/PopupWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

// The picture and the count of a reward, as the card shows it.
struct GiftLook {
    std::string icon;
    std::string amount;
};

// The first kind of reward that is set wins, in the order coins, weapon, mushrooms, fire, so a
// reward holding two kinds shows just one. Weapon is tested with >= 0 because 0 can be an id and
// -1 means none. For example, {coins 0, weapon 2} gives "ui/icon_weapon2" and "NEW". What is left
// falls through to fire, where an empty reward would read "x0".
GiftLook LookOf(const PanelDailyLoginController::Reward& reward) {
    if (reward.coins > 0) return {"ui/icon_coin", std::to_string(reward.coins)};
    if (reward.weapon >= 0) return {std::string("ui/icon_weapon").append(std::to_string(reward.weapon)), "NEW"};
    if (reward.mushrooms > 0) return {"items/mushroom", std::string("x").append(std::to_string(reward.mushrooms))};
    return {"items/fire", std::string("x").append(std::to_string(reward.bullets))};
}

// One week's artwork of a card: the gift's icon over its count.
GameObject& GiftArt(GameObject& card, const std::string& name, const GiftLook& look,
                    const PanelDailyLoginLayout& layout) {
    // The holder is as large as the card and carries both icon and count, so one week's gift can
    // be shown or hidden as a single object.
    GameObject& art = PopupWidgets::Element(card, name, {0, 0}, {0, 0}, layout.cellSize, {0, 0});
    GameObject& icon =
        PopupWidgets::Element(art, "icon", {0.5f, 0}, {0, layout.giftIconTop}, layout.giftIconSize, {0.5f, 0});
    auto& image = icon.AddComponent<engine::Image>(look.icon);
    // The icon lies on top of the claim button and must let taps through to it.
    image.raycastTarget = false;
    image.preserveAspect = true;
    GameObject& amount =
        PopupWidgets::Element(art, "amount", {0.5f, 0}, {0, layout.amountTop}, {layout.cellSize.x, 40}, {0.5f, 0});
    PopupWidgets::Label(amount, look.amount, layout.amountTextSize);
    return art;
}

// The point `at` is the card's top left corner, measured from the panel's top middle. The returned
// reference belongs to a component on the card, so it lasts as long as the card does.
PanelDailyGift& DayCard(GameObject& panel, int day, Vector2 at, const PanelDailyLoginLayout& layout) {
    GameObject& card = PopupWidgets::Element(panel, std::string("day ").append(std::to_string(day + 1)), {0.5f, 0}, at,
                                             layout.cellSize, {0, 0});
    auto& frame = card.AddComponent<engine::Image>("ui/cell");
    frame.type = engine::Image::Type::Sliced;
    frame.sliceBorder = layout.cellSliceBorder;
    auto& button = card.AddComponent<engine::Button>();

    GameObject& active = PopupWidgets::Element(card, "today", {0, 0}, {0, 0}, layout.cellSize, {0, 0});
    auto& glow = active.AddComponent<engine::Image>("ui/cell_active");
    glow.type = engine::Image::Type::Sliced;
    glow.sliceBorder = layout.cellSliceBorder;
    // The highlight covers the whole card; if it took touches, today's card could not be tapped.
    glow.raycastTarget = false;

    GameObject& label =
        PopupWidgets::Element(card, "day", {0.5f, 0}, {0, layout.dayTop}, {layout.cellSize.x, 40}, {0.5f, 0});
    // The label is left blank here; the gift component gets the pointer and the day index.
    engine::Text& dayText = PopupWidgets::Label(label, "", layout.dayTextSize);
    // Day 0 takes index 0 for the first week and, with a cycle of seven, index 7 for later weeks;
    // one later index is enough because rewards repeat after the first week.
    GameObject& firstWeek = GiftArt(card, "first week", LookOf(PanelDailyLoginController::RewardOf(day)), layout);
    GameObject& laterWeeks =
        GiftArt(card, "later weeks", LookOf(PanelDailyLoginController::RewardOf(day + PanelDailyGift::kCycle)), layout);

    // A card that cannot be tapped is greyed by its button already; the tick says why.
    GameObject& claimed =
        PopupWidgets::Element(card, "claimed", {0.5f, 0}, {0, layout.checkTop}, layout.checkSize, {0.5f, 0});
    claimed.AddComponent<engine::Image>("ui/icon_check").raycastTarget = false;

    // Added last, when the objects it points to exist. Its fields can still be filled after
    // AddComponent because the root is inactive during the build.
    auto& gift = card.AddComponent<PanelDailyGift>();
    gift.index = day;
    gift.textDay = &dayText;
    gift.buttonDailyGift = &button;
    gift.objectActive = &active;
    gift.objectClaimed = &claimed;
    // panelItem holds the first week's artwork and panelCoin that of later weeks, whichever kind
    // of reward either one shows.
    gift.panelItem = &firstWeek;
    gift.panelCoin = &laterWeeks;
    gift.animator = &card.AddComponent<engine::Animator>();
    return gift;
}

}  // namespace

// Hands over the builder function rather than a built panel, under the same path constant that the
// controller publishes.
void PanelDailyLoginTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(PanelDailyLoginController::path, &PanelDailyLoginTemplate::Build);
}

void PanelDailyLoginTemplate::Build(GameObject& root) {
    const PanelDailyLoginLayout layout;
    root.SetName("PanelDailyLogin");
    root.AddComponent<engine::Canvas>().sortingOrder = layout.sortingOrder;
    PopupWidgets::Shade(root, layout.shadeAlpha);
    GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = "DAILY GIFT";
    // The text box is 160 narrower than the panel, 1040 of 1200, which leaves 80 free on both
    // sides.
    GameObject& subtitle = PopupWidgets::Element(panel, "subtitle", {0.5f, 0}, {0, layout.subtitleTop},
                                                 {layout.panelSize.x - 160, 40}, {0.5f, 0});
    engine::Text& subtitleText = PopupWidgets::Label(subtitle, "Come back every day for a gift!", layout.subtitleSize);
    subtitleText.color = PopupWidgets::kInk;
    subtitleText.outlineWidth = 0;

    // The controller has to exist before the loop, which appends the cards to its list.
    auto& calendar = root.AddComponent<PanelDailyLoginController>();
    const float count = static_cast<float>(PanelDailyGift::kCycle);
    // Half the row's width to the left of the middle, which centres the row. Seven cards of 150
    // with six gaps of 12 make 1122, so the row starts at -561 and leaves 39 to the panel's edge
    // on either side.
    const float left = -(count * layout.cellSize.x + (count - 1) * layout.cellGap) * 0.5f;
    for (int day = 0; day < PanelDailyGift::kCycle; ++day) {
        const Vector2 at{left + static_cast<float>(day) * (layout.cellSize.x + layout.cellGap), layout.cellsTop};
        // Pushed in day order, so a card's place in the list equals its gift.index.
        calendar.panelDailyGifts.push_back(&DayCard(panel, day, at, layout));
    }
    calendar.buttonClose = &PopupWidgets::CloseButton(panel, layout.closeSize, layout.closeOffset);
}

}  // namespace game
