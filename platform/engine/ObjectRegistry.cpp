/*
 * Turns game objects into index-and-generation handles and back. Add fills a freed slot or appends
 * one, Remove empties it and advances its generation, and Resolve accepts only a matching
 * generation.
 */
#include "platform/engine/ObjectRegistry.h"

#include "platform/engine/GameObject.h"

namespace engine {

ObjectRegistry& ObjectRegistry::Instance() {
    static ObjectRegistry registry;
    return registry;
}

ObjectHandle ObjectRegistry::Add(std::unique_ptr<GameObject> object) {
    std::uint32_t index = 0;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object = std::move(object);
    ++liveCount_;
    return ObjectHandle(index, slot.generation);
}

void ObjectRegistry::Remove(ObjectHandle handle) {
    // A stale or repeated removal stops here, so no index enters freeSlots_ twice.
    if (Resolve(handle) == nullptr) return;
    Slot& slot = slots_[handle.index_];
    // Move out first so that the object's destructor sees its own handle as absent.
    std::unique_ptr<GameObject> dying = std::move(slot.object);
    ++slot.generation;
    // Resolve rejects generation 0 outright, so a counter wrapping past 4294967295 goes on at 1.
    if (slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(handle.index_);
    --liveCount_;
    // Runs last, with the bookkeeping done: a destructor that adds objects may grow slots_ and
    // leave the slot reference dangling.
    dying.reset();
}

GameObject* ObjectRegistry::Resolve(ObjectHandle handle) const {
    if (handle.generation_ == 0 || handle.index_ >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index_];
    return slot.generation == handle.generation_ ? slot.object.get() : nullptr;
}

GameObject* ObjectHandle::Get() const { return ObjectRegistry::Instance().Resolve(*this); }

bool ObjectHandle::IsAlive() const {
    const GameObject* object = Get();
    // An object marked destroyed but not yet removed still resolves through Get, yet counts as
    // dead here.
    return object != nullptr && !object->IsDestroyed();
}

}  // namespace engine
