// The role of a pipe, read from its route code (the "Level" property in a level file):
//   "toi_" + map name   an entry pipe that leads to that map ("toi_level11");
//   "ra_" + map name    an exit pipe, where the hero comes out when arriving from that map.
// A code with "toi_" anywhere is an entry; every "toi_" (or, for an exit, every "ra_") is
// removed to give the map name.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct PipeRoute {
    bool isComeIn = false;  // an entry pipe
    // Entry: the destination map name. Exit: the map name of the arrivals it serves; empty
    // for a pipe without a route code, which no arrival matches.
    std::string level;

    static PipeRoute FromCode(std::string_view routeCode);
};

}  // namespace game
