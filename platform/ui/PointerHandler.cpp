#include "platform/ui/PointerHandler.h"

namespace engine {

void PointerHandler::OnPress() {
    if (holders_++ == 0 && onDown) onDown();
}

void PointerHandler::OnRelease() {
    if (holders_ == 0) return;
    if (--holders_ == 0 && onUp) onUp();
}

void PointerHandler::OnDisable() {
    Selectable::OnDisable();
    // A control switched off while held lets go, or the hero would walk on forever.
    if (holders_ > 0) {
        holders_ = 0;
        if (onUp) onUp();
    }
}

}  // namespace engine
