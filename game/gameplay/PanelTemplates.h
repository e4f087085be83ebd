// The templates of the game scene's panels in one place, so that the scene, the previews and
// the tests register them alike:
//   "Panels/PanelStartWorld", "Panels/PanelContinue", "Panels/PanelGameOver",
//   "Panels/PanelCompleteWorld", "Panels/PanelEndWorld", "Panels/PanelVideoGift",
//   "Panels/PanelFreeCoin".
// Make each with Engine::InstantiateInactive and hand it to the HUD switched off: showing a
// panel is switching it on, and its enable and start handlers fill it then.
#pragma once

#include <array>

namespace engine {
class Engine;
}

namespace game {

class PanelTemplates final {
public:
    PanelTemplates() = delete;

    static const std::array<const char*, 7>& Paths();
    static void RegisterAll(engine::Engine& engine);
};

}  // namespace game
