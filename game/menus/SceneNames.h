// The five scenes of the game, one loaded at a time; the boot scene comes first in the build.
#pragma once

namespace game {

struct SceneNames {
    static constexpr const char* FirstLoadScene = "FirstLoadScene";
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* FirstCharacter = "FirstCharacter";
    static constexpr const char* MainGame = "MainGame";
};

}  // namespace game
