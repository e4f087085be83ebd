// The hero's projectile templates, one per weapon id of the shop, and the bursts they leave
// where they end. The hero's `playerBullets` list is PathOf(0) .. PathOf(kWeaponCount - 1);
// Register puts them into an engine's template table and sets the projectiles' row of its
// collision table. Every tuning value is in PlayerBulletTuning.h.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

class PlayerBulletTemplates final {
public:
    PlayerBulletTemplates() = delete;

    static constexpr int kWeaponCount = 6;
    // Weapons are "Player/Weapon0" .. "Player/Weapon5".
    static constexpr const char* kWeaponPrefix = "Player/Weapon";
    // The end effects.
    static constexpr const char* kEffectFire = "Player/WeaponEffect/Fire";
    static constexpr const char* kEffectSmoke = "Player/WeaponEffect/Smoke";
    static constexpr const char* kEffectSpark = "Player/WeaponEffect/Spark";
    static constexpr const char* kEffectIce = "Player/WeaponEffect/Ice";
    // The star where the hero is hit (HeroTuning::effectHurt).
    static constexpr const char* kEffectHurt = "Player/HurtEffect";

    // The template of a weapon id. An id outside 0 .. kWeaponCount - 1 is logged and
    // answered with weapon 0, which every player owns.
    static std::string PathOf(int weapon);

    // Registers the six weapons and the four effects (paths already registered are left as
    // they are), defines the game's layers and lets the projectiles' layer meet only the
    // ground, the pick-ups and the enemies.
    static void Register(engine::Engine& engine);
};

}  // namespace game
