// One pipe of a built map, as the level builder keeps it in its pipe list: what the file
// says about the pipe and the instance spawned for it (none while no pipe template is
// registered). Hero placement on arrival reads these.
#pragma once

#include <string>

#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Vector.h"

namespace game {

struct MapPipe {
    bool isComeIn = false;  // an entry pipe
    std::string level;      // entry: destination map; exit: the map whose arrivals it serves
    bool isHorizontal = false;
    float width = 0.0f;  // world units
    float height = 0.0f;
    engine::Vector3 position;  // centre of the pipe's box in the world
    engine::ObjectHandle instance;
    bool spawned = false;
};

}  // namespace game
