/*
 * Turns a stored number into a power state and an item into its name, with a fixed answer for
 * values outside the enums.
 */
#include "game/data/GameTypes.h"

namespace game {

std::optional<PlayerState> PlayerStateFromInt(int value) {
    switch (value) {
        case 0:
            return PlayerState::NORMAL;
        case 1:
            return PlayerState::BIG;
        case 2:
            return PlayerState::SPECIAL;
        default:
            return std::nullopt;
    }
}

std::string_view ItemName(Item item) {
    switch (item) {
        case Item::NONE:
            return "NONE";
        case Item::COIN:
            return "COIN";
        case Item::MUSHROOM:
            return "MUSHROOM";
        case Item::BULLET:
            return "BULLET";
        case Item::LIVE:
            return "LIVE";
        case Item::SHIELD:
            return "SHIELD";
    }
    // Reached only when a number without an enumerator was cast to Item.
    return "NONE";
}

}  // namespace game
