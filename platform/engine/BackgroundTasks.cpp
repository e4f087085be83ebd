#include "platform/engine/BackgroundTasks.h"

#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace engine {

BackgroundTasks::~BackgroundTasks() {
    // Set before the joins, so work that polls the flag can end early instead of holding them up.
    stopping_ = true;
    for (Job& job : jobs_) {
        if (job.thread.joinable()) job.thread.join();
    }
}

void BackgroundTasks::Run(Work work) {
    if (!work) return;
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: the work runs here and now (a download waits for the
    // page's own fetch, which lets the page go on meanwhile); its result is still handed
    // out by Deliver, as everywhere.
    Continuation continuation;
    try {
        continuation = work(stopping_);
    } catch (const std::exception& error) {
        continuation = [what = std::string(error.what())] { Log::Error("background work failed: ", what); };
    }
    const std::lock_guard lock(mutex_);
    if (continuation) ready_.push_back(std::move(continuation));
    return;
#else
    Job& job = jobs_.emplace_back();
    job.thread = std::thread([this, &job, work = std::move(work)] {
        Continuation continuation;
        try {
            continuation = work(stopping_);
        } catch (const std::exception& error) {
            // Nothing thrown off the main thread may end the process; the work is lost, and
            // the log hears of it on the main thread, where its listeners live.
            continuation = [what = std::string(error.what())] { Log::Error("background work failed: ", what); };
        } catch (...) {
            continuation = [] { Log::Error("background work failed with an unknown error"); };
        }
        {
            const std::lock_guard lock(mutex_);
            if (continuation) ready_.push_back(std::move(continuation));
        }
        job.done = true;
    });
#endif
}

void BackgroundTasks::Deliver() {
    std::vector<Continuation> ready;
    {
        const std::lock_guard lock(mutex_);
        // Swapping frees the mutex before the continuations run, so one may call Idle without
        // deadlock.
        ready.swap(ready_);
    }
    for (Continuation& continuation : ready) continuation();
    JoinFinished();
}

bool BackgroundTasks::Idle() const {
    const std::lock_guard lock(mutex_);
    if (!ready_.empty()) return false;
    for (const Job& job : jobs_) {
        if (!job.done) return false;
    }
    return true;
}

void BackgroundTasks::WaitForWork() {
    for (Job& job : jobs_) {
        if (job.thread.joinable()) job.thread.join();
    }
    jobs_.clear();
}

void BackgroundTasks::JoinFinished() {
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->done) {
            if (it->thread.joinable()) it->thread.join();
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
