// The animation controllers of the hazards and bosses: sprite frames swapped by clips.
// - Loop: one state that cycles its frames (fireballs, boss bolts).
// - Once: one state that plays its frames once and holds the last (end effects).
// - Dragon: "Fly" (wings, the default), "Hold" on the trigger "Hold" and "Drop" on "Drop"
//   (claws down; "Drop" goes back to "Fly" after `dropTime`), "Hurt" on "TakeDamage" (back to
//   "Fly" after `hurtTime`), and "Die" on "Die" from any state, which also switches off the
//   child "Contact" that hurts the hero, so the falling dragon is harmless.
// - Boss: "Stand" and "Walk" by "SpeedX", "Attack" on "Fire" and "Hurt" on "TakeDamage" (each
//   back to "Stand" after its time), and "Die" while the bool "Die" is set.
// `path` is the child that carries the SpriteRenderer, from the animator's object ("" for
// that object itself).
#pragma once

#include <memory>
#include <string>

#include "game/enemies/HazardTuning.h"

namespace engine {
class AnimatorController;
}

namespace game {

class HazardAnimations final {
public:
    HazardAnimations() = delete;

    static constexpr const char* kDragonContact = "Contact";

    static std::shared_ptr<const engine::AnimatorController> Loop(const std::string& name, const FramesTuning& look,
                                                                  const std::string& path);
    static std::shared_ptr<const engine::AnimatorController> Once(const std::string& name, const FramesTuning& look,
                                                                  const std::string& path);
    static std::shared_ptr<const engine::AnimatorController> Dragon(const DragonTuning& tuning,
                                                                    const std::string& path);
    static std::shared_ptr<const engine::AnimatorController> Boss(const BossTuning& tuning, const std::string& path);
};

}  // namespace game
