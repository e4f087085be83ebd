/*
 * Keeps a single star panel that is switched on and off rather than rebuilt. A caller gets it from
 * instance, then hands its callbacks to Init; the star buttons lead to Rate, and the other two
 * buttons to RateNow and ClosePanel. Each callback is taken out of its member when it runs.
 */
#include "game/ads/RatingPanel.h"

#include <utility>

#include "game/ads/RatingPanelTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiGraphic.h"

namespace game {
namespace {

engine::GameObject& MakePanel(engine::Engine& engine) {
    engine::GameObject* made = engine.InstantiateInactive(RatingPanel::path, engine.scenes().activeScene());
    if (made != nullptr && made->GetComponent<RatingPanel>() != nullptr) return *made;
    engine::Log::Error("template \"", RatingPanel::path, "\" ",
                       made == nullptr ? "is not registered" : "has no RatingPanel", "; the panel is built from code");
    if (made != nullptr) made->Destroy();
    engine::GameObject& built = engine.CreateObject("RatingPanel");
    // Build adds the RatingPanel before it sets the button pointers. While the object is inactive
    // Awake is held back, so it finds both buttons and can attach their listeners.
    built.SetActive(false);
    RatingPanelTemplate::Build(built);
    return built;
}

}  // namespace

RatingPanel& RatingPanel::instance(engine::Engine& engine) {
    // The handle tells whether the object still exists, so a pointer to a destroyed panel is
    // dropped before anything uses it.
    if (!instanceObject_.IsAlive()) _instance = nullptr;
    if (_instance == nullptr) {
        engine::GameObject& made = MakePanel(engine);
        // Kept for the whole process, as the rating manager that opens it is.
        engine.scenes().DontDestroyOnLoad(made);
        _instance = made.GetComponent<RatingPanel>();
        instanceObject_ = made.handle();
    }
    _instance->gameObject().SetActive(true);
    return *_instance;
}

void RatingPanel::Init(std::function<void()> close, std::function<void(int)> completed) {
    callbackClose = std::move(close);
    callbackCompleted = std::move(completed);
}

// With five stars, Rate(3) lights indices 0 to 2, darkens 3 and 4 and enables submitting; Rate(0)
// darkens the whole row and disables it.
void RatingPanel::Rate(int star) {
    for (std::size_t i = 0; i < btnStars.size(); ++i) {
        if (btnStars[i] == nullptr) continue;
        auto* graphic = btnStars[i]->gameObject().GetComponent<engine::UiGraphic>();
        if (graphic != nullptr) graphic->color = static_cast<int>(i) < star ? kStarOn : kStarOff;
    }
    currentStar = star;
    if (buttonRate != nullptr) buttonRate->interactable = star > 0;
}

void RatingPanel::ClosePanel() {
    // Hidden before the callback runs, so a callback that opens the panel again leaves it visible.
    gameObject().SetActive(false);
    // Taken, so that one opening of the panel reports its end once.
    if (std::function<void()> close = std::exchange(callbackClose, {})) close();
}

void RatingPanel::RateNow() {
    // Submitting reaches both callbacks, stars first and close second, while the close button
    // reaches just the close callback.
    if (std::function<void(int)> completed = std::exchange(callbackCompleted, {})) completed(currentStar);
    ClosePanel();
}

void RatingPanel::Awake() {
    if (_instance == nullptr) {
        _instance = this;
        instanceObject_ = gameObject().handle();
    }
    if (buttonClose != nullptr) buttonClose->AddListener([this] { ClosePanel(); });
    if (buttonRate != nullptr) buttonRate->AddListener([this] { RateNow(); });
}

void RatingPanel::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

}  // namespace game
