/*
 * Turns a kind of item into a template path and has the engine's pool spawn it, keeping a handle
 * to the result.
 */
#include "game/blocks/ItemSpawnController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"

namespace game {

const std::string& ItemSpawnController::TemplateOf(Item type) const {
    // Static because the method returns a reference; a local string would be gone by the time the
    // caller reads it.
    static const std::string kNone;
    switch (type) {
        case Item::COIN:
            return itemCoinSpawn;
        case Item::MUSHROOM:
            return itemMushroom;
        case Item::BULLET:
            return itemBullet;
        case Item::LIVE:
            return itemLive;
        case Item::SHIELD:
            return itemShield;
        case Item::NONE:
            break;
    }
    // NONE and values outside the enumeration both end here.
    return kNone;
}

void ItemSpawnController::SpawnItem(Item type, engine::Vector3 position) {
    const std::string& path = TemplateOf(type);
    if (path.empty()) {
        if (type != Item::NONE) {
            engine::Log::Error("ItemSpawnController: no template for item ", static_cast<int>(type),
                               "; nothing spawned");
        }
        return;
    }
    // When the pool gives nothing, item keeps the handle of the previous spawn.
    if (engine::GameObject* spawned = engine().pool().Spawn(path, position, engine::Quaternion::Identity())) {
        item = spawned->handle();
    }
}

}  // namespace game
