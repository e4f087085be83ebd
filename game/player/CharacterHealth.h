// Marks the hero's object as the hero's: an empty component with no fields and no behaviour,
// kept because the hero's template carries it.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class CharacterHealth final : public engine::Component {};

}  // namespace game
