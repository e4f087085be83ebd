// Marks the in-level HUD of the game scene. It has no behaviour of its own; it is there so
// that the HUD's root can be found by what it is.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class PanelIngame final : public engine::Component {};

}  // namespace game
