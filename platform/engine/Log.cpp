/*
 * Sends each log line to stderr, to an optional size-limited file and to an optional listener, all
 * driven by one process-wide state behind a mutex. The setters change only that state, and Write
 * reads it afresh for each line. The debug switch is not consulted in Write: Log::Debug asks it
 * first, so a disabled debug line is never even joined.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    std::string filePath;
    std::uintmax_t fileLimit = Log::kDefaultFileLimit;
    std::uintmax_t fileBytes = 0;  // what the open file holds
    bool toStderr = true;
    bool verbose = false;
    bool debugEnabled = true;
    Log::Listener listener;
};

LogState& State() {
    // Built on first use, so logging also works from the initialisers of other static objects.
    static LogState state;
    return state;
}

std::uintmax_t SizeOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file that does not exist yet counts as empty.
    return error ? 0 : size;
}

// Opens the state's file for appending, rotating it first when it is at the limit.
// Called with the mutex held.
bool OpenFile(LogState& state) {
    if (SizeOf(state.filePath) >= state.fileLimit) {
        std::error_code ignored;
        // If the rename fails, the old file is appended to beyond its limit, and the next line
        // tries to rotate again.
        std::filesystem::rename(state.filePath, state.filePath + ".1", ignored);
    }
    state.file.open(state.filePath, std::ios::app);
    state.fileBytes = SizeOf(state.filePath);
    return state.file.is_open();
}

void WriteToFile(LogState& state, LogLevel level, std::string_view line) {
    if (!state.file.is_open()) return;
    const std::string text = std::string("[") + Log::LevelName(level) + "] " + std::string(line) + '\n';
    state.file << text;
    state.file.flush();
    state.fileBytes += text.size();
    // The line that crosses the limit stays whole in the old file: with a limit of 100 and 90
    // bytes held, a 15-byte text makes 105, and the next line starts a new file.
    if (state.fileBytes < state.fileLimit) return;
    state.file.close();
    // Written straight to stderr, as Log::Error would lock the mutex the caller already holds.
    if (!OpenFile(state)) std::cerr << "[error] cannot open log file " << state.filePath << " again\n";
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "error";
        case LogLevel::Warning: return "warning";
        case LogLevel::Debug: return "debug";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    Listener listener;
    {
        std::lock_guard lock(state.mutex);
        if (state.toStderr && (level != LogLevel::Debug || state.verbose)) {
            std::cerr << '[' << LevelName(level) << "] " << line << '\n';
        }
        WriteToFile(state, level, line);
        // Copied under the lock but called after its release, so a listener can itself log or
        // change settings without deadlock.
        listener = state.listener;
    }
    if (listener) listener(level, line);
}

bool Log::SetFile(const std::string& path, std::uintmax_t limitBytes) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // An ofstream that is still open would refuse to open another file.
    if (state.file.is_open()) state.file.close();
    state.filePath = path;
    state.fileLimit = limitBytes;
    if (path.empty()) return true;
    if (!OpenFile(state)) {
        std::cerr << "[error] cannot open log file " << path << '\n';
        return false;
    }
    return true;
}

void Log::SetStderr(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().toStderr = enabled;
}

void Log::SetVerbose(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().verbose = enabled;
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
        // This lock must end before SetListener, which takes the same mutex.
        std::lock_guard lock(State().mutex);
        savedStderr_ = State().toStderr;
        if (quiet) State().toStderr = false;
    }
    Log::SetListener([this](LogLevel level, std::string_view line) {
        text_ += '[';
        text_ += Log::LevelName(level);
        text_ += "] ";
        text_ += line;
        text_ += '\n';
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    // Comes before the lock for the same reason as in the constructor.
    Log::SetListener(nullptr);
    std::lock_guard lock(State().mutex);
    State().toStderr = savedStderr_;
}

}  // namespace engine
