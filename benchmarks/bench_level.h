// A deterministic level for the physics benchmarks: a 200 x 21 grid of 0.56-unit cells
// with ground strips and gaps, steps and staircases (concave outlines), pipes, floating
// platforms and blocks, plus the ray table and the motion table the benchmarks replay.
// Everything here is plain data, so the engine world and the bare Box2D world are built
// from exactly the same numbers.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "platform/engine/ConvexDecomposition.h"
#include "platform/engine/Vector.h"

namespace bench {

using engine::Vector2;

constexpr int kColumns = 200;
constexpr int kRows = 21;
constexpr float kCell = 0.56f;
constexpr float kBottom = -5.26f;
constexpr std::size_t kSolidTarget = 100;
constexpr std::size_t kMaxPieceVertices = 8;  // b2_maxPolygonVertices

// splitmix64: the same sequence on every compiler and standard library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24); }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // In [lo, hi], both included.
    int Int(int lo, int hi) {
        const auto span = static_cast<std::uint64_t>(hi - lo + 1);
        return lo + static_cast<int>(Next() % span);
    }
    bool Chance(float p) { return Unit() < p; }

private:
    std::uint64_t state_;
};

struct Solid {
    Vector2 position;                          // lower-left corner, world units
    std::vector<Vector2> outline;              // counter-clockwise, local to position
    std::vector<std::vector<Vector2>> pieces;  // convex pieces of the outline, local
    bool concave = false;
};

struct Level {
    std::vector<Solid> solids;
    std::array<std::array<bool, kRows>, kColumns> filled{};
    // Rows of ground under each column (0 over a gap), pipes and stairs included.
    std::array<int, kColumns> surface{};
    std::size_t pieceCount = 0;
    std::size_t concaveCount = 0;

    static float X(float column) { return column * kCell; }
    static float Y(float row) { return kBottom + row * kCell; }
    bool Filled(int column, int row) const {
        if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return false;
        return filled[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    }
    int Surface(int column) const { return surface[static_cast<std::size_t>(column)]; }
};

// A shape standing on row `row` from column `column`: heights[k] cells tall in column k.
// Any change of height makes the outline concave.
inline bool AddSkyline(Level& level, int column, int row, const std::vector<int>& heights, int margin = 0) {
    const int width = static_cast<int>(heights.size());
    if (column < 0 || column + width > kColumns) return false;
    for (int k = -margin; k < width + margin; ++k) {
        const int height = heights[static_cast<std::size_t>(std::clamp(k, 0, width - 1))];
        for (int r = row - margin; r < row + height + margin; ++r) {
            if (r >= kRows) return false;
            if (level.Filled(column + k, r)) return false;
        }
    }
    std::vector<Vector2> cells{{0.0f, 0.0f}, {static_cast<float>(width), 0.0f}};
    cells.push_back({static_cast<float>(width), static_cast<float>(heights.back())});
    bool concave = false;
    for (int k = width - 1; k >= 1; --k) {
        const int here = heights[static_cast<std::size_t>(k)];
        const int left = heights[static_cast<std::size_t>(k - 1)];
        if (here == left) continue;
        concave = true;
        cells.push_back({static_cast<float>(k), static_cast<float>(here)});
        cells.push_back({static_cast<float>(k), static_cast<float>(left)});
    }
    cells.push_back({0.0f, static_cast<float>(heights.front())});

    Solid solid;
    solid.position = {Level::X(static_cast<float>(column)), Level::Y(static_cast<float>(row))};
    for (Vector2 c : cells) solid.outline.push_back({c.x * kCell, c.y * kCell});
    auto pieces = engine::DecomposeConvex(solid.outline, kMaxPieceVertices);
    if (!pieces) throw std::runtime_error("benchmark level: an outline could not be split");
    solid.pieces = std::move(*pieces);
    solid.concave = concave;
    level.pieceCount += solid.pieces.size();
    if (concave) ++level.concaveCount;
    level.solids.push_back(std::move(solid));

    for (int k = 0; k < width; ++k) {
        const auto col = static_cast<std::size_t>(column + k);
        const int top = row + heights[static_cast<std::size_t>(k)];
        for (int r = row; r < top; ++r) level.filled[col][static_cast<std::size_t>(r)] = true;
        if (row <= level.surface[col]) level.surface[col] = std::max(level.surface[col], top);
    }
    return true;
}

inline Level BuildLevel(std::uint64_t seed = 0x5157u) {
    Level level;
    Rng rng(seed);
    int column = 0;
    while (column < kColumns && level.solids.size() < kSolidTarget) {
        const int width = std::min(rng.Int(6, 14), kColumns - column);
        std::vector<int> heights(static_cast<std::size_t>(width), 2);
        if (width >= 8 && rng.Chance(0.4f)) {
            // One step up or down inside the strip.
            const int split = rng.Int(3, width - 3);
            const bool rightHigher = rng.Chance(0.5f);
            for (int k = 0; k < width; ++k) {
                if ((k >= split) == rightHigher) heights[static_cast<std::size_t>(k)] = 3;
            }
        }
        AddSkyline(level, column, 0, heights);
        if (width >= 7 && rng.Chance(0.5f)) {
            const int at = column + rng.Int(1, width - 3);
            if (level.Surface(at) == level.Surface(at + 1)) {
                const int tall = rng.Int(2, 3);
                AddSkyline(level, at, level.Surface(at), {tall, tall});
            }
        }
        if (width >= 9 && rng.Chance(0.7f)) {
            const int steps = rng.Int(3, 4);
            std::vector<int> stairs(static_cast<std::size_t>(steps));
            const bool ascending = rng.Chance(0.5f);
            for (int k = 0; k < steps; ++k) stairs[static_cast<std::size_t>(k)] = ascending ? k + 1 : steps - k;
            for (int tries = 0; tries < 8; ++tries) {
                const int at = column + rng.Int(0, width - steps);
                bool flat = true;
                for (int k = 1; k < steps; ++k) flat = flat && level.Surface(at + k) == level.Surface(at);
                if (flat && AddSkyline(level, at, level.Surface(at), stairs)) break;
            }
        }
        column += width + rng.Int(2, 3);
    }
    // Floating platforms, single blocks and bumpy (concave) platforms up to the target count.
    for (int tries = 0; tries < 20000 && level.solids.size() < kSolidTarget; ++tries) {
        const int kind = rng.Int(0, 19);
        std::vector<int> heights;
        if (kind < 11) {
            heights.assign(static_cast<std::size_t>(rng.Int(2, 6)), 1);
        } else if (kind < 16) {
            heights.assign(1, 1);
        } else {
            heights = rng.Chance(0.5f) ? std::vector<int>{1, 2, 1} : std::vector<int>{1, 1, 2, 2};
        }
        const int width = static_cast<int>(heights.size());
        const int at = rng.Int(0, kColumns - width);
        int ground = 0;
        for (int k = 0; k < width; ++k) ground = std::max(ground, level.Surface(at + k));
        const int row = ground + rng.Int(3, 8);
        AddSkyline(level, at, row, heights, 1);
    }
    return level;
}

struct Ray {
    Vector2 origin;
    Vector2 direction;  // unit length
    float length;
};

constexpr std::size_t kRayCount = 4096;  // a power of two: the index wraps with a mask

struct HeroBox {
    Vector2 position;
    Vector2 size;
};

inline HeroBox PlaceHero(const Level& level) {
    int column = 30;
    while (level.Surface(column) == 0 || level.Surface(column) != level.Surface(column + 1)) ++column;
    const Vector2 size{0.5f, 0.9f};
    return {{Level::X(static_cast<float>(column) + 0.5f),
             Level::Y(static_cast<float>(level.Surface(column))) + 0.5f * size.y + 0.01f},
            size};
}

// Trigger pickups for the ray world: ray casts must pass over them.
inline std::vector<Vector2> PlaceCoins(const Level& level, std::size_t count) {
    Rng rng(0xC014u);
    std::vector<Vector2> coins;
    while (coins.size() < count) {
        const int column = rng.Int(0, kColumns - 1);
        const int row = level.Surface(column) + rng.Int(0, 2);
        if (row >= kRows || level.Filled(column, row)) continue;
        coins.push_back({Level::X(static_cast<float>(column) + 0.5f), Level::Y(static_cast<float>(row) + 0.5f)});
    }
    return coins;
}

// Short probes as a kinematic body casts them: from just above the ground (never inside a
// solid), mostly down, some sideways and up; every 16th ray starts beside the hero and
// points through it, so the caster's own collider has to be passed over.
inline std::vector<Ray> BuildRays(const Level& level, const HeroBox& hero) {
    Rng rng(0xA11CEu);
    std::vector<Ray> rays;
    rays.reserve(kRayCount);
    auto insideSolid = [&](Vector2 p) {
        const auto column = static_cast<int>(std::floor(p.x / kCell));
        const auto row = static_cast<int>(std::floor((p.y - kBottom) / kCell));
        return level.Filled(column, row);
    };
    while (rays.size() < kRayCount) {
        Ray ray{};
        if (rays.size() % 16 == 0) {
            const float side = rng.Chance(0.5f) ? 1.0f : -1.0f;
            ray.origin = {hero.position.x + side * (0.5f * hero.size.x + rng.Uniform(0.05f, 0.6f)),
                          hero.position.y + rng.Uniform(-0.4f, 0.4f)};
            ray.direction = {-side, 0.0f};
            ray.length = rng.Uniform(0.8f, 1.5f);
        } else {
            const int column = rng.Int(0, kColumns - 1);
            const int row = std::max(level.Surface(column), 1) + rng.Int(0, 3);
            if (row >= kRows || level.Filled(column, row)) continue;
            ray.origin = {Level::X(static_cast<float>(column) + rng.Uniform(0.05f, 0.95f)),
                          Level::Y(static_cast<float>(row) + rng.Uniform(0.05f, 0.95f))};
            const int pick = rng.Int(0, 9);
            ray.direction = pick < 4   ? Vector2{0.0f, -1.0f}
                            : pick < 6 ? Vector2{-1.0f, 0.0f}
                            : pick < 8 ? Vector2{1.0f, 0.0f}
                                       : Vector2{0.0f, 1.0f};
            ray.length = rng.Uniform(0.3f, 1.5f);
        }
        if (insideSolid(ray.origin)) continue;
        rays.push_back(ray);
    }
    return rays;
}

constexpr std::size_t kMovers = 200;
constexpr std::size_t kMotionFrames = 256;  // the motion repeats after this many steps
constexpr float kMoverSize = 0.5f;

// Positions of the movers for every frame of one period, frame-major. The movers are
// spread evenly along the level, each sliding back and forth around its own spot in a lane
// of its own: hugging the ground (sunk 0.05 into it), skimming just above it, or in the air
// among the platforms. Neighbours in a lane cross each other, and as the movers slide over
// gaps, steps and pipes their contacts begin, stay and end.
inline std::vector<Vector2> BuildMotion(const Level& level) {
    Rng rng(0x0B0Eu);
    std::vector<Vector2> table(kMotionFrames * kMovers);
    const float spacing = static_cast<float>(kColumns) * kCell / static_cast<float>(kMovers);
    for (std::size_t mover = 0; mover < kMovers; ++mover) {
        const float centre = (static_cast<float>(mover) + 0.5f) * spacing + rng.Uniform(-0.2f, 0.2f);
        const int column = std::clamp(static_cast<int>(centre / kCell), 0, kColumns - 1);
        const float groundY = Level::Y(static_cast<float>(level.Surface(column)));
        const int lane = rng.Int(0, 19);
        const float y = lane < 7    ? groundY + 0.5f * kMoverSize - 0.05f
                        : lane < 10 ? groundY + 0.5f * kMoverSize + 0.02f
                                    : groundY + rng.Uniform(0.8f, 4.0f);
        const float amplitude = rng.Uniform(0.8f, 2.5f);
        const float phase = rng.Unit();
        const float cycles = rng.Chance(0.5f) ? 1.0f : 2.0f;  // per period
        for (std::size_t frame = 0; frame < kMotionFrames; ++frame) {
            const float t = static_cast<float>(frame) / static_cast<float>(kMotionFrames);
            const float angle = 2.0f * std::numbers::pi_v<float> * (cycles * t + phase);
            table[frame * kMovers + mover] = {centre + amplitude * std::sin(angle), y};
        }
    }
    return table;
}

}  // namespace bench
