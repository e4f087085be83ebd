// A checked, non-owning reference to a game object: an index and a generation into the
// process-wide object table. Asking a handle whose object is gone answers "absent"
// instead of touching freed memory, so anything that may outlive its target holds one.
#pragma once

#include <cstdint>

namespace engine {

class GameObject;

class ObjectHandle final {
public:
    constexpr ObjectHandle() = default;

    // The object, or nullptr once it has been destroyed (or if this handle is empty).
    GameObject* Get() const;
    // True while the object exists and is not waiting to be destroyed.
    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const ObjectHandle&) const = default;
    // A number unique to this handle over the whole run, for maps keyed by object.
    std::uint64_t key() const { return (static_cast<std::uint64_t>(generation_) << 32u) | index_; }

private:
    friend class ObjectRegistry;
    constexpr ObjectHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0 never names a live object
};

}  // namespace engine
