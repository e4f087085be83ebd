// The character shop's template and that of its skin button: a stage on the left with the
// hero preview on a pedestal, the grid of skin buttons on the right, the random purchase
// under it, the player's coins in the corner, and the "new skin" notice over everything.
#pragma once

#include "game/player/HeroRig.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterSkinManager;

class CharacterShopTemplate final {
public:
    CharacterShopTemplate() = delete;

    static void Build(engine::GameObject& root, const HeroRig& rig, CharacterSkinManager& catalogue, int priceCoin);
    static void BuildButton(engine::GameObject& root);
};

}  // namespace game
