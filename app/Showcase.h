// The house-style showcase: every hero skin in its three looks, both tile themes with their
// scrolling backgrounds, and the user-interface pieces (a button that plays a sound, a
// toggle group, a fill bar, the HUD counters). One screen a reviewer can judge the look by.
#pragma once

#include "game/player/HeroRig.h"

namespace engine {
class Engine;
}

namespace app {

inline constexpr const char* kShowcaseScene = "Showcase";
inline constexpr int kSkinCount = 7;

// Registers the "Showcase" scene and the number font. The atlas, fonts and sounds are the
// shell's to load; a missing sprite is logged and left out.
void RegisterShowcase(engine::Engine& engine, const game::HeroRig& rig);

}  // namespace app
