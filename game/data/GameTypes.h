// Small value types shared by the whole game: the hero's power state, the kinds of item
// that blocks, the item spawner, the boost panel and the shop select by, and how a rewarded
// video ended.
#pragma once

#include <optional>
#include <string_view>

namespace game {

// The hero's power state; the stored "PlayerState" preference holds these numbers.
enum class PlayerState : int {
    NORMAL = 0,  // small
    BIG = 1,
    SPECIAL = 2,  // big and able to fire
};

enum class Item : int {
    NONE = 0,
    COIN = 1,
    MUSHROOM = 2,
    BULLET = 3,  // the fire power-up
    LIVE = 4,    // an extra life
    SHIELD = 5,
};

// How a rewarded video ended: only Finished earns the reward.
enum class ShowResult : int {
    Failed = 0,    // it could not be shown
    Skipped = 1,   // closed before the end
    Finished = 2,  // watched to the end
};

// The state with this number, or nothing for a number the game never writes.
std::optional<PlayerState> PlayerStateFromInt(int value);

// The member's own name ("MUSHROOM"): reward and video-reason strings are built from it,
// e.g. "shop_item_" + ItemName(Item::MUSHROOM).
std::string_view ItemName(Item item);

}  // namespace game
