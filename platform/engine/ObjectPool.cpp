/*
 * Reuses objects built from templates instead of building new ones each time. idle_ stacks the
 * waiting handles by template path, while instances_ remembers each pooled object's path and
 * whether it is idle. Take pops or builds an inactive object, Spawn switches it on, and Return
 * switches it off and stacks it again; the idle flag and the stack must change together.
 */
#include "platform/engine/ObjectPool.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

GameObject* ObjectPool::Take(const std::string& templatePath) {
    std::vector<ObjectHandle>& idle = idle_[templatePath];
    while (!idle.empty()) {
        const ObjectHandle handle = idle.back();
        idle.pop_back();
        // An object marked for destruction can still be reached until the end of the frame, so
        // both checks are needed.
        if (GameObject* instance = handle.Get(); instance != nullptr && !instance->IsDestroyed()) {
            instances_[handle.key()].idle = false;
            return instance;
        }
        instances_.erase(handle.key());  // went with its scene
    }
    if (!engine_.templates().Has(templatePath)) {
        Log::Error("object pool: no template at \"", templatePath, "\"");
        return nullptr;
    }
    // Built switched off, so that it is placed before its first Awake and OnEnable run.
    GameObject* instance = engine_.InstantiateInactive(templatePath, engine_.scenes().activeScene());
    if (instance == nullptr) return nullptr;
    instances_[instance->handle().key()] = Instance{templatePath, false};
    return instance;
}

// Sets no pose: a reused object is not repositioned here.
GameObject* ObjectPool::Spawn(const std::string& templatePath) {
    GameObject* instance = Take(templatePath);
    if (instance != nullptr) instance->SetActive(true);
    return instance;
}

GameObject* ObjectPool::Spawn(const std::string& templatePath, Vector3 position, Quaternion rotation) {
    GameObject* instance = Take(templatePath);
    if (instance == nullptr) return nullptr;
    // Placed while still inactive, so reused objects also wake at their new position.
    instance->transform().SetPosition(position);
    instance->transform().SetRotation(rotation);
    instance->SetActive(true);
    return instance;
}

void ObjectPool::Return(GameObject& instance) {
    const auto found = instances_.find(instance.handle().key());
    if (found == instances_.end()) {
        Log::Debug("object pool: \"", instance.name(), "\" did not come from the pool; it is only deactivated");
        instance.SetActive(false);
        return;
    }
    // A second Return would stack the handle twice, and two later Spawns would share one object.
    if (found->second.idle) return;
    // Set before SetActive, so a Return made from a disable callback ends at the check above.
    found->second.idle = true;
    instance.SetActive(false);
    // Kept at the top of the hierarchy, so that its last parent going away does not take it along.
    instance.transform().SetParent(nullptr, true);
    idle_[found->second.templatePath].push_back(instance.handle());
}

void ObjectPool::Prewarm(const std::string& templatePath, int count) {
    // All are taken before any is put back; otherwise each Take would pop the one just stacked.
    // Idle objects count towards the total: with 2 idle and a count of 5, only 3 are built.
    std::vector<GameObject*> made;
    for (int i = 0; i < count; ++i) {
        if (GameObject* instance = Take(templatePath)) made.push_back(instance);
    }
    for (GameObject* instance : made) {
        instances_[instance->handle().key()].idle = true;
        idle_[templatePath].push_back(instance->handle());
    }
}

int ObjectPool::IdleCount(const std::string& templatePath) const {
    const auto found = idle_.find(templatePath);
    if (found == idle_.end()) return 0;
    // Handles of destroyed objects stay stacked until Take pops them, so the stack's size could be
    // too high.
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                          [](ObjectHandle handle) { return handle.IsAlive(); }));
}

bool ObjectPool::IsPooled(const GameObject& instance) const {
    // True for idle and spawned objects alike.
    return instances_.count(instance.handle().key()) != 0;
}

}  // namespace engine
