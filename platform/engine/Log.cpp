/*
 * Sends each log line to stderr, an optional file and an optional listener. All settings sit in
 * one shared state behind one mutex, which the setters and Write take in turn. ScopedLogCapture
 * uses the listener slot to gather lines as text.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

// The mutex guards every other field here; it is not recursive, so code holding it must not call a
// Log function.
struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool toStderr = true;
    bool debugEnabled = true;
    Log::Listener listener;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) { return level == LogLevel::Error ? "error" : "debug"; }

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    Listener listener;
    {
        std::lock_guard lock(state.mutex);
        if (state.toStderr) std::cerr << '[' << LevelName(level) << "] " << line << '\n';
        if (state.file.is_open()) {
            state.file << '[' << LevelName(level) << "] " << line << '\n';
            // Flushed per line, so that lines already written are not lost in the stream's buffer
            // if the process dies.
            state.file.flush();
        }
        // Copied under the lock but called after its release, so a listener may itself log or
        // replace the listener without deadlock.
        listener = state.listener;
    }
    if (listener) listener(level, line);
}

bool Log::SetFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Closed first because opening a stream that is already open fails. If the new path then
    // fails, no file is in use.
    if (state.file.is_open()) state.file.close();
    if (path.empty()) return true;
    state.file.open(path, std::ios::app);
    if (!state.file.is_open()) {
        // Written directly, since Error would lock the mutex held here.
        std::cerr << "[error] cannot open log file " << path << '\n';
        return false;
    }
    return true;
}

void Log::SetStderr(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().toStderr = enabled;
}

void Log::SetDebugEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().debugEnabled = enabled;
}

bool Log::DebugEnabled() {
    std::lock_guard lock(State().mutex);
    return State().debugEnabled;
}

void Log::SetListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    State().listener = std::move(listener);
}

ScopedLogCapture::ScopedLogCapture(bool quiet) {
    {
        // This inner scope frees the mutex before SetListener locks it again.
        std::lock_guard lock(State().mutex);
        savedStderr_ = State().toStderr;
        if (quiet) State().toStderr = false;
    }
    Log::SetListener([this](LogLevel level, std::string_view line) {
        text_ += '[';
        text_ += LevelName(level);
        text_ += "] ";
        text_ += line;
        text_ += '\n';
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    // Removed first, because the listener writes into this object's text_.
    Log::SetListener(nullptr);
    std::lock_guard lock(State().mutex);
    State().toStderr = savedStderr_;
}

}  // namespace engine
