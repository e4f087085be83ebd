/*
 * Mirrors the hero's sprite renderers onto canvas images and scales the whole figure for the pop.
 * LateUpdate copies the sprites, reads the look from the first renderer and calls Place when that
 * look differs from the last one placed. Place sets each part's rectangle from the rig, and the
 * pop runs on the root's scale, so the two do not disturb each other.
 */
#include "game/shop/UiHeroFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

// The big art is drawn at 0.8 of its rig size in the level, so the preview does the same.
float ArtScale(HeroLook look) { return look == HeroLook::Normal ? 1.0f : 0.8f; }
// How far the rig's centre stands above the feet, rig units: the figure stands on its root.
float FeetBelowCentre(HeroLook look) { return look == HeroLook::Normal ? 0.28f : 0.56f; }

}  // namespace

HeroLook UiHeroFigure::LookOfSprite(const std::string& sprite) {
    if (sprite.find("/big/") != std::string::npos) return HeroLook::Big;
    if (sprite.find("/fire/") != std::string::npos) return HeroLook::Fire;
    return HeroLook::Normal;
}

void UiHeroFigure::LateUpdate() {
    // The copy has to come before Place, which looks up each frame's size by the sprite name now
    // on the image.
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i] != nullptr && renderers[i] != nullptr) images[i]->sprite = renderers[i]->sprite();
    }
    const HeroLook look = renderers[0] != nullptr ? LookOfSprite(renderers[0]->sprite()) : HeroLook::Normal;
    if (!placed_ || look != look_) {
        // The first placement is no change of look, so it brings no pop.
        if (placed_) popLeft_ = popSeconds;
        Place(look);
    }
    // Unscaled time keeps the pop running at its normal speed when game time is slowed or stopped.
    if (popLeft_ > 0.0f) popLeft_ = std::max(0.0f, popLeft_ - engine().time().unscaledDeltaTime());
    const float phase = popSeconds > 0.0f ? popLeft_ / popSeconds : 0.0f;
    // Half a sine wave: the size is 1 at both ends and largest midway. With 0.125 of 0.25 seconds
    // left, phase is 0.5 and size 1.15.
    const float size = 1.0f + popGrowth * std::sin(phase * std::numbers::pi_v<float>);
    transform().SetLocalScale({size, size, 1.0f});
}

void UiHeroFigure::Place(HeroLook look) {
    placed_ = true;
    look_ = look;
    engine::Graphics& graphics = engine::Graphics::Of(engine());
    const float scale = ArtScale(look);
    const float ppu = pixelsPerUnit * scale;
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i] == nullptr) continue;
        auto* rect = images[i]->gameObject().GetComponent<engine::RectTransform>();
        if (rect == nullptr) continue;
        const HeroPartPlacement& placement = rig.Placement(look, HeroRig::kParts[i]);
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        // The rig's y grows upward and the canvas's downward, hence the minus. In the normal look
        // a part at rig height 0 lands at -0.28 * 300 = -84, above the feet.
        rect->anchoredPosition = {placement.position.x * ppu, -(placement.position.y + FeetBelowCentre(look)) * ppu};
        if (const engine::SpriteFrame* frame = graphics.FindSprite(images[i]->sprite)) {
            rect->sizeDelta = {frame->width * ppu, frame->height * ppu};
            // The pivot's y is turned over for the same reason. A sprite that is not found leaves
            // size and pivot as they were.
            rect->pivot = {frame->pivotX, 1.0f - frame->pivotY};
        }
    }
}

}  // namespace game
