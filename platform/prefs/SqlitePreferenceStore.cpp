#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SessionOverlayStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Declared in this order so the statements are finalized before the connection closes.
struct Connection {
    Db db;
    Statement select;
    Statement upsert;
    Statement erase;
    Statement eraseAll;
    Statement keys;
};

// Puts a statement back to its unstarted, unbound state however the call using it ends, so
// the next call never meets a half-run statement, and bound text never outlives its string.
class StatementUse final {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// What went wrong decides what happens to the file. A damaged file is moved aside and
// replaced. A file that is only unusable right now (locked by another copy of the game,
// disk full) is left alone: moving a good file aside would throw away the player's
// settings for nothing. So is one the account, folder or disk refuses to write (or read):
// it is read as it is when it can be.
enum class Failure { Damaged, Unavailable, NoAccess };

// How a connection opens the file. Immutable is for a file in a folder that cannot be
// written: SQLite cannot make the shared-memory file a WAL reader needs there, and an
// immutable file needs none.
enum class Access { ReadWrite, ReadOnly, Immutable };

struct Problem {
    Failure failure;
    std::string text;
};

using StageResult = std::optional<Problem>;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    // No declared type, so SQLite keeps each value exactly as it was bound.
    " value,"
    " CHECK ((type = 'int' AND typeof(value) = 'integer')"
    "     OR (type = 'float' AND typeof(value) IN ('real', 'null'))"
    "     OR (type = 'string' AND typeof(value) = 'text')))";

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int bytes = sqlite3_column_bytes(statement, column);
    if (text == nullptr || bytes <= 0) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
        const std::string detail = sqlite3_errmsg(db);
        if (detail != text) text += " (" + detail + ")";
    }
    return text;
}

bool IsRefusedAccess(int systemError) {
    return systemError == EACCES || systemError == EPERM || systemError == EROFS;
}

Failure Classify(int rc, int systemError, bool fileExisted) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return Failure::Damaged;
        case SQLITE_READONLY: return Failure::NoAccess;
        // An existing file that SQLite cannot open at all is treated as damaged unless the
        // system refused access; a missing one that cannot be created means the folder is
        // unusable, which moving won't fix.
        case SQLITE_CANTOPEN:
            if (!fileExisted) return Failure::Unavailable;
            return IsRefusedAccess(systemError) ? Failure::NoAccess : Failure::Damaged;
        default: return Failure::Unavailable;
    }
}

Problem SqliteProblem(sqlite3* db, int rc, bool fileExisted, std::string_view doing) {
    const int systemError = db != nullptr ? sqlite3_system_errno(db) : 0;
    // SQLite words this as a read-only database, which misleads when only the folder is.
    if (db != nullptr && sqlite3_extended_errcode(db) == SQLITE_READONLY_DIRECTORY) {
        return {Failure::NoAccess, "its folder cannot be written"};
    }
    return {Classify(rc, systemError, fileExisted), std::string(doing) + ": " + ErrorText(db, rc)};
}

int Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return rc;
}

// Binds without copying (a null destructor is SQLITE_STATIC): StatementUse clears the
// binding before the string it points at goes away.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
}

// Rejects a file that does not even start like a database before SQLite looks at it: SQLite
// would otherwise reset the -wal/-shm files next to it, which are kept with the damaged file.
StageResult CheckHeader(const fs::path& file) {
    std::array<char, 16> header{};
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    // An existing file that cannot be opened is refused to this account, not damaged.
    if (!in) return Problem{Failure::NoAccess, std::string("cannot open it: ") + std::strerror(errno)};
    const std::size_t got = std::fread(header.data(), 1, header.size(), in.get());
    if (got == 0) return std::nullopt;  // an empty file is a valid, empty database
    constexpr std::string_view magic("SQLite format 3\0", 16);
    if (got == 16 && std::string_view(header.data(), header.size()) == magic) return std::nullopt;
    return Problem{Failure::Damaged, "file is not a database (wrong header)"};
}

// The full check, not quick_check: only it compares each index with its table, and a key
// index that disagrees with the rows makes every later write fail as malformed while the
// file still looks whole. A preference file is a few pages, so the full check costs little.
StageResult CheckIntegrity(Connection& connection, bool existed) {
    sqlite3* db = connection.db.get();
    Statement check;
    int rc = Prepare(db, "PRAGMA integrity_check", check);
    if (rc != SQLITE_OK) return SqliteProblem(db, rc, existed, "cannot read it");
    std::vector<std::string> findings;
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
        if (findings.size() < 3) findings.push_back(ColumnText(check.get(), 0));
    }
    if (rc != SQLITE_DONE) return SqliteProblem(db, rc, existed, "integrity check failed");
    if (findings.size() == 1 && findings.front() == "ok") return std::nullopt;
    std::string text = "integrity check failed:";
    for (const std::string& finding : findings) text += " " + finding + ";";
    return Problem{Failure::Damaged, text};
}

// WAL with synchronous=FULL: each commit is appended to the -wal file and fsynced before the
// call returns, so a write that returned survives a crash or a power cut, and a commit cut
// short is discarded on the next open (its frames fail their checksums). The rollback
// journal with FULL is just as safe against a crash, but its commit (unlinking the journal)
// is not followed by a directory sync, so a power cut can undo the last write that returned;
// it also costs several fsyncs per write where WAL needs one.
StageResult UseDurableJournal(Connection& connection, bool existed) {
    sqlite3* db = connection.db.get();
    Statement mode;
    int rc = Prepare(db, "PRAGMA journal_mode=WAL", mode);
    if (rc == SQLITE_OK) rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW) return SqliteProblem(db, rc, existed, "cannot set its journal mode");
    const std::string got = ColumnText(mode.get(), 0);
    if (got != "wal") Log::Error("preferences: ", sqlite3_db_filename(db, "main"), ": WAL unavailable, using journal mode ", got);
    rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return SqliteProblem(db, rc, existed, "cannot make writes durable");
    return std::nullopt;
}

StageResult CreateTableIfNew(Connection& connection, bool existed) {
    sqlite3* db = connection.db.get();
    const int rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return SqliteProblem(db, rc, existed, "cannot create its table");
    return std::nullopt;
}

// Runs before anything is written, so a foreign file is moved aside exactly as it was found.
// A database without tables (a new or empty file) is ours to fill; any other must match.
StageResult CheckSchema(Connection& connection, bool existed) {
    sqlite3* db = connection.db.get();
    Statement count;
    int rc = Prepare(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", count);
    if (rc == SQLITE_OK) rc = sqlite3_step(count.get());
    if (rc != SQLITE_ROW) return SqliteProblem(db, rc, existed, "cannot read its schema");
    if (sqlite3_column_int64(count.get(), 0) == 0) return std::nullopt;

    Statement info;
    rc = Prepare(db, "PRAGMA table_info(preferences)", info);
    if (rc != SQLITE_OK) return SqliteProblem(db, rc, existed, "cannot read its schema");
    std::string found;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        if (!found.empty()) found += ", ";
        found += ColumnText(info.get(), 1);
        const std::string type = ColumnText(info.get(), 2);
        if (!type.empty()) found += " " + type;
        if (sqlite3_column_int(info.get(), 5) != 0) found += " primary key";
    }
    if (rc != SQLITE_DONE) return SqliteProblem(db, rc, existed, "cannot read its schema");
    if (found.empty()) return Problem{Failure::Damaged, "wrong schema: it has no preferences table"};
    constexpr std::string_view expected = "key TEXT primary key, type TEXT, value";
    if (found == expected) return std::nullopt;
    return Problem{Failure::Damaged, "wrong schema: preferences table has columns (" + found + ")"};
}

StageResult PrepareStatements(Connection& connection, bool existed) {
    sqlite3* db = connection.db.get();
    const std::array<std::pair<Statement*, const char*>, 5> statements{{
        {&connection.select, "SELECT type, value FROM preferences WHERE key = ?1"},
        {&connection.upsert, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)"},
        {&connection.erase, "DELETE FROM preferences WHERE key = ?1"},
        {&connection.eraseAll, "DELETE FROM preferences"},
        {&connection.keys, "SELECT key FROM preferences ORDER BY key"},
    }};
    for (const auto& [statement, sql] : statements) {
        const int rc = Prepare(db, sql, *statement);
        if (rc != SQLITE_OK) return SqliteProblem(db, rc, existed, "cannot prepare its statements");
    }
    return std::nullopt;
}

struct OpenAttempt {
    std::optional<Connection> connection;
    Problem problem{Failure::Unavailable, ""};
};

OpenAttempt Failed(Problem problem) { return {std::nullopt, std::move(problem)}; }

// SQLite's URI for the file with `query`: "?", "#" and "%" in the path are escaped so
// they stay part of it.
std::string FileUri(const fs::path& file, std::string_view query) {
    std::string uri = "file://";
    for (const char c : fs::absolute(file).string()) {
        if (c == '?' || c == '#' || c == '%') {
            std::array<char, 4> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "%%%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
            uri += escaped.data();
        } else {
            uri += c;
        }
    }
    return uri + "?" + std::string(query);
}

int OpenConnection(const fs::path& file, Access access, sqlite3** db) {
    switch (access) {
        case Access::ReadWrite:
            return sqlite3_open_v2(file.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        case Access::ReadOnly: return sqlite3_open_v2(file.c_str(), db, SQLITE_OPEN_READONLY, nullptr);
        case Access::Immutable:
            return sqlite3_open_v2(FileUri(file, "immutable=1").c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                   nullptr);
    }
    return SQLITE_MISUSE;
}

OpenAttempt TryOpen(const fs::path& file, const SqlitePreferenceStore::Options& options, Access access) {
    std::error_code ignored;
    const fs::file_status status = fs::status(file, ignored);
    const bool existed = fs::exists(status);
    if (existed && !fs::is_regular_file(status)) return Failed({Failure::Damaged, "it is not a regular file"});
    if (existed) {
        if (StageResult problem = CheckHeader(file)) return Failed(std::move(*problem));
    }

    Connection connection;
    sqlite3* raw = nullptr;
    const int rc = OpenConnection(file, access, &raw);
    connection.db.reset(raw);
    if (rc != SQLITE_OK) return Failed(SqliteProblem(raw, rc, existed, "cannot open it"));
    sqlite3_busy_timeout(raw, options.busyTimeoutMs);
    if (access == Access::ReadWrite && sqlite3_db_readonly(raw, "main") == 1) {
        return Failed({Failure::NoAccess, "it is read-only"});
    }

    // Returning closes the connection, which must happen before the file is moved aside.
    if (access != Access::ReadWrite) {
        for (const auto stage : {CheckIntegrity, CheckSchema, PrepareStatements}) {
            if (StageResult problem = stage(connection, existed)) return Failed(std::move(*problem));
        }
        return {std::move(connection), {}};
    }
    for (const auto stage : {CheckIntegrity, CheckSchema, UseDurableJournal, CreateTableIfNew, PrepareStatements}) {
        if (StageResult problem = stage(connection, existed)) return Failed(std::move(*problem));
    }
    return {std::move(connection), {}};
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return text.data();
}

constexpr std::array<std::string_view, 3> kCompanionSuffixes{"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

bool ExistsWithCompanions(const fs::path& path) {
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(path, ignored))) return true;
    for (const std::string_view suffix : kCompanionSuffixes) {
        if (fs::exists(fs::symlink_status(WithSuffix(path, suffix), ignored))) return true;
    }
    return false;
}

// A name no earlier damaged copy uses, so older copies are never overwritten.
fs::path FreeDamagedName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcStamp();
    fs::path candidate = base;
    for (int n = 2; ExistsWithCompanions(candidate) && n < 1000; ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Moves the file and its companions together: a -wal left behind would be replayed into the
// fresh file that takes the old one's place.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const fs::path target = FreeDamagedName(file);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const std::string_view suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        fs::rename(companion, WithSuffix(target, suffix), ec);
        if (ec) {
            error = "moved the file but not " + companion.string() + ": " + ec.message();
            return std::nullopt;
        }
    }
    return target;
}

std::unique_ptr<PreferenceStore> InMemory(const fs::path& file, std::string_view why) {
    Log::Error("preferences: ", file.string(), ": ", why, "; preferences will not be saved this session");
    return std::make_unique<MemoryPreferenceStore>();
}

// The player is told once, here, that this session's progress is lost.
std::unique_ptr<PreferenceStore> ReadOnly(const fs::path& file, std::string_view writeProblem,
                                          std::unique_ptr<PreferenceStore> saved) {
    Log::Error("preferences: ", file.string(), ": cannot be written (", writeProblem,
               "); the saved preferences are read, but progress made now will not be kept");
    return std::make_unique<SessionOverlayStore>(std::move(saved));
}

std::unique_ptr<PreferenceStore> Unreadable(const fs::path& file, const std::string& writeProblem,
                                            const std::string& readProblem) {
    const std::string why = readProblem == writeProblem
                                ? "cannot be written or read (" + writeProblem + ")"
                                : "cannot be written (" + writeProblem + ") nor read (" + readProblem + ")";
    Log::Error("preferences: ", file.string(), ": ", why,
               "; it is left as it is, the game starts with default preferences, and progress made now will not be"
               " kept");
    return std::make_unique<MemoryPreferenceStore>();
}

bool HasWriteAheadLog(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(WithSuffix(file, "-wal"), ignored);
}

// Reading a file that cannot be written. The immutable way ignores a -wal file, whose
// changes would then be missed, so it is only taken when there is none.
OpenAttempt TryOpenReadOnly(const fs::path& file, const SqlitePreferenceStore::Options& options) {
    OpenAttempt attempt = TryOpen(file, options, Access::ReadOnly);
    if (attempt.connection || attempt.problem.failure != Failure::NoAccess || HasWriteAheadLog(file)) return attempt;
    return TryOpen(file, options, Access::Immutable);
}

std::optional<PreferenceStore::Value> DecodeRow(sqlite3_stmt* row) {
    const std::string type = ColumnText(row, 0);
    const int storage = sqlite3_column_type(row, 1);
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return PreferenceStore::Value(static_cast<int>(value));
        }
    } else if (type == "float" && storage == SQLITE_FLOAT) {
        const double value = sqlite3_column_double(row, 1);
        if (!std::isfinite(value) || std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())) {
            return PreferenceStore::Value(static_cast<float>(value));
        }
    } else if (type == "float" && storage == SQLITE_NULL) {
        // SQLite stores a NaN as NULL; NaN is the only float written that way.
        return PreferenceStore::Value(std::numeric_limits<float>::quiet_NaN());
    } else if (type == "string" && storage == SQLITE_TEXT) {
        return PreferenceStore::Value(ColumnText(row, 1));
    }
    return std::nullopt;
}

std::string_view TypeText(const PreferenceStore::Value& value) {
    if (std::holds_alternative<int>(value)) return "int";
    if (std::holds_alternative<float>(value)) return "float";
    return "string";
}

int BindValue(sqlite3_stmt* statement, int index, const PreferenceStore::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
    if (const float* number = std::get_if<float>(&value)) {
        if (std::isnan(*number)) return sqlite3_bind_null(statement, index);
        return sqlite3_bind_double(statement, index, static_cast<double>(*number));
    }
    return BindText(statement, index, std::get<std::string>(value));
}

}  // namespace

class SqlitePreferenceStore::Impl final {
public:
    Impl(fs::path path, Connection open) : file(std::move(path)), connection(std::move(open)) {}

    void LogFailure(std::string_view action, int rc) const {
        Log::Error("preferences: ", action, " in ", file.string(), ": ", ErrorText(connection.db.get(), rc));
    }

    const fs::path file;
    Connection connection;
    std::mutex mutex;
};

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::Open(const fs::path& file) { return Open(file, Options{}); }

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::Open(const fs::path& file, const Options& options) try {
    const auto wrap = [&file](Connection connection) {
        return std::unique_ptr<PreferenceStore>(
            new SqlitePreferenceStore(std::make_unique<Impl>(file, std::move(connection))));
    };
    OpenAttempt first = TryOpen(file, options, Access::ReadWrite);
    if (first.connection) return wrap(std::move(*first.connection));
    if (first.problem.failure == Failure::NoAccess) {
        // Never moved aside: the file is the player's, only this account may not write it.
        const std::string writeProblem = first.problem.text;
        first = TryOpenReadOnly(file, options);
        if (first.connection) return ReadOnly(file, writeProblem, wrap(std::move(*first.connection)));
        if (first.problem.failure != Failure::Damaged) return Unreadable(file, writeProblem, first.problem.text);
    }
    if (first.problem.failure == Failure::Unavailable) return InMemory(file, "cannot use it: " + first.problem.text);

    std::string moveError;
    const std::optional<fs::path> kept = MoveAside(file, moveError);
    if (!kept) return InMemory(file, "damaged (" + first.problem.text + ") and cannot be moved aside: " + moveError);
    Log::Error("preferences: ", file.string(), ": damaged (", first.problem.text, "); kept it as ", kept->string(),
               " and starting with default preferences");

    OpenAttempt fresh = TryOpen(file, options, Access::ReadWrite);
    if (fresh.connection) return wrap(std::move(*fresh.connection));
    return InMemory(file, "cannot create a new preference file: " + fresh.problem.text);
} catch (const std::exception& error) {
    return InMemory(file, std::string("cannot open it: ") + error.what());
}

SqlitePreferenceStore::SqlitePreferenceStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::optional<PreferenceStore::Value> SqlitePreferenceStore::Load(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* select = impl_->connection.select.get();
    StatementUse use(select);
    int rc = BindText(select, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(select);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        impl_->LogFailure("could not read \"" + key + "\"", rc);
        return std::nullopt;
    }
    std::optional<Value> value = DecodeRow(select);
    if (!value) Log::Error("preferences: ignoring \"", key, "\" in ", impl_->file.string(), ": its value does not match its type");
    return value;
}

bool SqlitePreferenceStore::Save(const std::string& key, const Value& value) {
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* upsert = impl_->connection.upsert.get();
    StatementUse use(upsert);
    int rc = BindText(upsert, 1, key);
    if (rc == SQLITE_OK) rc = BindText(upsert, 2, TypeText(value));
    if (rc == SQLITE_OK) rc = BindValue(upsert, 3, value);
    if (rc == SQLITE_OK) rc = sqlite3_step(upsert);
    if (rc == SQLITE_DONE) return true;
    impl_->LogFailure("could not save \"" + key + "\"", rc);
    return false;
}

bool SqlitePreferenceStore::Erase(const std::string& key) {
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* erase = impl_->connection.erase.get();
    StatementUse use(erase);
    int rc = BindText(erase, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(erase);
    if (rc == SQLITE_DONE) return true;
    impl_->LogFailure("could not delete \"" + key + "\"", rc);
    return false;
}

bool SqlitePreferenceStore::EraseAll() {
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* eraseAll = impl_->connection.eraseAll.get();
    StatementUse use(eraseAll);
    const int rc = sqlite3_step(eraseAll);
    if (rc == SQLITE_DONE) return true;
    impl_->LogFailure("could not delete all preferences", rc);
    return false;
}

std::vector<std::string> SqlitePreferenceStore::ListKeys() const {
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* keys = impl_->connection.keys.get();
    StatementUse use(keys);
    std::vector<std::string> result;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(keys)) == SQLITE_ROW) result.push_back(ColumnText(keys, 0));
    if (rc != SQLITE_DONE) impl_->LogFailure("could not list the keys", rc);
    return result;
}

}  // namespace engine
