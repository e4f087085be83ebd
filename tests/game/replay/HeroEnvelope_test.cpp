// Measures what the hero can do by driving the real hero on the real game scene over small
// courses (a wall, a gap, a gap to a higher or lower floor, a spring, a walker), trying every
// take-off frame of a run-up, and holds the numbers the level checker and the level README
// use (HeroEnvelope) to what it sees. The checker's own jump model must agree with them too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/level/HeroEnvelope.h"
#include "game/level/LevelCells.h"
#include "game/level/LevelFileReader.h"
#include "game/level/LevelReach.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/MapAssetManager.h"
#include "game/player/HeroRig.h"
#include "game/replay/ReplayRunner.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

constexpr int kWidth = 64;
constexpr int kRows = 21;
constexpr int kFeature = 22;  // first column of the wall or gap
constexpr int kStartColumn = 10;
constexpr float kCell = LevelFile::kCellSize;

// A course of 21 rows: ground on the two bottom rows, the hero's start and a goal far right.
struct Course {
    std::vector<std::string> map = std::vector<std::string>(kRows, std::string(kWidth, '.'));
    std::vector<std::string> items = std::vector<std::string>(kRows, std::string(kWidth, '.'));
    std::vector<std::string> monsters = std::vector<std::string>(kRows, std::string(kWidth, '.'));

    Course() {
        for (std::size_t r = 19; r < kRows; ++r) map[r] = std::string(kWidth, '#');
    }
    void Fill(int column, int fromRow, int toRow, char cell) {
        for (int r = fromRow; r <= toRow; ++r) map[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)] = cell;
    }
    char& Item(int column, int row) { return items[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; }
    char& Monster(int column, int row) {
        return monsters[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    std::string Sketch(int startRow, int goalRow) {
        items[static_cast<std::size_t>(startRow)][kStartColumn] = 'S';
        items[static_cast<std::size_t>(goalRow)][kWidth - 4] = 'F';
        std::string text = "[level]\nname = level1_1\n[map]\n";
        for (const auto& row : map) text += row + "\n";
        text += "[items]\n";
        for (const auto& row : items) text += row + "\n";
        text += "[monsters]\n";
        for (const auto& row : monsters) text += row + "\n";
        return text;
    }
};

// A wall of `height` cells on the floor.
Course Wall(int height) {
    Course course;
    for (int c = kFeature; c < kFeature + 2; ++c) course.Fill(c, 19 - height, 18, 'X');
    return course;
}

// A gap of `width` columns; the far floor `rise` cells higher (negative: lower, the near
// floor raised instead).
Course Gap(int width, int rise) {
    Course course;
    for (int c = kFeature; c < kFeature + width; ++c) course.Fill(c, 19, 20, '.');
    for (int c = 0; c < kWidth; ++c) {
        const bool far = c >= kFeature + width;
        const bool near = c < kFeature;
        if (far && rise > 0) course.Fill(c, 19 - rise, 18, 'X');
        if (near && rise < 0) course.Fill(c, 19 + rise, 18, 'X');
    }
    return course;
}

class Measure {
public:
    Measure() {
        const std::string assets = QUILLORUN_ASSET_DIR;
        std::string error;
        rig_ = HeroRig::Load(assets + "/atlas/hero_rig.json", error);
        EXPECT_TRUE(rig_) << error;
    }

    struct Trial {
        bool alive = false;
        float x = 0, y = 0;  // where the hero ended
        std::vector<float> heights;
    };

    // Runs right from frame 0 and jumps at `jumpFrame` (none when negative).
    Trial Run(const std::string& sketch, int jumpFrame, int frames) {
        MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
        const SketchCompileResult compiled = LevelSketchCompiler::Compile(sketch, "course.txt");
        EXPECT_TRUE(compiled.Ok());
        catalogue.AddTextMap("level1_1", compiled.json);
        ReplayRunner runner(catalogue, rig_);
        Replay replay;
        replay.mapName = "level1_1";
        replay.frames = frames;
        replay.events.push_back({0, engine::Key::D, true});
        if (jumpFrame >= 0) {
            replay.events.push_back({jumpFrame, engine::Key::Space, true});
            replay.events.push_back({jumpFrame + 2, engine::Key::Space, false});
        }
        Trial trial;
        ReplayRunner::Options options;
        options.stopAtDeath = true;
        options.onFrame = [&trial](const ReplayOutcome& now) { trial.heights.push_back(now.heroY); };
        const engine::ScopedLogCapture quiet;
        const ReplayOutcome outcome = runner.Run(replay, options);
        trial.alive = outcome.deaths == 0 && !outcome.heroDead;
        trial.x = outcome.heroX;
        trial.y = outcome.heroY;
        return trial;
    }

    // The column of the hero's centre, from its world x (the map's origin is at x = -10).
    static float Column(float x) { return (x + 10.0f) / kCell; }

    // Whether some take-off gets the hero past the feature, standing on the far side at
    // `landRow` (the row its body stands in) and alive.
    bool Passes(Course course, int startRow, int landRow, int pastColumn) {
        const std::string sketch = course.Sketch(startRow, landRow);
        const float standY = StandY(landRow);
        for (int jump = 20; jump <= 90; ++jump) {
            const Trial trial = Run(sketch, jump, jump + 100);
            if (trial.alive && Column(trial.x) > static_cast<float>(pastColumn) && std::abs(trial.y - standY) < 0.1f) return true;
        }
        return false;
    }

    // The hero's y standing with its body in `row`, measured on flat ground.
    float StandY(int row) {
        if (flatY_ == 0.0f) {
            Course flat;
            flatY_ = Run(flat.Sketch(18, 18), -1, 30).y;
        }
        return flatY_ + static_cast<float>(18 - row) * kCell;
    }

private:
    std::optional<HeroRig> rig_;
    float flatY_ = 0.0f;
};

// The widest gap passed, trying widths upward from 1.
int WidestGap(Measure& measure, int rise) {
    int widest = 0;
    for (int width = 1; width <= 10; ++width) {
        const int startRow = rise < 0 ? 18 + rise : 18;
        const int landRow = rise > 0 ? 18 - rise : 18;
        if (!measure.Passes(Gap(width, rise), startRow, landRow, kFeature + width)) break;
        widest = width;
    }
    return widest;
}

// What the checker's model of the hero reaches on the same courses.
bool ModelPasses(Course course, int startRow, int landRow, int pastColumn) {
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(course.Sketch(startRow, landRow), "course.txt");
    LevelReadResult read = LevelFileReader::Read(compiled.json, "course.json");
    EXPECT_TRUE(read.Ok());
    const LevelCells cells(*read.level);
    const LevelReach reach(cells);
    for (int c = pastColumn + 1; c < kWidth - 5; ++c) {
        if (reach.Reached(c, landRow)) return true;
    }
    return false;
}

int ModelWidestGap(int rise) {
    int widest = 0;
    for (int width = 1; width <= 10; ++width) {
        const int startRow = rise < 0 ? 18 + rise : 18;
        const int landRow = rise > 0 ? 18 - rise : 18;
        if (!ModelPasses(Gap(width, rise), startRow, landRow, kFeature + width)) break;
        widest = width;
    }
    return widest;
}

TEST(HeroEnvelope, WallsMeasuredOnTheRealHeroAndInTheCheckersModel) {
    Measure measure;
    int highest = 0;
    for (int height = 1; height <= 6; ++height) {
        // Over the wall and down behind it, standing on the floor again.
        if (!measure.Passes(Wall(height), 18, 18, kFeature + 2)) break;
        highest = height;
    }
    int model = 0;
    for (int height = 1; height <= 6 && ModelPasses(Wall(height), 18, 18 - height, kFeature - 1); ++height) model = height;
    std::printf("highest wall: hero %d, model %d cells\n", highest, model);
    EXPECT_EQ(highest, HeroEnvelope::kWallCells);
    EXPECT_EQ(model, HeroEnvelope::kWallCells);
}

TEST(HeroEnvelope, GapsMeasuredOnTheRealHeroAndInTheCheckersModel) {
    Measure measure;
    const int flat = WidestGap(measure, 0);
    std::printf("gap on flat ground: hero %d, model %d cells\n", flat, ModelWidestGap(0));
    EXPECT_EQ(flat, HeroEnvelope::kGapCells);
    EXPECT_EQ(ModelWidestGap(0), HeroEnvelope::kGapCells);
    for (int k = 1; k <= 4; ++k) {
        const int up = WidestGap(measure, k);
        const int down = WidestGap(measure, -k);
        std::printf("gap landing %d higher: hero %d, model %d; %d lower: hero %d, model %d\n", k, up,
                    ModelWidestGap(k), k, down, ModelWidestGap(-k));
        EXPECT_EQ(up, HeroEnvelope::kGapUpCells[static_cast<std::size_t>(k - 1)]) << k << " higher";
        EXPECT_EQ(down, HeroEnvelope::kGapDownCells[static_cast<std::size_t>(k - 1)]) << k << " lower";
        EXPECT_EQ(ModelWidestGap(k), HeroEnvelope::kGapUpCells[static_cast<std::size_t>(k - 1)]) << k << " higher";
        EXPECT_EQ(ModelWidestGap(-k), HeroEnvelope::kGapDownCells[static_cast<std::size_t>(k - 1)]) << k << " lower";
    }
}

// The highest the hero's feet get over its standing height in a run, in whole cells.
int Rise(const Measure::Trial& trial, float standY) {
    const float top = *std::max_element(trial.heights.begin(), trial.heights.end());
    return static_cast<int>(std::floor((top - standY) / kCell + 1e-3f));
}

TEST(HeroEnvelope, SpringAndStompHeightsMeasuredOnTheRealHero) {
    Measure measure;
    const float standY = measure.StandY(18);
    Course spring;
    spring.Item(kFeature, 18) = 's';
    // Jumped onto from a run-up; the spring is a cell high, so the rise over its top is one
    // cell less than over the floor.
    int springRise = -1;
    for (int jump = 20; jump <= 90; ++jump) {
        springRise = std::max(springRise, Rise(measure.Run(spring.Sketch(18, 18), jump, jump + 150), standY) - 1);
    }
    std::printf("spring: feet rise %d cells over its top\n", springRise);
    EXPECT_EQ(springRise, HeroEnvelope::kSpringCells);

    // A stomp: jump onto a walker coming the other way; the bounce's peak, over the floor.
    Course walker;
    walker.Monster(kFeature + 6, 18) = 'm';
    int stomp = -1;
    for (int jump = 20; jump <= 90 && stomp < 0; ++jump) {
        const Measure::Trial trial = measure.Run(walker.Sketch(18, 18), jump, jump + 120);
        if (!trial.alive || Measure::Column(trial.x) < static_cast<float>(kFeature + 8)) continue;
        // Past the walker alive: its first peak is the jump; a second peak before landing
        // again is the bounce off the walker's head.
        const auto& h = trial.heights;
        std::size_t i = static_cast<std::size_t>(jump) + 1;
        while (i + 1 < h.size() && h[i + 1] >= h[i]) ++i;   // up to the jump's peak
        while (i + 1 < h.size() && h[i + 1] < h[i]) ++i;    // down to the walker's head or the floor
        if (std::abs(h[i] - standY) < 0.05f) continue;      // it landed on the floor: no stomp
        const float low = h[i];
        while (i + 1 < h.size() && h[i + 1] >= h[i]) ++i;
        stomp = static_cast<int>(std::floor((h[i] - low) / kCell + 1e-3f));
    }
    std::printf("stomp: feet rise %d cells over the walker's head\n", stomp);
    EXPECT_EQ(stomp, HeroEnvelope::kStompCells);
}

}  // namespace
}  // namespace game
