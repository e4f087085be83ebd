/*
 * Walks from an element up to the root and folds each enabled group into one effect.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::On(const Component& element) {
    Effect effect;
    for (const Transform* node = &element.transform(); node != nullptr; node = node->parent()) {
        const CanvasGroup* group = node->gameObject().GetComponent<CanvasGroup>();
        if (group == nullptr || !group->enabled()) continue;
        effect.alpha *= group->alpha;
        // One false anywhere above wins; a nearer group cannot switch it back on.
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
    }
    return effect;
}

}  // namespace engine
