// One animation: a length, whether it loops, keyframed tracks of properties of the animated
// object's tree (each addressed by a child path from the animator's object) and named
// events at given times. Built once in code, then shared read-only by every controller and
// animator that plays it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/render/Color.h"

namespace engine {

// What a track animates on the object at its path.
enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale, SpriteColor, SpriteName, Active };

// How a numeric track moves from one key to the next. Sprite names and the active flag
// always step.
enum class Interpolation {
    Linear,
    Smooth,  // eases out of and into every key (cubic Hermite, flat tangents): swings and bobs
    Step,    // holds each key's value until the next key
};

struct TrackStyle {
    Interpolation interpolation = Interpolation::Linear;
    // The keys are added to (position, angles) or multiplied with (scale, colour) the value
    // the game gave the property, instead of replacing it: a limb swings about wherever its
    // template placed it.
    bool relative = false;
};

template <typename T>
struct Keyframe {
    float time = 0.0f;  // seconds from the clip's start
    T value{};
};

// The value of one property at one moment: up to four numbers (x, y, z or r, g, b, a), a
// sprite name, or a flag (numbers[0] != 0).
struct PropertyValue {
    std::array<float, 4> numbers{};
    std::string sprite;
    bool operator==(const PropertyValue&) const = default;
};

struct AnimationTrack {
    std::string path;  // "" is the animator's own object, "Body/LegL" a grandchild, ".." the parent
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    TrackStyle style;
    std::vector<float> times;  // ascending
    std::vector<PropertyValue> values;

    // The track's value at `clipTime`: the first key before it, the last after it.
    PropertyValue Sample(float clipTime) const;
    // The same into `out`, which keeps its sprite name's storage from one step to the next.
    void Sample(float clipTime, PropertyValue& out) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string name;  // handed to Animator::RaiseEvent
};

class AnimationClip final {
public:
    // A length of zero or less is logged and replaced by the shortest one allowed.
    AnimationClip(std::string name, float length, bool loop);

    // Each adds one track; keys may come in any order. A track without keys, or a second
    // track for the same path and property, is logged and left out.
    AnimationClip& Position(std::string path, std::vector<Keyframe<Vector3>> keys, TrackStyle style = {});
    AnimationClip& EulerAngles(std::string path, std::vector<Keyframe<Vector3>> keys, TrackStyle style = {});
    // Turns about z only (degrees, anticlockwise): the usual 2D rotation.
    AnimationClip& RotationZ(std::string path, std::vector<Keyframe<float>> keys, TrackStyle style = {});
    AnimationClip& Scale(std::string path, std::vector<Keyframe<Vector3>> keys, TrackStyle style = {});
    AnimationClip& SpriteColor(std::string path, std::vector<Keyframe<Color>> keys, TrackStyle style = {});
    AnimationClip& Sprite(std::string path, std::vector<Keyframe<std::string>> keys);
    AnimationClip& Active(std::string path, std::vector<Keyframe<bool>> keys);
    // Raises `name` on the animator each time playback passes `time`; a time outside the
    // clip is logged and moved to its nearest end.
    AnimationClip& Event(float time, std::string name);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }  // by time

    // Where in the clip `playedSeconds` of playing are: wrapped for a loop, held at the end
    // otherwise.
    float ClipTime(double playedSeconds) const;
    // The events met while playing on from `from` to `to` seconds (played, not wrapped), in
    // order: each once for every pass of a loop that the span covers, so that a long frame
    // skips none. An event at the very end of a clip that does not loop fires on arrival.
    void EventsBetween(double from, double to, std::vector<const AnimationEvent*>& out) const;

    static constexpr float kMinimumLength = 1.0f / 1000.0f;  // seconds; keeps a loop's passes countable

private:
    AnimationClip& AddTrack(AnimationTrack track);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
