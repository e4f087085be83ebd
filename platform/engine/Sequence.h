// Timed sequences: C++20 coroutines that a component starts and the engine resumes.
//
//   Sequence Blink() {
//       co_await WaitForSeconds(0.1f);          // scaled game time: stands still at time scale 0
//       co_await WaitForSecondsRealtime(1.0f);  // real time: runs on while the game is paused
//       co_await WaitUntil([&] { return ready; });
//       co_await WaitForEndOfFrame();
//       co_await WaitForNextFrame();
//       co_await Other();                        // runs another sequence to its end
//   }
//   StartSequence(Blink());
//
// A sequence ends when its body returns, when it is stopped, or when its owner's object is
// deactivated or destroyed. A sequence never resumes in the same frame it suspended in.
#pragma once

// The browser build's standard library (Debian's Emscripten) has coroutines only under
// their earlier, experimental name; the compiler takes either.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coroutines {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coroutines
#else
#include <experimental/coroutine>
namespace engine::coroutines {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coroutines
#endif
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class SequenceScheduler;

// Names a started sequence so that its owner can stop it. Zero names none.
struct SequenceId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const SequenceId&) const = default;
};

enum class WaitKind { None, ScaledSeconds, RealSeconds, EndOfFrame, NextFrame, Until };

// What a suspended sequence is waiting for; filled in by the awaitables below.
struct SequenceWait {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;  // for the two timed waits; turned into a deadline when suspended
    std::function<bool()> condition;
};

class Sequence final {
public:
    struct promise_type {
        SequenceWait wait;
        bool waitPending = false;  // set by an awaitable, taken by the scheduler
        std::exception_ptr failure;
        // Set while this sequence runs inside another one; finished flag for the parent.
        std::shared_ptr<bool> finished = std::make_shared<bool>(false);
        SequenceScheduler* scheduler = nullptr;  // set when started
        SequenceId id;

        Sequence get_return_object() { return Sequence(coroutines::coroutine_handle<promise_type>::from_promise(*this)); }
        coroutines::suspend_always initial_suspend() noexcept { return {}; }
        coroutines::suspend_always final_suspend() noexcept {
            *finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        template <typename Awaitable>
        Awaitable&& await_transform(Awaitable&& awaitable) { return std::forward<Awaitable>(awaitable); }
    };
    using Handle = coroutines::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    // Hands the coroutine over to whoever runs it.
    Handle Release() { return std::exchange(handle_, {}); }
    bool IsValid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence inside another one runs it to its end first (see SequenceScheduler).
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Shared shape of the awaitables: they record what to wait for and always suspend.
struct WaitBase {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) {
        handle.promise().wait = std::move(wait);
        handle.promise().waitPending = true;
    }
    void await_resume() const noexcept {}
};

struct WaitForSeconds final : WaitBase {
    explicit WaitForSeconds(double seconds) { wait = {WaitKind::ScaledSeconds, seconds, {}}; }
};
struct WaitForSecondsRealtime final : WaitBase {
    explicit WaitForSecondsRealtime(double seconds) { wait = {WaitKind::RealSeconds, seconds, {}}; }
};
struct WaitForEndOfFrame final : WaitBase {
    WaitForEndOfFrame() { wait = {WaitKind::EndOfFrame, 0.0, {}}; }
};
struct WaitForNextFrame final : WaitBase {
    WaitForNextFrame() { wait = {WaitKind::NextFrame, 0.0, {}}; }
};
struct WaitUntil final : WaitBase {
    explicit WaitUntil(std::function<bool()> condition) { wait = {WaitKind::Until, 0.0, std::move(condition)}; }
};

}  // namespace engine
