/*
 * Tests the desktop shell from two sides. In process, a test writes an asset folder, opens a shell
 * on an engine, pushes SDL events and calls Run, then looks at the engine, the exit code, the
 * screenshot or the present log. From outside, RunGame starts the game binary and hands back its
 * exit code and output. The assets must be on disk before the shell opens, and SDL's drivers are
 * chosen through environment variables that must be set before then too. Further tests check
 * pacing, command line options and the choice of asset folder without a window.
 */
#include "app/DesktopShell.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/prefs/TempFolder.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/sdl/SdlTestSupport.h"

using app::DesktopShell;
using app::ShellFailure;
using app::ShellSettings;
using engine::testing_support::TempFolder;
using sdl_test::Rgb;
using sdl_test::ScopedEnv;

namespace {

// The same colour as the 0x336699 the cameras below are given as background; a change to one needs
// the other, or the sky checks fail.
constexpr Rgb kSky{0x33, 0x66, 0x99};

// An asset folder as the build lays it out: an atlas with one red block, a font, a sound.
void WriteAssets(const std::filesystem::path& root) {
    // The source rectangle keeps clear of the page's edges, and the block's width and height of 1
    // are in world units, apart from its 24 px on the page.
    sdl_test::WriteAtlas(root / "atlas", R"({"pixelsPerUnit": 32, "pages": ["page0.png"], "sprites": {
        "block": {"page": 0, "x": 4, "y": 4, "w": 24, "h": 24, "width": 1, "height": 1}}})");
    std::filesystem::create_directories(root / "fonts");
    // Without an overwrite option copy_file throws when the target exists, so WriteAssets can run
    // once per folder. The file's stem, TestSans, is the name under which the shell lists the font
    // and a text command asks for it.
    std::filesystem::copy_file(QUILLORUN_TEST_FONT, root / "fonts" / "TestSans.ttf");
    std::filesystem::create_directories(root / "sound");
    sdl_test::WriteWav(root / "sound" / "coin.wav", 0.2);
    // The window's first scene places the hero's parts by the rig that comes with the art.
    std::filesystem::copy_file(std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets/art/hero/rig.json",
                               root / "atlas" / "hero_rig.json");
}

// Records, each frame, whether the app counts as paused, and pushes events on given frames.
class PauseProbe final : public engine::Component {
public:
    // One entry per Update, so the first entry belongs to the first frame after the probe was
    // made. The keys of pushAt count the same way, from 1.
    std::vector<bool> paused;
    std::map<std::size_t, SDL_Event> pushAt;

protected:
    // The frame is recorded before the lookup, so paused.size() is already this frame's number. An
    // event pushed here comes after the shell has read this frame's events, so it takes effect in
    // the next one: a push at 1 shows in the second entry.
    void Update() override {
        paused.push_back(engine().applicationPaused());
        if (auto found = pushAt.find(paused.size()); found != pushAt.end()) SDL_PushEvent(&found->second);
    }
};

// The window id stays 0, as only the kind of window event is filled in.
SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

// The environment comes before the engine and before a shell that a test opens, because SDL reads
// its driver names when it starts. Members are destroyed in reverse order, so the variables
// outlast the engine, and a shell held in a test's local variable ends before the engine it was
// opened on.
struct ShellTest : testing::Test {
    // The offscreen driver draws into memory: a real window without a display. Software all
    // the way, the window's own framebuffer too, so that no GL driver is loaded: it would be
    // unloaded before exit, and the leak checker of a sanitized build cannot name its leftovers.
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnv renderer{"SDL_RENDER_DRIVER", "software"};
    ScopedEnv framebuffer{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
    TempFolder folder;
    // A virtual clock moves on by 1/60 s a frame whatever the machine's speed, so frame counts and
    // times come out the same on each run.
    engine::Engine engine{std::make_unique<engine::VirtualClock>(1.0 / 60.0)};

    // Keeps the reason for a failed start in openFailure, so that a test can tell a machine where
    // offscreen video does not start, which skips the test, from other failures, which fail it.
    std::unique_ptr<DesktopShell> Open(ShellSettings settings) {
        ShellFailure failure;
        auto shell = DesktopShell::Open(engine, std::move(settings), failure);
        if (!shell) {
            openFailure = failure;
        }
        return shell;
    }
    // Filled in by Open when it returns null; after a successful start it tells nothing.
    ShellFailure openFailure;
};

TEST_F(ShellTest, TheScreenshotShowsTheSceneLetterboxedIntoTheWindow) {
    WriteAssets(folder.Path() / "assets");
    ShellSettings settings;
    settings.assetDir = folder.Path() / "assets";
    settings.screenshotPath = (folder.Path() / "shot.png").string();
    settings.frames = 3;
    settings.windowWidth = 1000;
    settings.windowHeight = 1000;
    auto shell = Open(settings);
    // Just the "no display" code leads to a skip. With another code the ASSERT_TRUE that follows
    // fails and prints the shell's message.
    if (!shell && openFailure.exitCode == DesktopShell::kExitNoDisplay) {
        GTEST_SKIP() << "SDL's offscreen video does not start here: " << openFailure.message;
    }
    ASSERT_TRUE(shell) << openFailure.message;
    EXPECT_EQ(shell->fontNames(), std::vector<std::string>{"TestSans"});
    // The scene: a sky, and the block at the world's origin, 100 logical px across.
    auto& camera = engine.CreateObject("camera").AddComponent<engine::Camera>();
    camera.backgroundColor = engine::Color::Hex(0x336699);
    engine.CreateObject("block").AddComponent<engine::SpriteRenderer>("block");
    // An overlay adds commands straight to the draw list, so the text needs no object in the
    // scene. Its box is in logical pixels, not window pixels: the window shows it scaled by 1000 /
    // 1280 and moved down by the bar's 125 px.
    engine::Graphics::Of(engine).AddOverlay(1, [](engine::DrawList& out) {
        engine::TextCommand text;
        text.text = "Quillorun";
        text.font = "TestSans";
        text.size = 60;
        text.box = {0, 600, 1280, 100};
        text.color = engine::Color::White();
        out.Add(text);
    });
    // An event waiting when the run starts reaches the engine's input in the first frame.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_D;
    SDL_PushEvent(&key);

    EXPECT_EQ(shell->Run(), 0);
    EXPECT_EQ(engine.time().frameCount(), 3u);
    // The key still counts as held after the run, since neither a key-up nor a loss of focus came
    // in its three frames.
    EXPECT_TRUE(engine::Input::Of(engine).GetKey(engine::Key::D));

    engine::SurfacePtr shot(IMG_Load(settings.screenshotPath.c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    ASSERT_EQ(shot->w, 1000);
    ASSERT_EQ(shot->h, 1000);
    // A window squarer than 4:3 holds the screen at 4:3 (1280 x 960 logical pixels): the
    // picture is 1000 x 750 from y = 125, with bars above and below; the block sits in its middle.
    EXPECT_EQ(sdl_test::PixelOf(*shot, 500, 500), sdl_test::kRed);
    EXPECT_EQ(sdl_test::PixelOf(*shot, 200, 300), kSky);
    EXPECT_EQ(sdl_test::PixelOf(*shot, 500, 100), sdl_test::kBlack);  // top bar
    EXPECT_EQ(sdl_test::PixelOf(*shot, 500, 900), sdl_test::kBlack);  // bottom bar
    int lit = 0;  // the text's pixels, in its box at logical y 600 to 700 (window y 594 to 672)
    // Samples 400 pixels of one row through the text. Letters have soft edges and gaps, so the
    // check asks for more than 20 pixels clearly unlike the sky instead of an exact picture.
    for (int x = 300; x < 700; ++x) lit += sdl_test::PixelOf(*shot, x, 632).Near(kSky, 30) ? 0 : 1;
    EXPECT_GT(lit, 20);

    shell.reset();
    engine.RunFrame();  // the shell has let go of the engine: no hook runs into freed state
    EXPECT_EQ(engine.time().frameCount(), 4u);
}

// Frames go on while the window lacks focus. The loss pushed in frame 1 is read in frame 2, the
// gain pushed in frame 3 is read in frame 4, which gives false, true, true, false. The key held
// from before the run is let go at the loss and is not pressed again at the gain.
TEST_F(ShellTest, LosingFocusPausesTheAppAndReleasesInputUntilItComesBack) {
    WriteAssets(folder.Path() / "assets");
    ShellSettings settings;
    settings.assetDir = folder.Path() / "assets";
    settings.frames = 4;
    auto shell = Open(settings);
    if (!shell && openFailure.exitCode == DesktopShell::kExitNoDisplay) GTEST_SKIP() << openFailure.message;
    ASSERT_TRUE(shell) << openFailure.message;
    auto& probe = engine.CreateObject("probe").AddComponent<PauseProbe>();
    probe.pushAt[1] = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    probe.pushAt[3] = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine::Input::Of(engine).KeyDown(engine::Key::Right);
    EXPECT_EQ(shell->Run(), 0);
    EXPECT_EQ(probe.paused, (std::vector<bool>{false, true, true, false}));
    EXPECT_FALSE(engine::Input::Of(engine).GetKey(engine::Key::Right));
}

// Unlike a lost focus, a minimised window stops the frames. Frame 1 pushes the event, frame 2
// reads it and runs paused without being drawn, then the shell waits until the window is back;
// frames 3 and 4 run as usual. So four frames are stepped and three presented.
TEST_F(ShellTest, AHiddenWindowDrawsNothingAndPausesTheAppUntilItIsShownAgain) {
    WriteAssets(folder.Path() / "assets");
    ShellSettings settings;
    settings.assetDir = folder.Path() / "assets";
    settings.frames = 4;
    settings.presentLogPath = (folder.Path() / "frames.txt").string();
    auto shell = Open(settings);
    if (!shell && openFailure.exitCode == DesktopShell::kExitNoDisplay) GTEST_SKIP() << openFailure.message;
    ASSERT_TRUE(shell) << openFailure.message;
    auto& probe = engine.CreateObject("probe").AddComponent<PauseProbe>();
    probe.pushAt[1] = WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The shell waits for the way back without running frames: the window is restored from
    // outside, as a window manager would.
    std::thread restorer([] {
        // The delay lets the minimise event come first. SDL_PushEvent may be called from another
        // thread, which is what makes waking the waiting shell from here possible.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        SDL_Event restored = WindowEvent(SDL_WINDOWEVENT_RESTORED);
        SDL_PushEvent(&restored);
    });
    // Between the thread's start and its join the check must be an EXPECT: an ASSERT could leave
    // the test with the thread still joinable, and its destructor would then end the whole
    // program.
    EXPECT_EQ(shell->Run(), 0);
    restorer.join();
    EXPECT_EQ(probe.paused, (std::vector<bool>{false, true, false, false}));
    shell.reset();  // the log is complete once the shell ends
    const std::string log = engine::testing_support::ReadFile(folder.Path() / "frames.txt");
    std::size_t presents = 0;
    for (std::size_t at = log.find("present "); at != std::string::npos; at = log.find("present ", at + 1)) ++presents;
    EXPECT_EQ(presents, 3u) << "the frame that found the window minimised is not drawn\n" << log;
}

// The frame that reads the quit event is still stepped and counted: pushed in the fifth Update, it
// leaves the count at 6, not 5.
TEST_F(ShellTest, ClosingTheWindowEndsTheRun) {
    WriteAssets(folder.Path() / "assets");
    ShellSettings settings;
    settings.assetDir = folder.Path() / "assets";
    settings.frames = 0;  // until it closes
    auto shell = Open(settings);
    if (!shell && openFailure.exitCode == DesktopShell::kExitNoDisplay) GTEST_SKIP() << openFailure.message;
    ASSERT_TRUE(shell) << openFailure.message;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    auto& probe = engine.CreateObject("probe").AddComponent<PauseProbe>();
    probe.pushAt[5] = quit;
    EXPECT_EQ(shell->Run(), 0);
    EXPECT_EQ(engine.time().frameCount(), 6u);  // the quit is read at the start of frame 6
}

// The modifier travels inside the event, so no separate press of Ctrl has to be pushed before it.
SDL_Event CtrlQ() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_Q;
    key.key.keysym.mod = KMOD_LCTRL;
    return key;
}

// With a real clock the result is the target rate, 0 meaning no cap, and realTimeRate has no say:
// 0 and 60 give 0. With a virtual clock it is realTimeRate alone, with negative values taken as 0,
// so a screenshot run does not wait between frames.
TEST(DesktopShellPacing, TheRealClockKeepsTheGamesRateAndAVirtualOneIsPacedOnlyForAWatchedReplay) {
    struct Case {
        const char* name;
        bool clockIsReal;
        int targetFrameRate, realTimeRate, expected;
    };
    const Case cases[] = {
        {"playing", true, 300, 0, 300},
        {"playing, no cap", true, 0, 60, 0},
        {"screenshot", false, 300, 0, 0},
        {"watched replay", false, 300, 60, 60},
        {"nonsense rate", false, 300, -5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopShell::PaceRate(c.clockIsReal, c.targetFrameRate, c.realTimeRate), c.expected) << c.name;
    }
}

// A watched replay feeds its own input after the window's events: the window's keys stay out
// of the game, losing focus does not pause it, and Ctrl+Q still ends the run.
TEST_F(ShellTest, AWatchedReplayKeepsTheWindowsInputOutAndCtrlQStillQuits) {
    WriteAssets(folder.Path() / "assets");
    ShellSettings settings;
    settings.assetDir = folder.Path() / "assets";
    settings.frames = 0;  // until it is quit
    settings.gameReadsWindow = false;
    // Declared before the shell because the feedInput callback holds a reference to it and is
    // called during Run.
    int fed = 0;
    settings.feedInput = [this, &fed] {
        // Called once a frame, so fed is the frame's number. What is pushed in frame 2 is read in
        // frame 3, and the Ctrl+Q pushed in frame 4 ends the run in frame 5.
        ++fed;
        if (fed == 2) {
            engine::Input::Of(engine).KeyDown(engine::Key::A);  // the recorded input
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.scancode = SDL_SCANCODE_D;  // a tester's key in the window
            SDL_PushEvent(&key);
            SDL_Event focus = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            SDL_PushEvent(&focus);
        }
        if (fed == 4) {
            SDL_Event quit = CtrlQ();
            SDL_PushEvent(&quit);
        }
    };
    auto shell = Open(settings);
    if (!shell && openFailure.exitCode == DesktopShell::kExitNoDisplay) GTEST_SKIP() << openFailure.message;
    ASSERT_TRUE(shell) << openFailure.message;
    EXPECT_EQ(shell->Run(), 0);
    EXPECT_EQ(engine.time().frameCount(), 5u) << "Ctrl+Q is read at the start of frame 5";
    // A was pressed through Input directly and must survive the lost focus, which would otherwise
    // release held keys. D came through the window and must not arrive.
    EXPECT_TRUE(engine::Input::Of(engine).GetKey(engine::Key::A));
    EXPECT_FALSE(engine::Input::Of(engine).GetKey(engine::Key::D));
    EXPECT_FALSE(engine.applicationPaused());
}

// Once the end text comes, the game is stepped no more while the window goes on showing the
// last picture with the text over it, and closing the window still ends the run.
TEST_F(ShellTest, WhenTheGameEndsTheWindowStopsSteppingItAndShowsTheEndText) {
    WriteAssets(folder.Path() / "assets");
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed after the end" : "screenshot after the end");
        // Each pass needs an engine of its own, not the fixture's, because the frame count must
        // start at 0 for the end to come at frame 5.
        engine::Engine game{std::make_unique<engine::VirtualClock>(1.0 / 60.0)};
        ShellSettings settings;
        settings.assetDir = folder.Path() / "assets";
        settings.screenshotPath = closed ? "" : (folder.Path() / "ended.png").string();
        // Here the limit counts the window's frames, not the game's steps: 12 leaves room for
        // frames after the game has stopped at 5, so the screenshot shows the ended state. The
        // other pass has no limit and relies on the quit event.
        settings.frames = closed ? 0 : 12;
        // An empty text means the game goes on. The shell asks again as it runs, and from the
        // first text that is not empty it stops stepping the game, which keeps the frame count at
        // 5.
        settings.endText = [&game, closed] {
            if (game.time().frameCount() < 5) return std::string();
            if (closed) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
            return std::string("Finished\nlevel1_1: 5 frames");
        };
        ShellFailure failure;
        auto shell = DesktopShell::Open(game, settings, failure);
        if (!shell && failure.exitCode == DesktopShell::kExitNoDisplay) GTEST_SKIP() << failure.message;
        ASSERT_TRUE(shell) << failure.message;
        auto& camera = game.CreateObject("camera").AddComponent<engine::Camera>();
        camera.backgroundColor = engine::Color::Hex(0x336699);
        EXPECT_EQ(shell->Run(), 0);
        EXPECT_EQ(game.time().frameCount(), 5u);
        if (closed) continue;
        engine::SurfacePtr shot(IMG_Load(settings.screenshotPath.c_str()));
        ASSERT_TRUE(shot) << IMG_GetError();
        int lit = 0;  // the title's white pixels, over the middle of the picture
        // Every second pixel each way gives 35 x 240 = 8400 samples, of which more than 100 must
        // be nearly white. The tolerance of 40 allows for the soft edges of the letters.
        for (int y = 374; y < 444; y += 2) {
            for (int x = 400; x < 880; x += 2) lit += sdl_test::PixelOf(*shot, x, y).Near({255, 255, 255}, 40) ? 1 : 0;
        }
        EXPECT_GT(lit, 100);
        EXPECT_EQ(sdl_test::PixelOf(*shot, 100, 650), kSky) << "the last picture is still shown";
    }
}

// The folder for the picture is not there, yet the shell opens: the failure shows up as the result
// of Run, not of Open.
TEST_F(ShellTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    WriteAssets(folder.Path() / "assets");
    ShellSettings settings;
    settings.assetDir = folder.Path() / "assets";
    settings.screenshotPath = (folder.Path() / "no such folder" / "shot.png").string();
    settings.frames = 2;
    auto shell = Open(settings);
    if (!shell && openFailure.exitCode == DesktopShell::kExitNoDisplay) GTEST_SKIP() << openFailure.message;
    ASSERT_TRUE(shell) << openFailure.message;
    EXPECT_EQ(shell->Run(), DesktopShell::kExitScreenshotFailed);
}

// The message must hold the full path, so that the user can see which folder was looked for.
TEST_F(ShellTest, AMissingAssetFolderIsNamed) {
    ShellSettings settings;
    settings.assetDir = folder.Path() / "not built yet";
    EXPECT_FALSE(Open(settings));
    EXPECT_EQ(openFailure.exitCode, DesktopShell::kExitNoAssets);
    EXPECT_NE(openFailure.message.find((folder.Path() / "not built yet").string()), std::string::npos)
        << openFailure.message;
}

// A plain TEST, because the fixture would set SDL_VIDEODRIVER to offscreen. Giving nullopt takes a
// variable out of the environment instead of setting it to an empty text.
TEST(DesktopShellDisplay, WithoutADisplayTheShellSaysWhatToDo) {
    const ScopedEnv display("DISPLAY", std::nullopt);
    const ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    const ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    EXPECT_FALSE(DesktopShell::DisplayAvailable());
    engine::Engine engine;
    ShellFailure failure;
    EXPECT_FALSE(DesktopShell::Open(engine, ShellSettings{}, failure));
    // The number itself is checked, not the constant, as callers of the program see the number;
    // renumbering the constant would fail here.
    EXPECT_EQ(failure.exitCode, 3);
    EXPECT_EQ(failure.message, "no display: run under a desktop session, xvfb-run, or pass --headless");
}

// An exit code of -1 stands for a process that did not end by exiting, and so matches none of the
// codes expected below.
struct GameRun {
    int exitCode = -1;
    std::string output;
};

// Runs the game binary through the shell, stdout and stderr together.
GameRun RunGame(const std::string& environment, const std::string& arguments, const std::filesystem::path& folder) {
    const std::filesystem::path output = folder / "output.txt";
    // Drawn in software throughout: no GL driver is loaded, whose own leaks the sanitized
    // build would report.
    const std::string command = "env " + environment + " SDL_FRAMEBUFFER_ACCELERATION=0 QUILLORUN_DATA_DIR='" +
                                (folder / "data").string() + "' '" +
                                QUILLORUN_BINARY + "' " + arguments + " > '" + output.string() + "' 2>&1";
    // std::system returns a wait status, not the exit code: on Linux an exit with 3 comes back as
    // 768. WEXITSTATUS has a meaning only when WIFEXITED holds.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::testing_support::ReadFile(output)};
}

// The code and the message that DesktopShell::Open reports must reach whoever starts the program.
// The second run shows that the lack of a display matters only when a window is wanted.
TEST(DesktopShellBinary, WithoutADisplayTheGameExitsWithCodeThree) {
    TempFolder folder;
    const GameRun run = RunGame("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "", folder.Path());
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("no display: run under a desktop session, xvfb-run, or pass --headless"),
              std::string::npos)
        << run.output;
    // --headless still runs the scripted scene.
    const GameRun headless = RunGame("-u DISPLAY -u WAYLAND_DISPLAY", "--headless --frames 30", folder.Path());
    EXPECT_EQ(headless.exitCode, 0) << headless.output;
    EXPECT_NE(headless.output.find("done: 30 frames"), std::string::npos) << headless.output;
}

// An endless file given where a text file is read ends in an error naming it and the limit,
// not in the game running out of memory.
TEST(DesktopShellBinary, AnEndlessFileGivenAsTextIsRefusedNamingTheLimit) {
    TempFolder folder;
    const std::string refused = "/dev/zero: larger than the 16 MiB this file may hold";
    struct Case {
        const char* arguments;
        int exitCode;
    };
    // The commands that take a file report it with 1, while a file given to the --replay option
    // ends with 2. Both must carry the same message.
    for (const Case c : {Case{"replay /dev/zero", 1}, Case{"level check /dev/zero", 1},
                         Case{"level compile /dev/zero out.json", 1}, Case{"--replay /dev/zero", 2}}) {
        const GameRun run = RunGame("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", c.arguments, folder.Path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << ": " << run.output;
        EXPECT_NE(run.output.find(refused), std::string::npos) << c.arguments << ": " << run.output;
    }
}

TEST(DesktopShellBinary, TakesAScreenshotOfTheWindowAndExits) {
    TempFolder folder;
    WriteAssets(folder.Path() / "assets");
    const std::filesystem::path shot = folder.Path() / "shot.png";
    const GameRun run = RunGame("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
                                "SDL_AUDIODRIVER=dummy",
                                "--showcase --assets '" + (folder.Path() / "assets").string() +
                                    "' --frames 5 --window 900x900 --screenshot '" + shot.string() + "'",
                                folder.Path());
    // Exit code 3 is the binary's "no display", the same condition that the in-process tests skip
    // on.
    if (run.exitCode == 3) GTEST_SKIP() << "SDL's offscreen video does not start here: " << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    engine::SurfacePtr picture(IMG_Load(shot.string().c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    // The picture has the window's size, not the logical screen's, so the pixels below are window
    // positions: 900 x 3 / 4 = 675 leaves 225, or about 112 for each bar.
    EXPECT_EQ(picture->w, 900);
    EXPECT_EQ(picture->h, 900);
    // Squarer than 4:3: the picture is held at 4:3, 900 x 675 from y 112: bars above and below.
    EXPECT_EQ(sdl_test::PixelOf(*picture, 450, 40), sdl_test::kBlack);
    EXPECT_EQ(sdl_test::PixelOf(*picture, 450, 860), sdl_test::kBlack);
    EXPECT_EQ(sdl_test::PixelOf(*picture, 20, 200), (Rgb{0x2B, 0x1B, 0x3F}));  // the showcase camera's backdrop
}

TEST(DesktopShellBinary, ThePresentLogHasALinePerPresentedFrameAndPerSceneShown) {
    TempFolder folder;
    WriteAssets(folder.Path() / "assets");
    const std::filesystem::path log = folder.Path() / "frames.txt";
    const GameRun run = RunGame("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
                                "--showcase --assets '" + (folder.Path() / "assets").string() +
                                    "' --frames 4 --present-log '" + log.string() + "'",
                                folder.Path());
    if (run.exitCode == 3) GTEST_SKIP() << "SDL's offscreen video does not start here: " << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream lines(engine::testing_support::ReadFile(log));
    std::vector<long long> presents;
    std::vector<std::string> scenes;
    std::string kind;
    // The log is read word by word: "present" is followed by a time, "scene" by a name and a time.
    // Another first word fails the test at once, since the rest could no longer be read in step.
    while (lines >> kind) {
        if (kind == "present") {
            presents.emplace_back();
            lines >> presents.back();
        } else {
            ASSERT_EQ(kind, "scene");
            std::string name;
            long long when = 0;
            lines >> name >> when;
            scenes.push_back(name);
            // A scene line carries the time of the present line before it. If it came before the
            // first present line, the expected value would be -1 and the check would fail for an
            // ordinary time.
            EXPECT_EQ(when, presents.empty() ? -1 : presents.back()) << "a scene line follows its first frame";
        }
    }
    ASSERT_EQ(presents.size(), 4u);
    // Equal neighbours pass too: times may repeat but not go back.
    EXPECT_TRUE(std::is_sorted(presents.begin(), presents.end()));
    EXPECT_EQ(scenes, std::vector<std::string>{"Showcase"});
}

// A log that cannot be written has its own exit code and does not pass unnoticed, and the message
// repeats the path as it was given.
TEST(DesktopShellBinary, APresentLogThatCannotBeWrittenIsNamed) {
    TempFolder folder;
    WriteAssets(folder.Path() / "assets");
    const std::string log = (folder.Path() / "no-such-folder" / "frames.txt").string();
    const GameRun run = RunGame("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy",
                                "--showcase --assets '" + (folder.Path() / "assets").string() +
                                    "' --frames 2 --present-log '" + log + "'",
                                folder.Path());
    EXPECT_EQ(run.exitCode, DesktopShell::kExitPresentLogFailed) << run.output;
    EXPECT_NE(run.output.find("the present log " + log + " cannot be written"), std::string::npos) << run.output;
}

// The game's own start (the boot scene into the main menu) and a level played in the window,
// on the build's assets and a fresh save: what they log is ordinary, so nothing is an error.
TEST(DesktopShellBinary, ANormalStartAndALevelLogNoError) {
    const std::string assets = QUILLORUN_ASSET_DIR;
    const std::string replay = std::string(QUILLORUN_SOURCE_DIR) + "/assets/replays/level1_1.replay";
    // The empty entry starts the game without a replay, the other plays the level. The folder is
    // made inside the loop, so the second pass does not find the first one's save or log.
    for (const std::string& run : {std::string(), "--replay '" + replay + "'"}) {
        SCOPED_TRACE(run.empty() ? "a normal start" : run);
        TempFolder folder;
        const GameRun game = RunGame(
            "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy",
            run + " --assets '" + assets + "' --frames 240 --screenshot '" + (folder.Path() / "shot.png").string() + "'",
            folder.Path());
        if (game.exitCode == 3) GTEST_SKIP() << "SDL's offscreen video does not start here: " << game.output;
        EXPECT_EQ(game.exitCode, 0) << game.output;
        EXPECT_EQ(game.output.find("[error]"), std::string::npos) << game.output;
        // Errors are looked for in both the console output and the log file in the data folder.
        const std::string log = engine::testing_support::ReadFile(folder.Path() / "data" / "quillorun.log");
        EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
        // Without this line a level that was not loaded could pass just by logging no error; the
        // hero's start shows that the map was really set up.
        if (!run.empty()) {
            EXPECT_NE(log.find("[debug] map level1_1: hero start at ("), std::string::npos) << log;
        }
    }
}

// The folder comes from the environment here, with no --assets option that would take its place.
// The exit code is again checked as the number a caller sees.
TEST(DesktopShellBinary, AMissingAssetFolderIsNamedAndTheExitCodeSaysSo) {
    TempFolder folder;
    const std::string missing = (folder.Path() / "nowhere").string();
    const GameRun run = RunGame("SDL_VIDEODRIVER=offscreen QUILLORUN_ASSETS='" + missing + "'", "", folder.Path());
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(run.output.find(missing), std::string::npos) << run.output;
}

TEST(DesktopOptions, WindowOptionsAreReadAndCheckedTogether) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;  // empty: accepted
    };
    // The first entry is used again below for its parsed values, so it must stay first and stay
    // valid.
    const Case cases[] = {
        {{"--screenshot", "a.png", "--frames", "10", "--window", "1000x1000", "--assets", "/tmp/a"}, ""},
        {{"--screenshot"}, "--screenshot needs a file name for the PNG"},
        {{"--screenshot", "a.png", "--headless"}, "--screenshot needs the window; it cannot be used with --headless"},
        {{"--showcase", "--headless"}, "--showcase needs the window; it cannot be used with --headless"},
        {{"--showcase", "--screenshot", "a.png"}, ""},
        {{"--screenshot", "a.png", "--frames", "0"}, "--screenshot needs --frames of 1 or more"},
        {{"--window", "100x100"}, "--window needs WIDTHxHEIGHT of at least 320x180, got \"100x100\""},
        {{"--window", "wide"}, "--window needs WIDTHxHEIGHT of at least 320x180, got \"wide\""},
        {{"--assets"}, "--assets needs a folder"},
        {{"--present-log", "frames.txt", "--showcase"}, ""},
        {{"--present-log"}, "--present-log needs a file name for the log of presented frames"},
        {{"--present-log", "frames.txt", "--headless"},
         "--present-log needs the window; it cannot be used with --headless"},
    };
    for (const Case& c : cases) {
        const app::ParseResult result = app::ParseCommandLine(c.arguments);
        EXPECT_EQ(result.error, c.error);
    }
    // options is read only where parsing succeeds. The copy matters: the result it is taken from
    // is gone at the end of this statement.
    const auto parsed = *app::ParseCommandLine(cases[0].arguments).options;
    EXPECT_FALSE(parsed.headless);
    EXPECT_EQ(parsed.screenshotPath, "a.png");
    EXPECT_EQ(parsed.windowWidth, 1000);
    EXPECT_EQ(parsed.windowHeight, 1000);
    EXPECT_TRUE(parsed.framesGiven);
    EXPECT_EQ(parsed.assetsDir, "/tmp/a");
    // framesGiven tells a frame count that was asked for from the default.
    EXPECT_FALSE(app::ParseCommandLine({}).options->framesGiven);
}

// The first source that is not empty wins: option, then environment, then build. The environment's
// value may be null, which is what getenv gives for an unset variable, and that counts the same as
// empty. source names where the path came from.
TEST(DesktopOptions, TheAssetFolderComesFromTheOptionThenTheEnvironmentThenTheBuild) {
    EXPECT_EQ(app::ChooseAssetFolder("/opt/a", "/env/b").path, "/opt/a");
    EXPECT_EQ(app::ChooseAssetFolder("", "/env/b").path, "/env/b");
    EXPECT_EQ(app::ChooseAssetFolder("", "/env/b").source, "QUILLORUN_ASSETS");
    EXPECT_EQ(app::ChooseAssetFolder("", "").path, app::BuiltInAssetFolder());
    EXPECT_EQ(app::ChooseAssetFolder("", nullptr).path, app::BuiltInAssetFolder());
    EXPECT_FALSE(app::BuiltInAssetFolder().empty());
}

}  // namespace
