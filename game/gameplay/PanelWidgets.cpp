/*
 * Builds the objects of the in-level panels and keeps no state of its own: what a caller needs
 * later comes back as a reference or in a small struct. The pieces stack on each other, BoldText
 * under InkText and Icon inside both kinds of icon button, so a change to one of these shows in
 * the others.
 */
#include "game/gameplay/PanelWidgets.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

void PanelWidgets::Root(GameObject& root, const std::string& name, float shadeAlpha) {
    root.SetName(name);
    root.AddComponent<engine::Canvas>().sortingOrder = kPanelSortingOrder;
    root.AddComponent<engine::RectTransform>().Stretch();
    PopupWidgets::Shade(root, shadeAlpha);
}

engine::Image& PanelWidgets::Icon(GameObject& parent, const std::string& name, const std::string& sprite,
                                  Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = PopupWidgets::Element(parent, name, anchor, position, size, {0.5f, 0.5f});
    auto& image = object.AddComponent<engine::Image>(sprite);
    image.preserveAspect = true;
    // Off, so that a press on the picture goes to the button it decorates.
    image.raycastTarget = false;
    return image;
}

engine::Text& PanelWidgets::InkText(GameObject& parent, const std::string& text, float size, Vector2 anchor,
                                    Vector2 position, Vector2 box) {
    engine::Text& label = BoldText(parent, text, size, anchor, position, box);
    // The label arrives in the outlined style of BoldText, so both colour and outline have to be
    // set again here.
    label.color = PopupWidgets::kInk;
    label.outlineWidth = 0;
    return label;
}

engine::Text& PanelWidgets::BoldText(GameObject& parent, const std::string& text, float size, Vector2 anchor,
                                     Vector2 position, Vector2 box) {
    GameObject& holder = PopupWidgets::Element(parent, "text " + text, anchor, position, box, {0.5f, 0.5f});
    return PopupWidgets::Label(holder, text, size);
}

engine::Button& PanelWidgets::RoundButton(GameObject& parent, const std::string& name, const std::string& icon,
                                          Vector2 anchor, Vector2 position, float size) {
    GameObject& object = PopupWidgets::Element(parent, name, anchor, position, {size, size}, {0.5f, 0.5f});
    object.AddComponent<engine::Image>("ui/button_round_blue");
    // The face of the round art sits above its lip.
    Icon(object, "icon", icon, {0.5f, 0.5f}, {0, -size * 0.05f}, Vector2{size, size} * 0.62f);
    return object.AddComponent<engine::Button>();
}

PopupButton PanelWidgets::IconButton(GameObject& parent, const std::string& name, const std::string& sprite,
                                     const std::string& icon, Vector2 position, Vector2 size, float textSize) {
    PopupButton made = PopupWidgets::LabelledButton(parent, name, sprite, position, size, textSize);
    // The icon is sized from the face: a button 100 high has a face of 84 and an icon of 67.2,
    // centred 51.6 from the left.
    const float face = size.y * 0.84f;
    const float iconSize = face * 0.8f;
    GameObject& button = made.button->gameObject();
    Icon(button, "icon", icon, {0, 0}, {18 + iconSize * 0.5f, face * 0.5f}, {iconSize, iconSize});
    // The label moves right of the icon.
    auto* labelBox = made.label->gameObject().transform().parent()->gameObject().GetComponent<engine::RectTransform>();
    // It is the box around the label that moves, so the label's parent must have a RectTransform.
    // The width is what the icon and 18 pixels at either side leave: 300 - 67.2 - 36 = 196.8.
    labelBox->anchoredPosition = {18 + iconSize, 2};
    labelBox->sizeDelta = {size.x - iconSize - 36, face};
    return made;
}

FrameRow PanelWidgets::Frames(GameObject& parent, int count, Vector2 frameSize, float gap, float top,
                              Vector2 arrowSize) {
    const float width = static_cast<float>(count) * frameSize.x + static_cast<float>(count - 1) * gap;
    FrameRow made;
    made.row = &PopupWidgets::Element(parent, "frames", {0.5f, 0}, {0, top}, {width, frameSize.y}, {0.5f, 0});
    for (int i = 0; i < count; ++i) {
        // With frames of 128 and gaps of 22 the centres lie at 64, 214, 364 and so on; the sixth,
        // at 814, ends at 878, exactly the row's width.
        const float x = frameSize.x * 0.5f + static_cast<float>(i) * (frameSize.x + gap);
        GameObject& frame =
            PopupWidgets::Element(*made.row, "frame", {0, 0}, {x, frameSize.y * 0.5f}, frameSize, {0.5f, 0.5f});
        auto& image = frame.AddComponent<engine::Image>("ui/frame_slot");
        image.raycastTarget = false;
        made.frames.push_back(&image);
    }
    // Starts at the first frame's centre; the bottom pivot puts the tip 4 pixels below the frames'
    // top edge.
    made.arrow = &PopupWidgets::Element(*made.row, "arrow", {0, 0}, {frameSize.x * 0.5f, 4}, arrowSize, {0.5f, 1});
    made.arrow->AddComponent<engine::Image>("ui/arrow_down").raycastTarget = false;
    return made;
}

}  // namespace game
