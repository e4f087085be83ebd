// The diagnostic log: error and debug lines for developers, never shown to players.
// Lines go to stderr and, once a file is set, are appended to a log file in the data folder.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Error, Debug };

class Log final {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    template <typename... Parts>
    static void Error(const Parts&... parts) { Write(LogLevel::Error, Join(parts...)); }

    template <typename... Parts>
    static void Debug(const Parts&... parts) {
        if (DebugEnabled()) Write(LogLevel::Debug, Join(parts...));
    }

    static void Write(LogLevel level, std::string_view line);

    // Appends every later line to this file; an empty path closes it. Returns false (and
    // logs to stderr) when the file cannot be opened; logging then goes on without it.
    static bool SetFile(const std::string& path);
    static void SetStderr(bool enabled);
    static void SetDebugEnabled(bool enabled);
    static bool DebugEnabled();

    // One optional observer of every line, for tests and the in-game console.
    static void SetListener(Listener listener);

private:
    template <typename... Parts>
    static std::string Join(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

// Collects the lines logged while it lives; restores the previous state when it ends.
class ScopedLogCapture final {
public:
    explicit ScopedLogCapture(bool quiet = true);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::string& Text() const { return text_; }
    bool Contains(std::string_view fragment) const { return text_.find(fragment) != std::string::npos; }

private:
    std::string text_;
    bool savedStderr_ = true;
};

}  // namespace engine
