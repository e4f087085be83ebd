/*
 * Drives suspended coroutines from a list of entries, each pairing a handle with its owner, its
 * wait and its state flags. Start runs a body to its first suspension, and later the two frame
 * passes ask IsDue about each entry and hand the due ones to Resume, which stores the next wait.
 * Stopping, finishing or failing only sets a flag; the entry and its coroutine frame stay until
 * Collect removes them. That split matters because coroutines can start or stop sequences while a
 * pass is walking the list by index.
 */
#include "platform/engine/SequenceScheduler.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

// Timed waits are compared with a little slack so that 0.1 s made of float frame times
// does not miss its frame by a rounding error.
constexpr double kDeadlineSlack = 1e-6;

// The exception behind the pointer can be read only by rethrowing it; the text is copied into the
// returned string before the exception may go away.
std::string FailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

bool Sequence::await_suspend(Handle parent) {
    SequenceScheduler* scheduler = parent.promise().scheduler;
    // Taken before the move below empties handle_. The flag is shared, so the parent's condition
    // can still read it after the child's coroutine has been destroyed.
    std::shared_ptr<bool> finished = handle_.promise().finished;
    scheduler->StartNested(std::move(*this), parent.promise().id);
    if (*finished) return false;  // it ran to its end at once: carry on without a frame's pause
    // The child's entry sits behind the parent's in the list, so a child that ends during a frame
    // pass is noticed by its parent in the next frame's pass.
    parent.promise().wait = {WaitKind::Until, 0.0, [finished] { return *finished; }};
    parent.promise().waitPending = true;
    return true;
}

// Ended sequences that were not collected still hold a frame, since final_suspend suspends too, so
// stopped entries are destroyed as well.
SequenceScheduler::~SequenceScheduler() {
    for (Entry& entry : entries_) {
        if (entry.handle) entry.handle.destroy();
    }
}

SequenceId SequenceScheduler::Start(Sequence sequence, ObjectHandle owner, std::string ownerName, SequenceId parent) {
    Sequence::Handle handle = sequence.Release();
    if (!handle) return {};
    const SequenceId id{nextId_++};
    // The body has not begun yet, because initial_suspend holds it; an await inside it needs both
    // of these to start a nested sequence.
    handle.promise().scheduler = this;
    handle.promise().id = id;
    Entry entry;
    entry.handle = handle;
    entry.id = id;
    entry.parent = parent;
    entry.owner = owner;
    entry.ownerName = std::move(ownerName);
    entries_.push_back(std::move(entry));
    Resume(entries_.size() - 1);
    return id;
}

SequenceId SequenceScheduler::StartNested(Sequence sequence, SequenceId parent) {
    for (const Entry& entry : entries_) {
        // ownerName is passed by value, so its copy is made before Start grows the list and may
        // move this entry.
        if (entry.id == parent) return Start(std::move(sequence), entry.owner, entry.ownerName, parent);
    }
    return Start(std::move(sequence), {}, "?", parent);
}

void SequenceScheduler::Stop(SequenceId id) {
    for (Entry& entry : entries_) {
        if (entry.id == id && !entry.stopped) {
            entry.stopped = true;
            StopChildrenOf(id);
            return;
        }
    }
}

// Goes down the whole chain: if 1 awaits 2 and 2 awaits 3, stopping 1 flags 2 and then 3. Only
// flags change, so the recursion leaves the list intact.
void SequenceScheduler::StopChildrenOf(SequenceId parent) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].parent == parent && !entries_[i].stopped) {
            entries_[i].stopped = true;
            StopChildrenOf(entries_[i].id);
        }
    }
}

// Needs no walk through children, as StartNested gives them their parent's owner.
void SequenceScheduler::StopAllOwnedBy(ObjectHandle owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == owner) entry.stopped = true;
    }
}

bool SequenceScheduler::IsRunning(SequenceId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.id == id && !entry.stopped; });
}

std::size_t SequenceScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.stopped; }));
}

void SequenceScheduler::ResumeFrameWaits() { ResumePhase(Phase::Frame); }
void SequenceScheduler::ResumeEndOfFrameWaits() { ResumePhase(Phase::EndOfFrame); }

void SequenceScheduler::ResumePhase(Phase phase) {
    // Resume reads this to note in which phase a sequence suspended; outside a pass it stays at
    // Frame.
    phase_ = phase;
    // Sequences started during this pass have already run to their first wait.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (IsDue(entries_[i], phase)) Resume(i);
    }
    phase_ = Phase::Frame;
}

bool SequenceScheduler::IsDue(Entry& entry, Phase phase) {
    if (entry.stopped || entry.running) return false;
    if (entry.owner != ObjectHandle{}) {
        const GameObject* owner = entry.owner.Get();
        if (owner == nullptr || !owner->activeInHierarchy()) {
            // Ending is permanent: activating the owner again later does not bring the sequence
            // back. An empty owner handle skips this check.
            entry.stopped = true;
            return false;
        }
    }
    const bool sameFrame = entry.suspendedFrame == time_.frameCount();
    switch (entry.wait.kind) {
        case WaitKind::EndOfFrame:
            // Suspended in frame 10's frame pass, it is due at the end of frame 10; suspended in
            // the end-of-frame pass, it waits for the end of frame 11.
            return phase == Phase::EndOfFrame && !(sameFrame && entry.suspendedAtEndOfFrame);
        case WaitKind::ScaledSeconds:
            // With a deadline of 1.6, a time of 1.5999995 is already due. A wait of zero seconds
            // still lasts until the next frame.
            return phase == Phase::Frame && !sameFrame && time_.time() + kDeadlineSlack >= entry.deadline;
        case WaitKind::RealSeconds:
            return phase == Phase::Frame && !sameFrame && time_.realtimeSinceStartup() + kDeadlineSlack >= entry.deadline;
        case WaitKind::Until:
            return phase == Phase::Frame && !sameFrame && CheckCondition(entry);
        case WaitKind::NextFrame:
        case WaitKind::None:
            return phase == Phase::Frame && !sameFrame;
    }
    return false;
}

bool SequenceScheduler::CheckCondition(Entry& entry) {
    if (!entry.wait.condition) return true;
    try {
        return entry.wait.condition();
    } catch (const std::exception& error) {
        Log::Error("sequence of \"", entry.ownerName, "\" stopped: its wait condition failed: ", error.what());
    } catch (...) {
        Log::Error("sequence of \"", entry.ownerName, "\" stopped: its wait condition failed");
    }
    entry.stopped = true;
    return false;
}

void SequenceScheduler::Resume(std::size_t index) {
    // The vector may grow while the coroutine runs: work through the index, not a reference.
    Sequence::Handle handle = entries_[index].handle;
    entries_[index].running = true;
    // A count rather than a flag, because a coroutine that starts another one resumes it inside
    // its own resume, giving a depth of 2.
    ++resumeDepth_;
    handle.resume();
    --resumeDepth_;
    Entry& entry = entries_[index];
    entry.running = false;
    Sequence::promise_type& promise = handle.promise();
    if (promise.failure) {
        Log::Error("sequence of \"", entry.ownerName, "\" stopped by an error: ", FailureText(promise.failure));
        promise.failure = nullptr;
        entry.stopped = true;
        StopChildrenOf(entry.id);
        return;
    }
    if (handle.done()) {
        entry.stopped = true;
        return;
    }
    if (entry.stopped) return;
    // An awaitable that suspends without recording a wait is treated as waiting for the next
    // frame.
    entry.wait = promise.waitPending ? std::move(promise.wait) : SequenceWait{WaitKind::NextFrame, 0.0, {}};
    promise.waitPending = false;
    entry.suspendedFrame = time_.frameCount();
    entry.suspendedAtEndOfFrame = phase_ == Phase::EndOfFrame;
    // Counted from the moment of suspension: 0.5 s awaited at time 5.0 gives 5.5.
    if (entry.wait.kind == WaitKind::ScaledSeconds) entry.deadline = time_.time() + entry.wait.seconds;
    if (entry.wait.kind == WaitKind::RealSeconds) entry.deadline = time_.realtimeSinceStartup() + entry.wait.seconds;
}

void SequenceScheduler::Collect() {
    // Erasing would shift the indices that a Resume further up the stack still uses; ended entries
    // simply wait for a later call.
    if (resumeDepth_ > 0) return;
    // Destroying a coroutine runs its locals' destructors, which may stop other sequences;
    // take the ended ones out first so that nothing changes the list under this loop.
    std::vector<Sequence::Handle> ended;
    auto isEnded = [](const Entry& entry) { return entry.stopped && !entry.running; };
    for (const Entry& entry : entries_) {
        if (isEnded(entry)) ended.push_back(entry.handle);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), isEnded), entries_.end());
    for (Sequence::Handle handle : ended) handle.destroy();
}

}  // namespace engine
