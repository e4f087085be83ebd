// Callbacks that panels hand to longer-lived services (the rewarded-video routing of the app
// context, the rating flows, the popup): the service may answer after the panel's scene is
// gone, so the callback checks that the panel's object still exists before it runs.
//
//   Context::ShowVideoAds("revive", WhileAlive(*this, [this] { OnVideoCompleted(); }), {});
//   RatingManager::instance->ShowRateIngame(..., WhileAlive<int>(*this, [this](int s) { OnRate(s); }));
#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace game {

template <typename... Args, typename Fn>
std::function<void(Args...)> WhileAlive(const engine::Component& owner, Fn fn) {
    return [handle = owner.gameObject().handle(), fn = std::move(fn)](Args... args) mutable {
        if (handle.IsAlive()) fn(std::forward<Args>(args)...);
    };
}

}  // namespace game
