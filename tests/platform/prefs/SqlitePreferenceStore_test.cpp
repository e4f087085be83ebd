// What only the SQLite store does: keep values across runs, recover from damaged files, and
// keep the game running when the file cannot be used.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <regex>

#include "platform/engine/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "tests/platform/prefs/TempFolder.h"
#include "tests/support/Unprivileged.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing_support::RunUnprivileged;
using ::testing_support::UnprivilegedRun;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;
using namespace std::string_literals;

// Runs SQL on its own connection, the way another program would touch the file.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free releases the buffer it came from. The result is asserted last
    // because a failing ASSERT returns at once and would leave the connection open.
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// A real preference file spanning many pages, so cutting or scribbling on it hits table data.
void MakeFilledStore(const fs::path& file) {
    // The store is a local, so it is closed when this function returns and the caller can then
    // change the raw file.
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    // 300 values of 200 bytes make at least 60,000 bytes, more than 14 pages of 4096.
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(store->SetString("key" + std::to_string(i), std::string(200, 'v')));
}

// One value read from the file by SQL of its own, as another program would see it.
std::string QueryText(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // Stays empty when the file cannot be opened, the SQL does not compile, no row comes back or
    // the value is NULL. A caller that passes the result to std::stoi gets an exception in those
    // cases.
    std::string result;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // The step runs only on a statement that compiled, and only a returned row has a column to
        // read.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement, so it has to be copied before the finalize below.
            const unsigned char* text = sqlite3_column_text(statement, 0);
            if (text != nullptr) result = reinterpret_cast<const char*>(text);
        }
        // Finalizing comes before closing, because sqlite3_close refuses a connection that still
        // has statements. A null statement, left by a failed prepare, is accepted.
        sqlite3_finalize(statement);
    }
    // Also needed after a failed open, since SQLite usually hands out a connection object even
    // then.
    sqlite3_close(db);
    return result;
}

// A real save whose key index has one byte changed: the record header of the index entry
// for "Coin" (the byte just before the key's text) names a type that cannot be. The pages
// still link up, so `PRAGMA quick_check` finds nothing, yet every write through the index
// fails as malformed.
void DamageOneByteOfTheKeyIndex(const fs::path& file) {
    {
        // The inner scope closes the store before the file is read and patched as plain bytes.
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_TRUE(store->IsPersistent());
        ASSERT_TRUE(store->SetInt("Coin", 120));
        ASSERT_TRUE(store->SetInt("Life", 5));
        ASSERT_TRUE(store->SetString("World", "1_2"));
    }
    // The index is the one SQLite makes by itself for the primary key. With three short keys it
    // fits on a single page, so its root page holds the entry for "Coin".
    const int indexPage = std::stoi(
        QueryText(file, "SELECT rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = 'preferences'"));
    const int pageSize = std::stoi(QueryText(file, "PRAGMA page_size"));
    std::string bytes = ReadFile(file);
    // SQLite counts pages from 1, so page 1 starts at byte 0 and, with pages of 4096 bytes, page 3
    // would start at (3 - 1) * 4096 = 8192.
    const std::size_t pageStart = static_cast<std::size_t>(indexPage - 1) * static_cast<std::size_t>(pageSize);
    // "Coin" is also stored in the table's own row. Searching from the start of the index page,
    // and refusing a match past its end, makes sure the index entry is the one that gets changed.
    const std::size_t key = bytes.find("Coin", pageStart);
    ASSERT_TRUE(key != std::string::npos && key < pageStart + static_cast<std::size_t>(pageSize));
    bytes[key - 1] = '\x7f';
    WriteFile(file, bytes);
    ASSERT_EQ(QueryText(file, "PRAGMA quick_check"), "ok") << "the damage must be of the kind quick_check misses";
}

std::string RandomBytes(std::size_t count) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. Two calls
    // with the same count return equal strings.
    std::mt19937 random(12345u);
    // Drawn as int and narrowed afterwards, because the standard does not allow char types for
    // this distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

// Damaged copies are "<file>.damaged-<UTC yyyymmddThhmmssZ>[-n]"; companions add -wal/-shm.
std::vector<fs::path> DamagedCopies(const TempFolder& folder) {
    static const std::regex name(R"(preferences\.sqlite3\.damaged-\d{8}T\d{6}Z(-\d+)?)");
    std::vector<fs::path> copies;
    for (const std::string& entry : folder.Entries()) {
        // regex_match has to cover the whole name, so "-wal" and "-shm" companions are not counted
        // as copies of their own.
        if (std::regex_match(entry, name)) copies.push_back(folder.Path() / entry);
    }
    return copies;
}

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    // `+=` appends to the file name itself, where `/` would name an entry inside it. The path is
    // taken by value, so the caller's stays as it was.
    path += suffix;
    return path;
}

class SqlitePreferenceStoreTest : public testing::Test {
protected:
    // Declared before `file`, whose initializer uses it: members are built in the order they are
    // declared.
    TempFolder folder;
    const fs::path file = folder.Path() / "preferences.sqlite3";
};

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveCloseAndReopen) {
    {
        // The scope ends this store before the file is opened again, so the checks below read what
        // was saved and not what an open store remembers.
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_TRUE(store->IsPersistent());
        ASSERT_TRUE(store->SetInt("lives", -3));
        ASSERT_TRUE(store->SetFloat("volume", 0.7f));
        // SQLite turns a NaN bound as a double into NULL, so a NaN does not survive by itself the
        // way an ordinary float does.
        ASSERT_TRUE(store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
        ASSERT_TRUE(store->SetFloat("inf", std::numeric_limits<float>::infinity()));
        // The `s` suffix makes a std::string that keeps the zero byte and the "!" after it. A
        // plain literal would end at the zero byte, and the test would not notice a value cut
        // short there.
        ASSERT_TRUE(store->SetString("name", "it's \"Quill\"\0!"s));
        // Written first as an int and then as text. The later type has to replace the earlier one,
        // and the key must still be listed once.
        ASSERT_TRUE(store->SetInt("retyped", 1));
        ASSERT_TRUE(store->SetString("retyped", "now text"));
        ASSERT_TRUE(store->SetInt("deleted", 9));
        ASSERT_TRUE(store->DeleteKey("deleted"));
    }
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("lives"), -3);
    EXPECT_EQ(store->GetFloat("volume"), 0.7f);
    // NaN is not equal to itself, so it needs isnan. The default of 1.0f would show up if the
    // value had been lost.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
    EXPECT_EQ(store->GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetString("name"), "it's \"Quill\"\0!"s);
    EXPECT_EQ(store->TypeOf("retyped"), PreferenceType::String);
    EXPECT_EQ(store->GetString("retyped"), "now text");
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"inf", "lives", "name", "nan", "retyped", "volume"}));
}

TEST_F(SqlitePreferenceStoreTest, EmptyFileIsUsedAsANewStore) {
    // SQLite takes a file of zero bytes as an empty database, so this is a new store and not
    // damage: no error is logged and no copy is set aside.
    WriteFile(file, "");
    ScopedLogCapture log;
    auto store = SqlitePreferenceStore::Open(file);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(log.Contains("[error]")) << log.Text();
    EXPECT_TRUE(DamagedCopies(folder).empty());
    ASSERT_TRUE(store->SetInt("a", 1));
    // Closes the first store so that the next line reads the value from the file.
    store.reset();
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("a"), 1);
}

// One way to spoil the file before the store is opened. `damage` gets the path of a file that does
// not exist yet and has to create what will be found there.
struct DamageCase {
    std::string name;
    std::function<void(const fs::path&)> damage;
    std::string problem;  // expected in the log line, alongside the file's name
    // Also puts "-wal" and "-shm" files next to the damaged one, which must then move along with
    // it.
    bool withCompanions = false;
};

// GoogleTest finds this through the argument's type, so it has to be in the same namespace as the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const DamageCase& damageCase, std::ostream* out) { *out << damageCase.name; }

class DamagedFileTest : public SqlitePreferenceStoreTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsKeptAsideAndAFreshStoreStarts) {
    const DamageCase& damageCase = GetParam();
    damageCase.damage(file);
    if (damageCase.withCompanions) {
        WriteFile(WithSuffix(file, "-wal"), "old wal");
        WriteFile(WithSuffix(file, "-shm"), "old shm");
    }
    const bool wasFile = fs::is_regular_file(file);
    // Read before Open, which moves the file away. A directory has no bytes to compare, so its
    // content is checked by the "inner" folder instead.
    const std::string before = wasFile ? ReadFile(file) : "";

    ScopedLogCapture log;
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(store->IsPersistent()) << log.Text();
    EXPECT_TRUE(store->Keys().empty());
    // "key1" is one of the keys MakeFilledStore writes, so the default shows that nothing was
    // carried over from the damaged file.
    EXPECT_EQ(store->GetInt("key1", -1), -1);

    const std::vector<fs::path> kept = DamagedCopies(folder);
    ASSERT_EQ(kept.size(), 1u) << log.Text();
    if (wasFile) {
        // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
        EXPECT_TRUE(ReadFile(kept[0]) == before) << "the damaged copy differs from the file found";
    } else {
        EXPECT_TRUE(fs::is_directory(kept[0] / "inner"));
    }
    if (damageCase.withCompanions) {
        // The companions take the copy's new name plus their own suffix, so the three files still
        // belong together.
        EXPECT_EQ(ReadFile(WithSuffix(kept[0], "-wal")), "old wal");
        EXPECT_EQ(ReadFile(WithSuffix(kept[0], "-shm")), "old shm");
    }
    EXPECT_TRUE(log.Contains("[error] preferences: " + file.string() + ": damaged (")) << log.Text();
    EXPECT_TRUE(log.Contains(damageCase.problem)) << log.Text();
    EXPECT_TRUE(log.Contains("kept it as " + kept[0].string())) << log.Text();

    // The replacement has to be a real store on disk, not just an empty one in memory, so a value
    // is written and read back through a second Open.
    ASSERT_TRUE(store->SetInt("after", 1));
    store.reset();
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("after"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    testing::Values(
        DamageCase{"GarbageBytes", [](const fs::path& f) { WriteFile(f, RandomBytes(8192)); }, "not a database"},
        DamageCase{"GarbageWithCompanionFiles", [](const fs::path& f) { WriteFile(f, RandomBytes(8192)); },
                   "not a database", true},
        DamageCase{"TruncatedHeader",
                   [](const fs::path& f) {
                       MakeFilledStore(f);
                       // The header of an SQLite file is 100 bytes long, so 60 bytes cut it in the
                       // middle.
                       fs::resize_file(f, 60);
                   },
                   "malformed"},
        DamageCase{"TruncatedBody",
                   [](const fs::path& f) {
                       MakeFilledStore(f);
                       // Keeps the first 12,288 bytes: the header is whole, but pages that the
                       // table links to are gone.
                       fs::resize_file(f, 3 * 4096);
                   },
                   "malformed"},
        DamageCase{"ScribbledPages",
                   [](const fs::path& f) {
                       MakeFilledStore(f);
                       std::string bytes = ReadFile(f);
                       // The bytes replaced below run from 8192 up to 24,576, so the file must be
                       // longer than that for the damage to lie fully inside it.
                       ASSERT_GT(bytes.size(), 6u * 4096u);
                       // As many bytes go in as come out, so the size stays right and only the
                       // content of four pages is wrong.
                       bytes.replace(2 * 4096, 4 * 4096, RandomBytes(4 * 4096));
                       WriteFile(f, bytes);
                   },
                   "malformed"},
        // Well-formed pages whose rows break the table's own NOT NULL rule.
        DamageCase{"RowsBreakingTheSchema",
                   [](const fs::path& f) {
                       // The order matters. SQLite allows NULL in a TEXT primary key that is not
                       // declared NOT NULL, so the row goes in first. Rewriting the stored schema
                       // text afterwards adds the rule without checking the rows already there.
                       RunSql(f,
                              "CREATE TABLE preferences (key TEXT PRIMARY KEY, type TEXT, value);"
                              "INSERT INTO preferences VALUES (NULL, 'int', 1);"
                              "PRAGMA writable_schema = ON;"
                              "UPDATE sqlite_master SET sql = 'CREATE TABLE preferences"
                              " (key TEXT PRIMARY KEY NOT NULL, type TEXT, value)' WHERE name = 'preferences';");
                   },
                   "integrity check failed: NULL value in preferences.key"},
        DamageCase{"OneByteOfTheKeyIndex", DamageOneByteOfTheKeyIndex,
                   "integrity check failed: row 1 missing from index sqlite_autoindex_preferences_1"},
        DamageCase{"ForeignDatabase",
                   [](const fs::path& f) { RunSql(f, "CREATE TABLE scores (name TEXT, points INTEGER);"); },
                   "wrong schema: it has no preferences table"},
        DamageCase{"WrongColumns",
                   [](const fs::path& f) { RunSql(f, "CREATE TABLE preferences (name TEXT PRIMARY KEY, v);"); },
                   "wrong schema: preferences table has columns (name TEXT primary key, v)"},
        DamageCase{"DirectoryInPlaceOfTheFile", [](const fs::path& f) { fs::create_directories(f / "inner"); },
                   "not a regular file"}),
    [](const testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

// Both copies can be made within the same second and so ask for the same time stamp. The "-n"
// ending that DamagedCopies accepts is what keeps their names apart.
TEST_F(SqlitePreferenceStoreTest, RepeatedDamageKeepsEveryCopy) {
    ScopedLogCapture log;
    WriteFile(file, "first garbage, long enough to be read as a database header........................");
    // The returned store is closed at once, so the next WriteFile does not change a file that is
    // still open.
    SqlitePreferenceStore::Open(file).reset();
    WriteFile(file, "second garbage, long enough to be read as a database header.......................");
    SqlitePreferenceStore::Open(file).reset();

    std::vector<std::string> contents;
    for (const fs::path& copy : DamagedCopies(folder)) contents.push_back(ReadFile(copy));
    // Sorted by content because the order of the folder listing is not relied on; "first" sorts
    // before "second".
    std::sort(contents.begin(), contents.end());
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0].substr(0, 5), "first");
    EXPECT_EQ(contents[1].substr(0, 6), "second");
}

TEST_F(SqlitePreferenceStoreTest, FallsBackToMemoryWhenNoFileCanBeCreated) {
    const fs::path notAFolder = folder.Path() / "not-a-folder";
    WriteFile(notAFolder, "a plain file");
    // A path below a plain file cannot be created by any user, so this works even when the tests
    // run as root, where permission bits would not stop the write.
    const fs::path impossible = notAFolder / "preferences.sqlite3";

    ScopedLogCapture log;
    auto store = SqlitePreferenceStore::Open(impossible);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(log.Contains(impossible.string())) << log.Text();
    EXPECT_TRUE(log.Contains("will not be saved")) << log.Text();
    ASSERT_TRUE(store->SetInt("volume", 4));
    EXPECT_EQ(store->GetInt("volume"), 4);
    EXPECT_EQ(ReadFile(notAFolder), "a plain file");
}

// Another process holding the file exclusively: the file is good, so it must stay in place.
TEST_F(SqlitePreferenceStoreTest, FileLockedByAnotherProcessIsLeftInPlace) {
    // The temporary store is gone at the end of the statement, so it holds no lock when the other
    // connection asks for its own.
    SqlitePreferenceStore::Open(file)->SetInt("volume", 8);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        ScopedLogCapture log;
        // A short wait keeps the test quick: the lock is not released while this store is opening,
        // so waiting longer could not help.
        auto store = SqlitePreferenceStore::Open(file, {.busyTimeoutMs = 20});
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(log.Contains(file.string() + ": cannot use it")) << log.Text();
        EXPECT_TRUE(DamagedCopies(folder).empty());
    }
    // The lock must be given up before the last check, which opens the same file and finds the 8
    // saved at the start.
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("volume"), 8);
}

// A save the player's account may not write (or not even read) is theirs and whole: it is
// never called damaged nor moved. What can be read is read; changes last for the session.
struct AccessCase {
    std::string name;
    fs::perms fileMode;
    // The folder's mode matters as well as the file's, because SQLite creates its journal files
    // next to the database.
    fs::perms folderMode;
    // Whether the saved values can be expected: 120 for "Coin" if so, otherwise the caller's
    // default.
    bool readable;
};

void PrintTo(const AccessCase& accessCase, std::ostream* out) { *out << accessCase.name; }

class SaveWithoutWriteAccessTest : public SqlitePreferenceStoreTest, public testing::WithParamInterface<AccessCase> {};

// What the unprivileged child sees, as a list of what did not hold (empty: all held).
std::string OpenWithoutWriteAccess(const fs::path& file, bool readable) {
    // Collected as text, since a failed EXPECT in the child would not reach the parent's test
    // result. The parent gets this string as `run.report` and expects it to be empty.
    std::string failures;
    ScopedLogCapture log;
    auto store = SqlitePreferenceStore::Open(file);
    if (store->IsPersistent()) failures += "the store claims to keep changes\n";
    const int coins = store->GetInt("Coin", -1);
    if (coins != (readable ? 120 : -1)) failures += "Coin reads " + std::to_string(coins) + "\n";
    if (readable && store->GetString("World") != "1_2") failures += "World reads " + store->GetString("World") + "\n";
    if (!store->SetInt("Coin", 7) || store->GetInt("Coin") != 7) failures += "a change does not last the session\n";
    if (!store->DeleteKey("World") || store->HasKey("World")) failures += "a deletion does not last the session\n";
    const std::string told = file.string() + ": cannot be written";
    const std::string text = log.Text();
    const std::size_t first = text.find(told);
    // The second search starts one character after the first match, so both no message and a
    // repeated message count as failures.
    if (first == std::string::npos || text.find(told, first + 1) != std::string::npos) {
        failures += "the loss of progress is not told exactly once\n";
    }
    if (text.find("progress made now will not be kept") == std::string::npos) failures += "the loss is not named\n";
    if (log.Contains("damaged")) failures += "called damaged\n";
    // The log is added only when something failed; otherwise the report would never be empty.
    return failures.empty() ? "" : failures + "log:\n" + text;
}

TEST_P(SaveWithoutWriteAccessTest, IsLeftInPlaceAndReadWhenItCanBe) {
    const AccessCase& accessCase = GetParam();
    {
        // The save is made and closed while the folder still has its normal rights, so there is a
        // whole file to protect.
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_TRUE(store->SetInt("Coin", 120));
        ASSERT_TRUE(store->SetString("World", "1_2"));
    }
    const std::string before = ReadFile(file);
    fs::permissions(file, accessCase.fileMode);
    fs::permissions(folder.Path(), accessCase.folderMode);
    // Run as an ordinary user because root is not held back by permission bits, and each case
    // would then look writable.
    const UnprivilegedRun run = RunUnprivileged([&] { return OpenWithoutWriteAccess(file, accessCase.readable); });
    // Rights are given back before any check, as ASSERT and GTEST_SKIP leave the test at once and
    // would leave the folder locked. The file must also be readable again for the comparison at
    // the end.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    if (run.end == UnprivilegedRun::End::CannotDropRoot) GTEST_SKIP() << "running as root without the right to change user";
    ASSERT_EQ(run.end, UnprivilegedRun::End::Finished) << run.report;
    EXPECT_EQ(run.report, "");
    EXPECT_TRUE(DamagedCopies(folder).empty());
    EXPECT_TRUE(ReadFile(file) == before) << "the save was changed";
}

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kOpenFolder = fs::perms::all;
// 0444 with the three execute bits added is 0555. The execute bits let the folder be entered and
// its files reached, while no entry can be created, renamed or removed.
constexpr fs::perms kReadOnlyFolder = kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

INSTANTIATE_TEST_SUITE_P(Cases, SaveWithoutWriteAccessTest,
                         testing::Values(AccessCase{"ReadOnlyFile", kReadOnly, kOpenFolder, true},
                                         AccessCase{"ReadOnlyFolder", fs::perms::all, kReadOnlyFolder, true},
                                         AccessCase{"ReadOnlyFileAndFolder", kReadOnly, kReadOnlyFolder, true},
                                         AccessCase{"UnreadableFile", fs::perms::none, kOpenFolder, false}),
                         [](const testing::TestParamInfo<AccessCase>& param) { return param.param.name; });

TEST_F(SqlitePreferenceStoreTest, FailedWriteIsLoggedWithItsKeyAndTheStoreGoesOn) {
    // Each blocked write below gives up after about 20 ms, so the two expected failures cost
    // little time.
    auto store = SqlitePreferenceStore::Open(file, {.busyTimeoutMs = 20});
    ASSERT_TRUE(store->SetInt("volume", 1));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock right away; a plain BEGIN would take no lock until its first
    // statement.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        ScopedLogCapture log;
        EXPECT_FALSE(store->SetInt("volume", 2));
        EXPECT_FALSE(store->DeleteKey("volume"));
        EXPECT_TRUE(log.Contains("could not save \"volume\" in " + file.string())) << log.Text();
        EXPECT_TRUE(log.Contains("could not delete \"volume\"")) << log.Text();
        EXPECT_EQ(store->GetInt("volume"), 1);  // reads still work while another process writes
    }
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The same store object is used again without reopening it: a failed write must not leave it
    // stuck or switch it to memory.
    EXPECT_TRUE(store->SetInt("volume", 3));
    EXPECT_EQ(store->GetInt("volume"), 3);
}

}  // namespace
}  // namespace engine
