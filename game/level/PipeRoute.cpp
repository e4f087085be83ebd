/*
 * Turns a route code into a pipe's role and map name, testing the entry mark first.
 */
#include "game/level/PipeRoute.h"

#include "game/data/TextRules.h"

namespace game {

PipeRoute PipeRoute::FromCode(std::string_view routeCode) {
    if (TextRules::Contains(routeCode, "toi_")) return {true, TextRules::RemoveAll(routeCode, "toi_")};
    return {false, TextRules::RemoveAll(routeCode, "ra_")};
}

}  // namespace game
