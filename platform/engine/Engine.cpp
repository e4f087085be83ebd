/*
 * Drives the frame loop and the life of objects from creation to removal. CreateObjectIn enters a
 * new object in the registry and its scene, RegisterComponent sorts components into one list per
 * frame hook, and RunFrame walks those lists in a fixed order. Destruction has two stages:
 * QueueDestroy only notes a handle, and Sweep later calls OnDestroy, prunes the engine's lists and
 * frees the objects. Those lists hold plain pointers, so the pruning has to come before the
 * freeing.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Scene.h"

namespace engine {

// A null clock falls back to the virtual one. sequences_ is built from time_, so time_ must stay
// declared before it in the class.
Engine::Engine(std::unique_ptr<Clock> clock, std::uint64_t seed)
    : clock_(clock ? std::move(clock) : std::make_unique<VirtualClock>()),
      random_(seed),
      sequences_(time_),
      pool_(*this),
      scenes_(*this) {}

// Objects are swept here, while the members are still alive, because OnDestroy may call back into
// the engine. Scenes staged by unfinished loads hold objects too and go the same way.
Engine::~Engine() {
    tearingDown_ = true;
    DestroyAllOf(*scenes_.active_);
    DestroyAllOf(*scenes_.survivors_);
    for (auto& operation : scenes_.pendingAsync_) {
        if (operation->staged_) DestroyAllOf(*operation->staged_);
    }
    Sweep();
    sequences_.Collect();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

// The order is a contract for components: a Start queued before RunStarts precedes that
// component's first Update, and LateUpdate sees the results of both Update and the sequences
// resumed after it. Destroyed objects stay allocated until Sweep, so references held within the
// frame outlast a Destroy call.
void Engine::RunFrame() {
    inFrame_ = true;
    time_.BeginFrame(clock_->NextFrame());
    services_.BeginFrame();
    if (inputHook_) inputHook_();
    RunStarts();
    RunFixedSteps();
    ForEachActiveComponent(updatePass_, [](Component& component) { component.Update(); });
    sequences_.ResumeFrameWaits();
    ForEachActiveComponent(lateUpdatePass_, [](Component& component) { component.LateUpdate(); });
    if (presenter_) presenter_();
    sequences_.ResumeEndOfFrameWaits();
    Sweep();
    sequences_.Collect();
    // Cleared first, so that scene switches run with inFrame() already false.
    inFrame_ = false;
    scenes_.ProcessPendingLoads();
}

void Engine::RegisterComponent(Component& component, std::uint8_t frameHooks) {
    // Colliders are listed here too, as NotifyApplicationPause and ComponentCount work on this
    // list. Their sealed empty hooks still count as overrides in FrameHooksOf, so the mask alone
    // would not keep them out of the passes below.
    components_.push_back(&component);
    // Colliders seal their frame hooks empty, so none of their kind has frame work.
    if (dynamic_cast<Collider2D*>(&component) != nullptr) return;
    const FrameEntry entry{&component, component.owner_};
    if ((frameHooks & kFixedUpdateHook) != 0) fixedUpdatePass_.push_back(entry);
    if ((frameHooks & kUpdateHook) != 0) updatePass_.push_back(entry);
    if ((frameHooks & kLateUpdateHook) != 0) lateUpdatePass_.push_back(entry);
}

template <typename Hook>
void Engine::ForEachActiveComponent(const std::vector<FrameEntry>& pass, Hook hook) {
    // Components added during this pass wait for the next frame (after their Start); the
    // list only shrinks in Sweep, so indices stay valid here.
    // The list is read through the vector each time, as a hook may add components (which can
    // move its storage).
    const std::size_t count = pass.size();
    for (std::size_t i = 0; i < count; ++i) {
        // isActiveAndEnabled, inlined. Read afresh for each: an earlier hook in this pass
        // may have switched this one on or off.
        const FrameEntry entry = pass[i];
        Component& component = *entry.component;
        // The started_ test holds back a component enabled in mid-frame, whose Start still waits
        // in startQueue_.
        if (entry.owner->activeInHierarchy_ && component.started_ && component.enabled_) hook(component);
    }
}

void Engine::QueueStart(Component& component) {
    component.queuedForStart_ = true;
    startQueue_.push_back(&component);
}

void Engine::RunStarts() {
    // Starts may enable further components; they start in this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component& component = *startQueue_[i];
        // Cleared before the test below, so a component passed over while inactive is not left
        // marked as queued after the queue is emptied.
        component.queuedForStart_ = false;
        if (component.started_ || !component.isActiveAndEnabled()) continue;
        // Set before the call, so a second entry for the same component in this queue is skipped.
        component.started_ = true;
        component.Start();
    }
    startQueue_.clear();
}

void Engine::RunFixedSteps() {
    const double step = static_cast<double>(Time::kFixedDeltaTime);
    // Spends the accumulated time in whole steps and keeps the rest for a later frame: 0.05 s
    // gives two steps of 0.02 and leaves about 0.01, while a short frame may run none. The small
    // tolerance keeps rounding error from putting off a step that is due.
    while (time_.fixedAccumulator_ + 1e-9 >= step) {
        time_.fixedAccumulator_ -= step;
        time_.inFixedStep_ = true;
        ForEachActiveComponent(fixedUpdatePass_, [](Component& component) { component.FixedUpdate(); });
        physics_.Step();
        time_.inFixedStep_ = false;
    }
}

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    Scene& scene = parent != nullptr ? parent->gameObject().scene() : scenes_.activeScene();
    return CreateObjectIn(scene, std::move(name), parent);
}

GameObject& Engine::CreateObjectIn(Scene& scene, std::string name, Transform* parent, bool constructing) {
    auto object = std::make_unique<GameObject>(*this, scene, std::move(name));
    GameObject& created = *object;
    created.constructing_ = constructing;
    // The registry takes ownership; the reference stays valid because the object itself does not
    // move. The scene keeps only the handle.
    created.handle_ = ObjectRegistry::Instance().Add(std::move(object));
    scene.objects_.push_back(created.handle_);
    if (parent != nullptr) {
        created.transform().SetParent(parent, false);
    } else {
        created.RefreshActiveInHierarchy();
    }
    return created;
}

// Builds with constructing_ set, then activates the finished tree through a single refresh. An
// unknown path is logged and gives null, so callers must check the result.
GameObject* Engine::Build(const std::string& templatePath, Scene& scene, Transform* parent, bool activate) {
    const TemplateBuilder* builder = templates_.Find(templatePath);
    if (builder == nullptr) {
        Log::Error("no template at \"", templatePath, "\"");
        return nullptr;
    }
    GameObject& root = CreateObjectIn(scene, templatePath, parent, true);
    // Taken before the builder runs, so the check after it need not touch root, which the builder
    // may have got rid of.
    const ObjectHandle handle = root.handle();
    (*builder)(root);
    if (handle.Get() == nullptr) return nullptr;
    // Written directly while constructing_ still holds, so the refresh below already finds the
    // root switched off and wakes nothing.
    if (!activate) root.activeSelf_ = false;
    root.constructing_ = false;
    root.RefreshActiveInHierarchy();
    return &root;
}

GameObject* Engine::Instantiate(const std::string& templatePath, Transform* parent) {
    Scene& scene = parent != nullptr ? parent->gameObject().scene() : scenes_.activeScene();
    return Build(templatePath, scene, parent, true);
}

GameObject* Engine::Instantiate(const std::string& templatePath, Vector3 position, Quaternion rotation) {
    return scenes_.activeScene().Instantiate(templatePath, position, rotation);
}

GameObject* Engine::Instantiate(const std::string& templatePath, Scene& scene, Transform* parent) {
    return Build(templatePath, scene, parent, true);
}

GameObject* Engine::InstantiateInactive(const std::string& templatePath, Scene& scene) {
    return Build(templatePath, scene, nullptr, false);
}

// A handle rather than a pointer: an entry whose object is already gone resolves to null in Sweep
// and is skipped.
void Engine::QueueDestroy(GameObject& object) { destroyQueue_.push_back(object.handle()); }

void Engine::DestroyAllOf(Scene& scene) {
    for (GameObject* root : scene.RootObjects()) root->Destroy();
}

void Engine::Sweep() {
    if (destroyQueue_.empty()) return;
    std::vector<GameObject*> dying;
    std::unordered_set<const GameObject*> seen;
    std::function<void(GameObject&)> collect = [&](GameObject& object) {
        // An object can be queued itself and also reached through its parent. With parent P and
        // child C queued in that order, P's entry collects both and C's adds nothing, so OnDestroy
        // runs once for each.
        if (!seen.insert(&object).second) return;
        dying.push_back(&object);
        for (Transform* child : object.transform().children()) collect(child->gameObject());
    };
    // OnDestroy may destroy further objects; they join this same sweep.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        GameObject* root = destroyQueue_[i].Get();
        if (root == nullptr) continue;
        const std::size_t first = dying.size();
        collect(*root);
        for (std::size_t k = first; k < dying.size(); ++k) {
            // Walked by index, as an OnDestroy that adds a component can move the vector's
            // storage.
            for (std::size_t c = 0; c < dying[k]->components_.size(); ++c) {
                Component& component = *dying[k]->components_[c];
                // A component that never had its Awake gets no OnDestroy either.
                if (component.awoken_) component.OnDestroy();
            }
        }
    }
    destroyQueue_.clear();

    // Reads the flag through the owner, so these removals must run while the dying objects still
    // exist.
    auto ownerDying = [](const Component* component) { return component->owner_->destroyPending_; };
    components_.erase(std::remove_if(components_.begin(), components_.end(), ownerDying), components_.end());
    auto entryDying = [](const FrameEntry& entry) { return entry.owner->destroyPending_; };
    for (auto* pass : {&fixedUpdatePass_, &updatePass_, &lateUpdatePass_}) {
        pass->erase(std::remove_if(pass->begin(), pass->end(), entryDying), pass->end());
    }
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), ownerDying), startQueue_.end());
    sequences_.Collect();

    std::unordered_set<Scene*> scenes;
    for (GameObject* object : dying) {
        Transform* parent = object->transform().parent();
        // Only an object whose parent lives on needs detaching; further down, parent and child go
        // together.
        if (parent != nullptr && !parent->gameObject().destroyPending_) object->transform().Detach();
        scenes.insert(object->scene_);
    }
    // The set lets each affected scene filter its list once, however many of its objects died.
    for (Scene* scene : scenes) {
        auto& listed = scene->objects_;
        listed.erase(std::remove_if(listed.begin(), listed.end(),
                                    [](ObjectHandle handle) {
                                        const GameObject* object = handle.Get();
                                        return object == nullptr || object->destroyPending_;
                                    }),
                     listed.end());
    }
    // Children first, so that no object is freed while a child still points at it.
    for (auto it = dying.rbegin(); it != dying.rend(); ++it) ObjectRegistry::Instance().Remove((*it)->handle_);
}

bool Engine::OpenURL(const std::string& url) {
    if (urlOpener_ == nullptr) {
        Log::Warning("cannot open ", url, ": this build has no way to open links");
        return false;
    }
    if (!urlOpener_->Open(url)) {
        Log::Warning("the system refused to open ", url);
        return false;
    }
    return true;
}

void Engine::NotifyApplicationPause(bool paused) {
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    // Handlers may add components, which can move the storage, hence the indices; the newcomers
    // lie beyond count and do not hear this call.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *components_[i];
        if (component.isActiveAndEnabled()) component.OnApplicationPause(paused);
    }
}

}  // namespace engine
