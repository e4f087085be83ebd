// One prize of the video gift's wheel: its kind, the coins of a coin prize and its weight in
// the draw. A plain record set in the panel's layout.
#pragma once

#include "game/data/GameTypes.h"

namespace game {

struct ItemVideoConfig {
    Item type = Item::NONE;  // COIN, MUSHROOM, BULLET or SHIELD; LIVE and NONE grant nothing
    int amount = 0;          // coins of a COIN prize; ignored for the other kinds
    int weight = 0;          // relative chance of being drawn; 0 or less: never
};

}  // namespace game
