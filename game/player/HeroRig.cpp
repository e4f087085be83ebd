/*
 * Turns the JSON text of a rig into a table of part placements, and builds the names under which
 * sprites are looked up. Loading reads the text and hands it to the parser, which fills a local
 * rig look by look and part by part. The caller gets either that complete rig or nullopt, not a
 * half-read one.
 */
#include "game/player/HeroRig.h"

#include "platform/engine/TextFile.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonErrors.h"
#include "platform/json/JsonValue.h"

namespace game {
namespace {

const char* PartKey(HeroPart part) {
    switch (part) {
        case HeroPart::Head: return "head";
        case HeroPart::Body: return "body";
        case HeroPart::HandL: return "handL";
        case HeroPart::HandR: return "handR";
        case HeroPart::LegL: return "legL";
        case HeroPart::LegR: return "legR";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "head";
}

const char* PartSprite(HeroPart part) {
    switch (part) {
        case HeroPart::Head: return "head";
        case HeroPart::Body: return "body";
        case HeroPart::HandL:
        case HeroPart::HandR: return "hand";
        case HeroPart::LegL:
        case HeroPart::LegR: return "leg";
    }
    return "head";
}

}  // namespace

// These names are both the rig's top-level JSON keys and a folder in sprite names, so changing one
// affects both lookups.
const char* HeroRig::LookName(HeroLook look) {
    switch (look) {
        case HeroLook::Normal: return "normal";
        case HeroLook::Big: return "big";
        case HeroLook::Fire: return "fire";
    }
    return "normal";
}

std::string HeroRig::SpriteName(int skin, HeroLook look, HeroPart part) {
    return "hero/skin" + std::to_string(skin) + "/" + LookName(look) + "/" + PartSprite(part);
}

// The enumerators' order is the table's index: Big with HandL reads placements_[1][2]. Neither
// index is range-checked.
const HeroPartPlacement& HeroRig::Placement(HeroLook look, HeroPart part) const {
    return placements_[static_cast<std::size_t>(look)][static_cast<std::size_t>(part)];
}

std::optional<HeroRig> HeroRig::Load(const std::string& path, std::string& error) {
    const std::optional<std::string> text = engine::ReadTextFile(path, error);
    if (!text) return std::nullopt;
    return Parse(*text, path, error);
}

std::optional<HeroRig> HeroRig::Parse(const std::string& text, const std::string& sourceName, std::string& error) {
    const auto parsed = engine::JsonDocument::Parse(text, sourceName);
    if (!parsed.Ok()) {
        error = parsed.Error().Text();
        return std::nullopt;
    }
    // One collector serves all 18 placements, so reading continues past a bad value.
    engine::JsonErrors errors;
    HeroRig rig;
    for (HeroLook look : {HeroLook::Normal, HeroLook::Big, HeroLook::Fire}) {
        const engine::JsonValue lookValue = parsed.Document().Root().Get(LookName(look));
        for (HeroPart part : kParts) {
            const engine::JsonValue partValue = lookValue.Get(PartKey(part));
            HeroPartPlacement& placement = rig.placements_[static_cast<std::size_t>(look)][static_cast<std::size_t>(part)];
            // The zero fallbacks only keep the loop going; any recorded error discards the rig
            // below.
            placement.position.x = partValue.Get("x").ReadFloat(errors).value_or(0.0f);
            placement.position.y = partValue.Get("y").ReadFloat(errors).value_or(0.0f);
            placement.order = partValue.Get("order").ReadInt(errors).value_or(0);
        }
    }
    if (!errors.Empty()) {
        error = errors.Text();
        return std::nullopt;
    }
    return rig;
}

}  // namespace game
