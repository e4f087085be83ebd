// Puts the hero's six part sprites where the rig says for a look, and draws them at the size
// that look is meant to have. The parts are direct children of the hero's root, whose scale
// is the hero's size (0.5 small, 0.8 big, facing sign in x), so a part's local values are the
// rig's world values divided by the look's root scale; between two looks the root's scale
// change then grows or shrinks the whole figure smoothly. A component on the hero's root;
// the parts are the root's children.
#pragma once

#include <array>

#include "game/data/GameTypes.h"
#include "game/player/HeroRig.h"
#include "platform/engine/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class HeroPartLayout final : public engine::Component {
public:
    // Sprites are drawn this many times their rig size, by look. The small look is drawn as
    // drawn; the big art (1.1 units tall) is drawn at 0.8 so that it fills exactly the big
    // hero's box, 0.8 / 0.5 times the small one: what the player sees is what collides.
    struct LookSize {
        float bodyScale;  // the root's scale in this look
        float artScale;   // the drawn size of the rig's art, world units per rig unit
    };

    HeroRig rig;
    std::array<LookSize, 3> lookSizes{{{0.5f, 1.0f}, {0.8f, 0.8f}, {0.8f, 0.8f}}};  // by HeroLook
    // In the order of HeroRig::kParts; null parts are skipped.
    std::array<engine::SpriteRenderer*, 6> parts{};

    // Re-places every part for the look; the same look again changes nothing.
    void Place(HeroLook look);
    HeroLook currentLook() const { return currentLook_; }
    bool placed() const { return placed_; }

    // The look a power state is drawn with; out-of-range values keep the given fallback.
    static HeroLook LookOf(PlayerState state, HeroLook fallback);
    // Where a part goes and how large, as local values under the root.
    engine::Vector3 LocalPosition(HeroLook look, HeroPart part) const;
    float LocalScale(HeroLook look) const;

private:
    HeroLook currentLook_ = HeroLook::Normal;
    bool placed_ = false;
};

}  // namespace game
