/*
 * Hides the update notice when it is closed.
 */
#include "game/menus/PanelNewUpdate.h"

#include "platform/engine/GameObject.h"

namespace game {

// Only deactivates the object; nothing is destroyed or saved here.
void PanelNewUpdate::Close() { gameObject().SetActive(false); }

}  // namespace game
