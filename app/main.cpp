#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopShell.h"
#include "app/GameScenes.h"
#include "app/GameServices.h"
#include "app/HeadlessDemo.h"
#include "app/LevelCommands.h"
#include "app/PlayLevelFile.h"
#include "app/Previews.h"
#include "app/ReminderCommands.h"
#include "app/ReplayCommands.h"
#include "app/Showcase.h"
#include "app/UserData.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/LevelFiles.h"
#include "game/level/MapAssetManager.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/StartGameController.h"
#include "game/player/HeroRig.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayPlayback.h"
#include "game/replay/ReplayRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserStorage.h"
#include "platform/web/PersistingPreferenceStore.h"
#endif

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* kBrowserDataFolder = "/data";
#endif
constexpr int kReplayFramesPerSecond = 60;  // a replay's frames are 1/60 s of game time

// The app context's hooks: the boot scene's start-up runs it, and its notices (no video, a
// skipped or failed one) open the confirmation popup of the scene on screen.
void ConnectContext(engine::Engine& engine) {
    game::StartGameController::initContext = [&engine] { game::Context::Init(engine); };
    game::StartGameController::isContextInit = [] { return game::Context::isInit; };
    game::Context::showNotice = [&engine](const game::Context::Notice& notice) {
        game::ConfirmPopup::Init(engine).ShowConfirmBox(notice.title, notice.message, {}, {}, notice.stringYes);
    };
}

// Before the engine goes: nothing may reach it through the hooks afterwards.
void DisconnectContext() {
    game::StartGameController::initContext = nullptr;
    game::StartGameController::isContextInit = nullptr;
    game::Context::Reset();
}

// The replay of --replay, read before anything opens; none without the option. Exits on a bad file.
std::optional<game::Replay> ReadReplayOption(const app::Options& options, bool& failed) {
    failed = false;
    if (options.replayPath.empty()) return std::nullopt;
    std::string error;
    const std::optional<std::string> text = engine::ReadTextFile(options.replayPath, error);
    if (!text) {
        std::cerr << "quillorun: " << error << "\n";
        failed = true;
        return std::nullopt;
    }
    game::ReplayParseResult parsed = game::Replay::Parse(*text, options.replayPath);
    if (!parsed.replay) {
        std::cerr << "quillorun: " << parsed.error << "\n";
        failed = true;
    }
    return std::move(parsed.replay);
}

int RunWindow(const app::Options& options, const app::UserData& userData) {
    const app::AssetFolderChoice assets = app::ChooseAssetFolder(options.assetsDir, std::getenv("QUILLORUN_ASSETS"));
    bool badReplay = false;
    const std::optional<game::Replay> replay = ReadReplayOption(options, badReplay);
    if (badReplay) return 2;
    // A replay plays in a save of its own, so it neither reads nor changes the player's.
    engine::MemoryPreferenceStore replayStore;
    if (replay) game::DataManager::Use(replayStore);
    // A screenshot run steps game time by 1/60 s a frame, so the same command gives the same
    // picture; a replay does too, since its inputs are kept by frame.
    std::unique_ptr<engine::Clock> clock;
    if (options.screenshotPath.empty() && !replay) {
        clock = std::make_unique<engine::RealClock>();
    } else {
        clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
    }
    // The level files the game scene builds from: declared first, so it outlives the scenes.
    game::MapAssetManager catalogue = game::MapAssetManager::WithDefaultThemes();
    // Progression, the world map and the cheat panel lead only to levels this catalogue holds.
    const game::LevelFiles::Using levelFiles(catalogue);
    engine::Engine engine(std::move(clock), replay ? replay->seed : options.seed);
    app::ShellSettings settings;
    settings.assetDir = assets.path;
    settings.screenshotPath = options.screenshotPath;
    settings.frames = options.screenshotPath.empty() && !options.framesGiven ? 0 : options.frames;
    settings.windowWidth = options.windowWidth;
    settings.windowHeight = options.windowHeight;
    // A replay is watched: its recorded input alone plays, in real time unless a screenshot
    // is taken, and when it is over the window shows how it ended and the game stops.
    std::unique_ptr<game::ReplayPlayback> playback;
    if (replay) {
        settings.gameReadsWindow = false;
        settings.realTimeRate = options.screenshotPath.empty() ? kReplayFramesPerSecond : 0;
        settings.feedInput = [&playback] {
            if (playback) playback->FeedInput();
        };
        settings.endText = [&playback] {
            return playback && playback->AfterFrame() ? playback->outcome().Summary() : std::string();
        };
    }
    settings.presentLogPath = options.presentLogPath;
    // A replay's run never depends on the window it is watched in.
    settings.referenceScreen = replay.has_value();
    settings.safeAreaInset = static_cast<float>(options.safeAreaInset);
    app::ShellFailure failure;
    const std::unique_ptr<app::DesktopShell> shell = app::DesktopShell::Open(engine, settings, failure);
    if (!shell) {
        std::cerr << "quillorun: " << failure.message << "\n";
        return failure.exitCode;
    }
    std::cout << "window: " << options.windowWidth << " x " << options.windowHeight << ", renderer "
              << shell->rendererName() << ", assets from " << assets.path << " (" << assets.source << ")\n";
    std::string error;
    const auto rig =
        game::HeroRig::Load((std::filesystem::path(assets.path) / "atlas" / "hero_rig.json").string(), error);
    if (!rig) {
        std::cerr << "quillorun: " << error << "\n";
        return app::DesktopShell::kExitNoAssets;
    }
    // The phone's services as the desktop gives them, before any scene asks for them, and
    // the one-time start-up of the app: the boot scene runs it when the window starts there
    // (the game's own start), else it runs here.
    app::InstallGameServices(engine, app::ReadServiceSettings(app::FindServiceSettings(userData.folder, assets.path)),
                             userData.folder);
    ConnectContext(engine);
    if (!app::WindowStartsAtBoot(options)) game::Context::Init(engine);
    // Every level of the build, or with --level only the one file given.
    std::size_t levels = 0;
    if (options.levelFile.empty()) {
        levels = catalogue.LoadFolder(std::filesystem::path(assets.path) / "levels");
    } else {
        std::string world;
        if (!app::PlayLevelFile::AddTo(catalogue, options.levelFile, world, error)) {
            std::cerr << "quillorun: " << error << "\n";
            DisconnectContext();
            return 2;
        }
        game::GameData::world = world;
        levels = 1;
    }
    app::RegisterShowcase(engine, *rig);
    // The pause preview opens straight into play; the game itself opens on the world-start
    // panel. A replay starts at once, as it was recorded, and a death in it takes a life.
    const bool hudOnly = app::Preview::NeedsGameScene(options.preview) || replay.has_value();
    app::GameScenes scenes(engine, *userData.preferences, catalogue, *rig,
                           hudOnly ? game::MainGameScene::Panels::HudOnly : game::MainGameScene::Panels::All,
                           game::MenuOptions{options.cheats});
    std::unique_ptr<app::Preview> preview;
    if (options.play) {
        // Straight into the saved level (loaded by Init); its Home buttons lead to the menu.
        std::cout << "playing world " << game::GameData::world << " (" << levels << " level files, "
                  << game::GameData::life << " lives)\n";
        if (replay) game::ReplayRunner::PrepareRun(*replay);
        engine.scenes().LoadScene(game::GamePlayController::kGameScene);
        if (replay) {
            std::cout << "replaying " << options.replayPath << " on " << replay->mapName << " with "
                      << game::Replay::NameOf(replay->jump) << " jumps\n";
            playback = std::make_unique<game::ReplayPlayback>(engine, *replay);
        }
    } else if (options.showcase) {
        engine.scenes().LoadScene(app::kShowcaseScene);
    } else if (!options.preview.empty()) {
        preview = std::make_unique<app::Preview>(engine, &scenes, *userData.preferences, options.preview);
    } else {
        scenes.StartAtBoot();
    }
    const int code = shell->Run();
    if (playback) std::cout << "replay: " << playback->outcome().ToJson() << "\n";
    playback.reset();
    DisconnectContext();
    if (replay) game::DataManager::Release(replayStore);
    if (code == 0 && !options.screenshotPath.empty()) {
        std::cout << "screenshot of frame " << options.frames << " written to " << options.screenshotPath << "\n";
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The level tools touch neither the window nor the player's data.
    if (!arguments.empty() && arguments.front() == "level") {
        return app::RunLevelCommand({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    }
    if (!arguments.empty() && arguments.front() == "replay") {
        return app::RunReplayCommand({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    }
    if (!arguments.empty() && arguments.front() == "solve") {
        return app::RunSolveCommand({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    }
    if (!arguments.empty() && arguments.front() == "reminders") {
        return app::RunReminderCommand({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    }
    const app::ParseResult parsed = app::ParseCommandLine(arguments);
    if (!parsed.options) {
        std::cerr << "quillorun: " << parsed.error << "\n";
        return 2;
    }
    const app::Options& options = *parsed.options;
    engine::Log::SetVerbose(options.verbose);
    if (options.showHelp) {
        std::cout << app::UsageText();
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // In a page the data folder lives in the browser's IndexedDB, and every change is kept
    // there before the game goes on.
    const std::string dataDir = options.dataDir.empty() ? std::string(kBrowserDataFolder) : options.dataDir;
    engine::BrowserStorage::Mount(dataDir);
    app::UserData userData = app::OpenUserData(dataDir);
    userData.preferences = std::make_unique<engine::PersistingPreferenceStore>(std::move(userData.preferences));
#else
    const app::UserData userData = app::OpenUserData(options.dataDir);
#endif
    game::DataManager::Use(*userData.preferences);
    if (!userData.folder.empty()) {
        std::cout << "data folder: " << userData.folder.string() << " (from " << userData.folderSource << "); "
                  << userData.preferences->Keys().size() << " saved preferences\n";
    } else {
        std::cout << "data folder: none usable; preferences are kept in memory for this run\n";
    }
    if (!options.headless) return RunWindow(options, userData);
    app::RunHeadlessDemo(options.frames, options.seed, std::cout);
    return 0;
}
