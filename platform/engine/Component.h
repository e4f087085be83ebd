// The base of every behaviour attached to a game object. The engine calls the hooks below;
// a component overrides the ones it needs.
//
// Order for one component: Awake (once, when its object first becomes active), OnEnable,
// Start (once, before its first frame), then each frame FixedUpdate (per physics step),
// trigger callbacks (after each step), Update, LateUpdate; OnDisable when it or its object
// is switched off; OnDestroy once at the end of the frame its object was destroyed in.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "platform/engine/Sequence.h"

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Transform;

// The per-frame passes; a component takes part only in those its class overrides.
enum FrameHook : std::uint8_t {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kAllFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook,
};

// The trigger callbacks; a collider hands each only to the components whose class overrides it.
enum TriggerHook : std::uint8_t {
    kTriggerEnterHook = 1,
    kTriggerStayHook = 2,
    kTriggerExitHook = 4,
    kAllTriggerHooks = kTriggerEnterHook | kTriggerStayHook | kTriggerExitHook,
};

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy and not destroyed.
    inline bool isActiveAndEnabled() const;  // defined in GameObject.h, asked in every dispatch

    // Starts a timed sequence owned by this component's object. Refused (logged) while the
    // object is inactive, as the sequence would stop at once.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    // Stops every sequence of this component's object.
    void StopAllSequences();

    // The frame passes class T overrides, worked out when T is added. Most components (sprite
    // renderers, colliders, UI graphics) override none, and a frame with hundreds of them
    // should not call hundreds of empty bodies. The name T::Update finds the last class on
    // T's chain that declares it: Component itself means no class overrides it. A name that
    // cannot be read from here (an override declared protected or private) or that means
    // something else (an overload set) counts as an override, which is always safe.
    template <typename T>
    static constexpr std::uint8_t FrameHooksOf() {
        using Inherited = void (Component::*)();
        constexpr bool fixedUpdate = !requires { { &T::FixedUpdate } -> std::same_as<Inherited>; };
        constexpr bool update = !requires { { &T::Update } -> std::same_as<Inherited>; };
        constexpr bool lateUpdate = !requires { { &T::LateUpdate } -> std::same_as<Inherited>; };
        return static_cast<std::uint8_t>((fixedUpdate ? kFixedUpdateHook : 0) | (update ? kUpdateHook : 0) |
                                         (lateUpdate ? kLateUpdateHook : 0));
    }

    // The same for the trigger callbacks: a touching pair is told of its stay every physics
    // step, and most components of an enemy or a tile have nothing to do with it.
    template <typename T>
    static constexpr std::uint8_t TriggerHooksOf() {
        using Inherited = void (Component::*)(Collider2D&);
        constexpr bool enter = !requires { { &T::OnTriggerEnter2D } -> std::same_as<Inherited>; };
        constexpr bool stay = !requires { { &T::OnTriggerStay2D } -> std::same_as<Inherited>; };
        constexpr bool exit = !requires { { &T::OnTriggerExit2D } -> std::same_as<Inherited>; };
        return static_cast<std::uint8_t>((enter ? kTriggerEnterHook : 0) | (stay ? kTriggerStayHook : 0) |
                                         (exit ? kTriggerExitHook : 0));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    // The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Physics2D;
    friend class Collider2D;

    // Delivery of the hooks with the bookkeeping that makes each happen exactly once.
    void DeliverAwake();
    void DeliverEnable();
    void DeliverDisable();

    // The class it was added as, for exact-type look-ups: a key per class, see KeyOf.
    const void* classKey_ = nullptr;
    // The trigger callbacks its class overrides (TriggerHooksOf), set when it is added.
    std::uint8_t triggerHooks_ = kAllTriggerHooks;
    template <typename T>
    static inline char classKeyOf_ = 0;  // not const, so that no two may be merged into one
    template <typename T>
    static const void* KeyOf() {
        return &classKeyOf_<T>;
    }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;  // OnEnable ran without a matching OnDisable yet
    bool started_ = false;
    bool queuedForStart_ = false;
};

}  // namespace engine
