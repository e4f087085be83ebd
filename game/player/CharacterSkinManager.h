// The skin catalogue: every skin of the hero. The menus look skins up by id (GetSkin); the
// game scene takes the saved "CurrentSkin" as a position in characterSkin, so the catalogue
// lists each skin at the position equal to its id, from 0. The game's catalogue is one
// process-wide instance (Default); tests make their own.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "game/player/CharacterSkin.h"

namespace game {

class CharacterSkinManager final {
public:
    // The number of skins the art brings (assets/art/hero/skin0 .. skin6).
    static constexpr int kSkinCount = 7;

    std::vector<CharacterSkin> characterSkin;

    // The game's catalogue: skin N wears the sprites "hero/skin<N>/{normal,big,fire}/<part>".
    static CharacterSkinManager& Default();
    static CharacterSkinManager MakeCatalogue(int skinCount);

    // The skin with this id; the skin with id 0 when none has it (the first of equal ids
    // wins); null (logged) when the catalogue has no skin 0 either.
    const CharacterSkin* GetSkin(int id);
    // The skin at a position of characterSkin; for a position outside the catalogue (a
    // damaged save) the first skin, logged; null only for an empty catalogue.
    const CharacterSkin* SkinAt(int position) const;

private:
    // Id to position in characterSkin, built at the first lookup (skins added later are
    // not in it, as with a catalogue asset that is read once).
    std::unordered_map<int, std::size_t> dictSkin;
    bool dictBuilt_ = false;
};

}  // namespace game
