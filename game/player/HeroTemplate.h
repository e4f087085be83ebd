// The hero's template, "Player/Hero": the root object in layer "Player" carries the body
// collider, the kinematic body, the hero's components and the body animator; its scale is
// the hero's size (0.5 small, 0.8 big) with the facing in the sign of x. Children: the six
// part sprites "Head", "Torso", "HandL", "HandR", "LegL", "LegR" placed by the rig (the
// root also carries the colour-flash animator), "HeadBox" (layer "PlayerHead", tag "Enable"),
// "BulletSpawnPos", "FinishDetector" (a trigger for the finish pole, with CharacterAutoMove) and
// "PipeDetector" (a trigger for pipes, with CharacterPipeController). Built at the size
// of the power state the run holds, facing right.
#pragma once

#include <optional>
#include <string_view>

#include "game/player/HeroRig.h"
#include "game/player/HeroTuning.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class HeroTemplate final {
public:
    HeroTemplate() = delete;

    static constexpr std::string_view kPath = "Player/Hero";
    static constexpr const char* kPartNames[6] = {"Head", "Torso", "HandL", "HandR", "LegL", "LegR"};

    // Registers (or replaces) the template. Without a rig every part stands at the hero's
    // centre, which is all the level tools and headless tests need.
    static void Register(engine::Engine& engine, std::optional<HeroRig> rig = std::nullopt, HeroTuning tuning = {});
    // Registers the rig-less template unless one is there already.
    static void RegisterIfMissing(engine::Engine& engine);
    // Fills in a hero on an object created for it (what the template does).
    static void Build(engine::GameObject& root, const HeroRig& rig, const HeroTuning& tuning);
};

}  // namespace game
