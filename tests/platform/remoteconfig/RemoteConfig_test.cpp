// The desktop's remote settings: sources asked in order off the main thread, answers on the
// main thread at the next frame, only plain values kept, and the active values carried to
// the next launch in the cache file. Downloads go to a server of the test's own on 127.0.0.1.
#include "platform/remoteconfig/RemoteConfig.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/TempFolder.h"
#include "platform/remoteconfig/FileConfigFetcher.h"
#include "platform/remoteconfig/HttpConfigFetcher.h"
#include "support/LocalHttpServer.h"

namespace engine {
namespace {

using ::testing_support::LocalHttpServer;
using engine::testing_support::TempFolder;
using engine::testing_support::WriteFile;

// `called` tells a fetch that failed from one whose callback never ran, which the task alone could
// not show.
struct Fetched {
    bool called = false;
    FetchTask task;
};

class RemoteConfigTest : public ::testing::Test {
protected:
    // Fetches, waits for the background work, and delivers its answer with one frame.
    Fetched FetchNow(RemoteConfig& remote) {
        Fetched fetched;
        // The callback writes into a local of this function, so it has to run before the return;
        // the next two calls see to that.
        remote.FetchAsync(std::chrono::milliseconds{0}, [&fetched](const FetchTask& task) {
            fetched.called = true;
            fetched.task = task;
        });
        // Waiting comes first, since a frame run before the work is done would have no answer to
        // deliver.
        remote.WaitForBackgroundWork();
        engine.RunFrame();
        return fetched;
    }

    // Declared before `config`, which is looked up from it when the fixture is built.
    Engine engine;
    RemoteConfig& config = RemoteConfig::Of(engine);
    TempFolder folder;
};

TEST_F(RemoteConfigTest, AnHttpAnswerIsFetchedInTheBackgroundAndActivated) {
    // Holds an integer, a text and a fraction, to show below that each one is read back as text.
    LocalHttpServer server(200, R"({"TimeShowAds": 45, "RateIndex": "5:10", "PercentBoostRevive": 0.25})");
    ASSERT_TRUE(server.ok());
    config.SetFetchers({std::make_shared<HttpConfigFetcher>(server.Url(), 5.0)});

    bool answered = false;
    config.FetchAsync(std::chrono::milliseconds{0}, [&](const FetchTask&) { answered = true; });
    EXPECT_FALSE(answered) << "the answer waits for the main thread";
    config.WaitForBackgroundWork();
    // The work is finished by now, yet the callback has not run: only a frame delivers it.
    EXPECT_FALSE(answered);
    engine.RunFrame();
    ASSERT_TRUE(answered);
    EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_FALSE(config.HasKey("TimeShowAds")) << "fetched values wait for activation";

    // Activation needs no callback, and the new values can be read straight away without another
    // frame.
    config.ActivateAsync(nullptr);
    EXPECT_EQ(config.GetValue("TimeShowAds"), "45");
    EXPECT_EQ(config.GetValue("RateIndex"), "5:10");
    EXPECT_EQ(config.GetValue("PercentBoostRevive"), "0.25");
    // Activation uses what was already downloaded and does not ask the server again.
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(RemoteConfigTest, SourcesThatDoNotAnswerFailTheFetchWithTheirReason) {
    LocalHttpServer missing(404, "not here");
    // The text alone is as long as the limit, and the 9 characters of JSON around it push the body
    // over. The document is otherwise well formed, so its size is the only reason to refuse it.
    LocalHttpServer tooLarge(200, "{\"a\": \"" + std::string(HttpConfigFetcher::kMaxBytes, 'x') + "\"}");
    ASSERT_TRUE(missing.ok() && tooLarge.ok());
    struct Case {
        std::string name;
        std::shared_ptr<RemoteConfigFetcher> fetcher;
        // Text that must turn up in the log, so each failure can be traced to its own source and
        // cause.
        std::string reason;
    };
    const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/s.json";
    const Case cases[] = {
        {"refused", std::make_shared<HttpConfigFetcher>(refusedUrl, 5.0), refusedUrl},
        {"404", std::make_shared<HttpConfigFetcher>(missing.Url(), 5.0), "HTTP status 404"},
        {"too large", std::make_shared<HttpConfigFetcher>(tooLarge.Url(), 5.0), "larger than"},
        {"not a protocol of ours", std::make_shared<HttpConfigFetcher>("ftp://127.0.0.1/s.json", 5.0), "ftp://"},
        {"missing file", std::make_shared<FileConfigFetcher>(folder.Path() / "none.json"), "none.json"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier source cannot satisfy this
        // one.
        ScopedLogCapture log;
        // Replaces the whole list, which leaves this case's source as the only one that could
        // answer.
        config.SetFetchers({c.fetcher});
        const Fetched fetched = FetchNow(config);
        ASSERT_TRUE(fetched.called) << c.name;
        EXPECT_TRUE(fetched.task.isFaulted) << c.name;
        EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Failure) << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name << ": " << log.Text();
    }
}

TEST_F(RemoteConfigTest, TheFirstSourceThatAnswersWins) {
    WriteFile(folder.Path() / "offline.json", R"({"TypeShowInter": 2})");
    const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/s.json";
    // The refused address comes first, so the file is reached only by passing over a source that
    // failed. That failure must not fault the fetch as a whole.
    config.SetFetchers({std::make_shared<HttpConfigFetcher>(refusedUrl, 5.0),
                        std::make_shared<FileConfigFetcher>(folder.Path() / "offline.json")});
    ScopedLogCapture log;
    EXPECT_FALSE(FetchNow(config).task.isFaulted);
    config.ActivateAsync(nullptr);
    EXPECT_EQ(config.GetValue("TypeShowInter"), "2");
}

TEST_F(RemoteConfigTest, ADocumentTheCheckRefusesIsPassedOverAndTheActiveValuesStay) {
    const auto cache = folder.Path() / "remote_config.json";
    config.SetCacheFile(cache);
    // The check gets the whole document and returns one message for each wrong value; an empty
    // list accepts it.
    config.SetValuesCheck([](const RemoteConfig::Values& values) {
        std::vector<std::string> wrong;
        if (values.contains("Bad")) wrong.push_back("remote setting \"Bad\": refused");
        return wrong;
    });
    WriteFile(folder.Path() / "good.json", R"({"TypeShowInter": 1})");
    config.SetFetchers({std::make_shared<FileConfigFetcher>(folder.Path() / "good.json")});
    FetchNow(config);
    config.ActivateAsync(nullptr);
    ASSERT_EQ(config.GetValue("TypeShowInter"), "1");

    WriteFile(folder.Path() / "bad.json", R"({"TypeShowInter": 2, "Bad": 0})");
    config.SetFetchers({std::make_shared<FileConfigFetcher>(folder.Path() / "bad.json")});
    ScopedLogCapture log;
    // The refused file is the only source, so nothing is left to answer and the fetch faults.
    EXPECT_TRUE(FetchNow(config).task.isFaulted);
    config.ActivateAsync(nullptr);
    // The document is refused as a whole: its "TypeShowInter" of 2 is not taken either, although
    // only "Bad" was wrong.
    EXPECT_EQ(config.GetValue("TypeShowInter"), "1");
    EXPECT_FALSE(config.HasKey("Bad"));
    EXPECT_TRUE(log.Contains("remote setting \"Bad\": refused, from file " + (folder.Path() / "bad.json").string()))
        << log.Text();
    EXPECT_TRUE(log.Contains("not used, as a value is wrong; the settings in force stay")) << log.Text();

    // A second source with a good document is asked after the refused one.
    config.SetFetchers({std::make_shared<FileConfigFetcher>(folder.Path() / "bad.json"),
                        std::make_shared<FileConfigFetcher>(folder.Path() / "good.json")});
    EXPECT_FALSE(FetchNow(config).task.isFaulted);

    // The cache still holds the good values for the next launch.
    Engine nextLaunch;
    // A second Engine has its own settings. It is given no sources, so whatever it returns comes
    // from the cache file.
    RemoteConfig& next = RemoteConfig::Of(nextLaunch);
    next.SetCacheFile(cache);
    EXPECT_EQ(next.GetValue("TypeShowInter"), "1");
    EXPECT_FALSE(next.HasKey("Bad"));
}

TEST_F(RemoteConfigTest, OnlyPlainValuesAreKeptAndABrokenDocumentIsRefused) {
    std::vector<std::string> problems;
    // The values sit inside "entries" here, while other tests put them at the top level; both
    // forms are read.
    const auto values = RemoteConfig::ParseDocument(
        R"({"entries": {"A": "text", "B": 3, "C": 1.5, "D": true, "E": null, "F": [1], "G": {"x": 1}}})", "test",
        problems);
    ASSERT_TRUE(values.has_value());
    const RemoteConfig::Values expected{{"A", "text"}, {"B", "3"}, {"C", "1.5"}, {"D", "true"}};
    EXPECT_EQ(*values, expected);
    // One problem each for the null, the array and the object. They are dropped one by one, and
    // the four plain values beside them are still kept.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("\"E\""), std::string::npos) << problems[0];

    // An empty text, an array, an object that is cut off and a bare string: none is a complete
    // JSON object, so there is no result at all rather than an empty one.
    for (const char* broken : {"", "[1, 2]", "{\"A\": ", "\"text\""}) {
        // Cleared so that the count below covers this document alone.
        problems.clear();
        EXPECT_FALSE(RemoteConfig::ParseDocument(broken, "test", problems).has_value()) << broken;
        EXPECT_EQ(problems.size(), 1u) << broken;
    }
}

TEST_F(RemoteConfigTest, ActiveValuesAreKeptForTheNextLaunch) {
    const auto cache = folder.Path() / "remote_config.json";
    WriteFile(folder.Path() / "settings.json", R"({"TimeLocalNoti": "24:48", "Quote": "say \"hi\""})");
    config.SetCacheFile(cache);
    config.SetFetchers({std::make_shared<FileConfigFetcher>(folder.Path() / "settings.json")});
    FetchNow(config);
    bool activated = false;
    // Unlike the values, the callback waits for the next frame. It gets true because there were no
    // active values before.
    config.ActivateAsync([&](bool changed) { activated = changed; });
    engine.RunFrame();
    EXPECT_TRUE(activated);

    Engine nextLaunch;
    RemoteConfig& again = RemoteConfig::Of(nextLaunch);
    again.SetCacheFile(cache);
    EXPECT_EQ(again.GetValue("TimeLocalNoti"), "24:48");
    // The quotes inside the value have to be escaped when the cache is written and restored when
    // it is read.
    EXPECT_EQ(again.GetValue("Quote"), "say \"hi\"");
    // The time of the fetch is cached with the values, so the next launch knows how old they are.
    EXPECT_EQ(again.info().fetchTime, config.info().fetchTime);

    // A cache that cannot be parsed must not stop the launch: the settings start empty and the log
    // names the file.
    WriteFile(cache, "{ not json");
    ScopedLogCapture log;
    Engine damaged;
    RemoteConfig::Of(damaged).SetCacheFile(cache);
    EXPECT_TRUE(RemoteConfig::Of(damaged).Keys().empty());
    EXPECT_TRUE(log.Contains(cache.string()));
}

}  // namespace
}  // namespace engine
