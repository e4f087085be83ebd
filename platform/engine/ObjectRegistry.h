// The process-wide table of live game objects. It owns every object; scenes only label
// them. Slots are reused with a new generation so stale handles are detected.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/ObjectHandle.h"

namespace engine {

class ObjectRegistry final {
public:
    static ObjectRegistry& Instance();

    ObjectHandle Add(std::unique_ptr<GameObject> object);
    // Frees the object of this handle; the handle and all its copies then read as absent.
    void Remove(ObjectHandle handle);
    GameObject* Resolve(ObjectHandle handle) const;
    std::size_t LiveCount() const { return liveCount_; }

private:
    struct Slot {
        std::unique_ptr<GameObject> object;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveCount_ = 0;
};

}  // namespace engine
