// The engine: owns time, the object table's users (scenes, pool, physics, sequences) and
// the app services, and runs one frame at a time in a fixed order:
//   start of new components, physics steps (0.02 s of scaled time each, trigger contacts
//   after each), Update, due sequences, LateUpdate, presentation, end-of-frame sequences,
//   removal of destroyed objects, scene switches.
// Everything runs headless; a window only registers a presenter.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AppServices.h"
#include "platform/engine/Clock.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SequenceScheduler.h"
#include "platform/engine/Services.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;

class Engine final {
public:
    // A virtual clock and a fixed seed unless told otherwise: tests and replays are exact.
    explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>(), std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Clock& clock() { return *clock_; }
    Physics2D& physics() { return physics_; }
    SequenceScheduler& sequences() { return sequences_; }
    Templates& templates() { return templates_; }
    ObjectPool& pool() { return pool_; }
    SceneManager& scenes() { return scenes_; }
    Random& random() { return random_; }
    Services& services() { return services_; }

    void RunFrame();
    void RunFrames(int count);
    bool inFrame() const { return inFrame_; }

    // Objects of the active scene (or of the parent's scene when a parent is given).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& templatePath, Vector3 position, Quaternion rotation);
    GameObject* Instantiate(const std::string& templatePath, Scene& scene, Transform* parent);
    // A copy whose root is switched off: nothing of it has woken yet.
    GameObject* InstantiateInactive(const std::string& templatePath, Scene& scene);

    // App services.
    const std::string& packageIdentifier() const { return packageIdentifier_; }
    void SetPackageIdentifier(std::string identifier) { packageIdentifier_ = std::move(identifier); }
    // Hands a link to the system; false (logged) when there is no opener or it fails.
    bool OpenURL(const std::string& url);
    void SetUrlOpener(UrlOpener* opener) { urlOpener_ = opener; }
    // The shell reports the app going to the background (true) and coming back (false);
    // every active component hears it through OnApplicationPause.
    void NotifyApplicationPause(bool paused);
    bool applicationPaused() const { return applicationPaused_; }

    // Hooks of the shell: read input at the start of a frame; draw after LateUpdate.
    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }
    void SetPresenter(std::function<void()> presenter) { presenter_ = std::move(presenter); }

    std::size_t ComponentCount() const { return components_.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class Scene;

    GameObject& CreateObjectIn(Scene& scene, std::string name, Transform* parent, bool constructing = false);
    void RegisterComponent(Component& component, std::uint8_t frameHooks);
    void QueueStart(Component& component);
    void QueueDestroy(GameObject& object);
    void RunStarts();
    void RunFixedSteps();
    struct FrameEntry;
    template <typename Hook>
    void ForEachActiveComponent(const std::vector<FrameEntry>& pass, Hook hook);
    // Removes every object destroyed so far; the engine calls it at the end of each frame.
    void Sweep();
    void DestroyAllOf(Scene& scene);
    GameObject* Build(const std::string& templatePath, Scene& scene, Transform* parent, bool activate);

    std::unique_ptr<Clock> clock_;
    Time time_;
    Random random_;
    Physics2D physics_;
    SequenceScheduler sequences_;
    Templates templates_;
    ObjectPool pool_;
    SceneManager scenes_;
    Services services_;

    std::vector<Component*> components_;
    // For each frame pass, the components whose class overrides its hook, in the order they
    // were added. Each with its object, which never changes: a pass reads both without
    // waiting for one to learn the other's address.
    struct FrameEntry {
        Component* component;
        const GameObject* owner;
    };
    std::vector<FrameEntry> fixedUpdatePass_;
    std::vector<FrameEntry> updatePass_;
    std::vector<FrameEntry> lateUpdatePass_;
    std::vector<Component*> startQueue_;
    std::vector<ObjectHandle> destroyQueue_;
    bool inFrame_ = false;
    bool tearingDown_ = false;

    std::string packageIdentifier_ = "com.quillorun.game";
    UrlOpener* urlOpener_ = nullptr;
    bool applicationPaused_ = false;
    std::function<void()> inputHook_;
    std::function<void()> presenter_;
};

}  // namespace engine
