// The hero's looks: the skin catalogue and its lookups, the menus' preview, the game
// scene's hero wearing the saved skin for its state, and the six parts placed by the rig so
// that the drawn feet stand on the bottom of the collision box in every look.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/player/CharacterCustom.h"
#include "game/player/CharacterCustome.h"
#include "game/player/CharacterSkinManager.h"
#include "game/player/HeroPartLayout.h"
#include "game/player/HeroRig.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/player/HeroFixture.h"

namespace game {
namespace {

// The tests read the real atlas and rig below this folder, so a change to the art data alone can
// make them fail.
const std::string kAssets = QUILLORUN_ASSET_DIR;

// Four names dress six parts: the left and right hand share one sprite, and so do the legs.
std::vector<std::string> SpritesOf(const CharacterCustomSet& set) { return {set.head, set.body, set.hand, set.leg}; }

TEST(CharacterSkinManager, TheCatalogueListsSevenSkinsAtTheirIdsWithSpritesTheAtlasHas) {
    std::string error;
    const auto atlas = engine::SpriteAtlas::Load(kAssets + "/atlas/atlas.json", error);
    ASSERT_TRUE(atlas) << error;
    const CharacterSkinManager& catalogue = CharacterSkinManager::Default();
    // Stops the test before the fixed positions below are read from a shorter list.
    ASSERT_EQ(catalogue.characterSkin.size(), 7u);
    for (std::size_t i = 0; i < catalogue.characterSkin.size(); ++i) {
        const CharacterSkin& skin = catalogue.characterSkin[i];
        // Id and position have to agree, since the tests here also pick skins by position, such as
        // characterSkin[4] for skin 4.
        EXPECT_EQ(skin.id, static_cast<int>(i));
        for (const CharacterCustomSet* set : {&skin.setNormal, &skin.setBig, &skin.setSpecial}) {
            // 7 skins with 3 sets of 4 names make 84 lookups, so a single misspelt name is
            // reported by its own text.
            for (const std::string& sprite : SpritesOf(*set)) EXPECT_NE(atlas->Find(sprite), nullptr) << sprite;
        }
    }
    // The lookups above would still pass if two looks or two skins were swapped, as those sprites
    // exist as well. These two spot checks tie a position and a look to an exact name.
    EXPECT_EQ(catalogue.characterSkin[3].setBig.hand, "hero/skin3/big/hand");
    EXPECT_EQ(catalogue.characterSkin[5].setSpecial.leg, "hero/skin5/fire/leg");
}

TEST(CharacterSkinManager, GetSkinFallsBackToSkinZeroAndTheFirstOfEqualIdsWins) {
    struct Case {
        const char* name;
        std::vector<int> ids;  // the catalogue's skins in order
        int asked;
        // A position in ids, not an id: with {3, 0} and 5 asked for, the fallback is skin 0, which
        // stands at position 1.
        int expectedPosition;  // -1: none
    };
    const Case cases[] = {
        {"a skin that is there", {0, 1, 2, 3}, 2, 2}, {"an id no skin has", {0, 1, 2}, 9, 0},
        {"a negative id", {0, 1, 2}, -1, 0},          {"two skins with one id", {0, 4, 4}, 4, 1},
        {"no skin 0 to fall back on", {1, 2}, 7, -1}, {"skin 0 listed later", {3, 0}, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterSkinManager catalogue;
        // Only the id matters to the lookup, so the three sets stay empty. The list is complete
        // before GetSkin is called, because growing the vector later could leave the returned
        // pointer dangling.
        for (int id : c.ids) catalogue.characterSkin.push_back({id, {}, {}, {}});
        engine::ScopedLogCapture log;
        const CharacterSkin* found = catalogue.GetSkin(c.asked);
        if (c.expectedPosition < 0) {
            EXPECT_EQ(found, nullptr);
            EXPECT_TRUE(log.Contains("no skin 0")) << log.Text();
        } else {
            // Comparing addresses rather than ids is what tells the first of two skins with id 4
            // from the second.
            EXPECT_EQ(found, &catalogue.characterSkin[static_cast<std::size_t>(c.expectedPosition)]);
        }
    }
}

TEST(CharacterCustom, APreviewShowsTheSetTheIndexPicks) {
    engine::Engine engine;
    engine::GameObject& preview = engine.CreateObject("preview");
    auto& custom = preview.AddComponent<CharacterCustom>();
    engine::SpriteRenderer* parts[6];
    // The loop variable is a reference to the array's pointer, so assigning to it fills the array
    // itself.
    for (auto*& part : parts)
        part = &engine.CreateObject("part", &preview.transform()).AddComponent<engine::SpriteRenderer>();
    custom.body = parts[0];
    custom.head = parts[1];
    custom.legL = parts[2];
    custom.legR = parts[3];
    custom.handL = parts[4];
    custom.handR = parts[5];
    const CharacterSkin& skin = CharacterSkinManager::Default().characterSkin[4];
    struct Case {
        int index;
        const char* look;
    };
    // 0, 1 and 2 pick normal, big and fire. The values just outside, 3 and -1, show that any other
    // index ends at the normal set instead of reading past the choices.
    for (const Case c : {Case{0, "normal"}, Case{1, "big"}, Case{2, "fire"}, Case{3, "normal"}, Case{-1, "normal"}}) {
        custom.SetSkin(skin, c.index);
        const std::string prefix = std::string("hero/skin4/") + c.look + "/";
        EXPECT_EQ(parts[0]->sprite(), prefix + "body") << c.index;
        EXPECT_EQ(parts[1]->sprite(), prefix + "head") << c.index;
        EXPECT_EQ(parts[3]->sprite(), prefix + "leg") << c.index;
        EXPECT_EQ(parts[5]->sprite(), prefix + "hand") << c.index;
    }
    // Left out, the index means the normal look. Moving to another skin also proves that the old
    // sprites are replaced.
    custom.SetSkin(CharacterSkinManager::Default().characterSkin[6]);
    EXPECT_EQ(parts[4]->sprite(), "hero/skin6/normal/hand");
}

class HeroLookTest : public testing_support::HeroTest {
protected:
    // The names come in the order of kPartNames, head first and a leg last, which is what front()
    // and back() rely on in the tests. The hero has to be built beforehand.
    std::vector<std::string> PartSprites() const {
        std::vector<std::string> sprites;
        for (const char* name : HeroTemplate::kPartNames) {
            sprites.push_back(
                hero->transform().Find(name)->gameObject().GetComponent<engine::SpriteRenderer>()->sprite());
        }
        return sprites;
    }
};

TEST_F(HeroLookTest, ABigHeroWithSkinTwoWearsTheThirdSkinsBigSet) {
    // Owning comes before wearing: a saved skin that is not owned would be replaced by skin 0.
    DataManager::OwnSkin(2);
    DataManager::SetCurrentSkin(2);
    // Set before Hero(), because the first look is taken from this state while the hero is being
    // built.
    GameData::playerState = PlayerState::BIG;
    Hero();
    EXPECT_EQ(PartSprites(),
              (std::vector<std::string>{"hero/skin2/big/head", "hero/skin2/big/body", "hero/skin2/big/hand",
                                        "hero/skin2/big/hand", "hero/skin2/big/leg", "hero/skin2/big/leg"}));
    // Changing state on a living hero has to redress it at once; no frame runs between the call
    // and the check.
    hero->GoSpecial();
    EXPECT_EQ(PartSprites().front(), "hero/skin2/fire/head");
    hero->GoNormal();
    EXPECT_EQ(PartSprites().back(), "hero/skin2/normal/leg");
}

// A save changed outside the game: the hero wears and fires only what is owned.
TEST_F(HeroLookTest, ASavedSkinOrWeaponThatIsNotOwnedFallsBackToTheFirst) {
    // Nothing here grants skin 3 or weapon 4, so both saved choices point at things the player
    // does not have.
    DataManager::SetCurrentSkin(3);
    DataManager::SetCurrentWeapon(4);
    // Opened before the hero is built, since that is when the fallbacks are logged.
    engine::ScopedLogCapture log;
    Hero();
    EXPECT_EQ(PartSprites().front(), "hero/skin0/normal/head");
    EXPECT_EQ(hero->playerBullet, hero->playerBullets.front());
    EXPECT_TRUE(log.Contains("\"CurrentSkin\" 3 is not owned")) << log.Text();
    EXPECT_TRUE(log.Contains("\"CurrentWeapon\" 4 is not owned")) << log.Text();
}

TEST_F(HeroLookTest, ASavedSkinOutsideTheCatalogueWearsTheFirstSkinAndIsLogged) {
    // 7 is the first id past the catalogue's 0 to 6; the others are negative and far out of range.
    for (const int saved : {7, -3, 1000}) {
        Fresh();
        DataManager::SetCurrentSkin(saved);
        engine::ScopedLogCapture log;
        Hero();
        EXPECT_EQ(PartSprites().front(), "hero/skin0/normal/head") << saved;
        EXPECT_TRUE(log.Contains("\"CurrentSkin\" " + std::to_string(saved))) << log.Text();
    }
}

// With the real rig and atlas: every part sits where the rig says, mirrored when the hero
// faces right, drawn at its look's size, and the lowest leg pixel is on the box's bottom.
TEST_F(HeroLookTest, ThePartsFollowTheRigAndTheFeetStandOnTheBoxInEveryLook) {
    std::string error;
    const auto rig = HeroRig::Load(kAssets + "/atlas/hero_rig.json", error);
    ASSERT_TRUE(rig) << error;
    const auto atlas = engine::SpriteAtlas::Load(kAssets + "/atlas/atlas.json", error);
    ASSERT_TRUE(atlas) << error;
    // The default tuning, handed to the template together with the real rig.
    const HeroTuning tuning;
    struct Case {
        PlayerState state;
        HeroLook look;
        // The size at which the look's art is drawn. Rig offsets are multiplied by it too, so the
        // parts stay joined when the big and fire looks shrink to 0.8.
        float artScale;
    };
    for (const Case c : {Case{PlayerState::NORMAL, HeroLook::Normal, 1.0f}, Case{PlayerState::BIG, HeroLook::Big, 0.8f},
                         Case{PlayerState::SPECIAL, HeroLook::Fire, 0.8f}}) {
        SCOPED_TRACE(HeroRig::LookName(c.look));
        Fresh();
        // Registered after Fresh() and before Hero(), so the hero is built from the real rig in
        // the new world.
        HeroTemplate::Register(engine(), rig, tuning);
        GameData::playerState = c.state;
        Hero();
        const engine::Vector3 centre = hero->transform().position();
        for (std::size_t i = 0; i < HeroRig::kParts.size(); ++i) {
            const engine::Transform& part = *hero->transform().Find(HeroTemplate::kPartNames[i]);
            const engine::Vector2 rigAt = rig->Placement(c.look, HeroRig::kParts[i]).position;
            // Facing right mirrors the left-facing art.
            // Within a thousandth: the idle clip breathes the parts a fraction of a pixel.
            EXPECT_NEAR(part.position().x, centre.x - rigAt.x * c.artScale, 1e-3f) << i;
            // Mirroring turns only the sideways offset. In the big look, a part the rig puts at
            // (0.1, 0.2) ends 0.08 left of the centre and 0.16 above it.
            EXPECT_NEAR(part.position().y, centre.y + rigAt.y * c.artScale, 1e-3f) << i;
            // The mirrored x scale is negative, so only its size is compared here; the side was
            // already settled by the position.
            EXPECT_NEAR(std::fabs(part.lossyScale().x), c.artScale, 1e-5f) << i;
            EXPECT_NEAR(part.lossyScale().y, c.artScale, 1e-5f) << i;
        }
        const engine::Transform& leg = *hero->transform().Find("LegL");
        const auto* frame = atlas->Find(leg.gameObject().GetComponent<engine::SpriteRenderer>()->sprite());
        ASSERT_NE(frame, nullptr);
        // The pivot is a share of the frame's height, measured from its lower edge. With a pivot
        // of 0.5, a height of 0.4 and a scale of 0.8, the feet are 0.16 below the leg's position.
        const float feet = leg.position().y - frame->pivotY * frame->height * c.artScale;
        const float boxBottom = centre.y - body->boxSize.y * 0.5f;
        EXPECT_NEAR(feet, boxBottom, 0.01f);
        // The body comes to rest offsetVertical above the ground, so the feet are compared with
        // the box and the box with the ground, each with its own tolerance.
        EXPECT_NEAR(boxBottom, kGroundTop + body->offsetVertical, 1e-3f) << "standing on the ground";
    }
}

}  // namespace
}  // namespace game
