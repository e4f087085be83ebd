// The red glow along the screen's edges for a moment when the hero is hit, so that a hit is
// felt even when the eye is elsewhere. It fades out on real time (a hit that shrinks the hero
// stops the world) and shows only while the player's "Flashes" setting is on. On the HUD;
// the hero asks for it through the GUIManager.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Image;
}

namespace game {

class HurtFlash final : public engine::Component {
public:
    static constexpr float kSeconds = 0.35f;     // real seconds from the hit to clear
    static constexpr float kStartAlpha = 0.85f;  // strong enough to be seen at the edges

    engine::Image* glow = nullptr;  // stretched over the screen, see-through in the middle

    // Starts the glow again from full, unless flashes are switched off.
    void Flash();
    bool showing() const { return left_ > 0.0f; }

protected:
    void Update() override;

private:
    void Show(float alpha);

    float left_ = 0.0f;  // real seconds until clear
};

}  // namespace game
