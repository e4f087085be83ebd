/*
 * Keeps one confirmation popup and refills it for each question. Callers go through Init, which
 * finds or makes the popup and activates it, then through a Show method, which sets buttons, texts
 * and callbacks but does not open anything. Init, Awake and OnDestroy share _instance and
 * instanceObject_: the pointer gives the popup, the handle tells whether its object still exists.
 */
#include "game/menus/ConfirmPopup.h"

#include "game/menus/ConfirmPopupTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"

namespace game {
namespace {

// Hands back an inactive object, so that Init decides when it wakes. A template without the
// component is destroyed, or it would stay in the scene unused.
engine::GameObject* FromTemplate(engine::Engine& engine) {
    engine::Scene& scene = engine.scenes().activeScene();
    engine::GameObject* made = engine.InstantiateInactive(ConfirmPopup::path, scene);
    if (made != nullptr && made->GetComponent<ConfirmPopup>() != nullptr) return made;
    engine::Log::Error("template \"", ConfirmPopup::path, "\" ",
                       made == nullptr ? "is not registered" : "has no ConfirmPopup", "; the popup is built from code");
    if (made != nullptr) made->Destroy();
    engine::GameObject& built = engine.CreateObject("ConfirmPopup");
    // Switched off before Build adds the parts: Awake binds click listeners only to buttons that
    // are already assigned.
    built.SetActive(false);
    ConfirmPopupTemplate::Build(built);
    return &built;
}

}  // namespace

ConfirmPopup& ConfirmPopup::Init(engine::Engine& engine) {
    // The handle is asked first because a pointer to a destroyed popup must not be followed.
    if (!instanceObject_.IsAlive()) _instance = nullptr;
    ConfirmPopup* popup = _instance;
    if (popup == nullptr) {
        engine::GameObject* made = FromTemplate(engine);
        popup = made->GetComponent<ConfirmPopup>();
        // Woken by activation below; until then the instance is this one.
        _instance = popup;
        instanceObject_ = made->handle();
    }
    popup->gameObject().SetActive(true);
    return *popup;
}

void ConfirmPopup::ShowPopup(const std::string& title, const std::string& message, Callback onYes, Callback onNo,
                             const std::string& stringYes, const std::string& stringNo, Callback onClose,
                             bool isShowClose, bool isShowNo) {
    // The base remembers these two flags, so Show can restore the buttons after another popup
    // covered this one.
    ShowButtons(true, isShowNo);
    if (buttonClose != nullptr) buttonClose->gameObject().SetActive(isShowClose);
    PlaceButtons(isShowNo);
    // All three are overwritten, so an omitted callback clears the earlier question's. On a Yes
    // click onClose runs before onYes, since the popup is closed first.
    callBackYes = std::move(onYes);
    callBackNo = std::move(onNo);
    callBackClose = std::move(onClose);
    if (textTitle != nullptr) textTitle->text = title;
    if (textMessage != nullptr) textMessage->text = message;
    // A lone button answers no question: it acknowledges, so it reads "OK" unless told otherwise.
    const char* defaultYes = isShowNo ? "Yes" : "OK";
    if (textYes != nullptr) textYes->text = stringYes.empty() ? defaultYes : stringYes;
    if (textNo != nullptr) textNo->text = stringNo.empty() ? "No" : stringNo;
}

// This method and the next three differ only in ShowPopup's last two flags: close button, then No
// button.
void ConfirmPopup::ShowPopupYesNoWithClose(const std::string& title, const std::string& message, Callback onYes,
                                           Callback onNo, const std::string& stringYes, const std::string& stringNo,
                                           Callback onClose) {
    ShowPopup(title, message, std::move(onYes), std::move(onNo), stringYes, stringNo, std::move(onClose), true, true);
}

void ConfirmPopup::ShowPopupYesNo(const std::string& title, const std::string& message, Callback onYes, Callback onNo,
                                  const std::string& stringYes, const std::string& stringNo, Callback onClose) {
    ShowPopup(title, message, std::move(onYes), std::move(onNo), stringYes, stringNo, std::move(onClose), false, true);
}

void ConfirmPopup::ShowPopupConfirmWithClose(const std::string& title, const std::string& message, Callback onYes,
                                             Callback onNo, const std::string& stringYes, const std::string& stringNo,
                                             Callback onClose) {
    ShowPopup(title, message, std::move(onYes), std::move(onNo), stringYes, stringNo, std::move(onClose), true, false);
}

void ConfirmPopup::ShowConfirmBox(const std::string& title, const std::string& message, Callback onYes, Callback onNo,
                                  const std::string& stringYes, const std::string& stringNo, Callback onClose) {
    ShowPopup(title, message, std::move(onYes), std::move(onNo), stringYes, stringNo, std::move(onClose), false, false);
}

void ConfirmPopup::PlaceButtons(bool isShowNo) {
    const ConfirmPopupLayout layout;
    if (buttonYes == nullptr) return;
    if (auto* rect = buttonYes->gameObject().GetComponent<engine::RectTransform>()) {
        // Set both ways because the popup is reused: -140 beside No, back to 0 when alone.
        rect->anchoredPosition.x = isShowNo ? -layout.buttonSpread : 0.0f;
    }
}

// Init has already set _instance for a popup it made; one made elsewhere registers itself here
// unless another is registered.
void ConfirmPopup::Awake() {
    if (_instance == nullptr) {
        _instance = this;
        instanceObject_ = gameObject().handle();
    }
    BasePopup::Awake();
}

// The check keeps the registered popup in use when a different one is destroyed.
void ConfirmPopup::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

}  // namespace game
