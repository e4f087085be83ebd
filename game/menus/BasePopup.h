// The base of the game's popups: a process-wide stack of open popups, so that opening one
// hides the popup below it and closing it brings that one back. A popup has a Yes button,
// an optional No and close button, and a callback for each way it can go away.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BasePopup : public engine::Component {
public:
    // Open popups, newest last; entries whose popups were destroyed are skipped when reached.
    static inline std::vector<engine::ObjectHandle> StackPopup;

    engine::GameObject* mainPanel = nullptr;  // the frame; its scale is reset when the popup opens
    engine::Button* buttonClose = nullptr;
    engine::Button* buttonYes = nullptr;
    engine::Button* buttonNo = nullptr;
    engine::Text* textYes = nullptr;
    engine::Text* textNo = nullptr;
    std::function<void()> callBackClose;  // whenever the popup goes away, also when covered
    std::function<void()> callBackYes;
    std::function<void()> callBackNo;

    // The top of the stack, or none.
    static BasePopup* CurrentPopup();
    // Hides the top popup and shows again the newest one below it that still exists.
    static void CloseCurrentPopup();

    void Show();
    // Runs callBackClose, switches the popup off and hides its Yes and No buttons.
    void Hide();

    // Each answers at most once per question: a click on a popup that is no longer open,
    // or a second click, does nothing.
    virtual void OnClickYes();
    virtual void OnClickNo();
    virtual void OnClickClose();

protected:
    // Which of Yes and No the current question shows, so that a popup covered by another
    // comes back with its buttons.
    void ShowButtons(bool showYes, bool showNo);

    void Awake() override;
    // Covers the popup that was open, goes on top of the stack, resets the frame's scale.
    void OnEnable() override;

private:
    bool showYes_ = true;
    bool showNo_ = false;
};

}  // namespace game
