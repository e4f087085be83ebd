#include "game/enemies/PlayfieldLimits.h"

#include "game/gameplay/GamePlayController.h"
#include "game/level/MapLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

const MapLoader* SearchMapLoader(const engine::GameObject& object);

// Asked by every enemy every frame; in play the gameplay controller knows the builder, and
// only tools and tests search for it.
const MapLoader* FindMapLoader(const engine::GameObject& object) {
    const GamePlayController* gameplay = GamePlayController::instance;
    if (gameplay != nullptr && gameplay->mapLoader != nullptr) return gameplay->mapLoader;
    return SearchMapLoader(object);
}

const MapLoader* SearchMapLoader(const engine::GameObject& object) {
    // Without a gameplay controller (the level tools, tests), the scene's builder. What it
    // placed starts under its containers, but a body leaves any parent at its first landing
    // or jump, and shells come from the pool without one; the builder itself is a root
    // object of the game scene.
    if (const auto* loader = object.GetComponentInParent<MapLoader>()) return loader;
    for (const engine::GameObject* root : object.scene().RootObjects()) {
        if (const auto* loader = root->GetComponent<MapLoader>()) return loader;
    }
    return nullptr;
}

}  // namespace

bool PlayfieldLimits::IsFallenOut(const engine::GameObject& object) {
    return object.transform().position().y < kFallOutY;
}

bool PlayfieldLimits::IsLeftBehind(const engine::GameObject& object) {
    const engine::Transform* border = LeftBorder(object);
    return border != nullptr && object.transform().position().x < border->position().x - kLeftBehindDistance;
}

const engine::Transform* PlayfieldLimits::LeftBorder(const engine::GameObject& object) {
    const MapLoader* loader = FindMapLoader(object);
    return loader != nullptr ? loader->leftBorder : nullptr;
}

}  // namespace game
