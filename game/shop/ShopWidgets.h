// The pieces the shop panels are built from, in the house style of the popups: entry cards,
// icons, buttons with a coin or video badge and their label, counter chips and tabs. Each
// is made inside an inactive template; positions are canvas pixels from the parent's
// top-left corner to the piece's top-left corner.
#pragma once

#include <string>

#include "game/menus/PopupWidgets.h"
#include "platform/engine/Vector.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace game {

class ShopWidgets final {
public:
    ShopWidgets() = delete;

    static engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                   engine::Vector2 size);
    static engine::GameObject& Card(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);
    // A picture that catches no touch, its centre at `centre`.
    static engine::Image& Icon(engine::GameObject& parent, const std::string& sprite, engine::Vector2 centre,
                               engine::Vector2 size);
    // A label across the top of a card.
    static engine::Text& Title(engine::GameObject& card, const std::string& text, float top, float size);
    // A button with an optional badge (coin, video, calendar) on its left and a label.
    static PopupButton BadgeButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                   const std::string& badge, engine::Vector2 position, engine::Vector2 size,
                                   float textSize);
    // A dark pill with an icon and its counter ("x12").
    static engine::Text& Counter(engine::GameObject& parent, const std::string& icon, engine::Vector2 position,
                                 engine::Vector2 size);
    static engine::Toggle& Tab(engine::GameObject& parent, engine::ToggleGroup& group, const std::string& label,
                               engine::Vector2 position, engine::Vector2 size);
};

}  // namespace game
