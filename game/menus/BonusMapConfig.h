// Which bonus sub-areas each world has, for the world map: entry w - 1 lists the numbers of
// world w's sub-areas as digits ("12" is sub-areas 1 and 2). A world without an entry, or
// with an empty one, has none.
#pragma once

#include <string>
#include <vector>

namespace game {

struct BonusMapConfig {
    std::vector<std::string> bonusWorlds;

    // The entry of world `world` (from 1); empty outside the list.
    const std::string& Of(int world) const {
        static const std::string none;
        if (world < 1 || world > static_cast<int>(bonusWorlds.size())) return none;
        return bonusWorlds[static_cast<std::size_t>(world - 1)];
    }
};

}  // namespace game
