// Connects the hand-over points that lower subsystems leave for the ones above them: the
// level finish and pipes reach the ads, the free-coin panel and the loading screen; the
// castle key and the gift box reach the HUD's panels and the rewarded videos; the rating
// flows reach analytics and the ads. Each hook goes through its target's single instance,
// so it never outlives what it points at. The game scene connects them when it registers.
#pragma once

namespace game {

class GameWiring final {
public:
    GameWiring() = delete;
    static void ConnectHooks();
};

}  // namespace game
