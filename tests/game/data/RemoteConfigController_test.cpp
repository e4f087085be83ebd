// The remote settings as the game stores them: the defaults when nothing answers, the
// operator's values when a source does (a file, or a server of the test's own on 127.0.0.1),
// and the default with a log line for every value of the wrong type or range.
#include "game/data/RemoteConfigController.h"

#include <gtest/gtest.h>

#include "SavedDataFixture.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/TempFolder.h"
#include "platform/remoteconfig/FileConfigFetcher.h"
#include "platform/remoteconfig/HttpConfigFetcher.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/LocalHttpServer.h"

namespace game {
namespace {

using engine::testing_support::TempFolder;
using engine::testing_support::WriteFile;
using ::testing_support::LocalHttpServer;

// A rate list of 65 entries, one more than the game takes.
std::string TooManyRates() {
    // The quotes are part of the result, because it is pasted into a JSON document as a finished
    // string value.
    std::string list = "\"1";
    // Entry 1 is already in the list, so counting from 2 to 65 adds 64 more and makes 65.
    for (int i = 2; i <= 65; ++i) {
        list += ':';
        list += std::to_string(i);
    }
    return list + "\"";
}

// Gives each test a saved-data store, a temporary folder and a launch with its own remote
// settings. A test normally calls Serve or SetFetchers, then Fetch, and then reads the results
// through DataManager and GameData. Calling NewLaunch in between plays a restart: the engine and
// settings are new, while the store, the folder and the static fields carry over, so a test clears
// those itself where they would blur the result.
class RemoteConfigControllerTest : public testing_support::SavedDataTest {
protected:
    void SetUp() override {
        // The base comes first because LoadData below reads the preferences through it.
        SavedDataTest::SetUp();
        // Context is static, so values such as the rate list could otherwise come from an earlier
        // test.
        Context::Reset();
        GameData::LoadData();
        NewLaunch();
    }

    // A new process: its own engine and remote settings (every launch fetches anew).
    engine::RemoteConfig& NewLaunch() {
        // Detaches the controller from the old settings before the engine they were obtained from
        // is replaced on the next line.
        RemoteConfigController::Use(nullptr);
        launch = std::make_unique<engine::Engine>();
        // The pointer has to be taken again for every engine; the one from the previous launch
        // must not be used any more.
        config = &engine::RemoteConfig::Of(*launch);
        RemoteConfigController::Use(config);
        return *config;
    }
    void TearDown() override {
        Context::Reset();
        launch.reset();
        SavedDataTest::TearDown();
    }

    // The settings document the "server" gives.
    void Serve(const std::string& document) {
        // The file and the fetcher must name the same path, and a second call replaces the
        // document for the next fetch.
        WriteFile(folder.Path() / "remote.json", document);
        config->SetFetchers({std::make_shared<engine::FileConfigFetcher>(folder.Path() / "remote.json")});
    }

    // One launch's fetch, run to its end: the answer, then the activation's report.
    void Fetch() {
        RemoteConfigController::FetchData();
        // The fetch runs in the background, so without waiting the frames below could pass before
        // there is an answer.
        config->WaitForBackgroundWork();
        // Two frames are needed, one for the answer and one for the report that follows it. With
        // only one, the check for the "loaded and ready" line could fail.
        launch->RunFrames(2);
    }

    TempFolder folder;
    std::unique_ptr<engine::Engine> launch;
    engine::RemoteConfig* config = nullptr;
};

TEST_F(RemoteConfigControllerTest, AFirstLaunchWithoutNetworkStoresTheDefaults) {
    // Nothing listens on a closed port, so this is a real connection failure that needs no outside
    // network.
    const std::string url = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/s.json";
    config->SetFetchers({std::make_shared<engine::HttpConfigFetcher>(url, 5.0)});
    engine::ScopedLogCapture log;
    Fetch();
    EXPECT_TRUE(log.Contains("Fetch Data"));
    EXPECT_TRUE(log.Contains("Completed Fetch Data"));
    EXPECT_EQ(DataManager::TimeShowAds(), 30.0f);
    EXPECT_EQ(DataManager::RateIndex(), "3:6:9:12:15:18");
    // The remote default differs from the preference's own "3:6:12:24:36:72:120", so this value
    // can only come from a store the controller has written to.
    EXPECT_EQ(DataManager::TimeLocalNoti(), "24:36:72:120");
    EXPECT_EQ(DataManager::TypeShowRate(), 0);
    EXPECT_EQ(DataManager::FreeCoinConfirm(), "Watch a video to get up to 150 coins");
    // Here too the remote default, "1:2", is not the preference's "1:1", and the next line shows
    // that it also reaches the run's decoded list.
    EXPECT_EQ(DataManager::ReviveConfig(), "1:2");
    EXPECT_EQ(GameData::reviveConfig, (std::vector<int>{1, 2}));
    EXPECT_EQ(DataManager::TypeBoostAfterRevive(), 0);
    EXPECT_EQ(DataManager::PercentBoostRevive(), 0.5f);
    EXPECT_EQ(DataManager::TypeShowInter(), 0);
    EXPECT_EQ(DataManager::NumberShowAppOpen(), 3);
    EXPECT_TRUE(store.HasKey("TimeLocalNoti")) << "stored, not only read";
}

TEST_F(RemoteConfigControllerTest, TheOperatorsValuesAreStoredAndLiveAtOnce) {
    // Some names change on the way: ConfigContinue is stored as ReviveConfig and RateIndex under
    // "IndexRate". NumberShowAppOpen is sent as the text "5" and is still taken as the number 5.
    Serve(R"({"TimeShowAds": 45.5, "RateIndex": "5:5:10", "TimeLocalNoti": "24", "TypeShowRate": 1,
              "FreeCoinConfirm": "Coins for a video?", "ConfigContinue": "2:3:4", "TypeBoostAfterRevive": 2,
              "PercentBoostRevive": 0.25, "TypeShowInter": 1, "NumberShowAppOpen": "5"})");
    engine::ScopedLogCapture log;
    Fetch();
    EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time ")) << "after the next frame";
    EXPECT_EQ(DataManager::TimeShowAds(), 45.5f);
    EXPECT_EQ(DataManager::RateIndex(), "5:5:10");
    // The text is stored as sent, "5:5:10", but the decoded list drops the repeated 5.
    EXPECT_EQ(Context::indexRate, (std::vector<int>{5, 10}));
    EXPECT_EQ(DataManager::TimeLocalNoti(), "24");
    EXPECT_EQ(DataManager::TypeShowRate(), 1);
    EXPECT_EQ(DataManager::FreeCoinConfirm(), "Coins for a video?");
    EXPECT_EQ(GameData::reviveConfig, (std::vector<int>{2, 3, 4})) << "also for the level being played";
    EXPECT_EQ(DataManager::ReviveConfig(), "2:3:4");
    EXPECT_EQ(DataManager::TypeBoostAfterRevive(), 2);
    EXPECT_EQ(DataManager::PercentBoostRevive(), 0.25f);
    EXPECT_EQ(DataManager::TypeShowInter(), 1);
    EXPECT_EQ(DataManager::NumberShowAppOpen(), 5);
    // A wrong value would log a line starting this way, so its absence shows that all ten values
    // were accepted.
    EXPECT_FALSE(log.Contains("remote setting \"")) << log.Text();
}

TEST_F(RemoteConfigControllerTest, AnEmptyReviveConfigurationChangesNothing) {
    store.SetString("ReviveConfig", "3");
    // Puts 3 in the field as well as the store. It differs from both "1:1" and "1:2", so falling
    // back to a default would be noticed.
    GameData::LoadData();
    Serve(R"({"ConfigContinue": ""})");
    Fetch();
    EXPECT_EQ(DataManager::ReviveConfig(), "3");
    EXPECT_EQ(GameData::reviveConfig, std::vector<int>{3});
}

TEST_F(RemoteConfigControllerTest, AWrongValueIsLoggedWithItsKeyAndTheDefaultIsKept) {
    struct Case {
        const char* key;
        std::string value;  // as written in the document
        const char* shown;  // how the log line names the value
    };
    // The cases cover wrong types, numbers out of range and bad entries inside lists. 5000000000
    // is whole but larger than an int, and 1.5 is no whole number. One zero or one word spoils the
    // entire list "24:0:72" or "24:soon". Numbers are logged in short form, so 1e40 appears as
    // 1e+40. For the 65 rates only the start of the list is looked for.
    const Case cases[] = {
        {"TimeShowAds", "\"soon\"", "soon"},          {"TimeShowAds", "-5", "-5"},
        {"TimeShowAds", "1e40", "1e+40"},              {"TimeShowAds", "true", "true"},
        {"TypeShowRate", "1.5", "1.5"},                {"TypeShowRate", "5000000000", "5e+09"},
        {"TypeShowInter", "3", "3"},                   {"TypeBoostAfterRevive", "-1", "-1"},
        {"PercentBoostRevive", "1.5", "1.5"},          {"NumberShowAppOpen", "-2", "-2"},
        {"TimeLocalNoti", "\"24:0:72\"", "24:0:72"},   {"TimeLocalNoti", "\"24:soon\"", "24:soon"},
        {"FreeCoinConfirm", "\"\"", "\"\""},           {"ConfigContinue", "\"1:-4\"", "1:-4"},
        {"RateIndex", TooManyRates(), "1:2:3"},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        // Deleting the keys does not touch this static field, so it is reset by hand to keep one
        // case from leaking into the next.
        GameData::reviveConfig = {1, 1};
        // A new launch also drops the settings of the previous case. No cache file is set, so a
        // refused value leaves only the defaults to fall back on.
        NewLaunch();
        // The value goes in unquoted, which is why the text cases carry their own quotes and
        // `true` arrives as a JSON boolean.
        Serve(std::string("{\"") + c.key + "\": " + c.value + "}");
        engine::ScopedLogCapture log;
        Fetch();
        EXPECT_TRUE(log.Contains(std::string("remote setting \"") + c.key + "\"")) << c.key << " " << c.value;
        EXPECT_TRUE(log.Contains(c.shown)) << c.key << " " << c.value << ": " << log.Text();
        // Every setting is checked in every case, not only the wrong one, because a refused value
        // must not keep the others from being stored.
        EXPECT_EQ(DataManager::TimeShowAds(), 30.0f) << c.key << " " << c.value;
        EXPECT_EQ(DataManager::TypeShowRate(), 0) << c.key;
        EXPECT_EQ(DataManager::TypeShowInter(), 0) << c.key;
        EXPECT_EQ(DataManager::TypeBoostAfterRevive(), 0) << c.key;
        EXPECT_EQ(DataManager::PercentBoostRevive(), 0.5f) << c.key;
        EXPECT_EQ(DataManager::NumberShowAppOpen(), 3) << c.key;
        EXPECT_EQ(DataManager::TimeLocalNoti(), "24:36:72:120") << c.key;
        EXPECT_EQ(DataManager::FreeCoinConfirm(), "Watch a video to get up to 150 coins") << c.key;
        EXPECT_EQ(DataManager::ReviveConfig(), "1:2") << c.key;
        EXPECT_EQ(DataManager::RateIndex(), "3:6:9:12:15:18") << c.key;
    }
}

TEST_F(RemoteConfigControllerTest, ValuesComeFromAServerAndStayForALaunchWithoutOne) {
    const auto cache = folder.Path() / "remote_config.json";
    {
        LocalHttpServer server(200, R"({"TimeShowAds": 12, "ConfigContinue": "2"})");
        ASSERT_TRUE(server.ok());
        // Set before the fetch, so that the values the server sends are written to the file the
        // second launch reads.
        config->SetCacheFile(cache);
        config->SetFetchers({std::make_shared<engine::HttpConfigFetcher>(server.Url(), 5.0)});
        Fetch();
        EXPECT_EQ(server.requests(), 1);
        EXPECT_EQ(DataManager::TimeShowAds(), 12.0f);
    }
    // The next launch finds no server: the values of the last good fetch stay in force.
    store.DeleteAll();
    // The store was emptied just before, so the 12 expected below can only come from the cache
    // file and not from the preferences.
    NewLaunch().SetCacheFile(cache);
    config->SetFetchers({std::make_shared<engine::HttpConfigFetcher>(
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/s.json", 5.0)});
    engine::ScopedLogCapture log;
    Fetch();
    EXPECT_TRUE(log.Contains("remote settings not fetched from http://127.0.0.1")) << log.Text();
    EXPECT_EQ(DataManager::TimeShowAds(), 12.0f);
    EXPECT_EQ(DataManager::ReviveConfig(), "2");
    // The server never sent this setting, so it still gets its default beside the two cached
    // values.
    EXPECT_EQ(DataManager::TimeLocalNoti(), "24:36:72:120");
}

// A document with one wrong value is not taken: the last good values stay in force, in this
// launch and the next, also those the bad document would have changed.
TEST_F(RemoteConfigControllerTest, ADocumentWithAWrongValueLeavesTheLastGoodValues) {
    const auto cache = folder.Path() / "remote_config.json";
    config->SetCacheFile(cache);
    Serve(R"({"TimeShowAds": 12, "ConfigContinue": "2"})");
    Fetch();
    // Stops here if the good document was not taken, since the rest of the test depends on 12
    // being the last good value.
    ASSERT_EQ(DataManager::TimeShowAds(), 12.0f);

    NewLaunch().SetCacheFile(cache);
    // ConfigContinue is valid in itself. It is here to show that one wrong neighbour is enough to
    // refuse the whole document.
    Serve(R"({"TimeShowAds": "soon", "ConfigContinue": "3"})");
    engine::ScopedLogCapture log;
    Fetch();
    EXPECT_TRUE(log.Contains("remote setting \"TimeShowAds\": \"soon\" is not a number")) << log.Text();
    EXPECT_TRUE(log.Contains("not used")) << log.Text();
    EXPECT_EQ(DataManager::TimeShowAds(), 12.0f);
    EXPECT_EQ(DataManager::ReviveConfig(), "2");
    // The run's field is static and still holds 2 from the first launch; the refused 3 must not
    // reach it either.
    EXPECT_EQ(GameData::reviveConfig, std::vector<int>{2});

    // A third launch with an empty store and no fetchers has only the cache to read. Had the
    // refused document been written there, the configuration would now be 3.
    store.DeleteAll();
    NewLaunch().SetCacheFile(cache);
    config->SetFetchers({});
    Fetch();
    EXPECT_EQ(DataManager::TimeShowAds(), 12.0f) << "the cache kept the last good values";
    EXPECT_EQ(DataManager::ReviveConfig(), "2");
}

TEST_F(RemoteConfigControllerTest, DocumentProblemsNameEachWrongValue) {
    // A key the game does not know is no problem, so a document may carry extra settings. Values
    // are passed as text, and "45" is read as a number.
    EXPECT_TRUE(RemoteConfigController::DocumentProblems({{"TimeShowAds", "45"}, {"Unknown", "x"}}).empty());
    const std::vector<std::string> problems = RemoteConfigController::DocumentProblems(
        {{"TimeShowAds", "-5"}, {"TypeShowInter", "3"}, {"RateIndex", "3:6"}});
    // The two lines below index the vector, so a wrong count has to end the test first.
    ASSERT_EQ(problems.size(), 2u);
    // The message gives the key, the value and the allowed range. 86400 is the upper limit for
    // TimeShowAds, so the 45 above passes and -5 does not.
    EXPECT_EQ(problems[0], "remote setting \"TimeShowAds\": -5 is outside 0 to 86400");
    EXPECT_EQ(problems[1], "remote setting \"TypeShowInter\": 3 is outside 0 to 2");
}

}  // namespace
}  // namespace game
