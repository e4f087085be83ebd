#include <algorithm>
#include <gtest/gtest.h>

#include "../data/SavedDataFixture.h"
#include "MenuTestSupport.h"
#include "game/menus/BootScenes.h"
#include "game/menus/FirstLoadScene.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/NotificationController.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

using testing_support::ContextStandIn;
using testing_support::RecordingNotificationService;

// What one frame of a load looked like from outside.
struct BarFrame {
    double realTime;
    // What the bar draws. It trails target, so a finished load with a part-filled bar is a normal
    // state.
    float fill;
    float target;
};

// Writes down the bar after every frame's updates, before a scene switch at the frame's end.
class BarProbe final : public engine::Component {
public:
    // Both arguments are kept as references, so the vector has to outlive the frames in which the
    // probe runs.
    BarProbe(const SceneLoadingBar& loader, std::vector<BarFrame>& frames) : loader_(loader), frames_(frames) {}

protected:
    void LateUpdate() override {
        frames_.push_back({engine().time().realtimeSinceStartup(), loader_.progressBar->fillAmount, loader_.progress});
    }

private:
    const SceneLoadingBar& loader_;
    std::vector<BarFrame>& frames_;
};

class SceneLoadingTest : public testing_support::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        BootScenes::Register(engine);
        testing_support::RegisterPlaceholderScenes(engine, {SceneNames::MainMenu, SceneNames::MainGame});
        context.events = &events;
        context.Connect();
        reminders.events = &events;
        NotificationController::Use(reminders, clock);
    }
    void TearDown() override {
        NotificationController::Release(reminders);
        ContextStandIn::Disconnect();
        FirstLoadScene::sceneToLoad = SceneNames::MainMenu;
        SavedDataTest::TearDown();
    }

    template <typename Loader>
    Loader* FindLoader(const char* objectName) {
        // Looks in the active scene only, so the answer is null once the switch has happened.
        engine::GameObject* object = engine.scenes().activeScene().Find(objectName);
        return object != nullptr ? object->GetComponent<Loader>() : nullptr;
    }

    // Runs frames while the loader's scene is active; what the bar showed at the end of each
    // frame's updates, the frame of the switch included.
    template <typename Loader>
    std::vector<BarFrame> RunUntilSwitch(const char* objectName, const std::string& sceneName, int maxFrames = 1200) {
        std::vector<BarFrame> frames;
        // Without a loader the frames still run, but the returned list stays empty.
        if (Loader* loader = FindLoader<Loader>(objectName)) {
            // The word template is needed because the type of the object depends on Loader.
            loader->gameObject().template AddComponent<BarProbe>(*loader, frames);
        }
        // Running out of frames ends the loop without a failure, so callers check the active scene
        // themselves.
        for (int i = 0; i < maxFrames && engine.scenes().activeScene().name() == sceneName; ++i) engine.RunFrame();
        return frames;
    }

    engine::Engine engine;
    std::vector<std::string> events;
    ContextStandIn context;
    RecordingNotificationService reminders;
    testing_support::ManualLocalClock clock{testing_support::LaunchTime()};
};

TEST_F(SceneLoadingTest, LoadSceneGoesThroughTheLoadingSceneAndLetsTheTargetInWhenTheDelayEnds) {
    engine.scenes().LoadScene(SceneNames::MainMenu);
    engine.RunFrame();
    LoadingSceneManager::LoadScene(engine, SceneNames::MainGame);
    EXPECT_EQ(engine.scenes().activeScene().name(), SceneNames::Loading);
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, SceneNames::MainGame);
    EXPECT_EQ(engine.scenes().backgroundLoadingPriority(), engine::LoadingPriority::High);

    const float speed = FindLoader<LoadingSceneManager>("LoadingSceneManager")->speedLoad;
    const std::vector<BarFrame> frames = RunUntilSwitch<LoadingSceneManager>("LoadingSceneManager", "Loading");
    ASSERT_EQ(engine.scenes().activeScene().name(), SceneNames::MainGame);
    ASSERT_GT(frames.size(), 2u);
    // The background load is over within a frame, yet the bar eases up and never jumps.
    EXPECT_FLOAT_EQ(frames[1].target, 1.0f);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_GE(frames[i].fill, frames[i - 1].fill) << "frame " << i;
        EXPECT_LE(frames[i].fill - frames[i - 1].fill, speed / 60.0f) << "frame " << i;
    }
    // Let in once the bar passed 0.95 and a real second went by after the load, and no later:
    // the loading screen is up for the delay and not for the bar's easing on top of it.
    EXPECT_GE(frames.back().fill, SceneLoadingBar::kActivationFill);
    const double afterLoad = frames.back().realTime - frames[1].realTime;
    EXPECT_GE(afterLoad, 1.0 - 1e-6);
    EXPECT_LT(afterLoad, 1.0 + 2.0 / 60.0);
}

TEST_F(SceneLoadingTest, EvenAnInstantBarWaitsTheDelayAfterTheLoadBeforeTheSwitch) {
    engine.scenes().LoadScene(SceneNames::MainMenu);
    LoadingSceneManager::LoadScene(engine, SceneNames::MainGame);
    // Set before the first frame, while the loader is already in the active scene. With the bar
    // out of the way, only the delay can hold back the switch.
    FindLoader<LoadingSceneManager>("LoadingSceneManager")->speedLoad = 1000.0f;  // the bar follows at once
    const std::vector<BarFrame> frames = RunUntilSwitch<LoadingSceneManager>("LoadingSceneManager", "Loading");
    ASSERT_EQ(engine.scenes().activeScene().name(), SceneNames::MainGame);
    const auto loaded = std::find_if(frames.begin(), frames.end(), [](const BarFrame& f) { return f.target == 1.0f; });
    ASSERT_NE(loaded, frames.end());
    // The next frame is read below, so it has to exist before the iterator is followed.
    ASSERT_NE(loaded + 1, frames.end());
    EXPECT_FLOAT_EQ((loaded + 1)->fill, 1.0f);  // full one frame after the load ended
    // The small allowance covers rounding in the summed frame times. The upper limit is two
    // sixtieths over a second, about 1.033.
    EXPECT_GE(frames.back().realTime - loaded->realTime, 1.0 - 1e-6);
    EXPECT_LT(frames.back().realTime - loaded->realTime, 1.0 + 2.0 / 60.0);
}

TEST_F(SceneLoadingTest, TheLoadingBarRunsOnRealTimeWhenTheGameIsPaused) {
    engine.scenes().LoadScene(SceneNames::MainGame);
    // Scaled time stands still from here. A bar driven by it would stay empty, and the 600 frames
    // would run out in the loading scene.
    engine.time().SetTimeScale(0.0f);
    engine.RunFrame();
    LoadingSceneManager::LoadScene(engine, SceneNames::MainMenu);
    RunUntilSwitch<LoadingSceneManager>("LoadingSceneManager", "Loading", 600);
    EXPECT_EQ(engine.scenes().activeScene().name(), SceneNames::MainMenu);
}

TEST_F(SceneLoadingTest, TheLoadingSceneOpenedWithoutARequestLeadsToTheMainMenu) {
    engine.scenes().LoadScene(SceneNames::Loading);
    RunUntilSwitch<LoadingSceneManager>("LoadingSceneManager", "Loading");
    EXPECT_EQ(engine.scenes().activeScene().name(), SceneNames::MainMenu);
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, SceneNames::MainMenu);
}

TEST_F(SceneLoadingTest, AnUnknownSceneIsLoggedAndTheGameStaysInTheLoadingScene) {
    // The capture starts before the request, so a message logged during the call itself is caught
    // too.
    engine::ScopedLogCapture log;
    engine.scenes().LoadScene(SceneNames::MainMenu);
    LoadingSceneManager::LoadScene(engine, "NoSuchScene");
    engine.RunFrames(300);
    EXPECT_EQ(engine.scenes().activeScene().name(), SceneNames::Loading);
    EXPECT_TRUE(log.Contains("NoSuchScene")) << log.Text();
}

TEST_F(SceneLoadingTest, BootRunsTheStartUpOnceThenLoadsTheMainMenu) {
    engine.scenes().LoadScene(SceneNames::FirstLoadScene);
    EXPECT_EQ(engine.scenes().SceneNames().front(), SceneNames::FirstLoadScene);
    engine.RunFrame();
    // Reminder planning starts, then the context starts; the service is asked before either.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "Initialise");
    EXPECT_EQ(events[1], "Context.Init");
    EXPECT_EQ(DataManager::NumberPlay(), 1);

    RunUntilSwitch<FirstLoadScene>("FirstLoadScene", "FirstLoadScene");
    EXPECT_EQ(engine.scenes().activeScene().name(), SceneNames::MainMenu);
    // Counted after the whole boot scene has run, so a start-up repeated on later frames would
    // show here as 2.
    EXPECT_EQ(context.initCalls, 1);
    EXPECT_EQ(reminders.cancelCalls, 1);
    EXPECT_EQ(reminders.pending.size(), 7u);

    // The same component in a later scene of this process plans nothing more.
    engine.CreateObject("again").AddComponent<StartGameController>();
    // Gives the added component frames in which it could start. Unchanged counts then mean it
    // stood back.
    engine.RunFrames(5);
    EXPECT_EQ(context.initCalls, 1);
    EXPECT_EQ(reminders.cancelCalls, 1);
    EXPECT_EQ(reminders.scheduleCalls, 7);
}

TEST_F(SceneLoadingTest, EveryLaunchReachesTheMainMenuWhenTheDelayAfterTheLoadEnds) {
    struct Case {
        int launchesBefore;
        int appOpenThreshold;
    };
    const Case cases[] = {
        {0, 3},  // first launch: NumberPlay becomes 1, no app-open ad
        {1, 3},  // second: 2
        {2, 3},  // third: 3, the app-open ad may show over the boot scene
        {9, 3},  // the tenth
        {0, 1},  // threshold lowered remotely
    };
    for (const Case& c : cases) {
        DataManager::SetNumberPlay(c.launchesBefore);
        DataManager::SetNumberShowAppOpen(c.appOpenThreshold);
        context.isInit = false;
        engine.scenes().LoadScene(SceneNames::FirstLoadScene);
        const double start = engine.time().realtimeSinceStartup();
        const std::vector<BarFrame> frames = RunUntilSwitch<FirstLoadScene>("FirstLoadScene", "FirstLoadScene");
        ASSERT_EQ(engine.scenes().activeScene().name(), SceneNames::MainMenu) << "launch " << c.launchesBefore + 1;
        ASSERT_FALSE(frames.empty());
        // The main menu loads within a frame or two; then the one-second delay, and in.
        EXPECT_LT(frames.back().realTime - start, 1.0 + 4.0 / 60.0) << "launch " << c.launchesBefore + 1;
        EXPECT_GE(frames.back().fill, SceneLoadingBar::kActivationFill) << "launch " << c.launchesBefore + 1;
    }
}

TEST_F(SceneLoadingTest, AnEarlyLaunchRunsTheBootBarAtLeastAtTheEarlyRate) {
    struct Case {
        int launchesBefore;
        float sceneSpeed;
        float expectedSpeed;
    };
    const Case cases[] = {
        {0, 0.2f, FirstLoadScene::kEarlyLaunchSpeedLoad},  // a slow scene bar is raised
        {1, 0.2f, FirstLoadScene::kEarlyLaunchSpeedLoad},
        {2, 0.2f, 0.2f},  // the third launch, when an app-open ad may show, keeps the scene's bar
        {0, 8.0f, 8.0f},  // a faster scene bar is kept
        {5, 8.0f, 8.0f},
    };
    for (const Case& c : cases) {
        DataManager::SetNumberPlay(c.launchesBefore + 1);  // as the start-up leaves it
        DataManager::SetNumberShowAppOpen(3);
        engine.scenes().LoadScene(SceneNames::MainGame);
        auto& loader = engine.CreateObject("loader").AddComponent<FirstLoadScene>();
        loader.speedLoad = c.sceneSpeed;
        engine.RunFrame();
        EXPECT_FLOAT_EQ(loader.speedLoad, c.expectedSpeed) << "launch " << c.launchesBefore + 1;
    }
}

TEST_F(SceneLoadingTest, TheFirstPlayBarFollowsScaledTimeAndStandsStillAtTimeScaleZero) {
    engine.scenes().LoadScene(SceneNames::FirstLoadScene);
    FindLoader<FirstLoadScene>("FirstLoadScene")->isFirstPlay = true;
    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(120);
    // Looked up again after the frames: a null here would mean the scene had switched while time
    // stood still.
    const FirstLoadScene* loader = FindLoader<FirstLoadScene>("FirstLoadScene");
    ASSERT_NE(loader, nullptr);
    // The load itself does not wait for scaled time; only the bar does, and the empty bar keeps
    // the scene from switching.
    EXPECT_TRUE(loader->isLoadDone);
    EXPECT_EQ(loader->progressBar->fillAmount, 0.0f);
    engine.time().SetTimeScale(1.0f);
    RunUntilSwitch<FirstLoadScene>("FirstLoadScene", "FirstLoadScene");
    EXPECT_EQ(engine.scenes().activeScene().name(), SceneNames::MainMenu);
}

}  // namespace
}  // namespace game
