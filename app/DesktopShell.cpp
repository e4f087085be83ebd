#include "app/DesktopShell.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserFrame.h"
#endif

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>

#include "app/PresentLog.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/ScreenShape.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/PresentPacer.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlScreenshot.h"
#include "platform/sdl/SdlUrlOpener.h"

namespace app {
namespace {

using engine::Letterbox;

constexpr int kMinimumWidth = 320;  // a quarter of the logical picture, still legible
constexpr int kMinimumHeight = 180;
constexpr Uint32 kBackgroundWaitMs = 250;  // how often a backgrounded app looks for events
constexpr int kEndedWaitMs = 100;  // how long a window whose game ended waits for events

// An empty variable counts as unset, so DISPLAY="" is the same as no display.
bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// SDL's video, images and the event loop for as long as the shell lives.
struct SdlVideo {
    // A failed start is kept in ok instead of thrown, so Start can still read SDL_GetError and
    // report it.
    SdlVideo() : ok(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
        if (ok) IMG_Init(IMG_INIT_PNG);
    }
    // SDL_Quit shuts down every subsystem, including the game controllers Start adds later, so
    // those need no clean-up of their own.
    ~SdlVideo() {
        if (!ok) return;
        IMG_Quit();
        SDL_Quit();
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok;
};

// Start calls this before SdlVideo exists, because SDL looks at some hints while it starts up. The
// scale quality is read when a texture is made, so it must be set before any pages are loaded; "1"
// asks for linear filtering.
void SetHints() {
    // Fingers are handled as fingers: no mouse made from them, no touches made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Quillorun");
}

// Extensions are given with their dot and compared exactly, so ".TTF" does not match ".ttf". A
// folder that is missing or cannot be opened sets the error code and gives an empty list, which
// the caller must handle.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                           std::initializer_list<const char*> exts) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && std::find(exts.begin(), exts.end(), ext) != exts.end()) {
            files.push_back(entry.path());
        }
    }
    // Directory order differs between file systems; sorting keeps the list, and so the order of
    // font registration, the same everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

class DesktopShell::Session final {
public:
    Session(engine::Engine& engine, ShellSettings settings) : engine_(engine), settings_(std::move(settings)) {}
    ~Session() { Unhook(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Start(ShellFailure& failure);
    int Run();
    const std::vector<std::string>& fontNames() const { return fontNames_; }
    std::string rendererName() const;

private:
    bool OpenWindow(ShellFailure& failure);
    void LoadAssets();
    void LoadAtlas(const std::filesystem::path& index);
    void Hook();
    void Unhook();
    void PollEvents();
    void HandleEvent(const SDL_Event& event);
    bool HandleShellKey(const SDL_KeyboardEvent& key);
    void HandleWindowEvent(const SDL_WindowEvent& window);
    void UpdatePause();
    void WaitInBackground();
    void ToggleFullscreen();
    void Present();
    void DrawFrame();
    // After the game's end: the last picture and the end text, until the window closes.
    void ShowEnded();
    void AddEndText();
    void Pace(engine::FramePacer::Clock::time_point frameStart);
    int DisplayRefreshRate() const;
    bool Drawn() const { return !inBackground_ && !hidden_; }
    Letterbox PointerBox();
    // Gives the engine's logical screen the window's shape, unless the reference is kept.
    void FitScreen(int width, int height);

    engine::Engine& engine_;
    ShellSettings settings_;
    // Made in this order and ended in the reverse: SDL last.
    std::unique_ptr<SdlVideo> video_;
    engine::WindowPtr window_;
    engine::RendererPtr renderer_;
    std::unique_ptr<engine::SdlRenderBackend> backend_;
    std::unique_ptr<engine::SdlInput> input_;
    std::unique_ptr<engine::SdlUrlOpener> urlOpener_;
    std::shared_ptr<engine::SdlAudioDevice> audio_;
    std::unique_ptr<PresentLog> presentLog_;
    // Stays false until Hook has run, so a session whose start failed leaves the engine's hooks
    // alone when it is destroyed.
    bool hooked_ = false;

    engine::DrawList frame_;
    engine::PresentPacer pacer_{false, 0};
    Letterbox pointerBox_{0, 0};
    std::vector<std::string> fontNames_;
    int framesRun_ = 0;
    bool quit_ = false;
    std::string endText_;  // set once the game has ended
    bool endTextShown_ = false;
    bool focused_ = true;  // a window manager may never report focus (Xvfb runs none)
    bool inBackground_ = false;
    bool hidden_ = false;  // hidden or minimised: nothing to draw into
    bool paused_ = false;
    bool captured_ = false;
    std::string captureError_;
};

bool DesktopShell::Session::Start(ShellFailure& failure) {
    if (!DisplayAvailable()) {
        failure = {kExitNoDisplay, kNoDisplayMessage};
        return false;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(settings_.assetDir, error)) {
        failure = {kExitNoAssets, "asset folder " + settings_.assetDir.string() +
                                      " is missing: build the assets (cmake --build), or point --assets DIR "
                                      "or QUILLORUN_ASSETS at the folder"};
        return false;
    }
    if (!settings_.presentLogPath.empty()) {
        presentLog_ = std::make_unique<PresentLog>(settings_.presentLogPath);
        if (!presentLog_->ok()) {
            failure = {kExitPresentLogFailed, "the present log " + settings_.presentLogPath + " cannot be written"};
            return false;
        }
    }
    SetHints();
    video_ = std::make_unique<SdlVideo>();
    if (!video_->ok) {
        failure = {kExitNoDisplay, std::string(kNoDisplayMessage) + " (SDL: " + SDL_GetError() + ")"};
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::Log::Warning("game controllers are not available (", SDL_GetError(), "); keyboard and touch still work");
    }
    if (!OpenWindow(failure)) return false;
    backend_ = std::make_unique<engine::SdlRenderBackend>(*renderer_);
    input_ = std::make_unique<engine::SdlInput>(engine_);
    urlOpener_ = std::make_unique<engine::SdlUrlOpener>();
    audio_ = std::make_shared<engine::SdlAudioDevice>();
    LoadAssets();
    Hook();
    return true;
}

bool DesktopShell::Session::OpenWindow(ShellFailure& failure) {
    window_.reset(SDL_CreateWindow("Quillorun", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings_.windowWidth,
                                   settings_.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        failure = {kExitNoWindow, std::string("the window does not open (SDL: ") + SDL_GetError() + ")"};
        return false;
    }
    SDL_SetWindowMinimumSize(window_.get(), kMinimumWidth, kMinimumHeight);
    // Frames go at the screen's rate: presenting waits for the screen where the driver can,
    // else the loop paces itself. A screenshot run draws as fast as it can. SDL's software
    // renderer cannot wait, and asked to it turns on SDL's vsync hint for the window's own
    // framebuffer, whose waits would then fight the loop's pacing.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = driver != nullptr && SDL_strcasecmp(driver, "software") == 0;
#ifdef __EMSCRIPTEN__
    const Uint32 vsync = 0;  // in a page the loop waits for the browser's own frames
    (void)software;
#else
    const Uint32 vsync = settings_.screenshotPath.empty() && !software ? SDL_RENDERER_PRESENTVSYNC : 0;
#endif
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) {
        engine::Log::Warning("no accelerated renderer (", SDL_GetError(), "); drawing in software");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        failure = {kExitNoWindow, std::string("no renderer for the window (SDL: ") + SDL_GetError() + ")"};
        return false;
    }
    engine::Graphics::Of(engine_).SetSafeArea({settings_.safeAreaInset, 0.0f, settings_.safeAreaInset, 0.0f});
    pointerBox_ = PointerBox();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    // SDL's software renderer takes the request but copies to the window without waiting.
    const bool presentWaits = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && std::string(info.name) != "software";
    pacer_ = engine::PresentPacer(presentWaits, DisplayRefreshRate());
    return true;
}

int DesktopShell::Session::DisplayRefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// Gives SDL's name for the driver, such as "opengl" or "software", which tells whether the
// fallback in OpenWindow was taken. The answer is "none" when there is no renderer or SDL cannot
// describe it.
std::string DesktopShell::Session::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0) return "none";
    return info.name;
}

// Missing contents are logged and the game runs without them; only a missing asset folder stops
// the start. The backend and the audio device must already exist.
void DesktopShell::Session::LoadAssets() {
    const std::filesystem::path& root = settings_.assetDir;
    LoadAtlas(root / "atlas" / "atlas.json");
    for (const auto& font : FilesIn(root / "fonts", {".ttf", ".otf"})) {
        // The file stem becomes the font's name: fonts/Title.ttf is registered as "Title", so
        // renaming a file changes the name the game has to ask for.
        backend_->RegisterFont(font.stem().string(), font.string());
        fontNames_.push_back(font.stem().string());
    }
    if (fontNames_.empty()) engine::Log::Error("no fonts in ", (root / "fonts").string(), "; text is not drawn");
    if (std::filesystem::is_directory(root / "sound")) {
        audio_->LoadFolder(root / "sound");
    } else {
        engine::Log::Error("no sound folder ", (root / "sound").string(), "; the game plays no sound");
    }
}

void DesktopShell::Session::LoadAtlas(const std::filesystem::path& index) {
    if (!std::filesystem::is_regular_file(index)) {
        engine::Log::Error("no atlas at ", index.string(), "; sprites are not drawn");
        return;
    }
    std::string error;
    std::optional<engine::SpriteAtlas> atlas = engine::SpriteAtlas::Load(index.string(), error);
    if (!atlas) {
        engine::Log::Error("the atlas does not load: ", error, "; sprites are not drawn");
        return;
    }
    // The pages must be loaded before the next line, which moves the atlas out of this variable
    // and into the one the engine's graphics share.
    backend_->LoadPages(*atlas);
    engine::Graphics::Of(engine_).SetAtlas(std::make_shared<engine::SpriteAtlas>(std::move(*atlas)));
}

void DesktopShell::Session::Hook() {
    engine_.SetInputHook([this] {
        PollEvents();
        if (settings_.feedInput) settings_.feedInput();
    });
    engine_.SetPresenter([this] { Present(); });
    engine_.SetUrlOpener(urlOpener_.get());
    engine::Audio::Of(engine_).SetDevice(audio_);
    hooked_ = true;
}

void DesktopShell::Session::Unhook() {
    if (!hooked_) return;
    engine_.SetInputHook({});
    engine_.SetPresenter({});
    engine_.SetUrlOpener(nullptr);
    // The mixer must close while SDL is still up, so the engine lets go of the device now.
    engine::Audio& audio = engine::Audio::Of(engine_);
    // Only this session's own device is taken out; one that somebody else has set since then
    // stays.
    if (audio.device() == audio_.get()) audio.SetDevice(nullptr);
    hooked_ = false;
}

int DesktopShell::Session::Run() {
    while (!quit_) {
        if (!Drawn()) {
            WaitInBackground();
            continue;
        }
        const auto frameStart = engine::FramePacer::Clock::now();
        if (endText_.empty()) {
            engine_.RunFrame();
            if (settings_.endText) endText_ = settings_.endText();
        } else {
            ShowEnded();
        }
        ++framesRun_;
        if (settings_.frames > 0 && framesRun_ >= settings_.frames) break;
        if (!endText_.empty() && settings_.frames == 0) {
            // Nothing moves any more: wait for the window to be closed.
            SDL_WaitEventTimeout(nullptr, kEndedWaitMs);
            continue;
        }
        Pace(frameStart);
    }
    if (settings_.screenshotPath.empty()) return 0;
    if (!captured_) {
        if (captureError_.empty()) captureError_ = "the window closed before frame " + std::to_string(settings_.frames);
        engine::Log::Error("no screenshot: ", captureError_);
        return kExitScreenshotFailed;
    }
    return 0;
}

// The window's shape decides the logical screen at the start of each frame, before anything
// is laid out; drawing and pointers then map that screen into the window alike.
Letterbox DesktopShell::Session::PointerBox() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    FitScreen(width, height);
    const engine::Vector2 screen = engine::Graphics::Of(engine_).screenSize();
    return Letterbox(width, height, screen.x, screen.y);
}

void DesktopShell::Session::FitScreen(int width, int height) {
    const engine::Vector2 screen =
        settings_.referenceScreen ? engine::Vector2{engine::Graphics::kLogicalWidth, engine::Graphics::kLogicalHeight}
                                  : engine::ScreenShape::LogicalSize(width, height);
    engine::Graphics::Of(engine_).SetScreenSize(screen);
}

// The engine calls this through the input hook. The box is refreshed first so that the events are
// mapped with the window's current size.
void DesktopShell::Session::PollEvents() {
    pointerBox_ = PointerBox();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void DesktopShell::Session::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit_ = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            inBackground_ = true;
            UpdatePause();
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            inBackground_ = false;
            UpdatePause();
            pacer_.Reset();
            return;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            return;
        case SDL_KEYDOWN:
            if (HandleShellKey(event.key)) return;
            break;
        default:
            break;
    }
    if (settings_.gameReadsWindow) input_->Handle(event, pointerBox_);
}

// True means the shell has used the key and the game must not see it. Enter without Alt and Q
// without Ctrl return false and reach the game as usual.
bool DesktopShell::Session::HandleShellKey(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    if (code == SDL_SCANCODE_F11 || (alt && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER))) {
        // Holding the key down sends repeats; they are swallowed without switching again, or the
        // window would flicker between the two modes.
        if (key.repeat == 0) ToggleFullscreen();
        return true;
    }
    if (ctrl && code == SDL_SCANCODE_Q) {
        quit_ = true;
        return true;
    }
    return false;
}

void DesktopShell::Session::HandleWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            UpdatePause();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            UpdatePause();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            pointerBox_ = PointerBox();  // later events of this frame are mapped in the new size
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            hidden_ = true;
            UpdatePause();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            if (hidden_) pacer_.Reset();
            hidden_ = false;
            UpdatePause();
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            pacer_.SetRefreshRate(DisplayRefreshRate());
            break;
        default:
            break;
    }
}

void DesktopShell::Session::UpdatePause() {
    // A watched replay plays on as recorded when the window loses focus.
    const bool paused = inBackground_ || hidden_ || (!focused_ && settings_.gameReadsWindow);
    if (paused == paused_) return;
    paused_ = paused;
    // Keys released while away would never arrive: let go of everything now.
    if (paused) input_->ReleaseAll();
    engine_.NotifyApplicationPause(paused);
}

// In the background a phone allows no drawing, and a hidden or minimised window shows none;
// the shell only waits for the way back.
void DesktopShell::Session::WaitInBackground() {
    // No frame runs now, so the input hook is not called and events must be fetched here;
    // otherwise neither the return to the foreground nor a quit would be noticed. The timeout
    // hands control back to Run, which checks quit_ again.
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(kBackgroundWaitMs)) != 0) HandleEvent(event);
}

void DesktopShell::Session::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::Log::Warning("fullscreen cannot be switched (", SDL_GetError(), ")");
    }
}

void DesktopShell::Session::Present() {
    if (!Drawn()) return;
#ifdef __EMSCRIPTEN__
    engine::ReportSceneToPage(engine_.scenes().activeScene().name());
#endif
    engine::Graphics::Of(engine_).BuildFrame(frame_);
    DrawFrame();
}

void DesktopShell::Session::ShowEnded() {
    PollEvents();
    if (inBackground_) return;
    if (!endTextShown_) {
        AddEndText();
        endTextShown_ = true;
    }
    DrawFrame();
}

// Across the picture, a little below its middle, in the interface's font and outlined so that
// it reads on any scene.
void DesktopShell::Session::AddEndText() {
    if (fontNames_.empty()) return;
    const engine::RectF screen = {0, 0, 1280, 720};
    // Under the middle: clear of a loading screen's title and above its bar.
    float top = screen.h * 0.52f;
    float size = 56;
    std::size_t start = 0;
    while (start <= endText_.size()) {
        const std::size_t end = std::min(endText_.find('\n', start), endText_.size());
        engine::TextCommand line;
        line.text = endText_.substr(start, end - start);
        line.font = fontNames_.front();
        line.size = size;
        line.box = {screen.x + 40, top, screen.w - 80, size * 1.25f};
        line.color = engine::Color::White();
        line.outline = engine::Color{0.1f, 0.1f, 0.15f, 1.0f};
        line.outlineWidth = size / 12;
        frame_.Add(line);
        top += size * 1.4f;
        size = 32;
        start = end + 1;
    }
}

void DesktopShell::Session::DrawFrame() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const engine::Vector2 screen = engine::Graphics::Of(engine_).screenSize();
    backend_->SetOutput(Letterbox(width, height, screen.x, screen.y));
    backend_->Draw(frame_);
    // Read back before presenting: after it the back buffer's content is undefined.
    const bool lastFrame = settings_.frames > 0 && framesRun_ + 1 == settings_.frames;
    if (lastFrame && !settings_.screenshotPath.empty()) {
        captured_ = engine::SaveScreenshot(*renderer_, settings_.screenshotPath, captureError_);
    }
    SDL_RenderPresent(renderer_.get());
    if (presentLog_) presentLog_->Presented(PresentLog::Clock::now(), engine_.scenes().activeScene().name());
}

int DesktopShell::PaceRate(bool clockIsReal, int targetFrameRate, int realTimeRate) {
    return clockIsReal ? targetFrameRate : std::max(0, realTimeRate);
}

void DesktopShell::Session::Pace(engine::FramePacer::Clock::time_point frameStart) {
#ifdef __EMSCRIPTEN__
    // In a page the browser paces: the loop waits for its next drawing of the page.
    (void)frameStart;
    engine::WaitForBrowserFrame();
    return;
#endif
    // A virtual clock runs as fast as it can (a screenshot), unless a watched replay asks for
    // real time.
    const int rate = PaceRate(engine_.clock().IsReal(), engine_.time().targetFrameRate(), settings_.realTimeRate);
    if (rate <= 0) return;
    const auto wait = pacer_.WaitAfterFrame(frameStart, engine::FramePacer::Clock::now(), rate);
    if (wait > engine::FramePacer::Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

// On failure the session goes out of scope here and closes whatever it had opened, so the caller
// has nothing to clean up. The shell is made with plain new because its constructor is private and
// out of reach for make_unique.
std::unique_ptr<DesktopShell> DesktopShell::Open(engine::Engine& engine, ShellSettings settings,
                                                 ShellFailure& failure) {
    auto session = std::make_unique<Session>(engine, std::move(settings));
    if (!session->Start(failure)) return nullptr;
    return std::unique_ptr<DesktopShell>(new DesktopShell(std::move(session)));
}

DesktopShell::DesktopShell(std::unique_ptr<Session> session) : session_(std::move(session)) {}
// Defined here and not in the header, because the unique_ptr can only destroy a Session where the
// class is complete.
DesktopShell::~DesktopShell() = default;

int DesktopShell::Run() { return session_->Run(); }
const std::vector<std::string>& DesktopShell::fontNames() const { return session_->fontNames(); }
std::string DesktopShell::rendererName() const { return session_->rendererName(); }

bool DesktopShell::DisplayAvailable() {
    // A driver named outright (offscreen, or a test's choice) is for SDL to judge.
    if (EnvironmentSet("SDL_VIDEODRIVER")) return true;
#if defined(__linux__) && !defined(__ANDROID__)
    // An X11 or a Wayland display will do. Other platforms have no such variables, so there the
    // answer is yes, and a real failure shows up when Start brings up SDL.
    return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

}  // namespace app
