// A fresh in-memory save for every test: the run's fields back at their process-start
// values, the store handed to DataManager, and a fixed "today" for the daily reward.
#pragma once

#include <chrono>
#include <gtest/gtest.h>

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace game::testing_support {

class SavedDataTest : public ::testing::Test {
protected:
    static constexpr std::chrono::year_month_day kToday{std::chrono::year{2024}, std::chrono::month{3},
                                                        std::chrono::day{15}};

    void SetUp() override {
        DataManager::Use(store);
        GameData::coin = 0;
        GameData::life = 0;
        GameData::playerState = PlayerState::NORMAL;
        GameData::world = "1_1";
        GameData::lastWorld = "1_1";
        GameData::reviveConfig.clear();
        Context::hasDailyReward = false;
        Context::indexDailyGift = 0;
        Context::SetTodaySource([] { return kToday; });
    }

    void TearDown() override {
        DataManager::Release(store);
        Context::SetTodaySource(nullptr);
    }

    engine::MemoryPreferenceStore store;
};

}  // namespace game::testing_support
