// Helpers for the SDL back-end tests: a software renderer drawing into a surface (no window
// or display needed), a small atlas made in code, reading pixels back, WAV files to play,
// and setting an environment variable for one test.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <stdlib.h>
#include <string>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace sdl_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
    // Within `tolerance` per channel: blending and filtering round differently per renderer.
    bool Near(const Rgb& o, int tolerance = 3) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb PixelOf(SDL_Surface& surface, int x, int y) {
    SDL_LockSurface(&surface);
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    Uint32 value = 0;
    const int bytes = surface.format->BytesPerPixel;
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * bytes, static_cast<std::size_t>(bytes));
    SDL_UnlockSurface(&surface);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface.format, &r, &g, &b);
    return {r, g, b};
}

// A software renderer on a surface of its own.
struct SoftwareTarget {
    explicit SoftwareTarget(int width = 1280, int height = 720)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr) {
        if (!renderer) ADD_FAILURE() << "no software renderer: " << SDL_GetError();
    }
    Rgb Pixel(int x, int y) {
        SDL_RenderFlush(renderer.get());  // queued drawing reaches the surface
        return PixelOf(*surface, x, y);
    }
    engine::SurfacePtr surface;
    engine::RendererPtr renderer;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// A 64 x 32 atlas page: the left half opaque red, the right half opaque white.
inline engine::SurfacePtr MakeAtlasSurface() {
    engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888));
    const SDL_Rect left{0, 0, 32, 32};
    const SDL_Rect right{32, 0, 32, 32};
    SDL_FillRect(surface.get(), &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_FillRect(surface.get(), &right, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    return surface;
}

inline engine::TexturePtr MakeAtlasTexture(SDL_Renderer& renderer) {
    const engine::SurfacePtr surface = MakeAtlasSurface();
    return engine::TexturePtr(SDL_CreateTextureFromSurface(&renderer, surface.get()));
}

// Writes the page and an index naming it: what the asset build puts in assets/atlas/.
inline void WriteAtlas(const std::filesystem::path& folder, const std::string& index) {
    std::filesystem::create_directories(folder);
    const engine::SurfacePtr page = MakeAtlasSurface();
    ASSERT_EQ(IMG_SavePNG(page.get(), (folder / "page0.png").string().c_str()), 0) << IMG_GetError();
    std::ofstream(folder / "atlas.json") << index;
}

// A mono 16-bit 44.1 kHz WAV of a quiet tone.
inline void WriteWav(const std::filesystem::path& path, double seconds) {
    const auto samples = static_cast<std::uint32_t>(seconds * 44100.0);
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(2000.0 * std::sin(i * 0.0626))));
    }
}

// Sets (or, with nullopt, removes) an environment variable until the end of the scope.
class ScopedEnv final {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace sdl_test
