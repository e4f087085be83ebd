// One look of a skin: the sprite of the head, the body, the hands (both hands share it) and
// the legs (both legs share it), as sprite names of the atlas. A plain record of a skin.
#pragma once

#include <string>

namespace game {

struct CharacterCustomSet {
    std::string head;
    std::string body;
    std::string hand;
    std::string leg;
};

}  // namespace game
