/*
 * Forwards creation to the engine with this scene as the target, and answers lookups from the
 * handles the scene holds. RootObjects keeps the live handles whose transform has no parent; Find
 * walks down from those roots.
 */
#include "platform/engine/Scene.h"

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

GameObject& Scene::CreateObject(std::string objectName, Transform* parent) {
    return engine_.CreateObjectIn(*this, std::move(objectName), parent);
}

GameObject* Scene::Instantiate(const std::string& templatePath, Transform* parent) {
    return engine_.Instantiate(templatePath, *this, parent);
}

GameObject* Scene::Instantiate(const std::string& templatePath, Vector3 position, Quaternion rotation) {
    GameObject* object = engine_.Instantiate(templatePath, *this, nullptr);
    // An unknown path gives nullptr, which is passed on without placing anything.
    if (object != nullptr) {
        object->transform().SetPosition(position);
        object->transform().SetRotation(rotation);
    }
    return object;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (ObjectHandle handle : objects_) {
        GameObject* object = handle.Get();
        // A handle can outlive its object and then yields nullptr.
        if (object != nullptr && object->transform().parent() == nullptr) roots.push_back(object);
    }
    return roots;
}

GameObject* Scene::Find(const std::string& objectName) const {
    // Depth first, parent before children. A destroyed node is not returned, but its children are
    // still searched; inactive objects count as matches.
    std::function<GameObject*(GameObject&)> search = [&](GameObject& node) -> GameObject* {
        if (node.name() == objectName && !node.IsDestroyed()) return &node;
        for (Transform* child : node.transform().children()) {
            if (GameObject* found = search(child->gameObject())) return found;
        }
        return nullptr;
    };
    for (GameObject* root : RootObjects()) {
        if (GameObject* found = search(*root)) return found;
    }
    return nullptr;
}

}  // namespace engine
