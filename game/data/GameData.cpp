/*
 * Moves the run between the static fields and the saved preferences, and converts the
 * ":"-separated lists kept as text. LoadData fills the fields, and the save operations write them
 * back. ResetSaveData restarts only the stored run, whereas ResetData restarts the fields and the
 * stored unlock list. Callers therefore choose which side begins anew.
 */
#include "game/data/GameData.h"

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/TextRules.h"
#include "game/data/WorldId.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

constexpr int kStartLives = 5;

game::PlayerState StoredPlayerState() {
    const int stored = DataManager::PlayerState();
    // An unknown number is replaced only in the result; the stored value stays until the next
    // save.
    if (const auto state = PlayerStateFromInt(stored)) return *state;
    engine::Log::Error("saved \"PlayerState\": ", stored, " is not a power state; using NORMAL");
    return game::PlayerState::NORMAL;
}

// A player past the very start has finished a level, or their save is already further on.
void MarkPlayedIfPastStart() {
    // Reads the `world` field, so LoadData calls this after filling it. The flag is written at
    // most once, as it is then already set.
    if (!DataManager::GetFlag(PreferenceKeys::hasPlayGame) && GameData::world != WorldId::kFirst) {
        DataManager::SetFlag(PreferenceKeys::hasPlayGame, true);
    }
}

}  // namespace

void GameData::LoadData() {
    coin = DataManager::Coin();
    life = DataManager::Life();
    playerState = StoredPlayerState();
    world = WorldId::OrFirst(DataManager::World(), "saved \"World\"");
    // Starting with both equal means the first level load sees no change of world, which would
    // reset the power state just read.
    lastWorld = world;
    reviveConfig = DecodeReviveConfig(DataManager::ReviveConfig());
    MarkPlayedIfPastStart();
    Context::GetLastTimeClaimed();
}

void GameData::SaveData() {
    SaveCoinAndLife();
    DataManager::SetWorld(world);
    DataManager::SetPlayerState(static_cast<int>(playerState));
}

void GameData::SaveCoin() { DataManager::SetCoin(coin); }

void GameData::SaveLife() { DataManager::SetLife(life); }

void GameData::SaveCoinAndLife() {
    SaveCoin();
    SaveLife();
}

void GameData::ResetSaveData() {
    // Only the store changes here. A SaveData before LoadData or ResetData would write the old
    // coins, lives, world and power state back over these values.
    DataManager::SetCoin(0);
    DataManager::SetLife(kStartLives);
    DataManager::SetWorld(std::string(WorldId::kFirst));
    DataManager::SetPlayerState(static_cast<int>(game::PlayerState::NORMAL));
    DataManager::SetNumberMushroom(0);
    DataManager::SetNumberBullet(0);
}

void GameData::ResetData(bool isResetCoin) {
    if (isResetCoin) coin = 0;
    life = kStartLives;
    playerState = game::PlayerState::NORMAL;
    world = WorldId::kFirst;
    lastWorld = WorldId::kFirst;
    // Unlike the fields above, the unlock list has no copy in memory, so it is reset in the store
    // at once.
    DataManager::SetListWorldUnlock(std::string(WorldId::kFirst));
}

void GameData::UnlockCurrentWorld() {
    const std::string list = DataManager::ListWorldUnlock();
    if (TextRules::Contains(list, world)) return;
    // Only main levels are listed; anything else in `world` would be a bug or a tampered
    // file, and must not reach the list that later names levels to load.
    if (!WorldId::IsMainLevel(world)) return;
    // The list "1_1" with world "1_2" becomes "1_1:1_2".
    DataManager::SetListWorldUnlock(list + ":" + world);
}

std::vector<int> GameData::DecodeReviveConfig(std::string_view text) {
    const std::vector<std::string_view> pieces = TextRules::Split(text, ':');
    // Checked before any number is parsed: 32 pieces are accepted, 33 give the default.
    if (pieces.size() > kMaxRevives) {
        engine::Log::Error("revive configuration ", TextRules::Shown(text), " has ", pieces.size(),
                           " entries; using 1:1");
        return {1, 1};
    }
    std::vector<int> config;
    config.reserve(pieces.size());
    // A bad piece keeps its place, so the number of revives doesn't change: "2:x:3" gives {2, 1,
    // 3}.
    for (const std::string_view piece : pieces) config.push_back(TextRules::ParseInt32(piece).value_or(1));
    return config;
}

std::string GameData::EncodeReviveConfig(const std::vector<int>& config) {
    std::string text;
    for (std::size_t i = 0; i < config.size(); ++i) {
        // The separator goes before every entry but the first: {1, 2} gives "1:2", and an empty
        // list gives an empty text.
        if (i > 0) text += ':';
        text += std::to_string(config[i]);
    }
    return text;
}

}  // namespace game
