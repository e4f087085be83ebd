// The in-game star panel of the rating flow: the player picks a number of stars and submits,
// or closes it. Made from the template "RatingPanel" on first use and kept across scenes;
// it keeps the stars of its last use.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"
#include "platform/render/Color.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace game {

class RatingPanel final : public engine::Component {
public:
    static inline RatingPanel* _instance = nullptr;
    static constexpr const char* path = "RatingPanel";
    // A chosen star, and one not chosen.
    static constexpr engine::Color kStarOn{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr engine::Color kStarOff{0.0f, 0.0f, 0.0f, 1.0f};

    engine::Button* buttonClose = nullptr;
    std::vector<engine::Button*> btnStars;  // left to right; star k + 1 calls Rate(k + 1)
    engine::Button* buttonRate = nullptr;
    int currentStar = 0;
    std::function<void()> callbackClose;
    std::function<void(int)> callbackCompleted;

    // The panel, made from the template (or from code when the template is missing or
    // broken, logged) if there is none, and switched on.
    static RatingPanel& instance(engine::Engine& engine);

    void Init(std::function<void()> close, std::function<void(int)> completed);
    // Colours the first `star` stars gold and the rest black; submitting needs a star.
    void Rate(int star);
    // Switches the panel off, then runs the close callback.
    void ClosePanel();
    // Reports the stars, then closes.
    void RateNow();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::ObjectHandle instanceObject_;
};

}  // namespace game
