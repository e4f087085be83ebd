#include "game/menus/BasePopup.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

BasePopup* PopupOf(const engine::ObjectHandle& handle) {
    engine::GameObject* object = handle.Get();
    return object != nullptr && !object->IsDestroyed() ? object->GetComponent<BasePopup>() : nullptr;
}

void SetShown(engine::Button* button, bool shown) {
    if (button != nullptr) button->gameObject().SetActive(shown);
}

}  // namespace

BasePopup* BasePopup::CurrentPopup() { return StackPopup.empty() ? nullptr : PopupOf(StackPopup.back()); }

void BasePopup::CloseCurrentPopup() {
    if (StackPopup.empty()) return;
    BasePopup* top = PopupOf(StackPopup.back());
    StackPopup.pop_back();
    if (top != nullptr) top->Hide();
    while (!StackPopup.empty()) {
        BasePopup* below = PopupOf(StackPopup.back());
        StackPopup.pop_back();
        if (below != nullptr) {
            below->Show();  // pushes it again as it is enabled
            return;
        }
    }
}

void BasePopup::Show() {
    gameObject().SetActive(true);
    SetShown(buttonYes, showYes_);
    SetShown(buttonNo, showNo_);
}

void BasePopup::Hide() {
    if (callBackClose) callBackClose();
    gameObject().SetActive(false);
    SetShown(buttonYes, false);
    SetShown(buttonNo, false);
}

void BasePopup::ShowButtons(bool showYes, bool showNo) {
    showYes_ = showYes;
    showNo_ = showNo;
    SetShown(buttonYes, showYes);
    SetShown(buttonNo, showNo);
}

void BasePopup::OnClickYes() {
    if (!gameObject().activeInHierarchy()) return;
    std::function<void()> yes = std::exchange(callBackYes, {});
    callBackNo = {};
    CloseCurrentPopup();
    if (yes) yes();
}

void BasePopup::OnClickNo() {
    if (!gameObject().activeInHierarchy()) return;
    std::function<void()> no = std::exchange(callBackNo, {});
    callBackYes = {};
    CloseCurrentPopup();
    if (no) no();
}

void BasePopup::OnClickClose() {
    if (!gameObject().activeInHierarchy()) return;
    CloseCurrentPopup();
}

void BasePopup::Awake() {
    // Bound as the popup wakes rather than at its first frame, so that a question shown and
    // answered within one frame (a replay, a test) is heard.
    if (buttonClose != nullptr) buttonClose->AddListener([this] { OnClickClose(); });
    if (buttonYes != nullptr) buttonYes->AddListener([this] { OnClickYes(); });
    if (buttonNo != nullptr) buttonNo->AddListener([this] { OnClickNo(); });
}

void BasePopup::OnEnable() {
    BasePopup* current = CurrentPopup();
    // Only a popup still on screen goes away; one already covered stays as it is.
    if (current != nullptr && current != this && current->gameObject().activeSelf()) current->Hide();
    if (current != this) StackPopup.push_back(gameObject().handle());
    if (mainPanel != nullptr) mainPanel->transform().SetLocalScale({1, 1, 1});
}

}  // namespace game
