// The root of a user-interface tree, drawn over the scene in canvas pixels (the logical
// screen: 1280 x 720, or wider or taller as the window's shape asks). Canvases with a
// higher sortingOrder are drawn over, and touched before, lower ones. Within a canvas, later
// children are drawn over earlier ones.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class UiGraphic;

class Canvas final : public Component {
public:
    int sortingOrder = 0;
    // Whether the keys' focus may visit its controls; off for a HUD played over, where the
    // keys steer the hero instead.
    bool navigable = true;

    // The graphics of this canvas in drawing order (back to front), with the alpha of the
    // canvas groups above each.
    struct Entry {
        UiGraphic* graphic;
        float alpha;
    };
    std::vector<Entry> CollectGraphics() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int overlayId_ = 0;
};

}  // namespace engine
