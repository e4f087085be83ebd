// The boss templates of the level catalogue and the boss's bolt:
// - "Level/dragon": the flying dragon (DragonController) that drops "Hazards/SpikeBall".
//   Its box on "Monster" is what shots, shells and the activation zone meet; a child
//   "Contact" on the hazards' layer hurts the hero, and its "Die" clip switches that off.
// - "Level/boss": the walking brute (BossController on the enemy base) that fires
//   "Hazards/BossBolt"; its box on "Monster" is its body's, its contact damage and what it
//   can be stomped on.
// Both sleep until the activation zone touches them. Register also registers the hazards
// they drop and leave (HazardTemplates). Every number is in HazardTuning.h.
#pragma once

#include <string_view>

#include "game/enemies/HazardTuning.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class BossTemplates final {
public:
    BossTemplates() = delete;

    static constexpr std::string_view kBossBolt = "Hazards/BossBolt";

    static const DragonTuning kDragon;
    static const BossTuning kBoss;
    static const BossBulletTuning kBossBoltTuning;

    // Registers every template of this file that is not registered yet.
    static void Register(engine::Engine& engine);

    static void BuildDragon(engine::GameObject& root, const DragonTuning& tuning);
    static void BuildBoss(engine::GameObject& root, const BossTuning& tuning);
    static void BuildBossBullet(engine::GameObject& root, const BossBulletTuning& tuning);
};

}  // namespace game
