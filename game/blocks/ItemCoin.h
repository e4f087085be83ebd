// A coin placed in the level. It shows the picture of the scene's coin model in every frame,
// so that all coins turn in step; the hero's touch, or the bump effect of a block the coin
// rests on (a collider tagged "EffectBlock"), collects it: a sound, one coin for the run, a
// sparkle, and the coin is gone. A component of the pooled coin template.
#pragma once

#include <string>

#include "game/blocks/BaseItem.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ItemCoin final : public BaseItem {
public:
    static constexpr const char* kEffectBlockTag = "EffectBlock";

    engine::SpriteRenderer* spriteRenderer = nullptr;  // the coin's picture; set on the template
    std::string effectEatCoin;                         // template path of the sparkle; empty for none

    void GotHit(engine::Collider2D& other) override;
    void OnItemActive(CharacterController* hero) override;

protected:
    void Update() override;
};

}  // namespace game
