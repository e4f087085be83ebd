// The run: world, lives, coins, power state and revive prices, kept for the whole process.
// During play these fields are the live values; the saved copies ("Coin", "Life", "World",
// "PlayerState") change only when one of the save operations below runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/BoundedCount.h"
#include "game/data/GameTypes.h"
#include "game/data/PreferenceKeys.h"

namespace game {

class GameData final {
public:
    GameData() = delete;

    // More revives than this per attempt means the saved text is damaged.
    static constexpr std::size_t kMaxRevives = 32;

    // Within the ranges of the saved "Coin" and "Life", whatever is added or taken.
    static inline BoundedCount coin{PreferenceKeys::Coin.min, PreferenceKeys::Coin.max};
    static inline BoundedCount life{PreferenceKeys::Life.min, PreferenceKeys::Life.max};
    // The power state the hero starts the next life or level with.
    static inline game::PlayerState playerState = game::PlayerState::NORMAL;
    // The level being played or to be played next: a world id or a bonus sub-area id.
    static inline std::string world = "1_1";
    // The level loaded last; a different `world` at level load resets the power state.
    static inline std::string lastWorld = "1_1";
    // Entry k is the number of rewarded videos revive k + 1 costs; its length is the number
    // of revives per attempt. Empty until LoadData.
    static inline std::vector<int> reviveConfig;

    // Reads the run from the store and recomputes the daily-reward state.
    static void LoadData();
    static void SaveData();
    static void SaveCoin();
    static void SaveLife();
    static void SaveCoinAndLife();
    // Game over: the saved run starts again (0 coins, 5 lives, "1_1", no stored boosts);
    // the fields, the unlocked levels, skins and weapons are kept.
    static void ResetSaveData();
    // A new run in the fields, coins kept unless asked; the unlocked list goes back to "1_1".
    static void ResetData(bool isResetCoin);

    // Adds `world` to the unlocked levels unless it is already in the list; bonus
    // sub-areas are never added.
    static void UnlockCurrentWorld();

    // ":"-separated integers; a piece that is not a 32-bit integer costs 1 video. Never
    // empty: a damaged text (more than kMaxRevives pieces) gives the default [1, 1].
    static std::vector<int> DecodeReviveConfig(std::string_view text);
    static std::string EncodeReviveConfig(const std::vector<int>& config);
};

}  // namespace game
