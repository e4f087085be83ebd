// The castle key at the end of a boss level: the hero's touch shows it lit, finishes the
// boss, takes the hero out of the player's hands (and out of harm's way) and opens the
// end-of-world panel. The last world's key ends the game: in place of the key's sound the
// level's music gives way to the ending fanfare. Placed by the level builder; never returned
// to the pool.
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
    // Whether the level played is the last world's, whose key ends the game; the game scene
    // sets it. Without it every key is an ordinary one.
    static inline std::function<bool()> isLastKey;

    engine::SpriteRenderer* spriteRenderer = nullptr;
    std::string spriteActive;  // the lit key, shown once it is touched
    bool isActive = false;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
