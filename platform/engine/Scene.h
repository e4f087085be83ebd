// A scene: a named set of game objects, built by a registered builder function. The
// engine owns the objects; a scene labels them and is what gets replaced on a scene change.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Scene final {
public:
    Scene(Engine& engine, std::string name, bool loaded) : engine_(engine), name_(std::move(name)), loaded_(loaded) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    // False while a scene is being loaded in the background: its objects wait, inactive.
    bool isLoaded() const { return loaded_; }

    GameObject& CreateObject(std::string objectName, Transform* parent = nullptr);
    // A fresh copy of a registered template, or nullptr (logged) for an unknown path.
    GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& templatePath, Vector3 position, Quaternion rotation);

    std::vector<GameObject*> RootObjects() const;
    // The first object of this scene with this name, searching the whole hierarchy.
    GameObject* Find(const std::string& objectName) const;
    std::size_t ObjectCount() const { return objects_.size(); }

private:
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;

    Engine& engine_;
    std::string name_;
    bool loaded_;
    std::vector<ObjectHandle> objects_;
};

}  // namespace engine
