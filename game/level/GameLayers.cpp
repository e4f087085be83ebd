#include "game/level/GameLayers.h"

#include "platform/engine/Layers.h"

namespace game {

void GameLayers::Define() {
    engine::Layers::Define(kGround, "Ground");
    engine::Layers::Define(kPlayer, "Player");
    engine::Layers::Define(kItem, "Item");
    engine::Layers::Define(kPlayerHead, "PlayerHead");
    engine::Layers::Define(kMonster, "Monster");
    engine::Layers::Define(kActiveMonster, "ActiveMonster");
    engine::Layers::Define(kPipe, "Pipe");
}

}  // namespace game
