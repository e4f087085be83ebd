#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopShell.h"
#include "app/HeadlessDemo.h"
#include "app/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Until the game's scenes exist, the window shows the atlas: every sprite (as many as fit)
// in a grid on the camera's sky, under a title in the first font of the asset folder. It
// shows that the art, the fonts and the letterbox work, and is replaced by the real scenes.
struct PlaceholderLayout {
    int columns = 10;
    int rows = 4;
    float cell = 1.15f;  // world units between sprite centres
    float fit = 0.95f;   // world units the larger side of a sprite is scaled to
    float top = 1.55f;   // world y of the first row's centres
};

void PlaceSprite(engine::Scene& scene, const engine::SpriteFrame& frame, engine::Vector2 centre, float fit) {
    engine::GameObject& object = scene.CreateObject(frame.name);
    const float scale = fit / std::max({frame.width, frame.height, 0.01f});
    // The object's position is the sprite's pivot; this puts the sprite's middle on the cell.
    const engine::Vector2 offset{(frame.pivotX - 0.5f) * frame.width * scale,
                                 (frame.pivotY - 0.5f) * frame.height * scale};
    object.transform().SetPosition({centre.x + offset.x, centre.y + offset.y, 0.0f});
    object.transform().SetLocalScale({scale, scale, 1.0f});
    object.AddComponent<engine::SpriteRenderer>(frame.name);
}

void BuildPlaceholder(engine::Engine& engine, engine::Scene& scene) {
    scene.CreateObject("camera").AddComponent<engine::Camera>();
    const engine::SpriteAtlas* atlas = engine::Graphics::Of(engine).atlas();
    if (atlas == nullptr) return;
    const PlaceholderLayout layout;
    const std::vector<std::string> names = atlas->Names();
    const std::size_t shown = std::min(names.size(), static_cast<std::size_t>(layout.columns * layout.rows));
    for (std::size_t i = 0; i < shown; ++i) {
        const int column = static_cast<int>(i) % layout.columns;
        const int row = static_cast<int>(i) / layout.columns;
        const engine::Vector2 centre{
            (static_cast<float>(column) - (static_cast<float>(layout.columns) - 1.0f) * 0.5f) * layout.cell,
            layout.top - static_cast<float>(row) * layout.cell};
        PlaceSprite(scene, *atlas->Find(names[i]), centre, layout.fit);
    }
}

void AddPlaceholderTitles(engine::Engine& engine, const std::vector<std::string>& fonts) {
    if (fonts.empty()) return;
    const engine::SpriteAtlas* atlas = engine::Graphics::Of(engine).atlas();
    const std::string info = atlas != nullptr ? std::to_string(atlas->size()) + " sprites on " +
                                                    std::to_string(atlas->pagePaths().size()) + " atlas pages"
                                              : std::string("no atlas in the asset folder");
    // Prefer a bold face for the title when the folder has one.
    const auto bold = std::find_if(fonts.begin(), fonts.end(),
                                   [](const std::string& name) { return name.find("Bold") != std::string::npos; });
    const std::string titleFont = bold != fonts.end() ? *bold : fonts.front();
    engine::Graphics::Of(engine).AddOverlay(100, [=](engine::DrawList& out) {
        engine::TextCommand title;
        title.text = "Quillorun";
        title.font = titleFont;
        title.size = 72;
        title.box = {0, 24, 1280, 96};
        title.color = engine::Color::White();
        title.outline = engine::Color::Hex(0x1B3A5C);
        title.outlineWidth = 4;
        out.Add(title);
        engine::TextCommand line;
        line.text = info + " - F11 fullscreen, Ctrl+Q quits";
        line.font = fonts.front();
        line.size = 28;
        line.box = {0, 650, 1280, 48};
        line.color = engine::Color::Hex(0x1B3A5C);
        out.Add(line);
    });
}

int RunWindow(const app::Options& options) {
    const app::AssetFolderChoice assets = app::ChooseAssetFolder(options.assetsDir, std::getenv("QUILLORUN_ASSETS"));
    // A screenshot run steps game time by 1/60 s a frame, so the same command gives the same picture.
    std::unique_ptr<engine::Clock> clock;
    if (options.screenshotPath.empty()) {
        clock = std::make_unique<engine::RealClock>();
    } else {
        clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
    }
    engine::Engine engine(std::move(clock), options.seed);
    app::ShellSettings settings;
    settings.assetDir = assets.path;
    settings.screenshotPath = options.screenshotPath;
    settings.frames = options.screenshotPath.empty() && !options.framesGiven ? 0 : options.frames;
    settings.windowWidth = options.windowWidth;
    settings.windowHeight = options.windowHeight;
    app::ShellFailure failure;
    const std::unique_ptr<app::DesktopShell> shell = app::DesktopShell::Open(engine, settings, failure);
    if (!shell) {
        std::cerr << "quillorun: " << failure.message << "\n";
        return failure.exitCode;
    }
    std::cout << "window: " << options.windowWidth << " x " << options.windowHeight << ", renderer "
              << shell->rendererName() << ", assets from " << assets.path << " (" << assets.source << ")\n";
    engine.scenes().Register("Placeholder", [&engine](engine::Scene& scene) { BuildPlaceholder(engine, scene); });
    engine.scenes().LoadScene("Placeholder");
    AddPlaceholderTitles(engine, shell->fontNames());
    const int code = shell->Run();
    if (code == 0 && !options.screenshotPath.empty()) {
        std::cout << "screenshot of frame " << options.frames << " written to " << options.screenshotPath << "\n";
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(arguments);
    if (!parsed.options) {
        std::cerr << "quillorun: " << parsed.error << "\n";
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.showHelp) {
        std::cout << app::UsageText();
        return 0;
    }
    const app::UserData userData = app::OpenUserData(options.dataDir);
    if (!userData.folder.empty()) {
        std::cout << "data folder: " << userData.folder.string() << " (from " << userData.folderSource << "); "
                  << userData.preferences->Keys().size() << " saved preferences\n";
    } else {
        std::cout << "data folder: none usable; preferences are kept in memory for this run\n";
    }
    if (!options.headless) return RunWindow(options);
    app::RunHeadlessDemo(options.frames, options.seed, std::cout);
    return 0;
}
