// The pieces both menu scenes are drawn with: the camera over a drifting backdrop of a tile
// theme, a strip of ground, the hero preview (a CharacterCustom figure placed by the rig),
// round icon buttons with a caption and the coin counter. World pieces use the camera's
// 12.8 x 7.2 units (100 canvas pixels to the unit, centre at 0, 0); the rest is canvas.
#pragma once

#include <optional>
#include <string>

#include "game/player/HeroRig.h"
#include "platform/engine/Vector.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace game {

class CharacterCustom;

struct MenuBackdropLayout {
    float cameraSize = 3.6f;   // half the view's height, world units
    float farScroll = 0.004f;  // repeats per second
    float nearScroll = 0.012f;
    float cell = 0.56f;  // one map cell, world units
    int groundRows = 3;
};

class MenuArt final {
public:
    MenuArt() = delete;

    // The camera and the theme's two background layers ("overworld", "underground").
    static void Backdrop(engine::Scene& scene, const std::string& theme);
    // A strip of the theme's ground, its top at `topY`, from `left` for `columns` cells and on
    // past both edges of the widest screen (where its rounded ends are); optional bushes and
    // a fence standing on the `columns` cells.
    static void Ground(engine::Scene& scene, const std::string& theme, float left, float topY, int columns,
                       bool decorated);
    // The hero figure: six part sprites placed by the rig (all at the root without one) in
    // the small look, `scale` times the in-level hero, its feet at `feet`. Faces right.
    static CharacterCustom& HeroPreview(engine::Scene& scene, engine::Transform* parent,
                                        const std::optional<HeroRig>& rig, engine::Vector3 feet, float scale);
    // A round button of `sprite` with an icon, its centre at `centre` of the parent's
    // top-left; `caption` (may be empty) is written under it and returned.
    static engine::Button& RoundButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                       const std::string& icon, engine::Vector2 centre, float size,
                                       const std::string& caption, engine::Text** captionText = nullptr);
    // The coin icon on a small plate with the count in the number font; returns the count.
    static engine::Text& CoinCounter(engine::GameObject& canvas, engine::Vector2 topLeft);
    // The chunky number font of the HUD, made from the atlas's digit sprites.
    static void RegisterDigitFont(engine::Engine& engine);
};

}  // namespace game
