// Runs the timed sequences of one engine: resumes each when what it waits for is due, and
// ends those whose owner went away. Owned by the engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Sequence.h"

namespace engine {

class Time;

class SequenceScheduler final {
public:
    explicit SequenceScheduler(const Time& time) : time_(time) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the sequence at once up to its first wait, then keeps it until it ends.
    SequenceId Start(Sequence sequence, ObjectHandle owner, std::string ownerName, SequenceId parent = {});
    // Starts a sequence awaited by another one, under the same owner.
    SequenceId StartNested(Sequence sequence, SequenceId parent);
    void Stop(SequenceId id);
    void StopAllOwnedBy(ObjectHandle owner);
    bool IsRunning(SequenceId id) const;
    std::size_t RunningCount() const;

    // Resumes the sequences that are due in this phase of the frame.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();
    // Frees the coroutines of ended sequences. Safe only outside any resume.
    void Collect();

private:
    struct Entry {
        Sequence::Handle handle;
        SequenceId id;
        SequenceId parent;
        ObjectHandle owner;
        std::string ownerName;
        SequenceWait wait;
        double deadline = 0.0;
        std::uint64_t suspendedFrame = 0;
        bool suspendedAtEndOfFrame = false;
        bool stopped = false;
        bool running = false;
    };

    enum class Phase { Frame, EndOfFrame };
    void ResumePhase(Phase phase);
    bool IsDue(Entry& entry, Phase phase);
    bool CheckCondition(Entry& entry);
    // Resumes one entry (by index, since resuming may start new sequences) and takes its next wait.
    void Resume(std::size_t index);
    void TakeWait(Entry& entry);
    void StopChildrenOf(SequenceId parent);

    const Time& time_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
    Phase phase_ = Phase::Frame;
};

}  // namespace engine
