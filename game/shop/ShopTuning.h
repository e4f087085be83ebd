// Every price, video count and size of the shop panels, in one place. Prices are coins;
// video counts are rewarded videos; sizes are canvas pixels of the 1280 x 720 screen.
#pragma once

#include <array>

#include "game/data/GameTypes.h"
#include "platform/engine/Vector.h"

namespace game {

struct ShopItemTuning {
    Item type;
    const char* title;
    const char* icon;  // atlas sprite
    int numberCoin;    // 0 with hasBuy false: not sold for coins
    int numberVideo;
    bool hasBuy;
    bool hasUse;     // a stored power-up that can be used in a level
    bool coinEntry;  // the free coins, with the shared 90-second cool-down
};

struct ShopOfferTuning {  // one weapon or skin
    const char* title;
    int numberCoin;
    int numberVideo;
    bool hasBuy;
    bool hasVideo;
    bool hasDailyLogin;
};

struct ShopTuning {
    // Coins are only ever free (a video, then the cool-down); a life costs about two levels'
    // coins; the fire flower is dearer than the mushroom because it skips a state.
    std::array<ShopItemTuning, 4> items{{
        {Item::COIN, "100 COINS", "ui/icon_coin", 0, 1, false, false, true},
        {Item::LIVE, "1 LIFE", "ui/icon_life", 200, 2, true, false, false},
        {Item::MUSHROOM, "MUSHROOM", "items/mushroom", 100, 1, true, true, false},
        {Item::BULLET, "FIRE FLOWER", "items/fire", 150, 2, true, true, false},
    }};
    // Weapon 0 is the starting weapon; 4 and 5 are daily-login rewards that a patient
    // player can also unlock with videos.
    std::array<ShopOfferTuning, 6> weapons{{
        {"FIREBALL", 0, 0, false, false, false},
        {"FLAME DART", 300, 3, true, true, false},
        {"BOOMERANG", 600, 4, true, true, false},
        {"HEAVY BALL", 900, 5, true, true, false},
        {"STAR", 0, 8, false, true, true},
        {"ICE SHARD", 0, 10, false, true, true},
    }};
    ShopOfferTuning skin{"HERO", 1000, 5, true, true, false};  // every skin of the skin tab
    int characterPriceCoin = 500;  // a random skin: cheaper than choosing one in the skin tab
};

// Where things sit on the 1280 x 720 screen.
struct ShopLayout {
    int sortingOrder = 50;  // over the HUD and menus, under the confirmation popup (100)
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{1160, 600};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{460, 112};
    float ribbonTop = -46;
    float titleSize = 44;
    engine::Vector2 closeSize{84, 84};
    engine::Vector2 closeOffset{-16, 16};
    float stockTop = 54;  // the row of coin, life, mushroom and bullet counters
    engine::Vector2 chipSize{140, 56};
    float chipGap = 10;
    float pageTop = 126;  // the entries under the row
    engine::Vector2 itemCard{250, 440};
    engine::Vector2 weaponCard{170, 440};
    engine::Vector2 skinCard{140, 440};
    float cardGap = 14;
    engine::Vector2 tabSize{150, 60};
    float tabGap = 8;
};

struct CharacterShopLayout {
    int sortingOrder = 50;
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{1120, 600};
    engine::Vector2 stageSize{420, 470};  // the preview's stage, left
    float stageLeft = 44;
    float stageTop = 80;
    float heroPixelsPerUnit = 320;  // the small hero about 180 px tall, the big one about 280
    engine::Vector2 slotSize{128, 128};
    float slotGap = 16;
    int slotColumns = 4;
    float gridLeft = 490;
    float gridTop = 96;
    engine::Vector2 buyButton{330, 96};
    float buyTop = 440;
    engine::Vector2 unlockPanel{560, 340};
};

}  // namespace game
