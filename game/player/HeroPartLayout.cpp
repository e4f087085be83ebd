/*
 * Turns the rig's placements into local positions, scales and sorting orders for the part sprites.
 * Place applies them when the look changes, so rig, lookSizes and parts must be filled before its
 * first call: a repeat for the same look returns early and ignores later edits.
 */
#include "game/player/HeroPartLayout.h"

#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// The rig's order 1 is drawn in front: higher sorting orders are drawn over lower ones.
constexpr int kFrontOrder = 100;

}  // namespace

HeroLook HeroPartLayout::LookOf(PlayerState state, HeroLook fallback) {
    switch (state) {
        case PlayerState::NORMAL:
            return HeroLook::Normal;
        case PlayerState::BIG:
            return HeroLook::Big;
        case PlayerState::SPECIAL:
            return HeroLook::Fire;
    }
    return fallback;
}

// By the default sizes, Normal gives 1.0 / 0.5 = 2 and Big 0.8 / 0.8 = 1; bodyScale must not be
// zero.
float HeroPartLayout::LocalScale(HeroLook look) const {
    const LookSize& size = lookSizes[static_cast<std::size_t>(look)];
    return size.artScale / size.bodyScale;
}

engine::Vector3 HeroPartLayout::LocalPosition(HeroLook look, HeroPart part) const {
    const engine::Vector2 at = rig.Placement(look, part).position * LocalScale(look);
    return {at.x, at.y, 0.0f};
}

void HeroPartLayout::Place(HeroLook look) {
    // placed_ lets the first call through even for Normal, which currentLook_ holds from the
    // start.
    if (placed_ && look == currentLook_) return;
    const float scale = LocalScale(look);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        engine::SpriteRenderer* part = parts[i];
        if (part == nullptr) continue;
        const HeroPart which = HeroRig::kParts[i];
        part->transform().SetLocalPosition(LocalPosition(look, which));
        part->transform().SetLocalScale({scale, scale, scale});
        // Order 1 becomes 99 and order 6 becomes 94.
        part->sortingOrder = kFrontOrder - rig.Placement(look, which).order;
    }
    currentLook_ = look;
    placed_ = true;
}

}  // namespace game
