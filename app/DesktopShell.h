// The game's window: SDL's video, input and sound around an engine that is already set up.
// It opens a resizable window whose shape the picture takes (from 4:3 to 21:9: the game shows
// more or less of the level and its HUD follows the edges; beyond those, bars), feeds
// events to the engine's Input each frame, draws the frame's DrawList as the engine's
// presenter at the screen's rate (vsync where the driver offers it, else paced to the
// display's refresh; Time::targetFrameRate caps it only when lower), draws nothing while
// the window is hidden or minimised, and tells the engine when the app goes to the
// background, is hidden or loses focus. It loads the asset folder's atlas, fonts and sounds.
//
// A replay is watched through the settings: its input is fed after the window's events, the
// window's own keys and pointers stay out of the game, frames are paced to real time, and when
// the run is over the game is no longer stepped while the window shows how it ended.
//
// Quitting: closing the window (or the system's quit, a plain kill, or Ctrl+Q) ends the run. Escape is
// the game's own "back" key, as the phone's back button will be, so it never quits by itself.
// F11 and Alt+Enter switch desktop fullscreen on and off.
//
// Owns SDL (initialised in Open, shut down when the shell ends) and everything made with
// it; the engine must outlive the shell.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct ShellSettings {
    std::filesystem::path assetDir;  // holds atlas/atlas.json, fonts/*.ttf, sound/*.wav
    std::string screenshotPath;      // empty: none; else the last frame is saved there as PNG
    int frames = 0;                  // stop after this many frames; 0: until the window closes
    int windowWidth = 1280;
    int windowHeight = 720;
    // For a watched replay; left empty, the window plays the game as usual.
    std::function<void()> feedInput;  // each frame, after the window's events: the recorded input
    bool gameReadsWindow = true;      // false: keys, pointers and focus changes stay out of the game
    int realTimeRate = 0;             // frames a second a virtual clock is paced to; 0: as fast as it goes
    // Asked after each frame. Once it answers with a text, the game is stepped no more and the
    // window shows that text (lines split at '\n') over the last picture until it is closed.
    std::function<std::string()> endText;
    std::string presentLogPath;      // empty: none; else every presented frame is logged there (PresentLog)
    // Keep the 16:9 reference screen whatever the window's shape (a replay is watched as
    // it was recorded), letterboxed.
    bool referenceScreen = false;
    // Logical pixels a notch or rounded corners take at the left and right edges.
    float safeAreaInset = 0.0f;
};

struct ShellFailure {
    int exitCode = 0;
    std::string message;
};

class DesktopShell final {
public:
    static constexpr int kExitNoDisplay = 3;
    static constexpr int kExitNoAssets = 4;
    static constexpr int kExitNoWindow = 5;
    static constexpr int kExitScreenshotFailed = 6;
    static constexpr int kExitPresentLogFailed = 7;
    static constexpr const char* kNoDisplayMessage =
        "no display: run under a desktop session, xvfb-run, or pass --headless";

    // Starts SDL, opens the window, the renderer and the sound, loads the assets into the
    // engine and hooks into it. On failure: nullptr, with the exit code and a message.
    static std::unique_ptr<DesktopShell> Open(engine::Engine& engine, ShellSettings settings, ShellFailure& failure);
    ~DesktopShell();
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    // Runs frames until the window closes or the frame count is reached; the exit code.
    int Run();

    // The fonts the asset folder brought, by name (the file stem), sorted.
    const std::vector<std::string>& fontNames() const;
    std::string rendererName() const;
    // Whether a display is there to open a window on (SDL_VIDEODRIVER, when set, decides).
    static bool DisplayAvailable();
    // The frames a second the loop is held to (0: not held): the game's own target on the real
    // clock; on a virtual clock, whose time is not the wall's, the real-time rate asked for.
    static int PaceRate(bool clockIsReal, int targetFrameRate, int realTimeRate);

private:
    // Everything that speaks SDL lives in the session, so this header needs none of SDL's.
    class Session;
    explicit DesktopShell(std::unique_ptr<Session> session);

    std::unique_ptr<Session> session_;
};

}  // namespace app
