#include "platform/ui/Button.h"

namespace engine {

void Button::Click() {
    // Copied: a listener may close the panel and clear or replace the listeners.
    const auto listeners = onClick_;
    for (const auto& listener : listeners) {
        if (listener) listener();
    }
}

}  // namespace engine
