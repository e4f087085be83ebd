// The "FirstCharacter" scene: the hero preview on a floating platform under the light of a
// burst, the title ribbon, Random and, after the draw, Play Now; the FirstCharacterScene
// controller and its reveal. The reveal ("Show") runs on real time: the burst lights up and
// turns, the hero pops, Random gives way to Play Now and a caption names the new hero.
#pragma once

#include <memory>
#include <optional>

#include "game/player/HeroRig.h"
#include "platform/engine/Vector.h"

namespace engine {
class AnimatorController;
class Engine;
class Scene;
}  // namespace engine

namespace game {

class FirstCharacterScene;

// Canvas pixels of the 1280 x 720 screen; world units and seconds where said.
struct FirstCharacterLayout {
    engine::Vector2 ribbonSize{640, 130};
    float ribbonTop = 22;
    float titleSize = 48;
    float hintTop = 150;
    float hintSize = 30;
    engine::Vector2 buttonSize{320, 120};
    float buttonCentreY = 616;
    float buttonTextSize = 46;
    float captionTop = 150;  // "New hero!", where the hint was
    float captionSize = 44;
    float platformTop = -1.3f;  // world y of the platform's surface
    int platformCells = 5;
    float heroScale = 3.0f;       // times the in-level small hero; more and the art turns soft
    float burstScale = 1.15f;     // the burst art is 4 units wide
    float revealSeconds = 1.0f;   // real seconds of the reveal
    float burstTurnSeconds = 14;  // real seconds of one turn of the burst afterwards
};

class FirstCharacterStage final {
public:
    FirstCharacterStage() = delete;

    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kShownState = "Shown";

    static void Register(engine::Engine& engine, std::optional<HeroRig> rig = std::nullopt);
    static FirstCharacterScene& Build(engine::Scene& scene, const std::optional<HeroRig>& rig);
    // Idle (nothing moves), Show (the reveal), then Shown (the burst turning for ever).
    static std::shared_ptr<const engine::AnimatorController> RevealController(const FirstCharacterLayout& layout);
};

}  // namespace game
