/*
 * Builds keyframed clips and answers, for a moment of playing, what value a track has and which
 * events were met. The typed track methods turn their keys into PropertyValue through MakeTrack,
 * which sorts them, and hand the result to AddTrack, which refuses empty and repeated tracks.
 * ClipTime folds played seconds into the time that AnimationTrack::Sample expects, while
 * EventsBetween takes the unfolded seconds so that it can count passes of a loop. Both lookups
 * rely on the order set up while building: key times ascending and events sorted by time.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// A span of a frame meets at most this many events; more means a clip far shorter than a
// frame, and the rest are dropped rather than stalling the frame.
constexpr std::size_t kMaximumEventsPerStep = 256;

// Components not given are zero and the sprite name stays empty. PropertyValue compares all its
// fields, so filling the unused ones alike lets two equal positions compare equal.
PropertyValue Numbers(float a, float b = 0.0f, float c = 0.0f, float d = 0.0f) {
    PropertyValue value;
    value.numbers = {a, b, c, d};
    return value;
}

PropertyValue FromVector(Vector3 v) { return Numbers(v.x, v.y, v.z); }
PropertyValue FromColor(Color c) { return Numbers(c.r, c.g, c.b, c.a); }

// Used for log messages; a value outside the enum falls past the switch to "?".
const char* PropertyName(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::LocalPosition:
            return "position";
        case AnimatedProperty::LocalEulerAngles:
            return "angles";
        case AnimatedProperty::LocalScale:
            return "scale";
        case AnimatedProperty::SpriteColor:
            return "colour";
        case AnimatedProperty::SpriteName:
            return "sprite";
        case AnimatedProperty::Active:
            return "active";
    }
    return "?";
}

template <typename T, typename Convert>
AnimationTrack MakeTrack(std::string path, AnimatedProperty property, TrackStyle style, std::vector<Keyframe<T>> keys,
                         Convert convert) {
    // The sort is stable so that keys sharing a time keep the order they were given in. That makes
    // a sudden jump possible: with keys at 0, 1 (A), 1 (B) and 2, the value blends towards A until
    // 1 and starts from B at 1.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    AnimationTrack track;
    track.path = std::move(path);
    track.property = property;
    track.style = style;
    // Times and values grow together, one entry each per key, because Sample uses an index found
    // in one to read the other.
    for (auto& key : keys) {
        track.times.push_back(key.time);
        track.values.push_back(convert(key.value));
    }
    return track;
}

// Maps the fraction of the way between two keys (0 to 1) to a blend weight. Smooth starts and ends
// with no slope: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays 0.5. Step has weight 0 throughout,
// which leaves the earlier key's value in place.
float Ease(float t, Interpolation interpolation) {
    switch (interpolation) {
        case Interpolation::Linear:
            return t;
        case Interpolation::Smooth:
            return t * t * (3.0f - 2.0f * t);
        case Interpolation::Step:
            return 0.0f;
    }
    return t;
}

}  // namespace

PropertyValue AnimationTrack::Sample(float clipTime) const {
    PropertyValue value;
    Sample(clipTime, value);
    return value;
}

void AnimationTrack::Sample(float clipTime, PropertyValue& out) const {
    // A track without keys gives the zero value. Clearing out first matters because the caller
    // reuses it and it may hold an earlier result.
    if (times.empty()) {
        out.numbers = {};
        out.sprite.clear();
        return;
    }
    // Handling both ends here keeps the search below inside the keys, so that previous and next
    // are both valid indices. A track with one key ends in one of these two branches.
    if (clipTime <= times.front()) {
        out = values.front();
        return;
    }
    if (clipTime >= times.back()) {
        out = values.back();
        return;
    }
    // The key after clipTime; there is one before it, as clipTime lies inside the keys.
    const auto next = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), clipTime) - times.begin());
    const std::size_t previous = next - 1;
    // A flag must not be blended: halfway from off (0) to on (1) it would be 0.5, and anything but
    // 0 counts as on. Both kinds therefore hold the earlier key whatever the track's style says.
    const bool numeric = property != AnimatedProperty::SpriteName && property != AnimatedProperty::Active;
    const float span = times[next] - times[previous];
    if (!numeric || span <= 0.0f) {
        out = values[previous];
        return;
    }
    // With keys at 1 s and 3 s and clipTime 1.5, the fraction is 0.5 / 2 = 0.25; a linear track
    // going from 10 to 20 then gives 12.5.
    const float weight = Ease((clipTime - times[previous]) / span, style.interpolation);
    for (std::size_t i = 0; i < out.numbers.size(); ++i) {
        const float from = values[previous].numbers[i];
        out.numbers[i] = from + (values[next].numbers[i] - from) * weight;
    }
    out.sprite.clear();
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    // Written as a negated comparison so that NaN, which fails every comparison, is replaced too.
    // ClipTime and EventsBetween divide by the length, so it must stay above zero.
    if (!(length_ >= kMinimumLength)) {
        Log::Error("animation clip '", name_, "': length ", length, " is too short; ", kMinimumLength, " s is used");
        length_ = kMinimumLength;
    }
}

AnimationClip& AnimationClip::AddTrack(AnimationTrack track) {
    if (track.times.empty()) {
        Log::Error("animation clip '", name_, "': the ", PropertyName(track.property), " track of '", track.path,
                   "' has no keys and is left out");
        return *this;
    }
    // The first track for a path and property wins. EulerAngles and RotationZ both write
    // LocalEulerAngles, so only one of them can be used on the same path.
    for (const AnimationTrack& existing : tracks_) {
        if (existing.path == track.path && existing.property == track.property) {
            Log::Error("animation clip '", name_, "': a second ", PropertyName(track.property), " track of '",
                       track.path, "' is left out");
            return *this;
        }
    }
    tracks_.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::Position(std::string path, std::vector<Keyframe<Vector3>> keys, TrackStyle style) {
    return AddTrack(MakeTrack(std::move(path), AnimatedProperty::LocalPosition, style, std::move(keys), FromVector));
}

AnimationClip& AnimationClip::EulerAngles(std::string path, std::vector<Keyframe<Vector3>> keys, TrackStyle style) {
    return AddTrack(MakeTrack(std::move(path), AnimatedProperty::LocalEulerAngles, style, std::move(keys), FromVector));
}

AnimationClip& AnimationClip::RotationZ(std::string path, std::vector<Keyframe<float>> keys, TrackStyle style) {
    // Each key carries x = 0 and y = 0 along with its z, so a track that is not relative sets
    // those two angles as well.
    return AddTrack(MakeTrack(std::move(path), AnimatedProperty::LocalEulerAngles, style, std::move(keys),
                              [](float z) { return Numbers(0.0f, 0.0f, z); }));
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Keyframe<Vector3>> keys, TrackStyle style) {
    return AddTrack(MakeTrack(std::move(path), AnimatedProperty::LocalScale, style, std::move(keys), FromVector));
}

AnimationClip& AnimationClip::SpriteColor(std::string path, std::vector<Keyframe<Color>> keys, TrackStyle style) {
    return AddTrack(MakeTrack(std::move(path), AnimatedProperty::SpriteColor, style, std::move(keys), FromColor));
}

AnimationClip& AnimationClip::Sprite(std::string path, std::vector<Keyframe<std::string>> keys) {
    return AddTrack(MakeTrack(std::move(path), AnimatedProperty::SpriteName, {Interpolation::Step, false},
                              std::move(keys), [](const std::string& sprite) {
                                  PropertyValue value;
                                  value.sprite = sprite;
                                  return value;
                              }));
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<Keyframe<bool>> keys) {
    return AddTrack(MakeTrack(std::move(path), AnimatedProperty::Active, {Interpolation::Step, false}, std::move(keys),
                              [](bool active) { return Numbers(active ? 1.0f : 0.0f); }));
}

AnimationClip& AnimationClip::Event(float time, std::string name) {
    // The negated test also catches NaN, which is moved to 0 because it does not compare greater
    // than the length.
    if (!(time >= 0.0f && time <= length_)) {
        const float moved = time > length_ ? length_ : 0.0f;
        Log::Error("animation clip '", name_, "': event '", name, "' at ", time, " s lies outside the clip (", length_,
                   " s); it is moved to ", moved, " s");
        time = moved;
    }
    AnimationEvent event{time, std::move(name)};
    // Inserting after the events of equal time keeps those in the order they were added, which is
    // also the order they are raised in.
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    return *this;
}

float AnimationClip::ClipTime(double playedSeconds) const {
    if (playedSeconds <= 0.0) return 0.0f;
    if (!loop_) return static_cast<float>(std::min(playedSeconds, static_cast<double>(length_)));
    // For a loop of 0.5 s, 1.25 s played gives 0.25. Exactly one full length gives 0, the start of
    // the next pass, not the end.
    return static_cast<float>(std::fmod(playedSeconds, static_cast<double>(length_)));
}

// Appends to `out` without clearing it. The pointers lead into events_, so they hold only while
// the clip lives and gets no further events.
void AnimationClip::EventsBetween(double from, double to, std::vector<const AnimationEvent*>& out) const {
    // A step that does not move forwards meets nothing, so an event exactly at `from` waits until
    // time goes on.
    if (!(to > from) || events_.empty()) return;
    const double length = length_;
    if (!loop_) {
        for (const AnimationEvent& event : events_) {
            // The span includes `from` and excludes `to`; as each step's end is the next one's
            // start, an event on the border fires once. One at the end of a 1 s clip fires on the
            // step from 0.9 to 1.0, and not again from 1.0 to 1.1, since `from` is no longer below
            // the length.
            const double at = event.time;
            // The end is reached, not passed: an event on it fires on the step that arrives.
            const bool met = at < length ? (from <= at && at < to) : (from < length && length <= to);
            if (met) out.push_back(&event);
        }
        return;
    }
    // Every pass k of the loop puts each event at k * length + its time.
    std::vector<std::pair<double, const AnimationEvent*>> met;
    for (const AnimationEvent& event : events_) {
        const double time = event.time;
        // The first pass that puts the event at or after `from`, never before pass 0. For a 1 s
        // loop, an event at 0.25 and a span from 0.9 to 2.5, this is ceil(0.65) = 1, giving hits
        // at 1.25 and 2.25.
        const double firstPass = std::max(0.0, std::ceil((from - time) / length));
        for (double pass = firstPass; pass * length + time < to; pass += 1.0) {
            const double at = pass * length + time;
            // Rounding in the division can start one pass too early; this keeps an event of the
            // previous step from firing twice.
            if (at >= from) met.emplace_back(at, &event);
            if (met.size() > kMaximumEventsPerStep) break;
        }
    }
    // The hits were gathered event by event, so two events in a loop come out as all passes of
    // one, then all of the other, until sorted by played time.
    std::stable_sort(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (met.size() > kMaximumEventsPerStep) {
        Log::Error("animation clip '", name_, "': more than ", kMaximumEventsPerStep,
                   " events in one step; the clip is far shorter than a frame");
        met.resize(kMaximumEventsPerStep);
    }
    for (const auto& [at, event] : met) out.push_back(event);
}

}  // namespace engine
