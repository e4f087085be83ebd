/*
 * Builds the boost panel's object tree in code and wires it for play. Build lays out the shade,
 * frame, ribbon and gauge, then makes one card per offer; Card creates the widgets and gives their
 * pointers to a FrameBoostItem, which PanelBoostItem later reaches by index. Register makes Build
 * available as a template, while Attach uses it directly for the HUD's own panel. Positions count
 * from the top left with y growing downward, so offsets from a bottom edge are negative.
 */
#include "game/gameplay/PanelBoostItemTemplate.h"

#include <string>

#include "game/gameplay/FrameBoostItem.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/menus/PopupWidgets.h"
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

// What tells one card from another; name is both the object's name and the title the player reads.
struct Offer {
    Item type;
    const char* name;
    const char* icon;
    int coins;
    int videos;
};

engine::Text& InkLabel(GameObject& parent, const std::string& text, float size) {
    engine::Text& label = PopupWidgets::Label(parent, text, size);
    label.color = PopupWidgets::kInk;
    label.outlineWidth = 0;
    return label;
}

// A small button of a card with an optional icon on its left and a label.
struct SmallButton {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
};

// x is the button's centre measured from the card's centre. The label is left empty for the caller
// to fill.
SmallButton CardButton(GameObject& card, const std::string& name, const std::string& sprite, const std::string& icon,
                       float x, const PanelBoostItemLayout& layout) {
    const Vector2 size = layout.smallButtonSize;
    GameObject& object = PopupWidgets::Element(card, name, {0.5f, 1}, {x, -layout.buttonsBottom}, size, {0.5f, 1});
    object.AddComponent<engine::Image>(sprite);
    SmallButton made;
    made.button = &object.AddComponent<engine::Button>();
    float textLeft = 8;
    if (!icon.empty()) {
        // The picture is centred in the upper 84% of the button: at the default height of 64 that
        // is (53.76 - 40) / 2 = 6.88 from the top. It takes no raycasts, so a press on it reaches
        // the button.
        GameObject& mark = PopupWidgets::Element(
            object, "icon", {0, 0}, {8, (size.y * 0.84f - layout.buttonIconSize.y) / 2}, layout.buttonIconSize, {0, 0});
        mark.AddComponent<engine::Image>(icon).raycastTarget = false;
        textLeft += layout.buttonIconSize.x;
    }
    // Keeps 8 pixels free on the right. On a button 120 wide the label gets 104 without an icon,
    // and 64 with one, as textLeft is then 48.
    GameObject& face =
        PopupWidgets::Element(object, "label", {0, 0}, {textLeft, 2}, {size.x - textLeft - 8, size.y * 0.84f}, {0, 0});
    made.label = &PopupWidgets::Label(face, "", layout.buttonTextSize);
    return made;
}

FrameBoostItem& Card(GameObject& panel, const Offer& offer, float x, engine::Image& gauge,
                     const PanelBoostItemLayout& layout) {
    GameObject& card =
        PopupWidgets::Element(panel, offer.name, {0.5f, 0}, {x, layout.cardsTop}, layout.cardSize, {0, 0});
    auto& frame = card.AddComponent<engine::Image>("ui/cell_active");
    frame.type = engine::Image::Type::Sliced;
    frame.sliceBorder = layout.cardSliceBorder;

    GameObject& name =
        PopupWidgets::Element(card, "name", {0.5f, 0}, {0, layout.nameTop}, {layout.cardSize.x, 40}, {0.5f, 0});
    PopupWidgets::Label(name, offer.name, layout.nameSize);
    GameObject& icon = PopupWidgets::Element(card, "icon", {0.5f, 0}, {0, layout.iconTop}, layout.iconSize, {0.5f, 0});
    icon.AddComponent<engine::Image>(offer.icon).raycastTarget = false;
    // The lower half of the card is tightly stacked: the stock text takes 176 to 210, the notice
    // 214 to 244, and the buttons begin at 330 - 22 - 64 = 244. Changing one of these sizes means
    // checking the others.
    GameObject& stock =
        PopupWidgets::Element(card, "stock", {0.5f, 0}, {0, layout.stockTop}, {layout.cardSize.x, 34}, {0.5f, 0});
    engine::Text& stockText = InkLabel(stock, "", layout.stockSize);
    GameObject& notice =
        PopupWidgets::Element(card, "not enough", {0.5f, 0}, {0, layout.noticeTop}, {layout.cardSize.x, 30}, {0.5f, 0});
    engine::Text& noticeText = PopupWidgets::Label(notice, "Not enough coins", layout.noticeSize);
    noticeText.color = engine::Color::Hex(0xF0523F);
    noticeText.outlineColor = engine::Color::White();
    notice.SetActive(false);

    GameObject& check =
        PopupWidgets::Element(card, "taken", {0.5f, 0}, {0, layout.iconTop + 40}, layout.checkSize, {0.5f, 0});
    check.AddComponent<engine::Image>("ui/icon_check").raycastTarget = false;

    // Half a button plus half of the 12 pixel gap: (120 + 12) / 2 = 66, so coin and video are
    // centred at -66 and 66. The use button sits at 0 and overlaps both, so it must not show
    // together with them.
    const float spread = (layout.smallButtonSize.x + 12) * 0.5f;
    SmallButton use = CardButton(card, "use", "ui/button_green", "", 0, layout);
    use.label->text = "USE";
    SmallButton coin = CardButton(card, "coin", "ui/button_yellow", "ui/icon_coin", -spread, layout);
    coin.label->text = std::to_string(offer.coins);
    SmallButton video = CardButton(card, "video", "ui/button_green", "ui/icon_video", spread, layout);
    // Nothing is on offer until the panel shows the card.
    for (engine::Button* hidden : {use.button, coin.button, video.button}) hidden->gameObject().SetActive(false);

    // Added once the widgets exist, since it is given pointers to them. The stock and video labels
    // are still blank here; only the coin price has been written.
    auto& item = card.AddComponent<FrameBoostItem>();
    item.type = offer.type;
    item.imageFrame = &frame;
    item.spriteFrameActive = "ui/cell_active";
    item.spriteFrameNormal = "ui/cell";
    item.objectCheck = &check;
    item.buttonUse = use.button;
    item.buttonVideo = video.button;
    item.buttonCoin = coin.button;
    item.numberVideo = offer.videos;
    item.numberCoin = offer.coins;
    item.textVideo = video.label;
    // One gauge is shared by the three cards, so a value written through one replaces what another
    // wrote.
    item.imageProgress = &gauge;
    item.textNotEnoughCoin = &noticeText;
    item.textNumberItem = &stockText;
    return item;
}

}  // namespace

void PanelBoostItemTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(PanelBoostItem::path, &PanelBoostItemTemplate::Build);
}

void PanelBoostItemTemplate::Build(GameObject& root) {
    const PanelBoostItemLayout layout;
    root.SetName("PanelBoostItem");
    root.AddComponent<engine::Canvas>().sortingOrder = layout.sortingOrder;
    PopupWidgets::Shade(root, layout.shadeAlpha);
    GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = "POWER UP";

    GameObject& gaugeFrame =
        PopupWidgets::Element(panel, "power", {0.5f, 1}, {0, -layout.gaugeBottom}, layout.gaugeSize, {0.5f, 1});
    gaugeFrame.AddComponent<engine::Image>("ui/bar_frame").raycastTarget = false;
    GameObject& gaugeFill = PopupWidgets::Element(gaugeFrame, "fill", {0, 0}, {0, 0}, layout.gaugeSize, {0, 0});
    auto& gauge = gaugeFill.AddComponent<engine::Image>("ui/bar_fill");
    gauge.type = engine::Image::Type::Filled;
    gauge.fillAmount = 0;
    gauge.raycastTarget = false;
    GameObject& gaugeLabel = PopupWidgets::Element(gaugeFrame, "label", {0, 0}, {0, 0}, layout.gaugeSize, {0, 0});
    PopupWidgets::Label(gaugeLabel, "POWER", layout.gaugeTextSize);

    auto& boost = root.AddComponent<PanelBoostItem>();
    // The order is binding: PanelBoostItem::OnEnable takes frame 0 for the mushroom, 1 for the
    // fire and 2 for the shield.
    const Offer offers[] = {
        {Item::MUSHROOM, "MUSHROOM", "items/mushroom", layout.mushroomCoins, layout.mushroomVideos},
        {Item::BULLET, "FIRE", "items/fire", layout.fireCoins, layout.fireVideos},
        {Item::SHIELD, "SHIELD", "items/shield", layout.shieldCoins, layout.shieldVideos},
    };
    // Centres the row: (3 * 280 + 2 * 30) / 2 = 450, so the left edges fall at -450, -140 and 170.
    // The last card ends at 450, which leaves 50 on each side of a panel 1000 wide.
    const float left = -(3 * layout.cardSize.x + 2 * layout.cardGap) * 0.5f;
    for (int i = 0; i < 3; ++i) {
        const float x = left + static_cast<float>(i) * (layout.cardSize.x + layout.cardGap);
        FrameBoostItem& frame = Card(panel, offers[i], x, gauge, layout);
        frame.panelBoostItem = &boost;
        boost.frameBoostItem.push_back(&frame);
    }
    PopupButton start = PopupWidgets::LabelledButton(panel, "start", "ui/button_green", {0, -layout.startBottom},
                                                     layout.startSize, layout.startTextSize);
    start.label->text = "START";
    boost.buttonStart = start.button;
}

GameObject* PanelBoostItemTemplate::Attach(GUIManager& gui) {
    if (gui.panelBoostItem == nullptr) {
        // Built in place rather than spawned: a spawned instance wakes up shown, and its frames
        // would offer what the stock held then.
        GameObject& panel = gui.engine().CreateObject("PanelBoostItem", &gui.transform());
        // Switched off before Build adds components, so none of them wakes with its pointers still
        // unset.
        panel.SetActive(false);
        Build(panel);
        gui.panelBoostItem = &panel;
    }
    // Also done for a panel gui already had; calling Attach again builds nothing and only sets the
    // hook anew.
    PanelBoostItem::Connect(gui);
    return gui.panelBoostItem;
}

}  // namespace game
