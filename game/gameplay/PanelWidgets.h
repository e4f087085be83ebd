// The pieces the in-level panels are built from beyond the popup's (PopupWidgets): the root
// of a panel template (its own canvas over the HUD, the dimmed screen), icons, text in ink
// on the cream panel, round icon buttons and a labelled button with an icon beside its
// label. Each is made inside an inactive template, so nothing wakes before it is done.
#pragma once

#include <string>
#include <vector>

#include "game/menus/PopupWidgets.h"
#include "platform/engine/Vector.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// A row of prize frames with the pointer that runs along it. The frames and the arrow share
// their parent and anchor, so the arrow stands over a frame when their x positions agree.
struct FrameRow {
    engine::GameObject* row = nullptr;
    std::vector<engine::Image*> frames;  // left to right
    engine::GameObject* arrow = nullptr;
};

class PanelWidgets final {
public:
    PanelWidgets() = delete;

    // Over the HUD and its controls, under the rating panel and the confirmation popup.
    static constexpr int kPanelSortingOrder = 50;

    // Makes `root` a panel template's root: named, its own canvas, stretched over the
    // screen, the screen behind darkened by `shadeAlpha`.
    static void Root(engine::GameObject& root, const std::string& name, float shadeAlpha);
    // A picture pinned to a point of its parent; it lets touches through.
    static engine::Image& Icon(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                               engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
    // Text in the outline colour on the cream inside of a panel, in a box pinned to the parent.
    static engine::Text& InkText(engine::GameObject& parent, const std::string& text, float size,
                                 engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 box);
    // White text with the dark outline, in a box pinned to the parent.
    static engine::Text& BoldText(engine::GameObject& parent, const std::string& text, float size,
                                  engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 box);
    // A round blue button with an icon, centred at `position` from the anchor.
    static engine::Button& RoundButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                                       engine::Vector2 anchor, engine::Vector2 position, float size);
    // A labelled button (PopupWidgets::LabelledButton, bottom middle at `position` from the
    // parent's bottom middle) with `icon` on the left of its face and the label beside it.
    static PopupButton IconButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                  const std::string& icon, engine::Vector2 position, engine::Vector2 size,
                                  float textSize);
    // `count` frames of `frameSize`, `gap` apart, centred across the parent with their tops
    // `top` below its top edge; the arrow points down at the first frame from above.
    static FrameRow Frames(engine::GameObject& parent, int count, engine::Vector2 frameSize, float gap, float top,
                           engine::Vector2 arrowSize);
};

}  // namespace game
