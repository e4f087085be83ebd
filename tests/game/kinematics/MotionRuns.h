// Frame-by-frame motion of an object, compressed into runs ("moved up for 100 frames, then
// stood for 26"), so that tests of the movers can state a whole timeline in one table.
#pragma once

#include <cmath>
#include <ostream>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace game::testing_support {

enum class Motion { Still, Moving };

struct MotionRun {
    Motion motion;
    int frames;
};

inline std::ostream& operator<<(std::ostream& out, const MotionRun& run) {
    return out << (run.motion == Motion::Still ? "still " : "moving ") << run.frames;
}

// Runs `frames` frames and notes after each whether the object moved in it.
inline std::vector<MotionRun> RecordRuns(engine::Engine& engine, const engine::Transform& object, int frames) {
    std::vector<MotionRun> runs;
    engine::Vector3 last = object.position();
    for (int i = 0; i < frames; ++i) {
        engine.RunFrame();
        const engine::Vector3 now = object.position();
        const Motion motion = (now - last).SqrMagnitude() > 1e-12f ? Motion::Moving : Motion::Still;
        if (runs.empty() || runs.back().motion != motion) {
            runs.push_back({motion, 1});
        } else {
            ++runs.back().frames;
        }
        last = now;
    }
    return runs;
}

}  // namespace game::testing_support
