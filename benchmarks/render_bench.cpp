// One frame of drawing through our path against bare SDL doing the same drawing, in the same
// run, on SDL's software renderer into a 1280 x 720 surface (no window or display needed):
//   ours:     Graphics::BuildFrame turns 1,000 sprite renderers and 50 lines of text into a
//             DrawList, and SdlRenderBackend draws it (text from its cache after frame one);
//   baseline: the same quads, from the same atlas texture, as SDL_RenderCopyExF calls over
//             arrays made beforehand, and the same lines as textures rendered beforehand.
// The atlas is made here (a PNG in the temp folder), so nothing depends on the art pipeline.
// Each benchmark first checks, once, that both draw the same picture, and reports the
// number of pixels that differ as a counter (it should read 0).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/TextPlacement.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 1000;
constexpr int kTexts = 50;
constexpr int kCell = 64;        // atlas cell, pixels; drawn at 50 logical px (128 px a unit, 100 px a unit on screen)
constexpr int kCellsPerRow = 8;  // a 512 x 512 page of 64 sprites
constexpr const char* kFont = "bench";

// A page of 64 round, soft-edged blobs in different colours: alpha edges, so blending is real.
engine::SurfacePtr MakePage() {
    const int size = kCell * kCellsPerRow;
    engine::SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<std::uint32_t*>(page->pixels);
    const int stride = page->pitch / 4;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int cell = (y / kCell) * kCellsPerRow + x / kCell;
            const float dx = static_cast<float>(x % kCell) - 31.5f;
            const float dy = static_cast<float>(y % kCell) - 31.5f;
            const float edge = std::clamp(30.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const auto alpha = static_cast<std::uint32_t>(edge * 255.0f);
            const auto r = static_cast<std::uint32_t>(60 + (cell * 37) % 190);
            const auto g = static_cast<std::uint32_t>(60 + (cell * 71) % 190);
            const auto b = static_cast<std::uint32_t>(60 + (cell * 13) % 190);
            pixels[y * stride + x] = alpha << 24u | r << 16u | g << 8u | b;
        }
    }
    return page;
}

std::string WriteAtlas() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillorun_render_bench";
    std::filesystem::create_directories(folder);
    IMG_SavePNG(MakePage().get(), (folder / "page0.png").string().c_str());
    std::ofstream index(folder / "atlas.json");
    index << R"({"pixelsPerUnit": 128, "pages": ["page0.png"], "sprites": {)";
    for (int i = 0; i < kCellsPerRow * kCellsPerRow; ++i) {
        index << (i > 0 ? "," : "") << "\"blob" << i << "\": {\"page\": 0, \"x\": " << (i % kCellsPerRow) * kCell
              << ", \"y\": " << (i / kCellsPerRow) * kCell
              << ", \"w\": 64, \"h\": 64, \"width\": 0.5, \"height\": 0.5}";
    }
    index << "}}";
    return (folder / "atlas.json").string();
}

// A small fixed-seed generator, so both sides and every run see the same frame.
struct Lcg {
    std::uint32_t state = 12345;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8u) / 16777216.0f;
    }
};

engine::TextCommand TextLine(int i) {
    engine::TextCommand text;
    text.text = (i % 3 == 0 ? "Coins " : i % 3 == 1 ? "World 3-2  " : "Time ") + std::to_string(100 + i * 7);
    text.font = kFont;
    text.size = 24.0f + static_cast<float>(i % 3) * 4.0f;
    text.box = {static_cast<float>((i % 5) * 256), static_cast<float>((i / 5) * 72), 256, 48};
    text.align = engine::TextAlign::Center;
    text.color = engine::Color::White();
    if (i % 4 == 0) {
        text.outline = engine::Color::Black();
        text.outlineWidth = 2;
    }
    return text;
}

// Everything both sides draw with: the renderer, the scene, and the frame it makes.
struct Scene {
    Scene() {
        TTF_Init();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        OpenRenderer();
        backend = std::make_unique<engine::SdlRenderBackend>(*renderer);
        backend->RegisterFont(kFont, QUILLORUN_BENCH_FONT);
        std::string error;
        atlas = std::make_shared<engine::SpriteAtlas>(*engine::SpriteAtlas::Load(WriteAtlas(), error));
        backend->LoadPages(*atlas);
        BuildScene();
    }
    ~Scene() {
        backend.reset();
        TTF_Quit();
    }

    void BuildScene() {
        engine::Graphics& graphics = engine::Graphics::Of(engine);
        graphics.SetAtlas(atlas);
        engine.CreateObject("camera").AddComponent<engine::Camera>();
        Lcg random;
        for (int i = 0; i < kSprites; ++i) {
            engine::GameObject& object = engine.CreateObject("sprite");
            // Spread over the view (12.8 x 7.2 units), at depths that make the sort do work.
            object.transform().SetPosition(
                {random.Next() * 13.0f - 6.5f, random.Next() * 7.4f - 3.7f, random.Next() * 4.0f});
            auto& sprite = object.AddComponent<engine::SpriteRenderer>("blob" + std::to_string(i % 64));
            sprite.flipX = i % 10 == 0;  // one in ten mirrored, one in twenty turned: the costlier copy
            if (i % 20 == 5) object.transform().SetRotation(engine::Quaternion::Euler(0, 0, 30.0f));
        }
        for (int i = 0; i < kTexts; ++i) texts.push_back(TextLine(i));
        graphics.AddOverlay(0, [this](engine::DrawList& out) {
            for (const engine::TextCommand& text : texts) out.Add(text);
        });
        engine.RunFrame();  // wakes and starts everything
    }

    // SDL's software renderer drawing into a surface unless QUILLORUN_BENCH_RENDERER names
    // another render driver (e.g. "opengl", which needs a display: run under xvfb-run); that
    // one draws into an off-screen target of the same size.
    void OpenRenderer() {
        const char* driver = std::getenv("QUILLORUN_BENCH_RENDERER");
        if (driver == nullptr || std::string(driver) == "software") {
            renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
            return;
        }
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        window.reset(SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN));
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        target.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth,
                                       kHeight));
        SDL_SetRenderTarget(renderer.get(), target.get());
    }

    // Waits until the frame is really drawn: a renderer on a graphics card only queues work.
    void Finish() const {
        if (!target) return;
        std::uint32_t pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer.get(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

    void DrawOurs() {
        engine::Graphics::Of(engine).BuildFrame(list);
        backend->Draw(list);
        SDL_RenderFlush(renderer.get());
        Finish();
    }

    std::vector<std::uint32_t> Pixels() const {
        if (target) {
            std::vector<std::uint32_t> read(static_cast<std::size_t>(kWidth) * kHeight);
            SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(), kWidth * 4);
            return read;
        }
        const auto* first = static_cast<const std::uint32_t*>(surface->pixels);
        return {first, first + kWidth * kHeight};
    }

    engine::Engine engine;
    engine::SurfacePtr surface;
    engine::WindowPtr window;
    engine::RendererPtr renderer;
    engine::TexturePtr target;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::unique_ptr<engine::SdlRenderBackend> backend;
    std::vector<engine::TextCommand> texts;
    engine::DrawList list;
};

// The same frame as bare SDL calls: arrays of what to copy, made once from our frame's quads.
struct Baseline {
    struct Copy {
        SDL_Rect source;
        SDL_FRect destination;
        double angle;
        SDL_FPoint center;
        SDL_RendererFlip flip;
    };
    struct Line {
        engine::TexturePtr texture;
        SDL_FRect destination;
    };

    explicit Baseline(Scene& owner) : scene(owner), renderer(owner.renderer.get()) {
        engine::SurfacePtr page(IMG_Load(
            (std::filesystem::temp_directory_path() / "quillorun_render_bench" / "page0.png").string().c_str()));
        texture.reset(SDL_CreateTextureFromSurface(renderer, page.get()));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        engine::Graphics::Of(scene.engine).BuildFrame(scene.list);
        for (const engine::DrawCommand& command : scene.list.commands()) {
            if (const auto* quad = std::get_if<engine::QuadCommand>(&command)) copies.push_back(CopyOf(*quad));
        }
        font.reset(TTF_OpenFont(QUILLORUN_BENCH_FONT, 24));
        for (const engine::TextCommand& text : scene.texts) lines.push_back(LineOf(text));
        clear = scene.list.clearColor;
    }

    static Copy CopyOf(const engine::QuadCommand& quad) {
        const auto flip = static_cast<SDL_RendererFlip>((quad.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                        (quad.flipY ? SDL_FLIP_VERTICAL : 0));
        const auto px = [](float v) { return static_cast<int>(std::lround(v)); };
        return {{px(quad.source.x), px(quad.source.y), px(quad.source.w), px(quad.source.h)},
                {quad.destination.x, quad.destination.y, quad.destination.w, quad.destination.h},
                quad.angleDegrees,
                {quad.centerX, quad.centerY},
                flip};
    }

    Line LineOf(const engine::TextCommand& text) {
        // Rendered as the back-end renders it: outline pass, then the text laid over it.
        engine::FontPtr sized(TTF_OpenFont(QUILLORUN_BENCH_FONT, static_cast<int>(text.size)));
        const SDL_Color white{255, 255, 255, 255};
        engine::SurfacePtr plain(TTF_RenderUTF8_Blended(sized.get(), text.text.c_str(), white));
        engine::SurfacePtr picture;
        if (text.outlineWidth > 0) {
            TTF_SetFontOutline(sized.get(), static_cast<int>(text.outlineWidth));
            picture.reset(TTF_RenderUTF8_Blended(sized.get(), text.text.c_str(), SDL_Color{0, 0, 0, 255}));
            SDL_SetSurfaceBlendMode(plain.get(), SDL_BLENDMODE_BLEND);
            SDL_Rect at{static_cast<int>(text.outlineWidth), static_cast<int>(text.outlineWidth), plain->w, plain->h};
            SDL_BlitSurface(plain.get(), nullptr, picture.get(), &at);
        } else {
            picture = std::move(plain);
        }
        Line line{engine::TexturePtr(SDL_CreateTextureFromSurface(renderer, picture.get())), {}};
        SDL_SetTextureBlendMode(line.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(line.texture.get(), SDL_ScaleModeLinear);
        const engine::RectF placed =
            engine::PlaceText(static_cast<float>(picture->w), static_cast<float>(picture->h), text.box, text.align);
        line.destination = {std::round(placed.x), std::round(placed.y), placed.w, placed.h};
        return line;
    }

    void Draw() const {
        SDL_SetRenderDrawColor(renderer, engine::Color::ToByte(clear.r), engine::Color::ToByte(clear.g),
                               engine::Color::ToByte(clear.b), 255);
        SDL_RenderClear(renderer);
        for (const Copy& c : copies)
            SDL_RenderCopyExF(renderer, texture.get(), &c.source, &c.destination, c.angle, &c.center, c.flip);
        for (const Line& line : lines) SDL_RenderCopyF(renderer, line.texture.get(), nullptr, &line.destination);
        SDL_RenderFlush(renderer);
        scene.Finish();
    }

    Scene& scene;
    SDL_Renderer* renderer;
    engine::TexturePtr texture;
    engine::FontPtr font;
    std::vector<Copy> copies;
    std::vector<Line> lines;
    engine::Color clear;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

double DifferingPixels(Scene& scene, const Baseline& baseline) {
    scene.DrawOurs();
    const std::vector<std::uint32_t> ours = scene.Pixels();
    baseline.Draw();
    const std::vector<std::uint32_t> bare = scene.Pixels();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) differing += ours[i] != bare[i] ? 1u : 0u;
    return static_cast<double>(differing);
}

void BM_RenderFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    const Baseline baseline(scene);
    const double differing = DifferingPixels(scene, baseline);
    for (auto _ : state) scene.DrawOurs();
    state.counters["differingPixels"] = differing;
    state.counters["quads"] = static_cast<double>(baseline.copies.size());
    state.counters["textRenders"] = static_cast<double>(scene.backend->text().rendered());
}

void BM_RenderFrameBaseline(benchmark::State& state) {
    Scene& scene = TheScene();
    const Baseline baseline(scene);
    const double differing = DifferingPixels(scene, baseline);
    for (auto _ : state) baseline.Draw();
    state.counters["differingPixels"] = differing;
    state.counters["quads"] = static_cast<double>(baseline.copies.size());
}

// The part of ours that is not drawing: turning the scene and the overlay into the list.
void BM_BuildFrameOnly(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        engine::Graphics::Of(scene.engine).BuildFrame(scene.list);
        benchmark::DoNotOptimize(scene.list.size());
    }
    state.counters["commands"] = static_cast<double>(scene.list.size());
}

BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderFrameBaseline)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BuildFrameOnly)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
