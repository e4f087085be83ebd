// The house-style showcase: every hero skin in its three looks, a world's two tile themes
// with their scrolling backgrounds, and the user-interface pieces (a button that plays a
// sound, a toggle group, a fill bar, the HUD counters). One screen a reviewer can judge the
// look by; there is one for each world of the theme table, world 1's being the default.
#pragma once

#include <string>

#include "game/player/HeroRig.h"

namespace engine {
class Engine;
}

namespace app {

inline constexpr const char* kShowcaseScene = "Showcase";
inline constexpr int kSkinCount = 7;

// The showcase scene of a world's themes: "Showcase" for world 1, "Showcase 2" for world 2.
std::string ShowcaseSceneOf(int world);

// Registers the showcase scene of every world of the theme table and the number font. The
// atlas, fonts and sounds are the shell's to load; a missing sprite is logged and left out.
void RegisterShowcase(engine::Engine& engine, const game::HeroRig& rig);

}  // namespace app
