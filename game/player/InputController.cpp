#include "game/player/InputController.h"

#include <initializer_list>

#include "game/data/DataManager.h"
#include "game/gameplay/SoundController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;

// A stick pushed this far counts as the key held; short of it the hero stands.
constexpr float kStickPush = 0.2f;

struct Sources {
    std::initializer_list<Key> keys;
    std::initializer_list<PadButton> buttons;
    float stickSign;  // -1 or 1: the stick's side that holds this key; 0 for none
};

bool Held(const engine::Input& input, const Sources& sources) {
    for (Key key : sources.keys) {
        if (input.GetKey(key)) return true;
    }
    for (PadButton button : sources.buttons) {
        if (input.GetButton(button)) return true;
    }
    return sources.stickSign != 0.0f && input.padAxisX() * sources.stickSign >= kStickPush;
}

bool PressedNow(const engine::Input& input, const Sources& sources) {
    for (Key key : sources.keys) {
        if (input.GetKeyDown(key)) return true;
    }
    for (PadButton button : sources.buttons) {
        if (input.GetButtonDown(button)) return true;
    }
    return false;
}

bool KeyUpNow(const engine::Input& input, const Sources& sources) {
    for (Key key : sources.keys) {
        if (input.GetKeyUp(key)) return true;
    }
    return false;
}

const Sources kLeft{{Key::A, Key::Left}, {PadButton::DpadLeft}, -1.0f};
const Sources kRight{{Key::D, Key::Right}, {PadButton::DpadRight}, 1.0f};
const Sources kJump{{Key::Space, Key::W, Key::Up}, {PadButton::South}, 0.0f};
const Sources kFire{{Key::F, Key::J}, {PadButton::West}, 0.0f};
const Sources kPipe{{Key::S, Key::Down}, {PadButton::DpadDown}, 0.0f};

}  // namespace

BaseObjectController* InputController::Body() const {
    return player != nullptr ? player->baseObjectController : nullptr;
}

bool InputController::Dying() const { return player == nullptr || player->isDie; }

// A key counts as released in the frame its last source lets go (a pad button or the stick
// have no release edge of their own), or when a key went down and up within one frame.
void InputController::ReadKeys() {
    const engine::Input& input = engine::Input::Of(engine());
    auto read = [&input](VirtualKey& key, const Sources& sources) {
        const bool wasHeld = key.held;
        key.held = Held(input, sources);
        key.pressed = PressedNow(input, sources) || (key.held && !wasHeld);
        key.released = !key.held && (wasHeld || KeyUpNow(input, sources));
    };
    read(left_, kLeft);
    read(right_, kRight);
    read(jump_, kJump);
    firePressed_ = PressedNow(input, kFire);
    pipePressed_ = PressedNow(input, kPipe);
}

void InputController::Update() {
    ReadKeys();
    if (player == nullptr || player->isAutoMove || player->isDie) return;
    BaseObjectController* body = Body();
    if (body == nullptr) return;
    if (left_.held) {
        body->SetMoveDirection(-1);
        StopIfKnockedBack();
    }
    if (right_.held) {
        body->SetMoveDirection(1);
        StopIfKnockedBack();
    }
    if (left_.released || right_.released) Stop();
    if (jump_.pressed) {
        if (classicJump) {
            ClassicJump();
        } else {
            PressJump();
        }
        StopIfKnockedBack();
    }
    if (!classicJump) UpdateForgivingJump();
    // The held on-screen direction is applied again every frame, so it wins over a key
    // released in the same frame.
    if (dir != 0) {
        body->SetMoveDirection(dir);
        StopIfKnockedBack();
    }
    if (firePressed_) Fire();
    if (pipePressed_) CheckPipe();
}

void InputController::SetMoveDirection(int direction) {
    if (Dying() || Body() == nullptr) return;
    Body()->SetMoveDirection(direction);
    dir = direction;
}

void InputController::Jump() {
    if (Dying() || Body() == nullptr) return;
    if (classicJump) {
        ClassicJump();
        return;
    }
    // Held until the controls tell otherwise: without them (a test) a jump is a full one.
    onScreenJumpHeld_ = true;
    PressJump();
}

void InputController::OnEnable() { classicJump = DataManager::ClassicJump(); }

void InputController::ClassicJump() {
    if (Body()->numberJumpLeft > 0) SoundController::Play(&SoundController::soundJump);
    Body()->StartJump();
}

double InputController::GameTime() const { return engine().time().time(); }

// The press jumps at once when it can; else it is kept for the buffer's length.
void InputController::PressJump() {
    jumpKept_ = true;
    jumpPressedAt_ = GameTime();
    TryKeptJump();
}

// Runs after this frame's keys. The body moves after this component, so what it tells of
// the ground is as of the end of the last frame.
void InputController::UpdateForgivingJump() {
    BaseObjectController& body = *Body();
    const double now = GameTime();
    if (body.isColidingBottom) groundedAt_ = now;
    if (jumpKept_ && now - jumpPressedAt_ > static_cast<double>(jumpBuffer)) jumpKept_ = false;
    if (jumpKept_) TryKeptJump();
    // A launch of another kind (a hit's knockback) and a rise that ended are not cut.
    if (body.vectorSpeed.y <= 0.0f || player->isMoveTakeDamage) jumpRising_ = false;
    if (jumpRising_ && !jump_.held && !onScreenJumpHeld_) {
        body.vectorSpeed.y *= jumpReleaseShare;
        jumpRising_ = false;
    }
}

void InputController::TryKeptJump() {
    if (!CanJump()) return;
    SoundController::Play(&SoundController::soundJump);
    Body()->StartJump();
    jumpKept_ = false;
    jumpRising_ = true;
}

// The body keeps its jump when it walks off an edge (it only counts landings and jumps);
// here that jump lasts for the ledge grace. A body still marked as grounded while nothing
// is under it has left without a launch: it walked off, or its ground went away.
bool InputController::CanJump() const {
    const BaseObjectController& body = *Body();
    if (body.numberJumpLeft <= 0) return false;
    const bool walkedOff = body.hasJustGrounded && !body.isColidingBottom;
    return !walkedOff || GameTime() - groundedAt_ <= static_cast<double>(ledgeGrace);
}

void InputController::CheckPipe() {
    if (Dying()) return;
    player->GoToPipe();
}

void InputController::Fire() {
    if (Dying()) return;
    player->FireBullet();
}

void InputController::Stop() {
    BaseObjectController* body = Body();
    if (!body->isInitPhysics) body->InitPhysics();
    body->direction = 0;
    body->vectorRight.x = 0.0f;
    body->vectorSpeed.x = body->speed * 0.0f;
    player->isMoveTakeDamage = false;
}

void InputController::StopIfKnockedBack() {
    if (player->isMoveTakeDamage) Stop();
}

}  // namespace game
