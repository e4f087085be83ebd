/*
 * Keeps the cached activeInHierarchy_ flag in step with what it depends on: the object's own
 * switch, its parent, its scene and pending destruction. SetActive, Destroy and OnParentChanged
 * first store their change, then call RefreshActiveInHierarchy, which recomputes the flag, tells
 * the components and walks down to the children. The remaining methods pass pose, layer and scene
 * changes on to physics and the scenes' object lists.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace engine {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name)
    : engine_(engine), scene_(&scene), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
}

bool GameObject::ComputeActive() const {
    if (!activeSelf_ || constructing_ || destroyPending_) return false;
    const Transform* parent = transform_.parent();
    // Reads the parent's cached flag, not its ancestors, so a parent must be refreshed before its
    // children.
    return parent != nullptr ? parent->gameObject().activeInHierarchy_ : scene_->isLoaded();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = ComputeActive();
    // An unchanged flag ends the descent too: switching on a child under an inactive parent stops
    // here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Callbacks below may switch this object again; each loop stops as soon as the state it
    // is delivering no longer holds, and the nested switch delivers the rest.
    if (now) {
        // Indexed, with the size read again each time, because a callback may add a component and
        // reallocate the vector.
        for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
            Component& component = *components_[i];
            component.DeliverAwake();
            if (activeInHierarchy_) component.DeliverEnable();
        }
    } else {
        engine_.sequences().StopAllOwnedBy(handle_);
        for (std::size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i) components_[i]->DeliverDisable();
    }
    // Handles are copied first, since callbacks may reparent or destroy children while this loop
    // runs.
    std::vector<ObjectHandle> children;
    children.reserve(transform_.children().size());
    for (const Transform* child : transform_.children()) children.push_back(child->gameObject().handle_);
    for (ObjectHandle childHandle : children) {
        GameObject* child = childHandle.Get();
        if (child != nullptr && child->transform_.parent() == &transform_) child->RefreshActiveInHierarchy();
    }
}

void GameObject::Destroy() {
    if (destroyPending_) return;
    // The whole subtree is marked before any callback runs, so no descendant can compute itself
    // active again. Only this object is queued, not its children.
    MarkDestroyed(*this);
    engine_.QueueDestroy(*this);
    RefreshActiveInHierarchy();
}

void GameObject::MarkDestroyed(GameObject& object) {
    object.destroyPending_ = true;
    for (Transform* child : object.transform_.children()) MarkDestroyed(child->gameObject());
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t frameHooks) {
    Component& added = *component;
    // Owner and registration come before Awake, which may rely on both. On an inactive object,
    // Awake waits for a later refresh.
    added.owner_ = this;
    components_.push_back(std::move(component));
    engine_.RegisterComponent(added, frameHooks);
    if (!activeInHierarchy_) return;
    added.DeliverAwake();
    if (activeInHierarchy_) added.DeliverEnable();
}

void GameObject::OnParentChanged() {
    const Transform* parent = transform_.parent();
    // The scene changes before the refresh, so callbacks already see the new one. An object left
    // without a parent stays in its present scene.
    if (parent != nullptr && &parent->gameObject().scene() != scene_) MoveToScene(parent->gameObject().scene());
    RefreshActiveInHierarchy();
}

void GameObject::OnPoseChanged() {
    for (Collider2D* collider : enabledColliders_) engine_.physics().PoseChanged(*collider);
}

void GameObject::OnColliderEnabled(Collider2D& collider) { enabledColliders_.push_back(&collider); }

void GameObject::OnColliderDisabled(Collider2D& collider) {
    enabledColliders_.erase(std::remove(enabledColliders_.begin(), enabledColliders_.end(), &collider),
                            enabledColliders_.end());
}

void GameObject::MoveToScene(Scene& target) {
    if (scene_ == &target) return;
    auto& from = scene_->objects_;
    from.erase(std::remove(from.begin(), from.end(), handle_), from.end());
    target.objects_.push_back(handle_);
    scene_ = &target;
    // Scenes list every object, not just roots, so each descendant moves its own handle.
    for (Transform* child : transform_.children()) child->gameObject().MoveToScene(target);
}

void GameObject::SetLayer(int value) {
    if (layer_ == value) return;
    layer_ = value;
    // Contacts already found were filtered with the old layer.
    for (Collider2D* collider : enabledColliders_) engine_.physics().ShapeChanged(*collider);
}

}  // namespace engine
