// The swimming pose ends when the clip says so: the clip's "NotSwimming" event clears the
// "isSwimming" flag of the controller it is given; without one it logs and does nothing.
#include "game/kinematics/TempAnimation.h"

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

TEST(TempAnimation, TheClipEventClearsTheSwimmingFlagOfItsController) {
    engine::Engine engine;
    engine::GameObject& diver = engine.CreateObject("diver");
    diver.SetActive(false);
    auto& clipPlayer = diver.AddComponent<engine::Animator>();
    // The flag lives on the figure's own controller, a child of the object that plays the clip.
    engine::GameObject& figure = engine.CreateObject("figure", &diver.transform());
    auto& figureAnimator = figure.AddComponent<engine::Animator>();
    figureAnimator.SetBool("isSwimming", true);
    clipPlayer.SetBool("isSwimming", true);
    diver.AddComponent<TempAnimation>().anim = &figureAnimator;
    diver.SetActive(true);

    clipPlayer.RaiseEvent("NotSwimming");
    EXPECT_FALSE(figureAnimator.GetBool("isSwimming"));
    EXPECT_TRUE(clipPlayer.GetBool("isSwimming")) << "only the given controller is touched";
}

TEST(TempAnimation, WithoutAControllerTheEventIsLoggedAndSkipped) {
    engine::Engine engine;
    engine::GameObject& diver = engine.CreateObject("diver");
    diver.SetActive(false);
    auto& clipPlayer = diver.AddComponent<engine::Animator>();
    diver.AddComponent<TempAnimation>();
    diver.SetActive(true);

    engine::ScopedLogCapture log;
    clipPlayer.RaiseEvent("NotSwimming");
    EXPECT_TRUE(log.Contains("TempAnimation on \"diver\"")) << log.Text();
}

}  // namespace
}  // namespace game
