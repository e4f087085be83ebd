/*
 * Builds the shared pieces of popups and panels as trees of objects under a parent the caller
 * supplies. Pinned pieces go through Element, which sets the rectangle, and then get their image
 * or button; Shade and Label instead stretch over their parent. Captions are made by Label inside
 * a box of their own, so the box decides where the text may stand. What comes back is the part a
 * caller still has to fill or connect: a text, a button or the object itself.
 */
#include "game/menus/PopupWidgets.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

// Anchor and pivot are fractions of the rectangle, with y running from 0 at the top to 1 at the
// bottom. In a panel 640 high, anchor and pivot {0.5, 1} with position {0, -30} put the child's
// lower edge 610 pixels below the panel's top.
GameObject& PopupWidgets::Element(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                  Vector2 size, Vector2 pivot) {
    GameObject& object = parent.engine().CreateObject(name, &parent.transform());
    object.AddComponent<engine::RectTransform>().Pin(anchor, position, size, pivot);
    return object;
}

GameObject& PopupWidgets::Shade(GameObject& root, float alpha) {
    GameObject& shade = root.engine().CreateObject("shade", &root.transform());
    shade.AddComponent<engine::RectTransform>().Stretch();
    auto& image = shade.AddComponent<engine::Image>("ui/shade");
    // White leaves the picture's own colours as drawn, so only the alpha changes.
    image.color = engine::Color::White().WithAlpha(alpha);
    return shade;
}

GameObject& PopupWidgets::Panel(GameObject& root, Vector2 size, float sliceBorder) {
    GameObject& panel = Element(root, "panel", {0.5f, 0.5f}, {0, 0}, size, {0.5f, 0.5f});
    // Centred in the part of the screen no notch covers; the shade behind still fills it all.
    panel.GetComponent<engine::RectTransform>()->fitSafeArea = true;
    auto& frame = panel.AddComponent<engine::Image>("ui/panel");
    frame.type = engine::Image::Type::Sliced;
    frame.sliceBorder = sliceBorder;
    return panel;
}

// A negative `top` lifts the ribbon above the panel's edge: -44 lets 44 pixels stand out. The
// title starts empty, and the caller writes it through the returned text.
engine::Text& PopupWidgets::Ribbon(GameObject& panel, Vector2 size, float top, float textSize) {
    GameObject& ribbon = Element(panel, "ribbon", {0.5f, 0}, {0, top}, size, {0.5f, 0});
    auto& band = ribbon.AddComponent<engine::Image>("ui/ribbon");
    band.type = engine::Image::Type::Sliced;
    band.sliceBorder = 96;
    band.raycastTarget = false;
    // The band of the art is its upper three quarters; the tails hang below.
    GameObject& title = Element(ribbon, "title", {0.5f, 0}, {0, 6}, {size.x - 120, size.y * 0.68f}, {0.5f, 0});
    return Label(title, "", textSize);
}

PopupButton PopupWidgets::LabelledButton(GameObject& panel, const std::string& name, const std::string& sprite,
                                         Vector2 position, Vector2 size, float textSize) {
    GameObject& object = Element(panel, name, {0.5f, 1}, position, size, {0.5f, 1});
    object.AddComponent<engine::Image>(sprite);
    PopupButton made;
    made.button = &object.AddComponent<engine::Button>();
    // The label sits on the button's face, above its lip.
    GameObject& face = Element(object, "label", {0, 0}, {12, 2}, {size.x - 24, size.y * 0.84f}, {0, 0});
    made.label = &Label(face, "", textSize);
    return made;
}

engine::Button& PopupWidgets::CloseButton(GameObject& panel, Vector2 size, Vector2 offset) {
    GameObject& object = Element(panel, "close", {1, 0}, offset, size, {0.5f, 0.5f});
    object.AddComponent<engine::Image>("ui/button_round_red");
    GameObject& cross = Element(object, "cross", {0.5f, 0.5f}, {0, -size.y * 0.04f}, size * 0.7f, {0.5f, 0.5f});
    // The cross lies over the button's own image, so it must let touches through to it.
    cross.AddComponent<engine::Image>("ui/icon_close").raycastTarget = false;
    auto& button = object.AddComponent<engine::Button>();
    button.isBack = true;
    return button;
}

engine::Text& PopupWidgets::Label(GameObject& parent, const std::string& text, float size) {
    GameObject& object = parent.engine().CreateObject("text", &parent.transform());
    object.AddComponent<engine::RectTransform>().Stretch();
    auto& label = object.AddComponent<engine::Text>(text);
    label.font = kFont;
    label.fontSize = size;
    label.color = engine::Color::White();
    label.outlineColor = kInk;
    label.outlineWidth = 3;
    // Text covers the button it labels and would otherwise take the touch itself.
    label.raycastTarget = false;
    return label;
}

}  // namespace game
