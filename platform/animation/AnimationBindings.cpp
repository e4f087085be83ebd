/*
 * Connects an animator controller's targets to live objects and writes sampled clips to them. Bind
 * resolves each path once and keeps a handle; Apply then samples the clip's tracks and writes one
 * value per target. Each target remembers the game's own value and the value written last: when
 * the property no longer matches the latter, the game has changed it, and the new value becomes
 * its own. Relative tracks build on that own value, and targets without a track return to it. Bind
 * must come before Apply, whose track indices refer to the targets it stored.
 */
#include "platform/animation/AnimationBindings.h"

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

// Bind leaves such a target unresolved if the object has no SpriteRenderer, which is why Read and
// Write use the renderer without a null check.
bool NeedsRenderer(AnimatedProperty property) {
    return property == AnimatedProperty::SpriteColor || property == AnimatedProperty::SpriteName;
}

PropertyValue FromVector(Vector3 v) {
    PropertyValue value;
    // The spare fourth number is 0 here and in ReadNumbers, because values are compared as a
    // whole.
    value.numbers = {v.x, v.y, v.z, 0.0f};
    return value;
}

Vector3 ToVector(const PropertyValue& value) { return {value.numbers[0], value.numbers[1], value.numbers[2]}; }

}  // namespace

// Walks the path step by step from root; an empty path is root itself, and a step that finds
// nothing ends in null. For "../Arm//Hand" it goes to the parent, finds Arm, skips the empty step
// and finds Hand.
GameObject* AnimationBindings::Resolve(GameObject& root, const std::string& path) {
    Transform* node = &root.transform();
    std::string_view rest = path;
    while (node != nullptr && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (step.empty() || step == ".") continue;
        node = step == ".." ? node->parent() : node->Find(std::string(step));
    }
    return node != nullptr ? &node->gameObject() : nullptr;
}

// Logs once per path, whatever the property or problem: two targets on one missing object, or a
// second Bind, add no further line.
void AnimationBindings::Report(GameObject& root, const std::string& path, const char* problem) {
    if (!reported_.insert(path).second) return;
    Log::Error("animator on '", root.name(), "': '", path, "' ", problem, "; its tracks are skipped");
}

void AnimationBindings::Bind(GameObject& root, const AnimatorController& controller) {
    // Everything bound so far goes back to the game's value first, so that the new
    // bindings read the game's values and not an animated pose.
    for (Target& old : targets_) {
        if (!old.resolved || !old.hasWritten) continue;
        GameObject* object = old.object.Get();
        // Put back just where the animated value still stands; a value the game has set since is
        // its own and stays.
        if (object != nullptr && Read(old, *object) == old.written) Write(old, *object, old.own);
    }
    targets_.clear();
    // Lets the first keyless Apply run in full on the new targets.
    resting_ = false;
    for (const AnimatedTarget& wanted : controller.targets()) {
        Target target;
        target.property = wanted.property;
        GameObject* object = Resolve(root, wanted.path);
        if (object == nullptr) {
            Report(root, wanted.path, "is not in its tree");
        } else if (NeedsRenderer(wanted.property) && object->GetComponent<SpriteRenderer>() == nullptr) {
            Report(root, wanted.path, "has no sprite renderer");
        } else {
            target.object = object->handle();
            target.renderer = object->GetComponent<SpriteRenderer>();
            target.resolved = true;
        }
        // Unresolved targets are stored too, so that the indices here match those of
        // controller.targets().
        targets_.push_back(std::move(target));
    }
}

// Serves Bind, which handles numbers and sprite names alike; Apply uses ReadNumbers and the
// renderer directly, without building a PropertyValue and its string.
PropertyValue AnimationBindings::Read(const Target& target, GameObject& object) {
    switch (target.property) {
        case AnimatedProperty::LocalPosition:
            return FromVector(object.transform().localPosition());
        case AnimatedProperty::LocalEulerAngles:
            return FromVector(object.transform().localEulerAngles());
        case AnimatedProperty::LocalScale:
            return FromVector(object.transform().localScale());
        case AnimatedProperty::SpriteColor: {
            const Color c = target.renderer->color;
            PropertyValue value;
            value.numbers = {c.r, c.g, c.b, c.a};
            return value;
        }
        case AnimatedProperty::SpriteName: {
            PropertyValue value;
            value.sprite = target.renderer->sprite();
            return value;
        }
        case AnimatedProperty::Active: {
            PropertyValue value;
            value.numbers[0] = object.activeSelf() ? 1.0f : 0.0f;
            return value;
        }
    }
    return {};
}

void AnimationBindings::Write(const Target& target, GameObject& object, const PropertyValue& value) {
    switch (target.property) {
        case AnimatedProperty::LocalPosition:
            object.transform().SetLocalPosition(ToVector(value));
            return;
        case AnimatedProperty::LocalEulerAngles:
            object.transform().SetLocalEulerAngles(ToVector(value));
            return;
        case AnimatedProperty::LocalScale:
            object.transform().SetLocalScale(ToVector(value));
            return;
        case AnimatedProperty::SpriteColor:
            target.renderer->color = {value.numbers[0], value.numbers[1], value.numbers[2], value.numbers[3]};
            return;
        case AnimatedProperty::SpriteName:
            target.renderer->SetSprite(value.sprite);
            return;
        case AnimatedProperty::Active:
            object.SetActive(value.numbers[0] != 0.0f);
            return;
    }
}

AnimationBindings::Numbers AnimationBindings::ReadNumbers(const Target& target, GameObject& object) {
    auto fromVector = [](Vector3 v) { return Numbers{v.x, v.y, v.z, 0.0f}; };
    switch (target.property) {
        case AnimatedProperty::LocalPosition:
            return fromVector(object.transform().localPosition());
        case AnimatedProperty::LocalEulerAngles:
            return fromVector(object.transform().localEulerAngles());
        case AnimatedProperty::LocalScale:
            return fromVector(object.transform().localScale());
        case AnimatedProperty::SpriteColor: {
            const Color c = target.renderer->color;
            return {c.r, c.g, c.b, c.a};
        }
        case AnimatedProperty::Active:
            return {object.activeSelf() ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f};
        case AnimatedProperty::SpriteName:
            break;
    }
    return {};
}

void AnimationBindings::WriteNumbers(const Target& target, GameObject& object, const Numbers& value) {
    const Vector3 vector{value[0], value[1], value[2]};
    switch (target.property) {
        case AnimatedProperty::LocalPosition:
            object.transform().SetLocalPosition(vector);
            return;
        case AnimatedProperty::LocalEulerAngles:
            object.transform().SetLocalEulerAngles(vector);
            return;
        case AnimatedProperty::LocalScale:
            object.transform().SetLocalScale(vector);
            return;
        case AnimatedProperty::SpriteColor:
            target.renderer->color = {value[0], value[1], value[2], value[3]};
            return;
        case AnimatedProperty::Active:
            object.SetActive(value[0] != 0.0f);
            return;
        case AnimatedProperty::SpriteName:
            return;
    }
}

// A plain track replaces the game's value; a relative one changes it by the keyed amount. With own
// position (2, 0, 0) and keyed (0.5, 1, 0) the result is (2.5, 1, 0); with own scale 2 and keyed
// 1.5 it is 3. Active has no such combination, so its key replaces the value even then.
AnimationBindings::Numbers AnimationBindings::CombineNumbers(AnimatedProperty property, const TrackStyle& style,
                                                             const Numbers& own, const Numbers& keyed) {
    if (!style.relative) return keyed;
    Numbers value = own;
    switch (property) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalEulerAngles:
            for (std::size_t i = 0; i < 3; ++i) value[i] += keyed[i];
            return value;
        case AnimatedProperty::LocalScale:
        case AnimatedProperty::SpriteColor:
            // All four numbers, so alpha is scaled too; a scale's fourth number starts as 0 and
            // WriteNumbers ignores it.
            for (std::size_t i = 0; i < value.size(); ++i) value[i] *= keyed[i];
            return value;
        case AnimatedProperty::SpriteName:
        case AnimatedProperty::Active:
            return keyed;
    }
    return keyed;
}

// The numbers of own / written are all a numeric target keeps: its sprite names stay empty,
// as Read and every numeric track leave them.
void AnimationBindings::ApplyNumbers(Target& target, GameObject& object, const TrackStyle* style,
                                     const Numbers& keyed) {
    const Numbers current = ReadNumbers(target, object);
    // A difference from the last written value means the game has set the property. Example: own
    // 1, written 3, then the game sets 5: own becomes 5, and a relative position key of 2 gives 7,
    // not 3.
    if (!target.hasWritten || current != target.written.numbers) target.own.numbers = current;
    const Numbers next =
        style != nullptr ? CombineNumbers(target.property, *style, target.own.numbers, keyed) : target.own.numbers;
    // The setter is skipped when nothing changes, but the written value below is updated anyway,
    // so the next comparison uses this step's value.
    if (next != current) WriteNumbers(target, object, next);
    target.written.numbers = next;
    target.hasWritten = true;
}

// Like ApplyNumbers, but names cannot be combined, so the style counts only as a sign that a track
// drives the sprite in this step.
void AnimationBindings::ApplySprite(Target& target, const TrackStyle* style, const PropertyValue& keyed) {
    const std::string& current = target.renderer->sprite();
    if (!target.hasWritten || current != target.written.sprite) target.own.sprite = current;
    const std::string& next = style != nullptr ? keyed.sprite : target.own.sprite;
    if (next != current) target.renderer->SetSprite(next);
    target.written.sprite = next;
    target.hasWritten = true;
}

// Each trackTargets[i] is the index in targets_ for the clip's track i and must lie in range. A
// null clip puts the properties back to their own values.
void AnimationBindings::Apply(const AnimationClip* clip, const std::vector<int>& trackTargets, float clipTime) {
    // A step without keys only hands every property its own value. Once one such step has
    // put them all back, the next writes nothing: a property the game changes meanwhile
    // differs from what was written last, so the first keyed step still takes it as the
    // game's own, as it would have been taken here.
    const bool keyless = clip == nullptr || clip->tracks().empty() || trackTargets.empty();
    if (keyless && resting_) return;
    resting_ = keyless;
    // Only the entries of targets with a track this step are read, so the scratch keeps its
    // old values (and their storage) elsewhere.
    keyed_.resize(targets_.size());
    // Null marks a target without a track in this step; ApplyNumbers and ApplySprite then return
    // it to its own value.
    styles_.assign(targets_.size(), nullptr);
    if (clip != nullptr) {
        const auto& tracks = clip->tracks();
        // Tracks beyond the end of trackTargets are left out.
        for (std::size_t i = 0; i < tracks.size() && i < trackTargets.size(); ++i) {
            const auto index = static_cast<std::size_t>(trackTargets[i]);
            tracks[i].Sample(clipTime, keyed_[index]);
            styles_[index] = &tracks[i].style;
        }
    }
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Target& target = targets_[i];
        if (!target.resolved) continue;
        GameObject* object = target.object.Get();
        if (object == nullptr) continue;  // destroyed since: nothing left to animate
        if (IsNumeric(target.property)) {
            ApplyNumbers(target, *object, styles_[i], keyed_[i].numbers);
        } else {
            ApplySprite(target, styles_[i], keyed_[i]);
        }
    }
}

}  // namespace engine
