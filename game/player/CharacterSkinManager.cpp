/*
 * Builds the skin catalogue and finds skins in it by id or by position. MakeCatalogue gives each
 * skin its position as id, so both lookups agree on an unchanged catalogue.
 */
#include "game/player/CharacterSkinManager.h"

#include "game/player/HeroRig.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

// The left hand and left leg supply the sprite names for both sides.
CharacterCustomSet SetOf(int skin, HeroLook look) {
    return {HeroRig::SpriteName(skin, look, HeroPart::Head), HeroRig::SpriteName(skin, look, HeroPart::Body),
            HeroRig::SpriteName(skin, look, HeroPart::HandL), HeroRig::SpriteName(skin, look, HeroPart::LegL)};
}

}  // namespace

CharacterSkinManager& CharacterSkinManager::Default() {
    // Built once, at the first call, and shared by all callers as a changeable object.
    static CharacterSkinManager catalogue = MakeCatalogue(kSkinCount);
    return catalogue;
}

CharacterSkinManager CharacterSkinManager::MakeCatalogue(int skinCount) {
    CharacterSkinManager catalogue;
    for (int id = 0; id < skinCount; ++id) {
        catalogue.characterSkin.push_back(
            {id, SetOf(id, HeroLook::Normal), SetOf(id, HeroLook::Big), SetOf(id, HeroLook::Fire)});
    }
    return catalogue;
}

const CharacterSkin* CharacterSkinManager::GetSkin(int id) {
    if (!dictBuilt_) {
        // Stores positions, not pointers, because growth of the vector could move the skins;
        // try_emplace keeps the first of equal ids.
        for (std::size_t i = 0; i < characterSkin.size(); ++i) dictSkin.try_emplace(characterSkin[i].id, i);
        dictBuilt_ = true;
    }
    auto found = dictSkin.find(id);
    if (found == dictSkin.end()) found = dictSkin.find(0);
    // The position is checked again, since characterSkin is public and may have shrunk after the
    // map was built.
    if (found != dictSkin.end() && found->second < characterSkin.size()) return &characterSkin[found->second];
    engine::Log::Error("skin catalogue: no skin ", id, " and no skin 0 to fall back on");
    return nullptr;
}

const CharacterSkin* CharacterSkinManager::SkinAt(int position) const {
    if (characterSkin.empty()) {
        engine::Log::Error("skin catalogue: empty; the hero keeps the sprites it has");
        return nullptr;
    }
    // With 7 skins, positions 0 to 6 pass; -1 and 7 both give the first skin.
    if (position < 0 || static_cast<std::size_t>(position) >= characterSkin.size()) {
        engine::Log::Warning("skin catalogue: \"CurrentSkin\" ", position, " is not one of the ", characterSkin.size(),
                             " skins; the first skin is worn");
        return &characterSkin.front();
    }
    return &characterSkin[static_cast<std::size_t>(position)];
}

}  // namespace game
