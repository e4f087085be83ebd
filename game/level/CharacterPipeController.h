// The hero's pipe detector: a trigger on a child of the hero that notes the pipe the hero is
// in, shows the HUD's pipe button while the hero stands in an entry pipe, and enters the
// pipe when asked (the pipe button, through the hero's GoToPipe or the input's CheckPipe).
// The hero holds it as characterPipeController; the pipe it notes belongs to the same scene.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class CharacterController;
class PipeController;

class CharacterPipeController final : public engine::Component {
public:
    CharacterController* characterController = nullptr;  // found among the parents on creation
    PipeController* pipeController = nullptr;            // the pipe being touched, or none
    // What the hand-over said when the hero was placed (Context.isOutPipe, .pipeString).
    bool isOut = false;
    std::string pipeString;
    // The HUD's pipe button (GUIManager.buttonPipe), shown and hidden here; may be absent.
    engine::GameObject* buttonPipe = nullptr;

    // Enters the touched pipe: the pipe sound, then the slide if it is an entry pipe.
    void CheckPipe();
    // The pipe being touched, if it is still there.
    PipeController* TouchedPipe() const;

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void Touch(engine::Collider2D& other);
    void ShowButtonPipe(bool shown);

    engine::ObjectHandle pipeObject_;
};

}  // namespace game
