/*
 * Delivers the enable, disable and awake hooks without repeats, guarded by awoken_ and
 * enableDelivered_, and passes sequence calls on to the engine under the owner's handle. On an
 * inactive object SetEnabled only records the flag.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }


void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (owner_ == nullptr || !owner_->activeInHierarchy()) return;
    if (value) {
        DeliverAwake();
        DeliverEnable();
    } else {
        DeliverDisable();
    }
}

void Component::DeliverAwake() {
    if (awoken_) return;
    awoken_ = true;
    Awake();
}

void Component::DeliverEnable() {
    // Checked again here because Awake, which runs just before in SetEnabled, may have switched
    // the component off.
    if (enableDelivered_ || !isActiveAndEnabled()) return;
    // Set before OnEnable runs, so that a component disabling itself inside OnEnable still gets
    // its OnDisable.
    enableDelivered_ = true;
    if (!started_ && !queuedForStart_) engine().QueueStart(*this);
    OnEnable();
}

void Component::DeliverDisable() {
    if (!enableDelivered_) return;
    enableDelivered_ = false;
    OnDisable();
}

SequenceId Component::StartSequence(Sequence sequence) {
    if (owner_ == nullptr || !owner_->activeInHierarchy()) {
        Log::Error("sequence not started: object \"", owner_ != nullptr ? owner_->name() : std::string("?"),
                   "\" is inactive");
        return {};
    }
    return engine().sequences().Start(std::move(sequence), owner_->handle(), owner_->name());
}

void Component::StopSequence(SequenceId id) { engine().sequences().Stop(id); }

void Component::StopAllSequences() { engine().sequences().StopAllOwnedBy(owner_->handle()); }

}  // namespace engine
