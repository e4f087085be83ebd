// Keeps a label on the run's coin count ("x" + coins), so that a reward shows at once.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class CoinLabel final : public engine::Component {
protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();
};

}  // namespace game
