/*
 * Builds shop pieces as small trees of game objects under a parent that the caller passes in. Box
 * lays down a plain rectangle and the other builders add images, text or a touch component to it,
 * while Icon centres itself on a point instead. Decorative images are cut out of touch handling,
 * so that a press reaches the button or tab under them. The builders keep no state: the returned
 * references and pointers lead to components that live in the object tree, and the caller uses
 * them to fill in texts and listeners.
 */
#include "game/shop/ShopWidgets.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

GameObject& ShopWidgets::Box(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    return PopupWidgets::Element(parent, name, {0, 0}, position, size, {0, 0});
}

GameObject& ShopWidgets::Card(GameObject& parent, Vector2 position, Vector2 size) {
    GameObject& card = Box(parent, "card", position, size);
    auto& frame = card.AddComponent<engine::Image>("ui/card");
    frame.type = engine::Image::Type::Sliced;
    frame.sliceBorder = 40;
    frame.raycastTarget = false;
    return card;
}

engine::Image& ShopWidgets::Icon(GameObject& parent, const std::string& sprite, Vector2 centre, Vector2 size) {
    // The pivot of one half makes `centre` the middle of the picture, where Box would take it as
    // the top-left corner. Callers therefore add half the icon's size to the edge they want.
    GameObject& object = PopupWidgets::Element(parent, "icon", {0, 0}, centre, size, {0.5f, 0.5f});
    auto& image = object.AddComponent<engine::Image>(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::Text& ShopWidgets::Title(GameObject& card, const std::string& text, float top, float size) {
    auto* rect = card.GetComponent<engine::RectTransform>();
    // A card without a RectTransform counts as 200 wide, so the title still gets a usable box.
    const float width = rect != nullptr ? rect->sizeDelta.x : 200.0f;
    // Starting 8 in and taking 16 off the width leaves equal margins: a card 240 wide gets a title
    // box of 224.
    GameObject& box = Box(card, "title", {8, top}, {width - 16, size * 1.3f});
    return PopupWidgets::Label(box, text, size);
}

PopupButton ShopWidgets::BadgeButton(GameObject& parent, const std::string& name, const std::string& sprite,
                                     const std::string& badge, Vector2 position, Vector2 size, float textSize) {
    GameObject& object = Box(parent, name, position, size);
    object.AddComponent<engine::Image>(sprite);
    PopupButton made;
    made.button = &object.AddComponent<engine::Button>();
    // The face of the button art is its upper 84 %; the lip below is its shadow.
    const float face = size.y * 0.84f;
    float labelLeft = 10;
    if (!badge.empty()) {
        // For a button of 200 by 100, face is 84 and the badge about 65.5 square. Its left edge is
        // at 12, so the label starts at 77.5 and is 112.5 wide, which leaves 10 free on the right.
        const float badgeSize = face * 0.78f;
        Icon(object, badge, {12 + badgeSize * 0.5f, face * 0.5f}, {badgeSize, badgeSize});
        labelLeft = 12 + badgeSize;
    }
    GameObject& label = Box(object, "label", {labelLeft, 2}, {size.x - labelLeft - 10, face});
    // The label starts empty; the caller writes the text through the returned pointer.
    made.label = &PopupWidgets::Label(label, "", textSize);
    return made;
}

engine::Text& ShopWidgets::Counter(GameObject& parent, const std::string& icon, Vector2 position, Vector2 size) {
    GameObject& chip = Box(parent, "counter", position, size);
    auto& pill = chip.AddComponent<engine::Image>("ui/chip");
    pill.type = engine::Image::Type::Sliced;
    pill.sliceBorder = 28;
    pill.raycastTarget = false;
    // The icon overhangs the pill's left end, as the HUD's counters do.
    Icon(chip, icon, {size.y * 0.45f, size.y * 0.5f}, {size.y * 1.1f, size.y * 1.1f});
    // The number starts 2 past a square of the chip's height and ends 10 before the right edge. In
    // a chip of 120 by 40 it runs from 42 to 110, while the icon, 44 wide, reaches from -4 to 40.
    GameObject& number = Box(chip, "number", {size.y + 2, 0}, {size.x - size.y - 12, size.y});
    engine::Text& text = PopupWidgets::Label(number, "x0", size.y * 0.6f);
    text.align = engine::TextAlign::Left;
    return text;
}

engine::Toggle& ShopWidgets::Tab(GameObject& parent, engine::ToggleGroup& group, const std::string& label,
                                 Vector2 position, Vector2 size) {
    GameObject& object = Box(parent, label, position, size);
    object.AddComponent<engine::Image>();  // no picture: the touch area of the whole tab
    // Both pictures fill the whole tab, and the toggle gets them as its two state objects. They
    // take no touch, so a press lands on the tab's own image.
    GameObject& on = Box(object, "on", {0, 0}, size);
    on.AddComponent<engine::Image>("ui/shop_tab_on").raycastTarget = false;
    GameObject& off = Box(object, "off", {0, 0}, size);
    off.AddComponent<engine::Image>("ui/shop_tab_off").raycastTarget = false;
    GameObject& text = Box(object, "label", {6, 4}, {size.x - 12, size.y - 8});
    PopupWidgets::Label(text, label, size.y * 0.45f);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetStateObjects(on.handle(), off.handle());
    toggle.SetGroup(&group);
    return toggle;
}

}  // namespace game
