// A skin of the hero: its id and one sprite set for each power state. Part of the skin
// catalogue (CharacterSkinManager), which owns it.
#pragma once

#include "game/player/CharacterCustomSet.h"

namespace game {

struct CharacterSkin {
    int id = 0;
    CharacterCustomSet setNormal;
    CharacterCustomSet setBig;
    CharacterCustomSet setSpecial;
};

}  // namespace game
