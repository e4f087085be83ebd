/*
 * Builds animator controllers out of tuning values: two local helpers turn sprite names into
 * clips, and the public methods wire those clips into states and transitions. The simple
 * controllers hold a single state, while the dragon's and the boss's react to parameters, which
 * the code driving the animator must set under the same names. The clips address their target by
 * `path`, so it has to match the object's hierarchy.
 */
#include "game/enemies/HazardAnimations.h"

#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorControllerBuilder.h"

namespace game {
namespace {

using engine::AnimationClip;
using engine::Keyframe;
using Clip = std::shared_ptr<const AnimationClip>;

// One key per frame, each held for 1 / framesPerSecond.
Clip Frames(const std::string& name, const FramesTuning& look, const std::string& path, bool loop) {
    // A rate of zero or less gives one second a frame instead of a division by zero.
    const float frameTime = look.framesPerSecond > 0.0f ? 1.0f / look.framesPerSecond : 1.0f;
    // The length includes the last frame's hold: 4 frames at 10 per second start at 0, 0.1, 0.2
    // and 0.3 s, and the clip ends at 0.4 s. An empty list counts as one frame, so the length
    // stays above zero.
    const float length = frameTime * static_cast<float>(look.frames.empty() ? 1 : look.frames.size());
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    std::vector<Keyframe<std::string>> keys;
    for (std::size_t i = 0; i < look.frames.size(); ++i)
        keys.push_back({frameTime * static_cast<float>(i), look.frames[i]});
    // Without frames the clip gets no sprite track at all, rather than an empty one.
    if (!keys.empty()) clip->Sprite(path, std::move(keys));
    return clip;
}

// One picture for `seconds`.
std::shared_ptr<AnimationClip> Still(const std::string& name, const std::string& sprite, const std::string& path,
                                     float seconds) {
    // The single key at 0 holds for the whole clip, so `seconds` matters where a transition leaves
    // at exit time.
    auto clip = std::make_shared<AnimationClip>(name, seconds, false);
    clip->Sprite(path, {{0.0f, sprite}});
    return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> HazardAnimations::Loop(const std::string& name,
                                                                         const FramesTuning& look,
                                                                         const std::string& path) {
    engine::AnimatorControllerBuilder builder;
    builder.AddState("Loop", Frames(name, look, path, true));
    return builder.Build(name);
}

std::shared_ptr<const engine::AnimatorController> HazardAnimations::Once(const std::string& name,
                                                                         const FramesTuning& look,
                                                                         const std::string& path) {
    engine::AnimatorControllerBuilder builder;
    builder.AddState("Once", Frames(name, look, path, false));
    return builder.Build(name);
}

std::shared_ptr<const engine::AnimatorController> HazardAnimations::Dragon(const DragonTuning& tuning,
                                                                           const std::string& path) {
    auto die = Still("DragonDie", tuning.hurtSprite, path, 1.0f);
    // Still returns a clip that is not const so that this track can be added; the key at 0
    // switches the contact off as the state begins.
    die->Active(kDragonContact, {{0.0f, false}});
    engine::AnimatorControllerBuilder builder;
    builder.AddState("Fly", Frames("DragonFly", tuning.idle, path, true));
    builder.AddState("Hold", Still("DragonHold", tuning.attackSprite, path, 1.0f));
    builder.AddState("Drop", Still("DragonDrop", tuning.attackSprite, path, tuning.dropTime));
    builder.AddState("Hurt", Still("DragonHurt", tuning.hurtSprite, path, tuning.hurtTime));
    builder.AddState("Die", die);
    builder.SetDefaultState("Fly");
    // No transition leads out of Die and the lists below omit it as a source, so a late Hold, Drop
    // or TakeDamage cannot bring the dragon back.
    builder.AddAnyStateTransition("Die").WhenTriggered("Die");
    // Hold has no timed exit: it lasts until Drop, TakeDamage or Die. A running Drop cannot go
    // back to Hold directly.
    for (const char* from : {"Fly", "Hurt"}) builder.AddTransition(from, "Hold").WhenTriggered("Hold");
    for (const char* from : {"Fly", "Hold", "Hurt"}) builder.AddTransition(from, "Drop").WhenTriggered("Drop");
    for (const char* from : {"Fly", "Hold", "Drop"}) builder.AddTransition(from, "Hurt").WhenTriggered("TakeDamage");
    // Exit time is a fraction of the clip, so 1.0 means its full length: with a dropTime of 0.5
    // the dragon flies again after 0.5 s.
    builder.AddTransition("Drop", "Fly").AtExitTime(1.0f);
    builder.AddTransition("Hurt", "Fly").AtExitTime(1.0f);
    return builder.Build("Dragon");
}

std::shared_ptr<const engine::AnimatorController> HazardAnimations::Boss(const BossTuning& tuning,
                                                                         const std::string& path) {
    engine::AnimatorControllerBuilder builder;
    builder.AddState("Stand", Still("BossStand", tuning.standSprite, path, 1.0f));
    builder.AddState("Walk", Frames("BossWalk", tuning.walk, path, true));
    builder.AddState("Attack", Still("BossAttack", tuning.attackSprite, path, tuning.attackTime));
    builder.AddState("Hurt", Still("BossHurt", tuning.hurtSprite, path, tuning.hurtTime));
    builder.AddState("Die", Still("BossDie", tuning.hurtSprite, path, 1.0f));
    builder.SetDefaultState("Stand");
    // Die is a bool here, not a trigger as for the dragon; while it is set, the WhenFalse
    // conditions below keep Hurt and Attack from replacing the death picture.
    builder.AddAnyStateTransition("Die").WhenTrue("Die");
    builder.AddAnyStateTransition("Hurt").WhenFalse("Die").WhenTriggered("TakeDamage");
    builder.AddAnyStateTransition("Attack").WhenFalse("Die").WhenTriggered("Fire");
    // The two conditions never hold together: with a threshold of 0.1, a SpeedX of 0.1 stands and
    // 0.11 walks. The sign counts, so a negative SpeedX stands.
    builder.AddTransition("Stand", "Walk").WhenGreater("SpeedX", tuning.walkThreshold);
    builder.AddTransition("Walk", "Stand").WhenAtMost("SpeedX", tuning.walkThreshold);
    // Attack and Hurt both end in Stand, from which SpeedX starts Walk again if the boss is still
    // moving.
    builder.AddTransition("Attack", "Stand").AtExitTime(1.0f);
    builder.AddTransition("Hurt", "Stand").AtExitTime(1.0f);
    return builder.Build("Boss");
}

}  // namespace game
