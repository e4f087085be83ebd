/*
 * Builds the star panel's widgets from the values in RatingPanelLayout and connects them to a
 * RatingPanel component. Build serves both as the registered template and as the direct fallback
 * in RatingPanel.cpp, so both routes give the same panel. The star buttons get their listeners
 * here; the rate and close buttons are only handed over, and RatingPanel::Awake attaches theirs.
 */
#include "game/ads/RatingPanelTemplate.h"

#include "game/ads/RatingPanel.h"
#include "game/menus/PopupWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void RatingPanelTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(RatingPanel::path, &RatingPanelTemplate::Build);
}

void RatingPanelTemplate::Build(engine::GameObject& root) {
    const RatingPanelLayout layout;
    root.SetName("RatingPanel");
    root.AddComponent<engine::Canvas>().sortingOrder = layout.sortingOrder;
    PopupWidgets::Shade(root, layout.shadeAlpha);
    engine::GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = "RATE US";

    engine::GameObject& question =
        PopupWidgets::Element(panel, "question", {0.5f, 0}, {0, layout.questionTop}, layout.questionBox, {0.5f, 0});
    engine::Text& questionText = PopupWidgets::Label(question, "How many stars for Quillorun?", layout.questionSize);
    questionText.color = PopupWidgets::kInk;
    questionText.outlineWidth = 0;

    // Placed on the root rather than the framed panel, so switching off its object in ClosePanel
    // hides the shade as well.
    auto& rating = root.AddComponent<RatingPanel>();
    const float count = static_cast<float>(layout.starCount);
    // Gaps lie only between stars: 5 * 104 + 4 * 16 = 584, which fits the panel's width of 720.
    const float rowWidth = count * layout.starSize.x + (count - 1) * layout.starGap;
    for (int i = 0; i < layout.starCount; ++i) {
        // Centres the row on x = 0: the first star starts at -292, the second at -172 and the last
        // at 188, ending at 292.
        const float x = -rowWidth * 0.5f + static_cast<float>(i) * (layout.starSize.x + layout.starGap);
        engine::GameObject& star =
            PopupWidgets::Element(panel, "star", {0.5f, 0}, {x, layout.starsTop}, layout.starSize, {0, 0});
        star.AddComponent<engine::Image>("ui/icon_star").color = RatingPanel::kStarOff;
        auto& button = star.AddComponent<engine::Button>();
        // The index is captured by value because i changes with the loop; adding 1 makes the first
        // button give one star.
        button.AddListener([&rating, i] { rating.Rate(i + 1); });
        // Rate colours by position in this list, so the order must stay left to right.
        rating.btnStars.push_back(&button);
    }

    PopupButton rate = PopupWidgets::LabelledButton(panel, "rate", "ui/button_green", {0, -layout.rateBottom},
                                                    layout.rateSize, layout.rateTextSize);
    rate.label->text = "RATE";
    // Nothing to submit until a star is chosen.
    rate.button->interactable = false;
    rating.buttonRate = rate.button;
    rating.buttonClose = &PopupWidgets::CloseButton(panel, layout.closeSize, layout.closeOffset);
}

}  // namespace game
