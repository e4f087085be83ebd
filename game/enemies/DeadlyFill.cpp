#include "game/enemies/DeadlyFill.h"

#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"

namespace game {

void DeadlyFill::OnTriggerEnter2D(engine::Collider2D& other) {
    // The hero's own object, not its head box or detectors; a hero the game moves (a pipe,
    // the finish) or one dying already is left alone.
    CharacterController* hero = other.gameObject().GetComponent<CharacterController>();
    if (hero == nullptr || hero->isDie || hero->isAutoMove || !hero->gameObject().activeInHierarchy()) return;
    hero->Die();
}

}  // namespace game
