// The properties an Animator's clips write to: each (path, property) of its controller found
// once in the animator's object tree, with the value the game last gave it.
//
// Each step every bound property is written: from the playing clip where it has a track,
// else with the game's own value, so a state that does not animate a property puts it back
// as it was before the clip. A property the game changed since the last write takes that
// change as its new own value; relative tracks then move about the new place.
// Owned by one Animator; paths that do not resolve are logged once and skipped.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/engine/ObjectHandle.h"

namespace engine {

class GameObject;
class SpriteRenderer;

class AnimationBindings final {
public:
    // Finds every target of `controller` from `root`, the animator's object, after putting
    // back the game's values of the targets bound before.
    void Bind(GameObject& root, const AnimatorController& controller);

    // Writes the pose of `clip` (may be null) at `clipTime`; `trackTargets` maps the clip's
    // tracks to the controller's targets.
    void Apply(const AnimationClip* clip, const std::vector<int>& trackTargets, float clipTime);

private:
    struct Target {
        AnimatedProperty property = AnimatedProperty::LocalPosition;
        ObjectHandle object;
        SpriteRenderer* renderer = nullptr;  // lives as long as `object`
        bool resolved = false;
        PropertyValue own;      // the game's value
        PropertyValue written;  // what this animator wrote last
        bool hasWritten = false;
    };

    using Numbers = std::array<float, 4>;

    static GameObject* Resolve(GameObject& root, const std::string& path);
    // Every property but the sprite name is numbers only; those skip the name altogether.
    static bool IsNumeric(AnimatedProperty property) { return property != AnimatedProperty::SpriteName; }
    static Numbers ReadNumbers(const Target& target, GameObject& object);
    static void WriteNumbers(const Target& target, GameObject& object, const Numbers& value);
    static Numbers CombineNumbers(AnimatedProperty property, const TrackStyle& style, const Numbers& own,
                                  const Numbers& keyed);
    static void ApplyNumbers(Target& target, GameObject& object, const TrackStyle* style, const Numbers& keyed);
    static void ApplySprite(Target& target, const TrackStyle* style, const PropertyValue& keyed);
    static PropertyValue Read(const Target& target, GameObject& object);
    static void Write(const Target& target, GameObject& object, const PropertyValue& value);
    void Report(GameObject& root, const std::string& path, const char* problem);

    std::vector<Target> targets_;
    std::vector<PropertyValue> keyed_;  // scratch: this step's value per target with a track
    std::vector<const TrackStyle*> styles_;
    std::set<std::string> reported_;  // paths already logged, so each is logged once
    bool resting_ = false;            // the last step had no keys and wrote every own value
};

}  // namespace engine
