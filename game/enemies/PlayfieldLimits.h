// Where the playing field ends for enemies and shells: below the fall-out line they are
// finished, and so they are once the view has left them more than 5 units behind its left
// border (the level builder's `leftBorder`, which rides on the camera). Static helpers, no
// state of their own.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlayfieldLimits final {
public:
    PlayfieldLimits() = delete;

    static constexpr float kFallOutY = -10.0f;          // world units; every map's floor is at -5.26
    static constexpr float kLeftBehindDistance = 5.0f;  // world units left of the view's left border

    static bool IsFallenOut(const engine::GameObject& object);
    // False when the scene has no level builder: nothing is ever left behind then.
    static bool IsLeftBehind(const engine::GameObject& object);
    // The view's left border of the level builder of the object's scene, or none.
    static const engine::Transform* LeftBorder(const engine::GameObject& object);
};

}  // namespace game
