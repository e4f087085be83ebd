// The pick-up templates: the items that blocks release (through ItemSpawnController), the
// level catalogue's coin, key and gift ("Level/templateCoin", "Level/templateItemkey",
// "Level/templateGift"), the coin sparkle, and the two objects a game scene needs for them:
// the item spawner and the turning coin model. Every number is in ItemTuning.h. The game
// scene and the level tools call Register once per engine.
#pragma once

#include <string_view>

#include "game/blocks/ItemTuning.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ItemSpawnController;

class ItemTemplates final {
public:
    ItemTemplates() = delete;

    static constexpr std::string_view kCoinSpawn = "Item/CoinSpawn";
    static constexpr std::string_view kMushroom = "Item/Mushroom";
    static constexpr std::string_view kBullet = "Item/Bullet";
    static constexpr std::string_view kLive = "Item/Live";
    static constexpr std::string_view kShield = "Item/Shield";
    static constexpr std::string_view kEatCoin = "Item/EatCoin";

    static const WalkingItemTuning kMushroomItem;
    static const WalkingItemTuning kLiveItem;
    static const WalkingItemTuning kShieldItem;
    static const BulletItemTuning kBulletItem;
    static const CoinTuning kCoin;
    static const CoinModelTuning kCoinModel;
    static const CoinSpawnTuning kCoinSpawnItem;
    static const CoinSparkleTuning kSparkle;
    static const KeyTuning kKey;
    static const GiftTuning kGift;

    // Registers every template of this file that is not registered yet.
    static void Register(engine::Engine& engine);

    // The scene's item spawner, with this file's item templates.
    static ItemSpawnController& CreateItemSpawner(engine::Scene& scene);
    // The scene's turning coin: drawn nowhere, copied by every placed coin.
    static engine::SpriteRenderer& CreateCoinModel(engine::Scene& scene);
};

}  // namespace game
