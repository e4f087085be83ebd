// What the boot scene and the "Loading" scene share: a scene loaded in the background behind
// a filled bar that eases towards the load's progress, the new scene held back until the
// bar is almost full and a short real-time delay has passed. Subclasses say which frame
// time moves the bar and start the load.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Image;
class SceneLoadOperation;
}  // namespace engine

namespace game {

class SceneLoadingBar : public engine::Component {
public:
    // Where the platform's load stands while activation is held.
    static constexpr float kHeldProgress = 0.9f;
    // The bar is this full before the new scene may take over, so the player sees it fill.
    static constexpr float kActivationFill = 0.95f;

    engine::Image* progressBar = nullptr;  // fill amount 0..1 is what the player sees
    float speedLoad;                       // easing rate of the bar, per second
    float DelayAfterLoad = 1.0f;           // real seconds after the load reaches its end
    std::shared_ptr<engine::SceneLoadOperation> asyncOperation;
    float progress = 0.0f;  // what the bar eases towards
    bool isLoadDone = false;

protected:
    explicit SceneLoadingBar(float defaultSpeedLoad) : speedLoad(defaultSpeedLoad) {}

    // Empties the bar and forgets any earlier load's end.
    void ResetBar();
    // Loads `target` in the background with activation held; sets isLoadDone once it has
    // loaded and DelayAfterLoad real seconds have passed. An unknown scene is logged by the
    // platform and the bar stays where it is.
    engine::Sequence IELoadScene(std::string target);
    // Eases the bar and lets the new scene in once the load is done and the bar nearly full.
    void Update() override;
    // The frame time that moves the bar.
    virtual float BarDeltaTime() const = 0;
};

}  // namespace game
