// A save that is only read: its values show through until the session changes them, and
// the save itself is never touched.
#include "platform/prefs/SessionOverlayStore.h"

#include <gtest/gtest.h>

#include "platform/prefs/MemoryPreferenceStore.h"

namespace engine {
namespace {

// Puts a memory store holding one int, one float and one string beneath an overlay. The tests make
// each change through the overlay, then look at the saved side directly to show that nothing
// reached it.
class SessionOverlayStoreTest : public testing::Test {
protected:
    SessionOverlayStoreTest() {
        auto saved = std::make_unique<MemoryPreferenceStore>();
        saved->SetInt("Coin", 120);
        saved->SetFloat("Volume", 0.5f);
        saved->SetString("World", "1_2");
        // Taken before the move, which leaves `saved` null. The overlay owns the store from then
        // on, so this pointer is only good while the overlay keeps it alive.
        savedView = saved.get();
        overlay = std::make_unique<SessionOverlayStore>(std::move(saved));
    }

    const PreferenceStore* savedView = nullptr;
    std::unique_ptr<SessionOverlayStore> overlay;
};

TEST_F(SessionOverlayStoreTest, SavedValuesShowUntilTheSessionChangesThem) {
    EXPECT_FALSE(overlay->IsPersistent());
    EXPECT_EQ(overlay->GetInt("Coin"), 120);
    EXPECT_EQ(overlay->GetFloat("Volume"), 0.5f);
    EXPECT_EQ(overlay->TypeOf("World"), PreferenceType::String);

    ASSERT_TRUE(overlay->SetString("Coin", "retyped"));
    ASSERT_TRUE(overlay->DeleteKey("World"));
    ASSERT_TRUE(overlay->SetInt("Life", 3));
    // The key exists in both layers with different types, so the caller's default comes back and
    // not the saved 120.
    EXPECT_EQ(overlay->GetInt("Coin", -1), -1) << "the session's string hides the saved int";
    EXPECT_EQ(overlay->GetString("Coin"), "retyped");
    EXPECT_FALSE(overlay->HasKey("World"));
    // One sorted list from both layers: "Coin" appears once, "Life" is new and the deleted "World"
    // is left out.
    EXPECT_EQ(overlay->Keys(), (std::vector<std::string>{"Coin", "Life", "Volume"}));

    EXPECT_EQ(savedView->GetInt("Coin"), 120);
    EXPECT_EQ(savedView->GetString("World"), "1_2");
    EXPECT_FALSE(savedView->HasKey("Life"));
}

TEST_F(SessionOverlayStoreTest, DeleteAllHidesTheSavedValuesButLeavesThemSaved) {
    ASSERT_TRUE(overlay->DeleteAll());
    EXPECT_TRUE(overlay->Keys().empty());
    EXPECT_EQ(overlay->GetInt("Coin"), 0);
    ASSERT_TRUE(overlay->SetInt("Coin", 4));
    // Setting one key after DeleteAll brings back that key alone; "Volume" and "World" stay
    // hidden.
    EXPECT_EQ(overlay->Keys(), std::vector<std::string>{"Coin"});
    EXPECT_EQ(overlay->GetInt("Coin"), 4);
    EXPECT_EQ(savedView->Keys(), (std::vector<std::string>{"Coin", "Volume", "World"}));
}

}  // namespace
}  // namespace engine
