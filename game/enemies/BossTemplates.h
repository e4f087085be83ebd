// The boss templates of the level catalogue and the boss's bolt:
// - "Level/dragon": the flying dragon (DragonController) that drops "Hazards/SpikeBall".
//   Its box on "Monster" is what shots, shells and the activation zone meet; a child
//   "Contact" on the hazards' layer hurts the hero, and its "Die" clip switches that off.
// - "Level/boss": the walking brute (BossController on the enemy base) that fires
//   "Hazards/BossBolt"; its box on "Monster" is its body's, its contact damage and what it
//   can be stomped on.
// Both sleep until the activation zone touches them. Register also registers the hazards
// they drop and leave (HazardTemplates). Every number is in HazardTuning.h, but for the
// brute's hit points and shot timer of each world, which grow from world to world: the
// brute is built for the world of the level being played (GameData::world).
#pragma once

#include <span>
#include <string_view>

#include "game/enemies/HazardTuning.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Where a world's brute differs from world 1's (BossTuning's defaults).
struct BossWorldTuning {
    int world = 1;
    int numberHealth = 5;
    engine::Vector2 rangeFirerate{2.0f, 3.5f};  // seconds between shots (min, max)
};

class BossTemplates final {
public:
    BossTemplates() = delete;

    static constexpr std::string_view kBossBolt = "Hazards/BossBolt";

    static const DragonTuning kDragon;
    static const BossTuning kBoss;
    static const BossBulletTuning kBossBoltTuning;

    // The worlds whose brute is not world 1's, each once.
    static std::span<const BossWorldTuning> WorldTable();
    // The brute of a world: kBoss with that world's row of the table, if it has one.
    static BossTuning BossFor(int world);
    // The world of the level being played: its number in GameData::world, else world 1.
    static int PlayedWorld();

    // Registers every template of this file that is not registered yet.
    static void Register(engine::Engine& engine);

    static void BuildDragon(engine::GameObject& root, const DragonTuning& tuning);
    static void BuildBoss(engine::GameObject& root, const BossTuning& tuning);
    static void BuildBossBullet(engine::GameObject& root, const BossBulletTuning& tuning);
};

}  // namespace game
