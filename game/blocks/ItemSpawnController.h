// Releases the items that knocked blocks give: one template per kind of item, spawned from
// the object pool where the block asks. One per game scene, held by the gameplay controller
// as `itemSpawnController`; the scene owns it and the pool owns what it spawns.
#pragma once

#include <string>

#include "game/data/GameTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Vector.h"

namespace game {

class ItemSpawnController final : public engine::Component {
public:
    // Template paths, one per kind of item.
    std::string itemCoinSpawn;
    std::string itemMushroom;
    std::string itemBullet;
    std::string itemLive;
    std::string itemShield;
    engine::ObjectHandle item;  // the last item spawned

    // Spawns the template of `type` at `position`, unrotated; NONE (or a value that names no
    // item) spawns nothing.
    void SpawnItem(Item type, engine::Vector3 position);
    // The template path of a kind of item; empty for NONE and unknown values.
    const std::string& TemplateOf(Item type) const;
};

}  // namespace game
