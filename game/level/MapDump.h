// What a level builder made, as JSON for the "level dump" command and for reviews: the
// builder's position, the camera boundaries, every tile, object and enemy cell with its
// template (or "template missing"), position and depth, every pipe, and the hero's spawn.
#pragma once

#include <string>

namespace game {

class MapLoader;

class MapDump final {
public:
    MapDump() = delete;

    static std::string ToJson(const MapLoader& loader);
};

}  // namespace game
