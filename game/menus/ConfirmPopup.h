// The one popup for the game's short messages and yes/no questions: a title, a message, a
// Yes button that is always there, an optional No and close button. One per scene, made
// from the template "Popup/ConfirmPopup" on first use:
//
//   ConfirmPopup::Init(engine()).ShowPopupYesNo("Rate us", "Do you like this game?",
//                                               [this] { OnConfirmRate(); }, [this] { OnCancelRate(); },
//                                               "YES", "NO");
//
// Showing a new question on the open popup replaces the earlier one.
#pragma once

#include <functional>
#include <string>

#include "game/menus/BasePopup.h"

namespace engine {
class Engine;
class Text;
class TextBlock;
}  // namespace engine

namespace game {

class ConfirmPopup final : public BasePopup {
public:
    using Callback = std::function<void()>;

    // The popup of the current scene, or none (also once that scene is gone).
    static inline ConfirmPopup* _instance = nullptr;
    static constexpr const char* path = "Popup/ConfirmPopup";

    engine::Text* textTitle = nullptr;
    engine::TextBlock* textMessage = nullptr;

    // The scene's popup, made from the template if there is none yet, and opened. A template
    // that is missing or broken is logged and the popup is built from its code instead.
    static ConfirmPopup& Init(engine::Engine& engine);

    // Empty button texts read "Yes" and "No"; without a No button an empty one reads "OK".
    void ShowPopup(const std::string& title, const std::string& message, Callback onYes = {}, Callback onNo = {},
                   const std::string& stringYes = {}, const std::string& stringNo = {}, Callback onClose = {},
                   bool isShowClose = false, bool isShowNo = false);
    void ShowPopupYesNoWithClose(const std::string& title, const std::string& message, Callback onYes = {},
                                 Callback onNo = {}, const std::string& stringYes = {},
                                 const std::string& stringNo = {}, Callback onClose = {});
    void ShowPopupYesNo(const std::string& title, const std::string& message, Callback onYes = {}, Callback onNo = {},
                        const std::string& stringYes = {}, const std::string& stringNo = {}, Callback onClose = {});
    void ShowPopupConfirmWithClose(const std::string& title, const std::string& message, Callback onYes = {},
                                   Callback onNo = {}, const std::string& stringYes = {},
                                   const std::string& stringNo = {}, Callback onClose = {});
    void ShowConfirmBox(const std::string& title, const std::string& message, Callback onYes = {}, Callback onNo = {},
                        const std::string& stringYes = {}, const std::string& stringNo = {}, Callback onClose = {});

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The object behind _instance, so that a popup gone with its scene is never touched.
    static inline engine::ObjectHandle instanceObject_;

    // Where the Yes button sits: in the middle alone, on the left beside No.
    void PlaceButtons(bool isShowNo);
};

}  // namespace game
