// Behaviour every preference store shares, run against each implementation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SessionOverlayStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "tests/platform/prefs/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;
using namespace std::string_literals;

// A store kind for the typed fixture. It needs only a static Make taking the test's folder and
// returning an owned store; this one has no use for the folder, so the parameter stays unnamed.
struct MemoryStore {
    static std::unique_ptr<PreferenceStore> Make(const TempFolder&) { return std::make_unique<MemoryPreferenceStore>(); }
};

struct SqliteStore {
    static std::unique_ptr<PreferenceStore> Make(const TempFolder& folder) {
        auto store = SqlitePreferenceStore::Open(folder.Path() / "preferences.sqlite3");
        // Shows that the store under test really persists, since one that kept values only in
        // memory could satisfy the shared tests too. EXPECT is needed here because ASSERT macros
        // return void and Make returns the store.
        EXPECT_TRUE(store->IsPersistent());
        return store;
    }
};

// Over an empty save, the session's changes alone must behave like any store.
struct SessionOverlay {
    static std::unique_ptr<PreferenceStore> Make(const TempFolder&) {
        // The overlay takes ownership of the empty memory store beneath it, so the fixture holds
        // the pair through one pointer.
        return std::make_unique<SessionOverlayStore>(std::make_unique<MemoryPreferenceStore>());
    }
};

// GoogleTest builds a new fixture object for each test and kind, so no test sees a store object
// left by another.
template <typename Kind>
class PreferenceStoreTest : public testing::Test {
protected:
    // Must stay declared before subject: members are built in this order and destroyed in reverse,
    // so the folder is there when Make uses it and the store is gone before the folder is.
    TempFolder folder;
    std::unique_ptr<PreferenceStore> subject = Kind::Make(folder);
};

using StoreKinds = testing::Types<MemoryStore, SqliteStore, SessionOverlay>;
// Instantiates the tests below once per kind. Their bodies are templates, which is why they reach
// the fixture's members through this->.
TYPED_TEST_SUITE(PreferenceStoreTest, StoreKinds);

TYPED_TEST(PreferenceStoreTest, MissingKeysGiveDefaultsAndReadsWriteNothing) {
    PreferenceStore& store = *this->subject;
    EXPECT_EQ(store.GetInt("volume"), 0);
    EXPECT_EQ(store.GetInt("volume", 7), 7);
    EXPECT_EQ(store.GetFloat("gamma"), 0.0f);
    EXPECT_EQ(store.GetFloat("gamma", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("name"), "");
    EXPECT_EQ(store.GetString("name", "Quill"), "Quill");
    // Checked after the reads above, so a store that saved a default while returning it would fail
    // here.
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.TypeOf("volume"), PreferenceType::None);
    EXPECT_TRUE(store.Keys().empty());
}

TYPED_TEST(PreferenceStoreTest, EachTypeRoundTrips) {
    PreferenceStore& store = *this->subject;
    const std::string longText(100000, 'q');
    ASSERT_TRUE(store.SetInt("int.min", std::numeric_limits<int>::min()));
    ASSERT_TRUE(store.SetInt("int.max", std::numeric_limits<int>::max()));
    ASSERT_TRUE(store.SetFloat("float.tenth", 0.1f));
    ASSERT_TRUE(store.SetFloat("float.inf", -std::numeric_limits<float>::infinity()));
    ASSERT_TRUE(store.SetFloat("float.nan", std::numeric_limits<float>::quiet_NaN()));
    // An empty string is a stored value, not a missing one: the read below passes "default" and
    // must still get "".
    ASSERT_TRUE(store.SetString("text.empty", ""));
    ASSERT_TRUE(store.SetString("text.utf8", "Quillo \xC3\xA9t\xC3\xA9 \xF0\x9F\x90\xA6"));
    // The s suffix keeps all three characters; a plain literal would be cut at the NUL and become
    // "a".
    ASSERT_TRUE(store.SetString("text.nul", "a\0b"s));
    ASSERT_TRUE(store.SetString("text.long", longText));

    // The fallback 1 differs from the stored value, so a failed lookup cannot pass for a
    // successful one.
    EXPECT_EQ(store.GetInt("int.min", 1), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("int.max", 1), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("float.tenth"), 0.1f);
    EXPECT_EQ(store.GetFloat("float.inf"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal even to itself, so an equality check could not pass.
    EXPECT_TRUE(std::isnan(store.GetFloat("float.nan")));
    EXPECT_EQ(store.GetString("text.empty", "default"), "");
    EXPECT_EQ(store.GetString("text.utf8"), "Quillo \xC3\xA9t\xC3\xA9 \xF0\x9F\x90\xA6");
    EXPECT_EQ(store.GetString("text.nul"), "a\0b"s);
    EXPECT_EQ(store.GetString("text.long"), longText);
    EXPECT_EQ(store.TypeOf("int.max"), PreferenceType::Int);
    EXPECT_EQ(store.TypeOf("float.nan"), PreferenceType::Float);
    EXPECT_EQ(store.TypeOf("text.empty"), PreferenceType::String);
    // Keys come back sorted, not in the order they were set: the ints were written first but
    // follow the floats.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"float.inf", "float.nan", "float.tenth", "int.max", "int.min",
                                                      "text.empty", "text.long", "text.nul", "text.utf8"}));
}

TYPED_TEST(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
    PreferenceStore& store = *this->subject;
    ASSERT_TRUE(store.SetInt("volume", 3));
    ASSERT_TRUE(store.SetString("volume", "loud"));
    EXPECT_EQ(store.TypeOf("volume"), PreferenceType::String);
    EXPECT_EQ(store.GetString("volume"), "loud");
    // The earlier 3 must not resurface once a string has replaced it, so an int read falls back to
    // -1.
    EXPECT_EQ(store.GetInt("volume", -1), -1);

    ASSERT_TRUE(store.SetFloat("volume", 0.25f));
    EXPECT_EQ(store.TypeOf("volume"), PreferenceType::Float);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("volume", "none"), "none");
    // Three writes under one name leave a single key.
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"volume"});
}

TYPED_TEST(PreferenceStoreTest, ReadingAsAnotherTypeGivesTheDefaultAndKeepsTheValue) {
    PreferenceStore& store = *this->subject;
    ASSERT_TRUE(store.SetFloat("scale", 2.0f));
    ASSERT_TRUE(store.SetInt("lives", 3));
    EXPECT_EQ(store.GetInt("scale", 9), 9);  // no float-to-int conversion
    EXPECT_EQ(store.GetString("scale", "x"), "x");
    EXPECT_EQ(store.GetFloat("lives", -1.0f), -1.0f);  // nor int-to-float
    // Read again after the mismatched reads, to show that they neither converted nor dropped the
    // stored values.
    EXPECT_EQ(store.GetFloat("scale"), 2.0f);
    EXPECT_EQ(store.GetInt("lives"), 3);
}

TYPED_TEST(PreferenceStoreTest, OddKeysAreStoredVerbatim) {
    PreferenceStore& store = *this->subject;
    const std::vector<std::string> keys{
        "",  "it's", "\"quoted\"", "x'); DROP TABLE preferences; --", "?1", "%_*", "a", "a\0b"s, "key with spaces",
        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87", "line\nbreak"};
    // All keys are written before any is read, so keys that collide show up. If "a\0b" were cut at
    // its NUL, its 107 would overwrite the 106 of "a".
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_TRUE(store.SetInt(keys[i], static_cast<int>(i) + 100));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store.GetInt(keys[i], -1), static_cast<int>(i) + 100) << "key #" << i;
    }
    std::vector<std::string> sorted = keys;
    // std::string orders by unsigned byte, so the empty key comes first and the key starting with
    // \xD0 comes after the ASCII ones. The stores must agree with this order.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(store.Keys(), sorted);
}

TYPED_TEST(PreferenceStoreTest, DeleteRemovesOnlyWhatItNames) {
    PreferenceStore& store = *this->subject;
    ASSERT_TRUE(store.SetInt("a", 1));
    ASSERT_TRUE(store.SetString("b", "two"));
    ASSERT_TRUE(store.SetFloat("c", 3.0f));
    EXPECT_TRUE(store.DeleteKey("b"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store.DeleteKey("never-set"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetString("b", "gone"), "gone");
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));

    EXPECT_TRUE(store.DeleteAll());
    EXPECT_TRUE(store.Keys().empty());
    ASSERT_TRUE(store.SetInt("a", 5));  // still usable afterwards
    EXPECT_EQ(store.GetInt("a"), 5);
}

TEST(PreferenceTypeNameTest, NamesEveryType) {
    EXPECT_EQ(PreferenceTypeName(PreferenceType::Int), "int");
    EXPECT_EQ(PreferenceTypeName(PreferenceType::Float), "float");
    EXPECT_EQ(PreferenceTypeName(PreferenceType::String), "string");
    EXPECT_EQ(PreferenceTypeName(PreferenceType::None), "none");
}

}  // namespace
}  // namespace engine
