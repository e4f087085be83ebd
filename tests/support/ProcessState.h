// The game keeps some of its state in statics: the saved run's values (GameData), the scene
// to load next, the popup stack, the hooks one part of the game hands another, the single
// instances of the confirmation and rating panels. Every test starts from that state as the
// process had it before any test ran: the test program's main takes a copy of it first and a
// GoogleTest listener puts it back before each test, so that no test depends on what the one
// before it left behind and no fixture has to remember what to reset.
//
// What a fixture lends the context (services, a preference store) it still takes back itself
// in its TearDown, before the fixture's objects die (Context::Reset, DataManager::Release).
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace testing_support {

class ProcessState final : public ::testing::EmptyTestEventListener {
public:
    // Takes the copy: construct it before any test runs.
    ProcessState();

    void OnTestStart(const ::testing::TestInfo& test) override;

private:
    template <typename Value>
    void Keep(Value& variable) {
        restore_.push_back([&variable, saved = variable] { variable = saved; });
    }

    std::vector<std::function<void()>> restore_;
};

}  // namespace testing_support
