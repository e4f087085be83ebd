// A control that is held rather than clicked, such as the on-screen direction buttons:
// it tells when the first finger goes down on it and when the last one lets go, so that
// holding a direction while pressing jump with another finger works.
#pragma once

#include <functional>

#include "platform/ui/Selectable.h"

namespace engine {

class PointerHandler final : public Selectable {
public:
    std::function<void()> onDown;
    std::function<void()> onUp;
    bool isHeld() const { return holders_ > 0; }

protected:
    void OnPress() override;
    void OnRelease() override;
    void OnDisable() override;

private:
    int holders_ = 0;
};

}  // namespace engine
