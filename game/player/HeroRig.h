// How the hero's six sprite parts fit together in each of its three looks: where each part's
// pivot sits relative to the hero's centre (world units, facing left as drawn) and which part
// is in front. Read from the rig file that comes with the hero art.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/engine/Vector.h"

namespace game {

enum class HeroLook { Normal, Big, Fire };
enum class HeroPart { Head, Body, HandL, HandR, LegL, LegR };

struct HeroPartPlacement {
    engine::Vector2 position{};
    int order = 0;  // 1 is drawn in front of everything else
};

class HeroRig final {
public:
    static std::optional<HeroRig> Load(const std::string& path, std::string& error);
    static std::optional<HeroRig> Parse(const std::string& text, const std::string& sourceName, std::string& error);

    const HeroPartPlacement& Placement(HeroLook look, HeroPart part) const;
    // "hero/skin3/big/hand": the sprite of a part (both hands share one, as do both legs).
    static std::string SpriteName(int skin, HeroLook look, HeroPart part);
    static const char* LookName(HeroLook look);

    static constexpr std::array<HeroPart, 6> kParts = {HeroPart::Head, HeroPart::Body, HeroPart::HandL,
                                                       HeroPart::HandR, HeroPart::LegL, HeroPart::LegR};

private:
    std::array<std::array<HeroPartPlacement, 6>, 3> placements_{};
};

}  // namespace game
