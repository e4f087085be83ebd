// A coin placed in the level. It shows the picture of the scene's coin model in every frame,
// so that all coins turn in step; the hero's touch, or the bump effect of a block the coin
// rests on (a collider tagged "EffectBlock"), collects it: a sound, one coin for the run, a
// sparkle, and the coin is gone. A component of the pooled coin template.
#pragma once

#include <cstdint>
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

private:
    // The sprite stamps of the model and of this coin when it last took the model's picture:
    // while both hold, the coin still shows it (0: never taken).
    std::uint64_t takenModelStamp_ = 0;
    std::uint64_t takenOwnStamp_ = 0;
};

}  // namespace game
