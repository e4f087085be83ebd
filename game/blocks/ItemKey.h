// The castle key at the end of a boss level: the hero's touch shows it lit, finishes the
// boss, takes the hero out of the player's hands (and out of harm's way) and opens the
// end-of-world panel. Placed by the level builder; never returned to the pool.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ItemKey final : public engine::Component {
public:
    // Where the boss and the end-of-world panel come in; the game scene sets them (and clears
    // them when it goes). Without killBoss the key finishes no boss; without showPanelEndWorld
    // no panel opens (both logged).
    static inline std::function<void()> killBoss;
    static inline std::function<void()> showPanelEndWorld;

    engine::SpriteRenderer* spriteRenderer = nullptr;
    std::string spriteActive;  // the lit key, shown once it is touched
    bool isActive = false;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
