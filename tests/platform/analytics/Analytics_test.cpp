// Analytics on the desktop: one JSON object per event and line in the data folder, and the
// dependency check that answers on the main thread at a later frame.
#include "platform/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonDocument.h"
#include "platform/prefs/TempFolder.h"

namespace engine {
namespace {

using engine::testing_support::ReadFile;
using engine::testing_support::TempFolder;

// Checks analytics at two levels. The JSON lines backend is used directly on a temporary folder
// and its file is read back and split into lines. The Analytics object of an engine is then driven
// with a recording backend, or with none, to see what it makes of the backend's answers. Its
// dependency check works in the background and hands over the status in a frame, so a test must
// first wait for that work and then run a frame before it looks at the answer.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline yields no extra empty line for a newline at the very end, so three events count as
    // three lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(JsonLinesAnalyticsTest, EachEventIsOneJsonLineWithItsNameAndParameter) {
    TempFolder folder;
    JsonLinesAnalytics analytics(folder.Path() / JsonLinesAnalytics::kFileName);
    analytics.LogEvent("video_revive");
    analytics.LogEvent("claim_daily_login", "index", 2);
    analytics.LogEvent("limit app open");

    // The backend is still alive here, so the events must have reached the file without waiting
    // for its destructor.
    const std::vector<std::string> lines = Lines(ReadFile(folder.Path() / "analytics.jsonl"));
    ASSERT_EQ(lines.size(), 3u);
    const auto first = JsonDocument::Parse(lines[0], "line 1");
    const auto second = JsonDocument::Parse(lines[1], "line 2");
    ASSERT_TRUE(first.Ok() && second.Ok()) << lines[0] << "\n" << lines[1];
    EXPECT_EQ(first.Document().Root().Get("event").AsString(""), "video_revive");
    // An event without a parameter leaves the key out altogether instead of writing an empty
    // object.
    EXPECT_FALSE(first.Document().Root().Has("parameters"));
    // A form such as YYYY-MM-DDThh:mm:ssZ gives 10 + 1 + 8 + 1 = 20 characters; only the length is
    // compared.
    EXPECT_EQ(first.Document().Root().Get("time").AsString("").size(), 20u) << "UTC, to the second";
    EXPECT_EQ(second.Document().Root().Get("event").AsString(""), "claim_daily_login");
    EXPECT_EQ(second.Document().Root().Get("parameters").Get("index").AsInt(-1), 2);
    EXPECT_NE(lines[2].find("\"limit app open\""), std::string::npos);
}

TEST(JsonLinesAnalyticsTest, AMissingFolderIsWhatTheFixRepairs) {
    TempFolder folder;
    // The constructor must not create the missing folder, or the first check would already find it
    // available.
    JsonLinesAnalytics analytics(folder.Path() / "not yet" / JsonLinesAnalytics::kFileName);
    EXPECT_EQ(analytics.CheckDependencies(), DependencyStatus::UnavailableInvalid);
    EXPECT_EQ(analytics.FixDependencies(), DependencyStatus::Available);
    EXPECT_EQ(analytics.CheckDependencies(), DependencyStatus::Available);
}

TEST(AnalyticsTest, TheDependencyCheckFixesOnceAndAnswersOnTheMainThreadLater) {
    // `before` and `after` are what the backend reports until and after a fix, `expected` is what
    // the caller hears, and `fixes` is how often a fix may be tried.
    struct Case {
        const char* name;
        DependencyStatus before;
        DependencyStatus after;
        DependencyStatus expected;
        int fixes;
    };
    // An available backend is not fixed at all. In the broken case the caller gets the status left
    // after the one attempt, not the one that led to it.
    const Case cases[] = {
        {"available", DependencyStatus::Available, DependencyStatus::Available, DependencyStatus::Available, 0},
        {"fixed", DependencyStatus::UnavailableInvalid, DependencyStatus::Available, DependencyStatus::Available, 1},
        {"broken", DependencyStatus::UnavailableOther, DependencyStatus::UnavailableDisabled,
         DependencyStatus::UnavailableDisabled, 1},
    };
    for (const Case& c : cases) {
        Engine engine;
        auto backend = std::make_shared<RecordingAnalytics>();
        backend->statusBeforeFix = c.before;
        backend->statusAfterFix = c.after;
        Analytics& analytics = Analytics::Of(engine);
        analytics.SetBackend(backend);
        // A list and not a single value, so that a second answer would show up in its size.
        std::vector<DependencyStatus> answers;
        analytics.CheckAndFixDependenciesAsync([&](DependencyStatus status) { answers.push_back(status); });
        // With the background work finished, an empty list proves that the answer is held back for
        // the frame and is not merely slow.
        analytics.WaitForBackgroundWork();
        EXPECT_TRUE(answers.empty()) << c.name << ": answered off the frame";
        engine.RunFrame();
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0], c.expected) << c.name;
        EXPECT_EQ(backend->fixes, c.fixes) << c.name;
    }
}

TEST(AnalyticsTest, WithoutABackendEventsAreDroppedAndTheCheckSaysDisabled) {
    Engine engine;
    Analytics& analytics = Analytics::Of(engine);
    ScopedLogCapture log;
    analytics.LogEvent("game_over");
    analytics.LogEvent("claim_daily_login", "index", 1);
    EXPECT_TRUE(log.Contains("\"game_over\" dropped"));
    // Starts as a status that is not expected, so a callback that does not run fails the test.
    DependencyStatus answer = DependencyStatus::Available;
    analytics.CheckAndFixDependenciesAsync([&](DependencyStatus status) { answer = status; });
    analytics.WaitForBackgroundWork();
    engine.RunFrame();
    EXPECT_EQ(answer, DependencyStatus::UnavailableDisabled);
}

}  // namespace
}  // namespace engine
