/*
 * Runs the rating flows frame by frame and judges them by the order of their callbacks, which the
 * fixtures write into a list of strings. The native flow gets its ticket and launch answers from a
 * scripted service, while the star panel is worked by taps on its buttons. The desktop review
 * service is tried alone, with and without something to open links. The last fixture drives
 * PanelRate, whose effects go through static hooks, saved data, the link opener and the scene
 * change, so it sets these up before each test and releases the hooks and the opener afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

#include "../menus/MenuTestSupport.h"
#include "game/ads/RatingManager.h"
#include "game/ads/RatingPanel.h"
#include "game/ads/RatingPanelTemplate.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/review/DesktopReviewService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

using engine::ReviewErrorCode;
using testing::ElementsAre;

// A review service whose answers the test chooses: each step can fail, throw, answer twice,
// or wait until the test lets it answer.
class ScriptedReviewService final : public engine::ReviewService {
public:
    ReviewErrorCode ticketError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    bool throwOnRequest = false;
    bool answerTwice = false;
    bool holdTicket = false;  // the ticket answer waits for AnswerTicket
    bool holdLaunch = false;  // the launch answer waits for AnswerLaunch
    int requests = 0;
    int launches = 0;
    std::string launchedToken;

    void RequestReviewFlow(RequestDone done) override {
        ++requests;
        // Thrown after the request is counted but before the callback is stored, so such a request
        // can get no answer later.
        if (throwOnRequest) throw std::runtime_error("store went away");
        // Stored even when the answer comes at once, so that immediate, held and late answers all
        // take the same path.
        pendingTicket_ = std::move(done);
        if (!holdTicket) AnswerTicket();
    }
    void LaunchReviewFlow(const engine::ReviewTicket& ticket, LaunchDone done) override {
        ++launches;
        launchedToken = ticket.token;
        pendingLaunch_ = std::move(done);
        if (!holdLaunch) AnswerLaunch();
    }
    void AnswerTicket() {
        // The callback is kept after the call, which is what makes a second or a late answer
        // possible; before the first request it is empty and nothing happens. The token is passed
        // even with an error, so the flow has to look at the error code to stop.
        for (int i = 0; i < (answerTwice ? 2 : 1) && pendingTicket_; ++i) pendingTicket_(ticketError, {"ticket-1"});
    }
    void AnswerLaunch() {
        for (int i = 0; i < (answerTwice ? 2 : 1) && pendingLaunch_; ++i) pendingLaunch_(launchError);
    }

private:
    RequestDone pendingTicket_;
    LaunchDone pendingLaunch_;
};

struct RatingTest : testing::Test {
    engine::Engine engine;
    ScriptedReviewService review;
    std::vector<std::string> calls;

    void SetUp() override {
        RatingPanelTemplate::Register(engine);
        testing_support::RegisterPlaceholderScenes(engine, {"MainGame", "MainMenu"});
        engine.scenes().LoadScene("MainGame");
        // The manager is given the address of review, so a test can change the script at any time,
        // even in the middle of a flow.
        RatingManager::Create(engine, &review);
        engine.RunFrame();
    }

    RatingManager& manager() { return *RatingManager::instance; }

    void StartNative() {
        manager().ShowRateNative([this] { calls.push_back("start"); },
                                 [this](bool launched) { calls.push_back(launched ? "true" : "false"); });
    }

    // Frames until the flow reports; the real seconds that took, or a negative value.
    double SecondsUntilReport(int maxFrames = 2000) {
        const double start = engine.time().realtimeSinceStartup();
        // Only entries added from here on count as the report, so the "start" already in the list
        // does not end the wait.
        const std::size_t before = calls.size();
        for (int i = 0; i < maxFrames; ++i) {
            engine.RunFrame();
            if (calls.size() > before) return engine.time().realtimeSinceStartup() - start;
        }
        return -1;
    }

    void Tap(const engine::Button& button) {
        const engine::RectF rect = button.gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        // The middle of the button on the canvas: a rect at x 100 with width 40 is tapped at 120.
        const engine::Vector2 at{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
        for (auto phase : {engine::PointerPhase::Down, engine::PointerPhase::Up}) {
            engine.SetInputHook([=, this] { engine::Input::Of(engine).Pointer({0, phase, at}); });
            engine.RunFrame();
        }
        engine.SetInputHook(nullptr);
    }
};

TEST_F(RatingTest, TheNativeFlowReportsTrueOneSecondAfterTheSheetReturns) {
    // Keeps the review sheet open, so that the delay can be timed from the moment it returns.
    review.holdLaunch = true;
    StartNative();
    EXPECT_THAT(calls, ElementsAre("start"));
    engine.RunFrames(3);
    ASSERT_EQ(review.launches, 1);
    EXPECT_EQ(review.launchedToken, "ticket-1");
    // The ticket is held while the sheet is open and must be gone once the flow has reported.
    ASSERT_TRUE(manager().playReviewInfo.has_value());
    review.AnswerLaunch();
    // Timing starts after the launch answer, so the frames spent on the ticket are not part of the
    // measured second.
    const double seconds = SecondsUntilReport();
    EXPECT_FALSE(manager().playReviewInfo.has_value());
    EXPECT_THAT(calls, ElementsAre("start", "true"));
    EXPECT_GE(seconds, 1.0);
    EXPECT_LT(seconds, 1.1);
    // Frames enough for a second report to turn up, if the flow made one.
    engine.RunFrames(120);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(RatingTest, EveryFailureOfTheReviewServiceReportsFalseOnceWithoutTheDelay) {
    struct Case {
        const char* name;
        ReviewErrorCode ticketError = ReviewErrorCode::NoError;
        ReviewErrorCode launchError = ReviewErrorCode::NoError;
        bool throwOnRequest = false;
        int launches = 0;
        const char* logged = "";
    };
    const Case cases[] = {
        {"ticket refused", ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError, false, 0, "PlayStoreNotFound"},
        {"launch failed", ReviewErrorCode::NoError, ReviewErrorCode::InternalError, false, 1, "InternalError"},
        {"request threw", ReviewErrorCode::NoError, ReviewErrorCode::NoError, true, 0, "store went away"},
    };
    const bool debugWasEnabled = engine::Log::DebugEnabled();
    // Lets messages of the debug level reach the capture too. The switch is shared by the whole
    // process, so its old value is put back after the loop.
    engine::Log::SetDebugEnabled(true);
    for (const Case& c : cases) {
        engine::ScopedLogCapture log;
        calls.clear();
        // Assigning a fresh object clears the counters, flags and stored callbacks of the last
        // case but keeps the address that the manager holds.
        review = ScriptedReviewService{};
        review.ticketError = c.ticketError;
        review.launchError = c.launchError;
        review.throwOnRequest = c.throwOnRequest;
        // Each answer that does come arrives twice; the flow must take the first and ignore the
        // other, or "false" would appear twice or the launches would not match.
        review.answerTwice = true;
        StartNative();
        const double seconds = SecondsUntilReport();
        engine.RunFrames(120);
        EXPECT_THAT(calls, ElementsAre("start", "false")) << c.name;
        // A report made inside StartNative would already be in the list and leave the result at
        // -1, so this also shows that the failure is reported in a later frame.
        EXPECT_GE(seconds, 0.0) << c.name;
        // Well below the one second that a successful flow waits before it reports.
        EXPECT_LT(seconds, 0.1) << c.name;
        EXPECT_EQ(review.launches, c.launches) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name << ": " << log.Text();
    }
    engine::Log::SetDebugEnabled(debugWasEnabled);
}

TEST_F(RatingTest, AStoreThatNeverHandsOutATicketEndsTheFlowAfterTheTimeout) {
    review.holdTicket = true;
    StartNative();
    const double seconds = SecondsUntilReport();
    EXPECT_THAT(calls, ElementsAre("start", "false"));
    // The wait is compared with the manager's own tuning value, so the test follows when the
    // timeout is changed.
    EXPECT_NEAR(seconds, manager().tuning.ticketTimeout, 0.05);
    // The service still holds the callback of the ended flow. Calling it now must neither launch
    // the sheet nor report again.
    review.AnswerTicket();  // far too late: nothing more happens
    engine.RunFrames(120);
    EXPECT_EQ(review.launches, 0);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(RatingTest, ANewNativeRequestReplacesTheOneStillWaiting) {
    review.holdTicket = true;
    manager().ShowRateNative({}, [this](bool) { calls.push_back("first"); });
    engine.RunFrames(2);
    // Only the second request is answered. Its callback overwrites the first one in the service,
    // so the first ticket never arrives.
    review.holdTicket = false;
    manager().ShowRateNative({}, [this](bool launched) { calls.push_back(launched ? "second true" : "second false"); });
    SecondsUntilReport();
    engine.RunFrames(120);
    // The replaced request is dropped in silence: its caller does not even get a false.
    EXPECT_THAT(calls, ElementsAre("second true"));
}

TEST_F(RatingTest, WithoutAReviewServiceTheNativeFlowReportsFalse) {
    // The start callback still runs, so a caller that waits between start and result gets both.
    manager().reviewManager = nullptr;
    StartNative();
    engine.RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("start", "false"));
}

TEST_F(RatingTest, TheManagerAndItsStarPanelOutliveSceneChanges) {
    RatingManager* before = RatingManager::instance;
    manager().ShowRateIngame({}, {});
    RatingPanel* panel = RatingPanel::_instance;
    engine.scenes().LoadScene("MainMenu");
    engine.RunFrame();
    EXPECT_EQ(RatingManager::instance, before);
    // Equal addresses show that nothing was rebuilt: a second Create returns the living manager,
    // and the next ShowRateIngame reuses the panel.
    EXPECT_EQ(&RatingManager::Create(engine, &review), before);
    manager().ShowRateIngame({}, {});
    EXPECT_EQ(RatingPanel::_instance, panel);
}

TEST_F(RatingTest, ChoosingStarsColoursThemAndSubmittingReportsTheCountThenCloses) {
    manager().ShowRateIngame([this] { calls.push_back("close"); },
                             [this](int stars) { calls.push_back("rated " + std::to_string(stars)); });
    RatingPanel& panel = *RatingPanel::_instance;
    ASSERT_TRUE(panel.gameObject().activeInHierarchy());
    ASSERT_EQ(panel.btnStars.size(), 5u);
    engine.RunFrame();
    // Nothing chosen yet: the RATE button does not react.
    Tap(*panel.buttonRate);
    EXPECT_TRUE(calls.empty());

    Tap(*panel.btnStars[2]);
    // Stars are counted from 1 and the buttons from 0: button 2 chooses three stars, which colours
    // buttons 0 to 2 and leaves 3 and 4 off.
    EXPECT_EQ(panel.currentStar, 3);
    for (std::size_t i = 0; i < panel.btnStars.size(); ++i) {
        const engine::Color colour = panel.btnStars[i]->gameObject().GetComponent<engine::Image>()->color;
        EXPECT_EQ(colour, i < 3 ? RatingPanel::kStarOn : RatingPanel::kStarOff) << "star " << i;
    }
    EXPECT_FLOAT_EQ(RatingPanel::kStarOn.g, 235.0f / 255.0f);
    Tap(*panel.buttonRate);
    // The order matters: the count is handed over before the panel reports that it closes.
    EXPECT_THAT(calls, ElementsAre("rated 3", "close"));
    EXPECT_FALSE(panel.gameObject().activeSelf());

    // Shown again, it keeps the stars of its last use.
    manager().ShowRateIngame({}, {});
    EXPECT_EQ(panel.currentStar, 3);
    EXPECT_TRUE(panel.buttonRate->interactable);
    // Zero stars is the state with nothing chosen, and it locks the RATE button again.
    panel.Rate(0);
    EXPECT_FALSE(panel.buttonRate->interactable);
}

TEST_F(RatingTest, TheCloseButtonRunsOnlyTheCloseCallback) {
    manager().ShowRateIngame([this] { calls.push_back("close"); },
                             [this](int stars) { calls.push_back("rated " + std::to_string(stars)); });
    RatingPanel& panel = *RatingPanel::_instance;
    engine.RunFrame();
    Tap(*panel.buttonClose);
    EXPECT_THAT(calls, ElementsAre("close"));
    // Closing a panel that is already closed must not run the callback a second time.
    panel.ClosePanel();
    EXPECT_THAT(calls, ElementsAre("close"));
}

TEST(DesktopReviewService, OpensTheStorePageOrReportsThatTheStoreIsMissing) {
    engine::Engine engine;
    engine::DesktopReviewService service(engine, "market://details?id=com.quillorun.game");
    std::vector<ReviewErrorCode> results;
    engine::ReviewTicket ticket;
    // No frame is run in this test, so the service has to answer inside the call itself; the
    // ticket is already filled when LaunchReviewFlow uses it.
    service.RequestReviewFlow([&](ReviewErrorCode error, const engine::ReviewTicket& given) {
        results.push_back(error);
        ticket = given;
    });
    {
        engine::ScopedLogCapture log;
        // No opener is set yet, so the link only reaches the log and the launch reports
        // PlayStoreNotFound.
        service.LaunchReviewFlow(ticket, [&](ReviewErrorCode error) { results.push_back(error); });
        EXPECT_TRUE(log.Contains("market://details?id=com.quillorun.game")) << log.Text();
    }
    engine::RecordingUrlOpener opener;
    engine.SetUrlOpener(&opener);
    service.LaunchReviewFlow(ticket, [&](ReviewErrorCode error) { results.push_back(error); });
    EXPECT_THAT(results,
                ElementsAre(ReviewErrorCode::NoError, ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError));
    EXPECT_THAT(opener.opened, ElementsAre("market://details?id=com.quillorun.game"));
    // The engine was given a plain pointer and opener is destroyed before it, so the pointer is
    // taken back first.
    engine.SetUrlOpener(nullptr);
}

}  // namespace
}  // namespace game

#include "../data/SavedDataFixture.h"
#include "game/ads/PanelRate.h"
#include "game/ads/RatingHooks.h"
#include "game/menus/BootScenes.h"

namespace game {
namespace {

class PanelRateTest : public testing_support::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        BootScenes::Register(engine);
        testing_support::RegisterPlaceholderScenes(engine, {"MainGame"});
        engine.scenes().LoadScene("MainGame");
        engine.SetUrlOpener(&opener);
        // The hooks write into the same list, which fixes not only which effects occur but also
        // their order.
        RatingHooks::logEvent = [this](const std::string& name) { calls.push_back(name); };
        RatingHooks::setIsRate = [this] { calls.push_back("isRate"); };
        RatingHooks::offerInterstitial = [this] { calls.push_back("interstitial"); };
        engine::GameObject& object = engine.CreateObject("PanelRate");
        // The object stays inactive until its stars and the RATE button are attached, and is
        // switched on only when the panel's pointers are filled.
        object.SetActive(false);
        panel = &object.AddComponent<PanelRate>();
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& star = engine.CreateObject("star", &object.transform());
            star.AddComponent<engine::Image>("ui/icon_star");
            panel->btnStars.push_back(&star.AddComponent<engine::Button>());
        }
        panel->buttonRate = &engine.CreateObject("rate", &object.transform()).AddComponent<engine::Button>();
        // Kept across the reloads it asks for, so that one panel serves every case.
        engine.scenes().DontDestroyOnLoad(object);
        object.SetActive(true);
        engine.RunFrame();
    }
    void TearDown() override {
        engine.SetUrlOpener(nullptr);
        // The hooks are static and capture this fixture; left in place, they would reach into a
        // destroyed object in a later test.
        RatingHooks::logEvent = nullptr;
        RatingHooks::setIsRate = nullptr;
        RatingHooks::offerInterstitial = nullptr;
        SavedDataTest::TearDown();
    }

    engine::Color StarColour(std::size_t i) const {
        return panel->btnStars[i]->gameObject().GetComponent<engine::Image>()->color;
    }

    engine::Engine engine;
    engine::RecordingUrlOpener opener;
    std::vector<std::string> calls;
    // Belongs to the engine's object, not to the fixture.
    PanelRate* panel = nullptr;
};

TEST_F(PanelRateTest, OpensWithBlackStarsAndNothingToSubmit) {
    EXPECT_FALSE(panel->buttonRate->interactable);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(StarColour(i), PanelRate::kStarOff) << i;
    // Two stars colour indices 0 and 1, so index 1 is the last one on and index 2 the first one
    // off.
    panel->Rate(2);
    EXPECT_EQ(StarColour(1), PanelRate::kStarOn);
    EXPECT_EQ(StarColour(2), PanelRate::kStarOff);
    EXPECT_TRUE(panel->buttonRate->interactable);
}

TEST_F(PanelRateTest, HighRatingsOpenTheStoreTheOthersMayOfferAnInterstitialAndTheLevelReloads) {
    struct Case {
        int stars;
        int typeShowInter;
        std::vector<std::string> calls;
        bool store;
    };
    // From four stars up the rating sets the isRate hook off and opens the store, whatever
    // typeShowInter is. Below that the store stays closed, and the interstitial is offered with
    // typeShowInter 0 but not with 1: three stars with 0 offer it, one star with 1 only logs the
    // event.
    const Case cases[] = {
        {5, 0, {"Rate_5", "isRate"}, true},
        {4, 1, {"Rate_4", "isRate"}, true},
        {3, 0, {"Rate_3", "interstitial"}, false},
        {1, 1, {"Rate_1"}, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        opener.opened.clear();
        // Set to true for each case, so that the false expected below must come from this RateNow
        // and not from the case before.
        DataManager::SetShowRate(true);
        DataManager::SetTypeShowInter(c.typeShowInter);
        // RateNow hides the panel, so each case has to switch it on again.
        panel->gameObject().SetActive(true);
        panel->Rate(c.stars);
        panel->RateNow();
        EXPECT_EQ(calls, c.calls) << c.stars;
        EXPECT_EQ(opener.opened.size(), c.store ? 1u : 0u) << c.stars;
        if (c.store) {
            EXPECT_EQ(opener.opened[0], "market://details?id=com.quillorun.game");
        }
        EXPECT_FALSE(DataManager::ShowRate()) << c.stars;
        EXPECT_FALSE(panel->gameObject().activeSelf());
        EXPECT_EQ(engine.scenes().activeScene().name(), "Loading");
        // The level is reloaded by way of the Loading scene, which finds its target in
        // sceneToLoad. The loop runs no frames, so the change to Loading is already complete when
        // RateNow returns.
        EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
    }
}

}  // namespace
}  // namespace game
