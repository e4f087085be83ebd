#include "game/kinematics/ObjectMoveOnPath.h"

#include "game/level/GameLayers.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

// Path ends closer than this count as one point: the mover has no direction to go.
constexpr float kShortestPath = 0.00001f;

}  // namespace

void ObjectMoveOnPath::Awake() {
    initPos = transform().position();
    const engine::Vector3 path = end - start;
    const float length = path.Magnitude();
    vectorSpeed = length > kShortestPath ? path / length : engine::Vector3{};
    if (speedMove <= 0.0f && length > kShortestPath) {
        engine::Log::Error("ObjectMoveOnPath on '", gameObject().name(), "': speedMove = ", speedMove,
                           " is not above 0; it stands still");
    }
    timeMove = LegTime(length);
}

float ObjectMoveOnPath::LegTime(float distance) const { return speedMove > 0.0f ? distance / speedMove : 0.0f; }

void ObjectMoveOnPath::WakeOnZone(const engine::Collider2D& other) {
    if (!isActive && other.gameObject().layer() == GameLayers::kActiveMonster) Active();
}

void ObjectMoveOnPath::Active() {
    direction = 1;
    timeOut = delayActive;
    isActive = true;
    initPos = transform().position();
    // The first leg runs from where the object stands to `end`.
    timeOutMove = LegTime(end.Magnitude());
    if (beginAtStart) {
        transform().Translate(start);
        timeOutMove = timeMove;
    }
    isInit = true;
    canMove = true;
}

void ObjectMoveOnPath::Update() {
    if (!isActive || !canMove) return;
    const float deltaTime = engine().time().deltaTime();
    if (timeOut > 0.0f) {
        timeOut -= deltaTime;
    } else if (timeOutMove > 0.0f) {
        // Each leg runs for its time and is not snapped to its end: the last frame of a leg
        // may carry the object up to one frame's movement past it.
        timeOutMove -= deltaTime;
        transform().Translate(vectorSpeed * (speedMove * static_cast<float>(direction) * deltaTime));
    } else {
        timeOut = direction == 1 ? delayEnd : delayStart;
        direction = -direction;
        timeOutMove = timeMove;
    }
}

}  // namespace game
