/*
 * Checks the hero's rig data from two sides. The shipped rig.json is loaded from the source tree
 * and its part placements are compared across the looks, then Parse gets two damaged texts held in
 * memory. Both tests pass one error string through, so a failed load or parse is judged by its
 * message as well.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/player/HeroRig.h"

using game::HeroLook;
using game::HeroPart;
using game::HeroRig;

namespace {

TEST(HeroRig, TheArtRigPlacesEveryPartOnceInEachLook) {
    std::string error;
    const auto rig = HeroRig::Load(std::string(QUILLORUN_SOURCE_DIR) + "/assets/art/hero/rig.json", error);
    ASSERT_TRUE(rig) << error;
    for (HeroLook look : {HeroLook::Normal, HeroLook::Big, HeroLook::Fire}) {
        std::set<int> orders;
        // The set drops repeats, so two of six parts sharing an order would leave a number missing
        // below.
        for (HeroPart part : HeroRig::kParts) orders.insert(rig->Placement(look, part).order);
        EXPECT_EQ(orders, (std::set<int>{1, 2, 3, 4, 5, 6})) << HeroRig::LookName(look);
        // The head sits above the legs in every look.
        EXPECT_GT(rig->Placement(look, HeroPart::Head).position.y, rig->Placement(look, HeroPart::LegL).position.y);
    }
    EXPECT_EQ(HeroRig::SpriteName(3, HeroLook::Big, HeroPart::HandR), "hero/skin3/big/hand");
}

TEST(HeroRig, ADamagedRigNamesWhatIsMissing) {
    std::string error;
    EXPECT_FALSE(HeroRig::Parse(R"({"normal": {"head": {"x": 0, "y": "up", "order": 1}}})", "rig.json", error));
    EXPECT_NE(error.find("rig.json: normal.head.y: expected a number"), std::string::npos) << error;
    // Text that is not complete JSON has no field path to report, so the message gives the line
    // instead.
    EXPECT_FALSE(HeroRig::Parse("{", "rig.json", error));
    EXPECT_NE(error.find("rig.json:1:"), std::string::npos) << error;
}

}  // namespace
