#include "app/DesktopShell.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/Graphics.h"
#include "platform/sdl/FramePacer.h"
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

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// SDL's video, images and the event loop for as long as the shell lives.
struct SdlVideo {
    SdlVideo() : ok(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
        if (ok) IMG_Init(IMG_INIT_PNG);
    }
    ~SdlVideo() {
        if (!ok) return;
        IMG_Quit();
        SDL_Quit();
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok;
};

void SetHints() {
    // Fingers are handled as fingers: no mouse made from them, no touches made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Quillorun");
}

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
    void Pace(engine::FramePacer::Clock::time_point frameStart);
    Letterbox PointerBox() const;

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
    bool hooked_ = false;

    engine::DrawList frame_;
    engine::FramePacer pacer_;
    Letterbox pointerBox_{0, 0};
    std::vector<std::string> fontNames_;
    int framesRun_ = 0;
    bool quit_ = false;
    bool focused_ = true;  // a window manager may never report focus (Xvfb runs none)
    bool inBackground_ = false;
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
    // No vsync: the shell paces frames itself, to the rate the game asks for.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) {
        engine::Log::Warning("no accelerated renderer (", SDL_GetError(), "); drawing in software");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        failure = {kExitNoWindow, std::string("no renderer for the window (SDL: ") + SDL_GetError() + ")"};
        return false;
    }
    pointerBox_ = PointerBox();
    return true;
}

std::string DesktopShell::Session::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0) return "none";
    return info.name;
}

void DesktopShell::Session::LoadAssets() {
    const std::filesystem::path& root = settings_.assetDir;
    LoadAtlas(root / "atlas" / "atlas.json");
    for (const auto& font : FilesIn(root / "fonts", {".ttf", ".otf"})) {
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
    backend_->LoadPages(*atlas);
    engine::Graphics::Of(engine_).SetAtlas(std::make_shared<engine::SpriteAtlas>(std::move(*atlas)));
}

void DesktopShell::Session::Hook() {
    engine_.SetInputHook([this] { PollEvents(); });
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
    if (audio.device() == audio_.get()) audio.SetDevice(nullptr);
    hooked_ = false;
}

int DesktopShell::Session::Run() {
    while (!quit_) {
        if (inBackground_) {
            WaitInBackground();
            continue;
        }
        const auto frameStart = engine::FramePacer::Clock::now();
        engine_.RunFrame();
        ++framesRun_;
        if (settings_.frames > 0 && framesRun_ >= settings_.frames) break;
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

Letterbox DesktopShell::Session::PointerBox() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return Letterbox(width, height);
}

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
    input_->Handle(event, pointerBox_);
}

bool DesktopShell::Session::HandleShellKey(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    if (code == SDL_SCANCODE_F11 || (alt && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER))) {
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
        default:
            break;
    }
}

void DesktopShell::Session::UpdatePause() {
    const bool paused = inBackground_ || !focused_;
    if (paused == paused_) return;
    paused_ = paused;
    // Keys released while away would never arrive: let go of everything now.
    if (paused) input_->ReleaseAll();
    engine_.NotifyApplicationPause(paused);
}

// In the background a phone allows no drawing; the shell only waits for the way back.
void DesktopShell::Session::WaitInBackground() {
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
    if (inBackground_) return;
    engine::Graphics::Of(engine_).BuildFrame(frame_);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    backend_->SetOutput(Letterbox(width, height));
    backend_->Draw(frame_);
    // Read back before presenting: after it the back buffer's content is undefined.
    const bool lastFrame = settings_.frames > 0 && framesRun_ + 1 == settings_.frames;
    if (lastFrame && !settings_.screenshotPath.empty()) {
        captured_ = engine::SaveScreenshot(*renderer_, settings_.screenshotPath, captureError_);
    }
    SDL_RenderPresent(renderer_.get());
}

void DesktopShell::Session::Pace(engine::FramePacer::Clock::time_point frameStart) {
    // A virtual clock (screenshots, replays) runs as fast as it can: its time is not the wall's.
    if (!engine_.clock().IsReal()) return;
    const auto wait =
        pacer_.WaitAfterFrame(frameStart, engine::FramePacer::Clock::now(), engine_.time().targetFrameRate());
    if (wait > engine::FramePacer::Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

std::unique_ptr<DesktopShell> DesktopShell::Open(engine::Engine& engine, ShellSettings settings,
                                                 ShellFailure& failure) {
    auto session = std::make_unique<Session>(engine, std::move(settings));
    if (!session->Start(failure)) return nullptr;
    return std::unique_ptr<DesktopShell>(new DesktopShell(std::move(session)));
}

DesktopShell::DesktopShell(std::unique_ptr<Session> session) : session_(std::move(session)) {}
DesktopShell::~DesktopShell() = default;

int DesktopShell::Run() { return session_->Run(); }
const std::vector<std::string>& DesktopShell::fontNames() const { return session_->fontNames(); }
std::string DesktopShell::rendererName() const { return session_->rendererName(); }

bool DesktopShell::DisplayAvailable() {
    // A driver named outright (offscreen, or a test's choice) is for SDL to judge.
    if (EnvironmentSet("SDL_VIDEODRIVER")) return true;
#if defined(__linux__) && !defined(__ANDROID__)
    return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

}  // namespace app
