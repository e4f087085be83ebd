// Fades and switches a whole branch of the user interface: its alpha multiplies down to
// every element below it, and it can stop the branch from reacting to or catching touches.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;    // buttons below react to touches
    bool blocksRaycasts = true;  // elements below can be touched at all

    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of every group on the object and its ancestors.
    static Effect On(const Component& element);
};

}  // namespace engine
