// The diagnostic log, never shown to players in the game itself. Three levels:
// - Error: a fault (of the code, an asset or the system) that needs a developer;
// - Warning: what a player or operator should know (no sound, a save that cannot be kept,
//   settings that were refused);
// - Debug: ordinary events, for following a run.
// The terminal (stderr) shows warnings and errors, and debug lines too once verbose; the log
// file in the data folder, once set, receives every line and is rotated at a size (the full
// file is kept as "<name>.1", replacing the one kept before).
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Error, Warning, Debug };

class Log final {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    // Size at which the log file is rotated: a few days of play, small enough to mail.
    static constexpr std::uintmax_t kDefaultFileLimit = std::uintmax_t{1} << 20u;

    template <typename... Parts>
    static void Error(const Parts&... parts) { Write(LogLevel::Error, Join(parts...)); }

    template <typename... Parts>
    static void Warning(const Parts&... parts) { Write(LogLevel::Warning, Join(parts...)); }

    template <typename... Parts>
    static void Debug(const Parts&... parts) {
        if (DebugEnabled()) Write(LogLevel::Debug, Join(parts...));
    }

    static void Write(LogLevel level, std::string_view line);

    // Appends every later line to this file; an empty path closes it. A file already at the
    // limit is rotated first, and so is the file whenever a line takes it past the limit.
    // Returns false (and says so on stderr) when the file cannot be opened; logging then
    // goes on without it.
    static bool SetFile(const std::string& path, std::uintmax_t limitBytes = kDefaultFileLimit);
    static void SetStderr(bool enabled);
    // Verbose: the terminal shows debug lines as well as warnings and errors.
    static void SetVerbose(bool enabled);
    static void SetDebugEnabled(bool enabled);
    static bool DebugEnabled();

    // One optional observer of every line, for tests and the in-game console.
    static void SetListener(Listener listener);

    static const char* LevelName(LogLevel level);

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
