// The sounds this build made from assets/sound: all of the game's sounds exist, none clips
// or is near silent, each has a fitting length, and the music loops join cleanly. The
// synthesised WAVs are checked; the game gets the loops as Ogg Vorbis and the rest as WAV.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "platform/prefs/TempFolder.h"
#include "tools/synth/SoundStats.h"
#include "tools/synth/WavFile.h"

namespace tools::synth {
namespace {

namespace fs = std::filesystem;

struct Expected {
    std::string name;
    double shortest;  // seconds
    double longest;
    bool loops;
};

// Effects are short so they never pile up (a letter of dialogue plays every few hundredths of
// a second); loops are long enough not to tire the ear.
const Expected kSounds[] = {
    {"coin", 0.2, 1.2, false},        {"jump", 0.15, 0.8, false},          {"fire", 0.1, 0.8, false},
    {"item", 0.4, 2.0, false},        {"pipe", 0.3, 1.5, false},           {"die", 0.8, 3.5, false},
    {"take_damage", 0.2, 1.2, false}, {"life", 0.5, 2.5, false},           {"spring", 0.2, 1.2, false},
    {"type", 0.02, 0.06, false},      {"pole", 0.5, 2.5, false},           {"finish_world", 1.5, 6.0, false},
    {"enemy_die", 0.15, 1.0, false},  {"cannon", 0.3, 2.5, false},         {"break", 0.2, 1.2, false},
    {"fireball", 0.1, 0.8, false},    {"boss_bullet", 0.15, 1.2, false},   {"button_click", 0.02, 0.4, false},
    {"menu", 26.0, 34.0, true},       {"overworld", 36.0, 44.0, true},     {"underground", 36.0, 44.0, true},
    {"shield", 8.0, 12.0, true},      {"world_complete", 2.0, 8.0, false}, {"desert", 34.0, 44.0, true},
    {"tomb", 34.0, 44.0, true},       {"snowfield", 34.0, 44.0, true},     {"icecave", 34.0, 44.0, true},
    {"forest", 34.0, 44.0, true},     {"woodfort", 34.0, 44.0, true},      {"beach", 34.0, 44.0, true},
    {"seacave", 34.0, 44.0, true},
    {"volcano", 34.0, 44.0, true},    {"lavacave", 34.0, 44.0, true},      {"sky", 34.0, 44.0, true},
    {"airship", 34.0, 44.0, true},
    {"ruins", 34.0, 44.0, true},      {"dungeon", 34.0, 44.0, true},       {"ending", 2.0, 6.5, false},
};

TEST(BuiltSounds, EverySoundIsThereAtAGoodLevelAndLength) {
    const fs::path folder = QUILLORUN_SYNTH_DIR;
    for (const Expected& expected : kSounds) {
        const fs::path file = folder / (expected.name + ".wav");
        ASSERT_TRUE(fs::exists(file)) << file;
        int rate = 0;
        const std::vector<double> samples = DecodeWav(engine::testing_support::ReadFile(file), rate);
        EXPECT_EQ(rate, 44100) << expected.name;
        const SoundStats stats = SoundStats::Measure(samples, rate);
        EXPECT_GE(stats.seconds, expected.shortest) << expected.name;
        EXPECT_LE(stats.seconds, expected.longest) << expected.name;
        EXPECT_LT(stats.peak, 0.99) << expected.name;
        EXPECT_GT(stats.peak, 0.3) << expected.name << " is too quiet beside the others";
        EXPECT_GT(stats.rms, 0.02) << expected.name;
        EXPECT_LT(std::abs(stats.dcOffset), 0.002) << expected.name;
        if (expected.loops) {
            // A loop's seam must be no jump at all beside the music's own steps.
            EXPECT_LE(stats.seamStep, 0.5 * stats.largestStep) << expected.name;
            EXPECT_LE(stats.seamStep, 0.1) << expected.name;
        } else {
            // A one-shot ends in silence rather than being cut off.
            EXPECT_LT(std::abs(samples.back()), 0.001) << expected.name;
        }
    }
}

TEST(BuiltSounds, EachSourceMadeOneSound) {
    std::size_t sources = 0;
    for (const auto& entry : fs::directory_iterator(QUILLORUN_SOUND_SOURCE_DIR)) {
        if (entry.path().extension() != ".sound") continue;
        ++sources;
        const fs::path wav = fs::path(QUILLORUN_SYNTH_DIR) / (entry.path().stem().string() + ".wav");
        EXPECT_TRUE(fs::exists(wav)) << wav;
    }
    EXPECT_EQ(sources, std::size(kSounds)) << "a sound was added or removed: update the table above";
}

TEST(BuiltSounds, TheGameGetsTheMusicToStreamAndTheEffectsWhole) {
    const fs::path shipped = fs::path(QUILLORUN_ASSET_DIR) / "sound";
    for (const Expected& expected : kSounds) {
        const fs::path ogg = shipped / (expected.name + ".ogg");
        const fs::path wav = shipped / (expected.name + ".wav");
        EXPECT_EQ(fs::exists(ogg), expected.loops) << ogg;
        EXPECT_EQ(fs::exists(wav), !expected.loops) << wav;
        if (expected.loops && fs::exists(ogg)) {
            const auto synthesised = fs::file_size(fs::path(QUILLORUN_SYNTH_DIR) / (expected.name + ".wav"));
            EXPECT_LT(fs::file_size(ogg), synthesised / 5) << expected.name;
        }
    }
}

}  // namespace
}  // namespace tools::synth
