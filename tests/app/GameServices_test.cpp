// The desktop's services from the operator's settings file: the data folder's file wins over
// the shipped one, every section is read, mistakes are named and left at their defaults, and
// the shipped file itself is complete.
#include "app/GameServices.h"

#include <gtest/gtest.h>

#include "game/ads/GameAdConfig.h"
#include "platform/ads/Ads.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/TempFolder.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace app {
namespace {

using engine::testing_support::TempFolder;
using engine::testing_support::WriteFile;

// Reading settings fills the static ad configuration, which would carry over into the next test,
// so it is cleared after each one. The two temporary folders play the player's data folder and the
// shipped assets.
class GameServicesTest : public ::testing::Test {
protected:
    void TearDown() override { game::GameAdConfig::Clear(); }

    TempFolder data;
    TempFolder assets;
};

TEST_F(GameServicesTest, TheDataFoldersSettingsWinAndEverySectionIsRead) {
    // The shipped file lies in a settings subfolder, while the data folder holds its file
    // directly. The first lookup runs before the data folder has one and so falls back to the
    // shipped file.
    std::filesystem::create_directories(assets.Path() / "settings");
    WriteFile(assets.Path() / "settings" / "services.json", R"({"ads": {"BANNER_PRIMARY": "shipped"}})");
    EXPECT_EQ(FindServiceSettings(data.Path(), assets.Path()), assets.Path() / "settings" / "services.json");
    WriteFile(data.Path() / "services.json", R"({
        "ads": {"APP_ID_PRIMARY": "app", "BANNER_PRIMARY": "b", "INTER_PRIMARY": "i", "VIDEO_PRIMARY": "v",
                "OPEN_AD_PRIMARY": "o", "mediationPartners": [{"name": "One", "consent": "metadata"}]},
        "testAdNetwork": {"loadSeconds": 4, "fillRate": 0.25, "seed": 9, "rewardedSeconds": 30},
        "remoteConfig": {"url": "https://settings.invalid/q.json", "file": "remote.json", "timeoutSeconds": 3}})");
    const std::filesystem::path file = FindServiceSettings(data.Path(), assets.Path());
    EXPECT_EQ(file, data.Path() / "services.json");

    // The ad section ends up in the static ad configuration; the test network and remote sections
    // come back in the returned settings.
    const ServiceSettings settings = ReadServiceSettings(file);
    EXPECT_EQ(game::GameAdConfig::APP_ID_PRIMARY, "app");
    EXPECT_EQ(game::GameAdConfig::BANNER_PRIMARY, "b");
    EXPECT_EQ(game::GameAdConfig::OPEN_AD_PRIMARY, "o");
    ASSERT_EQ(game::GameAdConfig::mediationPartners.size(), 1u);
    // The consent word in the file becomes an enum value: "metadata" is read as MetaData.
    EXPECT_EQ(game::GameAdConfig::mediationPartners[0].consent, engine::PartnerConsent::Kind::MetaData);
    EXPECT_EQ(settings.adNetwork.loadSeconds, 4.0);
    EXPECT_EQ(settings.adNetwork.fillRate, 0.25f);
    EXPECT_EQ(settings.adNetwork.seed, 9u);
    EXPECT_EQ(settings.adNetwork.rewardedSeconds, 30.0);
    EXPECT_EQ(settings.remote.url, "https://settings.invalid/q.json");
    // A relative file name is resolved against the folder of the settings file, so "remote.json"
    // is looked for beside services.json and not in the working directory.
    EXPECT_EQ(settings.remote.file, data.Path() / "remote.json");
    EXPECT_EQ(settings.remote.timeoutSeconds, 3.0);

    engine::Engine engine;
    InstallGameServices(engine, settings, data.Path());
    EXPECT_NE(engine::Ads::Of(engine).network(), nullptr);
    // The cast gives null for any other kind of backend, and the assertion then stops the test
    // before the file name is read through it.
    auto* analytics = dynamic_cast<engine::JsonLinesAnalytics*>(engine::Analytics::Of(engine).backend());
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(analytics->file(), data.Path() / "analytics.jsonl");
}

// One bad value does not spoil the rest: each mistake is logged by its key and that entry alone
// falls back.
TEST_F(GameServicesTest, MistakesAreNamedAndLeaveTheirDefaults) {
    // Four kinds of mistake: a number where text belongs, an unknown consent word, a fill rate of
    // 2, which is a number but not an accepted one, and text where a number belongs.
    WriteFile(data.Path() / "services.json", R"({
        "ads": {"BANNER_PRIMARY": 7, "mediationPartners": [{"name": "One", "consent": "maybe"}]},
        "testAdNetwork": {"fillRate": 2, "loadSeconds": "slow"}})");
    engine::ScopedLogCapture log;
    const ServiceSettings settings = ReadServiceSettings(data.Path() / "services.json");
    // Compares with a freshly built settings object instead of fixed numbers, so the test still
    // holds when a default changes.
    const engine::TestAdNetworkSettings defaults;
    EXPECT_EQ(settings.adNetwork.fillRate, defaults.fillRate);
    EXPECT_EQ(settings.adNetwork.loadSeconds, defaults.loadSeconds);
    EXPECT_EQ(game::GameAdConfig::BANNER_PRIMARY, "");
    // A partner with an unknown consent word is left out entirely rather than kept with a guessed
    // one.
    EXPECT_TRUE(game::GameAdConfig::mediationPartners.empty());
    // INTER_PRIMARY does not appear in the file at all: a missing ad unit is named just like a
    // wrong one.
    for (const char* named : {"BANNER_PRIMARY", "INTER_PRIMARY", "fillRate", "loadSeconds", "consent"}) {
        EXPECT_TRUE(log.Contains(named)) << named << "\n" << log.Text();
    }

    WriteFile(data.Path() / "services.json", "{\"ads\": ");
    const ServiceSettings broken = ReadServiceSettings(data.Path() / "services.json");
    EXPECT_TRUE(broken.file.empty());
    EXPECT_TRUE(log.Contains("services.json:1:"));
    EXPECT_TRUE(ReadServiceSettings({}).file.empty());
}

// Reads the real file from the source tree. A missing or wrong entry is logged, as the test above
// shows, so a log free of both settings messages means that the file is complete.
TEST_F(GameServicesTest, TheShippedSettingsAreComplete) {
    const std::filesystem::path shipped = std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets" / "settings";
    engine::ScopedLogCapture log;
    const ServiceSettings settings = ReadServiceSettings(shipped / "services.json");
    EXPECT_FALSE(log.Contains("service settings") || log.Contains("ad settings")) << log.Text();
    EXPECT_EQ(game::GameAdConfig::mediationPartners.size(), 5u);
    for (const std::string* unit : {&game::GameAdConfig::APP_ID_PRIMARY, &game::GameAdConfig::BANNER_PRIMARY,
                                    &game::GameAdConfig::INTER_PRIMARY, &game::GameAdConfig::VIDEO_PRIMARY,
                                    &game::GameAdConfig::OPEN_AD_PRIMARY}) {
        EXPECT_FALSE(unit->empty());
    }
    EXPECT_TRUE(settings.remote.url.empty()) << "the shipped game reaches no server";
    // The shipped remote settings are a local file next to services.json, and it must really be
    // there.
    EXPECT_EQ(settings.remote.file, shipped / "remote_settings.json");
    EXPECT_TRUE(std::filesystem::exists(settings.remote.file));
}

}  // namespace
}  // namespace app
