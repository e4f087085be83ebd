// The logical screen for a window of any shape. The height in logical pixels stays 720 and
// the width grows for a wider window (a 20:9 phone gets 1600 x 720); a window narrower than
// 16:9 keeps the width of 1280 and gets taller (4:3 gives 1280 x 960). So the reference
// 16:9 screen always fits inside, and what is laid out for it is neither cut nor shrunk.
// Shapes beyond 4:3 and 21:9 are held at those, and the window shows bars past them.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {

class ScreenShape final {
public:
    ScreenShape() = delete;

    static constexpr float kNarrowest = 4.0f / 3.0f;  // width / height
    static constexpr float kWidest = 21.0f / 9.0f;

    // The logical size for a window of this many pixels; the reference for a window with no area.
    static Vector2 LogicalSize(int windowWidth, int windowHeight);
};

}  // namespace engine
