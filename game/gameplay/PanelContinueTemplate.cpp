/*
 * Builds the continue panel in code and registers the builder under the panel's path. The widgets
 * are placed from PanelContinueLayout, then PanelContinue is added and given the two texts and two
 * buttons it works with; their captions here are placeholders that its OnEnable overwrites.
 */
#include "game/gameplay/PanelContinueTemplate.h"

#include "game/gameplay/PanelContinue.h"
#include "game/gameplay/PanelWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void PanelContinueTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(path, &PanelContinueTemplate::Build);
}

void PanelContinueTemplate::Build(engine::GameObject& root) {
    const PanelContinueLayout layout;
    PanelWidgets::Root(root, "PanelContinue", layout.shadeAlpha);
    engine::GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = "CONTINUE?";

    PanelWidgets::Icon(panel, "heart", "ui/icon_life", {0.5f, 0}, layout.heartAt, layout.heartSize);
    engine::Text& number =
        PanelWidgets::BoldText(panel, "2/2", layout.countSize, {0.5f, 0}, layout.countAt, layout.countBox);
    PanelWidgets::InkText(panel, "Revives left", layout.captionSize, {0.5f, 0}, {0, layout.captionTop},
                          layout.captionBox);

    // Centres at -190 and 110 with widths of 200 and 340 put No at -290 to -90 and the watch
    // button at -60 to 280, a gap of 30.
    PopupButton no = PopupWidgets::LabelledButton(panel, "no", "ui/button_red", {layout.noX, -layout.buttonBottom},
                                                  layout.noSize, layout.buttonTextSize);
    no.label->text = "No";
    PopupButton watch =
        PanelWidgets::IconButton(panel, "watch", "ui/button_green", "ui/icon_video",
                                 {layout.watchX, -layout.buttonBottom}, layout.watchSize, layout.buttonTextSize);
    watch.label->text = "Watch Ad";

    // Awake attaches listeners only to buttons that are set, so these pointers must be filled in
    // before the component wakes.
    auto& continuePanel = root.AddComponent<PanelContinue>();
    continuePanel.textNumber = &number;
    continuePanel.textWatchAds = watch.label;
    continuePanel.buttonNo = no.button;
    continuePanel.buttonWatchAds = watch.button;
}

}  // namespace game
