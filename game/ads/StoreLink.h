// The store page of the game, which every rate action opens.
#pragma once

#include <string>

#include "platform/engine/Engine.h"

namespace game {

inline std::string StorePageLink(const engine::Engine& engine) {
    return "market://details?id=" + engine.packageIdentifier();
}

}  // namespace game
