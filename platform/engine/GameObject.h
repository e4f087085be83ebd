// A named node of a scene: a transform, an active flag, a layer, a tag and components.
// The object table owns objects and objects own their components; everything else
// refers to them through handles or short-lived references.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Transform.h"

namespace engine {

class Collider2D;
class Component;
class Engine;
class Scene;

class GameObject final {
public:
    GameObject(Engine& engine, Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return engine_; }
    Scene& scene() const { return *scene_; }
    ObjectHandle handle() const { return handle_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string value) { name_ = std::move(value); }
    int layer() const { return layer_; }
    void SetLayer(int value);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(const std::string& value) const { return tag_ == value; }

    // The object's own flag, and whether it and every ancestor are active (only then do
    // its components receive callbacks).
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // Marks this object and its children for removal at the end of the frame. From now on
    // they receive no callbacks and their sequences are stopped.
    void Destroy();
    bool IsDestroyed() const { return destroyPending_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        static_cast<Component&>(added).classKey_ = Component::KeyOf<T>();
        static_cast<Component&>(added).triggerHooks_ = Component::TriggerHooksOf<T>();
        Attach(std::move(component), Component::FrameHooksOf<T>());
        return added;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = Match<T>(*component)) return match;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = Match<T>(*component)) found.push_back(match);
        }
        return found;
    }

    // Searches this object, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* node = &transform_; node != nullptr; node = node->parent()) {
            if (T* match = node->gameObject().GetComponent<T>()) return match;
        }
        return nullptr;
    }

    // Searches this object, then its descendants depth first; inactive ones only if asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* match = GetComponent<T>()) return match;
        for (const Transform* child : transform_.children()) {
            if (T* match = child->gameObject().GetComponentInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Physics2D;
    friend class Collider2D;

    void Attach(std::unique_ptr<Component> component, std::uint8_t frameHooks);
    // The component as a T, or null. A final class has no subclasses, so only components
    // added as that very class match, which their class key tells without the search through
    // bases that a cast makes; the look-ups of UI groups above every button each frame are
    // mostly such misses.
    template <typename T>
    static T* Match(Component& component) {
        if constexpr (std::is_final_v<T>) {
            return component.classKey_ == Component::KeyOf<std::remove_cv_t<T>>() ? static_cast<T*>(&component)
                                                                                   : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
    bool ComputeActive() const;
    void RefreshActiveInHierarchy();
    static void MarkDestroyed(GameObject& object);
    void OnParentChanged();
    void OnPoseChanged();
    void OnColliderEnabled(Collider2D& collider);
    void OnColliderDisabled(Collider2D& collider);
    void MoveToScene(Scene& scene);

    Engine& engine_;
    Scene* scene_;
    ObjectHandle handle_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // Set while a template builds this object, so that no callback sees half an object.
    bool constructing_ = false;
    bool destroyPending_ = false;
    std::vector<Collider2D*> enabledColliders_;
    std::vector<std::unique_ptr<Component>> components_;
};

inline bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && owner_->activeInHierarchy();
}

}  // namespace engine
