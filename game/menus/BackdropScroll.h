// Scrolls the texture of a tiled background sprite sideways, so a menu's scenery drifts like
// a level seen from a moving camera, and keeps the picture across the main camera's whole
// width, however wide the screen. On real time: the menus' scenery moves whatever the time
// scale.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class BackdropScroll final : public engine::Component {
public:
    float repeatsPerSecond = 0.01f;  // how much of the picture passes each second

protected:
    void Update() override;
};

}  // namespace game
