#include "game/player/InputController.h"

#include <initializer_list>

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
        if (body->numberJumpLeft > 0) SoundController::Play(&SoundController::soundJump);
        body->StartJump();
        StopIfKnockedBack();
    }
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
    if (Body()->numberJumpLeft > 0) SoundController::Play(&SoundController::soundJump);
    Body()->StartJump();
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
