/*
 * Joins a canvas to the engine while it is enabled: OnEnable registers it for touches and adds an
 * overlay that gathers the graphics afresh at each drawing, and OnDisable undoes both.
 */
#include "platform/ui/Canvas.h"

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiSystem.h"

namespace engine {

std::vector<Canvas::Entry> Canvas::CollectGraphics() const {
    std::vector<Entry> entries;
    // Alpha is passed by value, so a group's fade reaches its own branch and not its siblings. An
    // inactive or fully faded node ends the walk for everything below it.
    std::function<void(const GameObject&, float)> visit = [&](const GameObject& node, float alpha) {
        if (!node.activeInHierarchy()) return;
        if (const CanvasGroup* group = node.GetComponent<CanvasGroup>(); group != nullptr && group->enabled()) {
            alpha *= group->alpha;
        }
        if (alpha <= 0.0f) return;
        for (UiGraphic* graphic : node.GetComponents<UiGraphic>()) {
            if (graphic->enabled()) entries.push_back({graphic, alpha});
        }
        for (const Transform* child : node.transform().children()) visit(child->gameObject(), alpha);
    };
    visit(gameObject(), 1.0f);
    return entries;
}

void Canvas::OnEnable() {
    UiSystem::Of(engine()).Add(*this);
    Graphics& graphics = Graphics::Of(engine());
    // The callback holds `this`, so the overlay must be removed before the canvas goes away.
    overlayId_ = graphics.AddOverlay(sortingOrder, [this, &graphics](DrawList& out) {
        for (const Entry& entry : CollectGraphics()) entry.graphic->Emit({graphics, out, entry.alpha});
    });
}

void Canvas::OnDisable() {
    UiSystem::Of(engine()).Remove(*this);
    Graphics::Of(engine()).RemoveOverlay(overlayId_);
    overlayId_ = 0;
}

// Each canvas makes this call, so two canvases mean two calls.
void Canvas::Update() { UiSystem::Of(engine()).ProcessFrame(engine()); }

}  // namespace engine
