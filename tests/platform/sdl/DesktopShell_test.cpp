#include "app/DesktopShell.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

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

constexpr Rgb kSky{0x33, 0x66, 0x99};

// An asset folder as the build lays it out: an atlas with one red block, a font, a sound.
void WriteAssets(const std::filesystem::path& root) {
    sdl_test::WriteAtlas(root / "atlas", R"({"pixelsPerUnit": 32, "pages": ["page0.png"], "sprites": {
        "block": {"page": 0, "x": 4, "y": 4, "w": 24, "h": 24, "width": 1, "height": 1}}})");
    std::filesystem::create_directories(root / "fonts");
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
    std::vector<bool> paused;
    std::map<std::size_t, SDL_Event> pushAt;

protected:
    void Update() override {
        paused.push_back(engine().applicationPaused());
        if (auto found = pushAt.find(paused.size()); found != pushAt.end()) SDL_PushEvent(&found->second);
    }
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

struct ShellTest : testing::Test {
    // The offscreen driver draws into memory: a real window without a display. Software all
    // the way, the window's own framebuffer too, so that no GL driver is loaded: it would be
    // unloaded before exit, and the leak checker of a sanitized build cannot name its leftovers.
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnv renderer{"SDL_RENDER_DRIVER", "software"};
    ScopedEnv framebuffer{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
    TempFolder folder;
    engine::Engine engine{std::make_unique<engine::VirtualClock>(1.0 / 60.0)};

    std::unique_ptr<DesktopShell> Open(ShellSettings settings) {
        ShellFailure failure;
        auto shell = DesktopShell::Open(engine, std::move(settings), failure);
        if (!shell) {
            openFailure = failure;
        }
        return shell;
    }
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
    if (!shell && openFailure.exitCode == DesktopShell::kExitNoDisplay) {
        GTEST_SKIP() << "SDL's offscreen video does not start here: " << openFailure.message;
    }
    ASSERT_TRUE(shell) << openFailure.message;
    EXPECT_EQ(shell->fontNames(), std::vector<std::string>{"TestSans"});
    // The scene: a sky, and the block at the world's origin, 100 logical px across.
    auto& camera = engine.CreateObject("camera").AddComponent<engine::Camera>();
    camera.backgroundColor = engine::Color::Hex(0x336699);
    engine.CreateObject("block").AddComponent<engine::SpriteRenderer>("block");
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
    EXPECT_TRUE(engine::Input::Of(engine).GetKey(engine::Key::D));

    engine::SurfacePtr shot(IMG_Load(settings.screenshotPath.c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    ASSERT_EQ(shot->w, 1000);
    ASSERT_EQ(shot->h, 1000);
    // The picture is 1000 x 562.5 from y = 218; the block sits in its middle.
    EXPECT_EQ(sdl_test::PixelOf(*shot, 500, 500), sdl_test::kRed);
    EXPECT_EQ(sdl_test::PixelOf(*shot, 200, 300), kSky);
    EXPECT_EQ(sdl_test::PixelOf(*shot, 500, 100), sdl_test::kBlack);  // top bar
    EXPECT_EQ(sdl_test::PixelOf(*shot, 500, 900), sdl_test::kBlack);  // bottom bar
    int lit = 0;  // the text's pixels, in its box near the picture's bottom
    for (int x = 300; x < 700; ++x) lit += sdl_test::PixelOf(*shot, x, 730).Near(kSky, 30) ? 0 : 1;
    EXPECT_GT(lit, 20);

    shell.reset();
    engine.RunFrame();  // the shell has let go of the engine: no hook runs into freed state
    EXPECT_EQ(engine.time().frameCount(), 4u);
}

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

TEST_F(ShellTest, AMissingAssetFolderIsNamed) {
    ShellSettings settings;
    settings.assetDir = folder.Path() / "not built yet";
    EXPECT_FALSE(Open(settings));
    EXPECT_EQ(openFailure.exitCode, DesktopShell::kExitNoAssets);
    EXPECT_NE(openFailure.message.find((folder.Path() / "not built yet").string()), std::string::npos)
        << openFailure.message;
}

TEST(DesktopShellDisplay, WithoutADisplayTheShellSaysWhatToDo) {
    const ScopedEnv display("DISPLAY", std::nullopt);
    const ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    const ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    EXPECT_FALSE(DesktopShell::DisplayAvailable());
    engine::Engine engine;
    ShellFailure failure;
    EXPECT_FALSE(DesktopShell::Open(engine, ShellSettings{}, failure));
    EXPECT_EQ(failure.exitCode, 3);
    EXPECT_EQ(failure.message, "no display: run under a desktop session, xvfb-run, or pass --headless");
}

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// Runs the game binary through the shell, stdout and stderr together.
GameRun RunGame(const std::string& environment, const std::string& arguments, const std::filesystem::path& folder) {
    const std::filesystem::path output = folder / "output.txt";
    const std::string command = "env " + environment + " QUILLORUN_DATA_DIR='" + (folder / "data").string() + "' '" +
                                QUILLORUN_BINARY + "' " + arguments + " > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::testing_support::ReadFile(output)};
}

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

TEST(DesktopShellBinary, TakesAScreenshotOfTheWindowAndExits) {
    TempFolder folder;
    WriteAssets(folder.Path() / "assets");
    const std::filesystem::path shot = folder.Path() / "shot.png";
    const GameRun run = RunGame("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
                                "SDL_AUDIODRIVER=dummy",
                                "--showcase --assets '" + (folder.Path() / "assets").string() +
                                    "' --frames 5 --window 800x600 --screenshot '" + shot.string() + "'",
                                folder.Path());
    if (run.exitCode == 3) GTEST_SKIP() << "SDL's offscreen video does not start here: " << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    engine::SurfacePtr picture(IMG_Load(shot.string().c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 800);
    EXPECT_EQ(picture->h, 600);
    // 800 x 600 puts the picture at y 75 to 525: bars above and below, the sky between.
    EXPECT_EQ(sdl_test::PixelOf(*picture, 400, 30), sdl_test::kBlack);
    EXPECT_EQ(sdl_test::PixelOf(*picture, 400, 570), sdl_test::kBlack);
    EXPECT_EQ(sdl_test::PixelOf(*picture, 20, 100), (Rgb{0x2B, 0x1B, 0x3F}));  // the showcase camera's backdrop
}

// The game's own start (the boot scene into the main menu) and a level played in the window,
// on the build's assets and a fresh save: what they log is ordinary, so nothing is an error.
TEST(DesktopShellBinary, ANormalStartAndALevelLogNoError) {
    const std::string assets = QUILLORUN_ASSET_DIR;
    const std::string replay = std::string(QUILLORUN_SOURCE_DIR) + "/assets/replays/level1_1.replay";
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
        const std::string log = engine::testing_support::ReadFile(folder.Path() / "data" / "quillorun.log");
        EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
        if (!run.empty()) {
            EXPECT_NE(log.find("[debug] map level1_1: hero start at ("), std::string::npos) << log;
        }
    }
}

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
    };
    for (const Case& c : cases) {
        const app::ParseResult result = app::ParseCommandLine(c.arguments);
        EXPECT_EQ(result.error, c.error);
    }
    const auto parsed = *app::ParseCommandLine(cases[0].arguments).options;
    EXPECT_FALSE(parsed.headless);
    EXPECT_EQ(parsed.screenshotPath, "a.png");
    EXPECT_EQ(parsed.windowWidth, 1000);
    EXPECT_EQ(parsed.windowHeight, 1000);
    EXPECT_TRUE(parsed.framesGiven);
    EXPECT_EQ(parsed.assetsDir, "/tmp/a");
    EXPECT_FALSE(app::ParseCommandLine({}).options->framesGiven);
}

TEST(DesktopOptions, TheAssetFolderComesFromTheOptionThenTheEnvironmentThenTheBuild) {
    EXPECT_EQ(app::ChooseAssetFolder("/opt/a", "/env/b").path, "/opt/a");
    EXPECT_EQ(app::ChooseAssetFolder("", "/env/b").path, "/env/b");
    EXPECT_EQ(app::ChooseAssetFolder("", "/env/b").source, "QUILLORUN_ASSETS");
    EXPECT_EQ(app::ChooseAssetFolder("", "").path, app::BuiltInAssetFolder());
    EXPECT_EQ(app::ChooseAssetFolder("", nullptr).path, app::BuiltInAssetFolder());
    EXPECT_FALSE(app::BuiltInAssetFolder().empty());
}

}  // namespace
