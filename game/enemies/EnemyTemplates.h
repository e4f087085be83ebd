// The enemy templates of the level catalogue ("Level/mushroom", "Level/plant",
// "Level/tortoiseMove", "Level/tortoiseJump", "Level/tortoiseFly", "Level/tortoisePoison",
// "Level/fish") and the shells the tortoises leave. Every enemy sleeps until the activation
// zone touches it, has its contact box on the layer "Monster", hurts the hero by contact and
// carries an animator with "Die" and "TakeDamage". What each one does:
// - mushroom: walks left, turns at walls, walks off ledges; a stomp kills it.
// - tortoiseMove: walks like the mushroom; a stomp leaves its shell.
// - tortoiseJump: walks and hops at every landing; a stomp leaves its shell.
// - tortoisePoison: a spiked tortoise, slower, turns back at ledges; it cannot be stomped
//   (landing on it hurts) and leaves no shell: shells, shots and a shielded hero kill it.
// - tortoiseFly: flies up and down on a path of four cells with flapping wings; a stomp,
//   shot or shell knocks it out of the air with the death leap.
// - plant: rises out of its pipe, bites, sinks back and waits; it cannot be stomped.
// - fish: waits in its pit and leaps up in a high arc towards the hero; it can be stomped.
// The game scene (and the level tools) call Register once per engine.
#pragma once

#include <string>
#include <string_view>

#include "game/enemies/EnemyTuning.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class EnemyTemplates final {
public:
    EnemyTemplates() = delete;

    static constexpr std::string_view kTortoiseMoveShell = "Enemies/tortoiseMoveShell";
    static constexpr std::string_view kTortoiseJumpShell = "Enemies/tortoiseJumpShell";

    static const WalkerTuning kMushroom;
    static const WalkerTuning kTortoiseMove;
    static const WalkerTuning kTortoiseJump;
    static const WalkerTuning kTortoisePoison;
    static const FlyerTuning kTortoiseFly;
    static const PlantTuning kPlant;
    static const FishTuning kFish;
    static const ShellTuning kTortoiseMoveShellTuning;
    static const ShellTuning kTortoiseJumpShellTuning;

    // Registers every template of this file that is not registered yet.
    static void Register(engine::Engine& engine);

    // Fill in an enemy on an object being built by a template.
    static void BuildWalker(engine::GameObject& root, const WalkerTuning& tuning);
    static void BuildShell(engine::GameObject& root, const ShellTuning& tuning);
    static void BuildFlyer(engine::GameObject& root, const FlyerTuning& tuning);
    static void BuildPlant(engine::GameObject& root, const PlantTuning& tuning);
    static void BuildFish(engine::GameObject& root, const FishTuning& tuning);
};

}  // namespace game
