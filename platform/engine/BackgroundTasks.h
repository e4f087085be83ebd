// Work that must not hold up a frame (a download, a file check) runs on a thread of its own
// and hands its result back to the main thread: the work returns a continuation, and the
// owner runs the continuations that are ready with Deliver, once a frame, on the main
// thread, so that game state is only ever touched there. The owner's destruction asks
// running work to stop and waits for it; continuations not delivered by then are dropped.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BackgroundTasks final {
public:
    using Continuation = std::function<void()>;
    // Runs off the main thread; `stopping` turns true when the owner goes away, and long
    // work should give up then. Returns what to run on the main thread (may be empty).
    using Work = std::function<Continuation(const std::atomic<bool>& stopping)>;

    BackgroundTasks() = default;
    ~BackgroundTasks();
    BackgroundTasks(const BackgroundTasks&) = delete;
    BackgroundTasks& operator=(const BackgroundTasks&) = delete;

    void Run(Work work);
    // Main thread: runs the continuations that are ready, in the order their work ended.
    // Continuations that start new work are fine; that work's result waits for a later call.
    void Deliver();
    // Nothing is running and nothing waits to be delivered.
    bool Idle() const;
    // Blocks until every running work has ended (its continuation still waits for Deliver).
    // For tests and shutdown paths that must not race the threads.
    void WaitForWork();

private:
    struct Job {
        std::thread thread;
        std::atomic<bool> done{false};
    };
    void JoinFinished();

    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<Continuation> ready_;
    std::list<Job> jobs_;  // main thread only
};

}  // namespace engine
