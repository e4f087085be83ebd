// The pieces the game's popups and panels are built from, in the house style: a dimmed
// screen, the framed panel, the title ribbon, labelled buttons and the round close button.
// Each is made inside an inactive template, so nothing wakes before the template is done.
#pragma once

#include <string>

#include "platform/engine/Vector.h"
#include "platform/render/Color.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

struct PopupButton {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
};

class PopupWidgets final {
public:
    PopupWidgets() = delete;

    static constexpr const char* kFont = "Quicksand-Bold";
    // The outline colour of all art, also the colour of text on the cream panels.
    static constexpr engine::Color kInk = engine::Color::Hex(0x2B1D3A);

    // A child pinned to a point of its parent: `position` leads from the anchor to the pivot.
    static engine::GameObject& Element(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size, engine::Vector2 pivot);
    // The whole screen darkened; it also catches every touch meant for what lies below.
    static engine::GameObject& Shade(engine::GameObject& root, float alpha);
    // The framed panel in the middle of the screen.
    static engine::GameObject& Panel(engine::GameObject& root, engine::Vector2 size, float sliceBorder);
    // The ribbon across the panel's top edge, `top` pixels from it; returns its title.
    static engine::Text& Ribbon(engine::GameObject& panel, engine::Vector2 size, float top, float textSize);
    // A button with a label, its bottom middle at `position` from the panel's bottom middle.
    static PopupButton LabelledButton(engine::GameObject& panel, const std::string& name, const std::string& sprite,
                                      engine::Vector2 position, engine::Vector2 size, float textSize);
    // The round close button, its centre at `offset` from the panel's top-right corner.
    static engine::Button& CloseButton(engine::GameObject& panel, engine::Vector2 size, engine::Vector2 offset);
    // A white label with the dark outline, filling its parent.
    static engine::Text& Label(engine::GameObject& parent, const std::string& text, float size);
};

}  // namespace game
