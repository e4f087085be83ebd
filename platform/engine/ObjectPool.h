// Reuse of template instances: spawning takes an idle instance of the template (or builds
// one), places it and activates it, so its enable hooks run again; returning deactivates it
// and keeps it for the next spawn. Instances belong to the active scene and go with it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

namespace engine {

class Engine;
class GameObject;

class ObjectPool final {
public:
    explicit ObjectPool(Engine& engine) : engine_(engine) {}

    // An active instance at the template's own pose, or nullptr (logged) for an unknown path.
    GameObject* Spawn(const std::string& templatePath);
    GameObject* Spawn(const std::string& templatePath, Vector3 position, Quaternion rotation = {});
    // Deactivates the instance and keeps it for reuse. Objects that did not come from the
    // pool are only deactivated (logged); returning an idle instance again does nothing.
    void Return(GameObject& instance);
    // Builds idle instances ahead of need, so the first spawns cost nothing.
    void Prewarm(const std::string& templatePath, int count);

    int IdleCount(const std::string& templatePath) const;
    bool IsPooled(const GameObject& instance) const;

private:
    GameObject* Take(const std::string& templatePath);

    Engine& engine_;
    struct Instance {
        std::string templatePath;
        bool idle = false;
    };
    std::map<std::string, std::vector<ObjectHandle>> idle_;
    std::map<std::uint64_t, Instance> instances_;  // by ObjectHandle::key()
};

}  // namespace engine
