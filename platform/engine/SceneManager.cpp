/*
 * Keeps builders by name and switches the active scene, with a second scene for objects that
 * outlast a switch. Requests made inside a frame are only recorded; ProcessPendingLoads carries
 * them out, the direct load first, then at most one background load. Both ways end in Replace,
 * which takes a scene that is already built.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace engine {

namespace {
// Where a background load stands once its scene is built but not yet allowed to take over.
constexpr float kHeldProgress = 0.9f;
}  // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "", true)),
      survivors_(std::make_unique<Scene>(engine, "DontDestroyOnLoad", true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    // Refusing empty names lets an empty pendingSyncLoad_ mean that no load is waiting.
    if (name.empty() || !builder) {
        Log::Error("scene \"", name, "\" refused: a scene needs a name and a builder");
        return;
    }
    const auto found = std::find(names_.begin(), names_.end(), name);
    if (found != names_.end()) {
        Log::Error("scene \"", name, "\" registered twice; the later builder is used");
        // names_ and builders_ are matched by index, so a later builder takes over the old slot
        // and the scene keeps its place in the order.
        builders_[static_cast<std::size_t>(found - names_.begin())] = std::move(builder);
        return;
    }
    names_.push_back(name);
    builders_.push_back(std::move(builder));
}

bool SceneManager::Has(const std::string& name) const { return Find(name) != nullptr; }

// The pointer goes into builders_, so a later Register that grows the vector invalidates it.
const SceneBuilder* SceneManager::Find(const std::string& name) const {
    const auto found = std::find(names_.begin(), names_.end(), name);
    return found != names_.end() ? &builders_[static_cast<std::size_t>(found - names_.begin())] : nullptr;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("scene \"", name, "\" cannot be loaded: no scene of that name is registered");
        return false;
    }
    // A direct load overrides any background load still waiting.
    for (auto& operation : pendingAsync_) operation->cancelled_ = true;
    if (engine_.inFrame()) {
        // A second call in the same frame overwrites the first: the last name asked for wins.
        pendingSyncLoad_ = name;
        return true;
    }
    Replace(Build(name, false));
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Has(name)) {
        Log::Error("scene \"", name, "\" cannot be loaded: no scene of that name is registered");
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->sceneName_ = name;
    pendingAsync_.push_back(operation);
    return operation;
}

// The name must be registered, as Find's result is not checked here. Both load calls test it up
// front, and names are never removed, so it still holds when a queued load is built frames later.
std::unique_ptr<Scene> SceneManager::Build(const std::string& name, bool loaded) {
    auto scene = std::make_unique<Scene>(engine_, name, loaded);
    (*Find(name))(*scene);
    return scene;
}

void SceneManager::Replace(std::unique_ptr<Scene> incoming) {
    // The old Scene must exist while its objects are destroyed and swept; the assignment below
    // then deletes it. Survivors belong to another scene and are not passed here.
    engine_.DestroyAllOf(*active_);
    engine_.Sweep();
    active_ = std::move(incoming);
    // Waking the new scene's objects: Awake and OnEnable now, Start at the next frame.
    active_->loaded_ = true;
    // RootObjects returns a copy, so objects created while others wake do not disturb the loop.
    for (GameObject* root : active_->RootObjects()) root->RefreshActiveInHierarchy();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    root.MoveToScene(*survivors_);
}

void SceneManager::ProcessPendingLoads() {
    if (!pendingSyncLoad_.empty()) {
        // The request is cleared before the switch, so a load asked for while the new scene is
        // built or woken is kept for the next call.
        const std::string name = std::exchange(pendingSyncLoad_, {});
        Replace(Build(name, false));
    }
    pendingAsync_.erase(std::remove_if(pendingAsync_.begin(), pendingAsync_.end(),
                                       [this](const auto& operation) {
                                           if (!operation->cancelled_) return false;
                                           // A cancelled load may already be built, so its objects
                                           // go before the scene that lists them. Its progress and
                                           // done flag stay as they were.
                                           if (operation->staged_) engine_.DestroyAllOf(*operation->staged_);
                                           engine_.Sweep();
                                           operation->staged_.reset();
                                           return true;
                                       }),
                        pendingAsync_.end());
    // One background load at a time, in the order asked; the first is built, then held.
    if (pendingAsync_.empty()) return;
    std::shared_ptr<SceneLoadOperation> operation = pendingAsync_.front();
    // A staged scene means the build is done, so a held load is not built again on later calls.
    if (!operation->staged_) {
        operation->staged_ = Build(operation->sceneName_, false);
        operation->progress_ = kHeldProgress;
    }
    // A held load stays at the front and keeps those behind it waiting. With activation allowed
    // from the start, one call builds and switches, taking progress from 0 to 1.
    if (!operation->allowActivation_) return;
    // Removed before the switch, so a LoadScene from a waking object no longer finds it to cancel.
    pendingAsync_.erase(pendingAsync_.begin());
    Replace(std::move(operation->staged_));
    operation->progress_ = 1.0f;
    operation->done_ = true;
}

}  // namespace engine
