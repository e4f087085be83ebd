// The update notice of the main menu: a message that this version brings new things, shown
// once after the content version was raised. It only closes.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class PanelNewUpdate final : public engine::Component {
public:
    void Close();
};

}  // namespace game
