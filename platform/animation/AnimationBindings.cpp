#include "platform/animation/AnimationBindings.h"

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

bool NeedsRenderer(AnimatedProperty property) {
    return property == AnimatedProperty::SpriteColor || property == AnimatedProperty::SpriteName;
}

PropertyValue FromVector(Vector3 v) {
    PropertyValue value;
    value.numbers = {v.x, v.y, v.z, 0.0f};
    return value;
}

Vector3 ToVector(const PropertyValue& value) { return {value.numbers[0], value.numbers[1], value.numbers[2]}; }

}  // namespace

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
        if (object != nullptr && Read(old, *object) == old.written) Write(old, *object, old.own);
    }
    targets_.clear();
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
        targets_.push_back(std::move(target));
    }
}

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

PropertyValue AnimationBindings::Combine(AnimatedProperty property, const TrackStyle& style, const PropertyValue& own,
                                         const PropertyValue& keyed) {
    if (!style.relative) return keyed;
    PropertyValue value = own;
    switch (property) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalEulerAngles:
            for (std::size_t i = 0; i < 3; ++i) value.numbers[i] += keyed.numbers[i];
            return value;
        case AnimatedProperty::LocalScale:
        case AnimatedProperty::SpriteColor:
            for (std::size_t i = 0; i < value.numbers.size(); ++i) value.numbers[i] *= keyed.numbers[i];
            return value;
        case AnimatedProperty::SpriteName:
        case AnimatedProperty::Active:
            return keyed;
    }
    return keyed;
}

void AnimationBindings::Apply(const AnimationClip* clip, const std::vector<int>& trackTargets, float clipTime) {
    keyed_.assign(targets_.size(), PropertyValue{});
    styles_.assign(targets_.size(), nullptr);
    if (clip != nullptr) {
        const auto& tracks = clip->tracks();
        for (std::size_t i = 0; i < tracks.size() && i < trackTargets.size(); ++i) {
            const auto index = static_cast<std::size_t>(trackTargets[i]);
            keyed_[index] = tracks[i].Sample(clipTime);
            styles_[index] = &tracks[i].style;
        }
    }
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Target& target = targets_[i];
        if (!target.resolved) continue;
        GameObject* object = target.object.Get();
        if (object == nullptr) continue;  // destroyed since: nothing left to animate
        const PropertyValue current = Read(target, *object);
        if (!target.hasWritten || current != target.written) target.own = current;
        const PropertyValue next =
            styles_[i] != nullptr ? Combine(target.property, *styles_[i], target.own, keyed_[i]) : target.own;
        if (next != current) Write(target, *object, next);
        target.written = next;
        target.hasWritten = true;
    }
}

}  // namespace engine
