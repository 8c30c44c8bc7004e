#include "engine/prefs/sqlite_pref_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_text.h"
#include "engine/prefs/pref_value.h"
#include "platform/log.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Long enough to ride out another process's short write, short enough that a
// stuck lock turns into a reported failure rather than a frozen game.
constexpr int kBusyTimeoutMs = 1000;
constexpr int kSchemaVersion = 1;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

struct DbError {
    int code = SQLITE_OK;  // primary result code
    std::string message;
};

DbError ErrorOf(sqlite3* db, int rc) {
    return {rc & 0xff, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

std::optional<DbError> Exec(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return ErrorOf(db, rc);
    return std::nullopt;
}

std::optional<DbError> Prepare(sqlite3* db, const char* sql, StmtPtr& out) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    out.reset(s);
    if (rc != SQLITE_OK) return ErrorOf(db, rc);
    return std::nullopt;
}

// Runs a statement that yields one text row (pragmas); the text goes to `out`.
std::optional<DbError> QueryText(sqlite3* db, const char* sql, std::string& out) {
    StmtPtr s;
    if (auto e = Prepare(db, sql, s)) return e;
    int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return ErrorOf(db, rc);
    const unsigned char* text = rc == SQLITE_ROW ? sqlite3_column_text(s.get(), 0) : nullptr;
    out = text ? reinterpret_cast<const char*>(text) : "";
    return std::nullopt;
}

std::string_view ColumnBytes(sqlite3_stmt* s, int col) {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(s, col));
    return p ? std::string_view(p, sqlite3_column_bytes(s, col)) : std::string_view();
}

// A row as this store wrote it, or nullopt for anything it never writes.
std::optional<PrefValue> DecodeRow(sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_TEXT) return std::nullopt;
    const std::optional<PrefType> type = PrefTypeFromName(ColumnBytes(s, 1));
    if (!type) return std::nullopt;
    const int valueType = sqlite3_column_type(s, 2);
    PrefValue v;
    v.type = *type;
    switch (*type) {
        case PrefType::Int: {
            if (valueType != SQLITE_INTEGER) return std::nullopt;
            const sqlite3_int64 i = sqlite3_column_int64(s, 2);
            if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
                return std::nullopt;
            v.i = static_cast<int32_t>(i);
            return v;
        }
        case PrefType::Float: {
            // SQLite cannot hold NaN in a REAL and stores NULL instead.
            if (valueType == SQLITE_NULL) {
                v.f = std::numeric_limits<float>::quiet_NaN();
                return v;
            }
            if (valueType != SQLITE_FLOAT) return std::nullopt;
            const double d = sqlite3_column_double(s, 2);
            if (std::isfinite(d) && std::fabs(d) > FLT_MAX) return std::nullopt;
            v.f = static_cast<float>(d);
            return v;
        }
        case PrefType::String:
            if (valueType != SQLITE_TEXT) return std::nullopt;
            v.s = std::string(ColumnBytes(s, 2));
            return v;
    }
    return std::nullopt;
}

// Reads every row into `out`. Rows this store never writes (a hand-edited file)
// are skipped with a warning rather than condemning the whole file.
std::optional<DbError> LoadAll(sqlite3* db, const fs::path& path, MemoryPrefStore& out) {
    StmtPtr s;
    if (auto e = Prepare(db, "SELECT key, type, value FROM prefs", s)) return e;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        // Types are checked before any column is read as bytes, which would convert it.
        const bool textKey = sqlite3_column_type(s.get(), 0) == SQLITE_TEXT;
        std::optional<PrefValue> v = textKey ? DecodeRow(s.get()) : std::nullopt;
        const std::string_view key = ColumnBytes(s.get(), 0);
        if (v) {
            out.Set(key, std::move(*v));
        } else {
            LogWarning("prefs: " + path.string() + ": skipped unreadable entry '" +
                       std::string(key) + "'");
        }
    }
    if (rc != SQLITE_DONE) return ErrorOf(db, rc);
    return std::nullopt;
}

class SqlitePrefStore final : public PrefStore {
public:
    SqlitePrefStore(DbPtr db, fs::path path, MemoryPrefStore values)
        : db_(std::move(db)), path_(std::move(path)), values_(std::move(values)) {}

    ~SqlitePrefStore() override {
        const size_t unsaved = pending_.size() + (pendingClear_ ? 1 : 0);
        if (unsaved > 0) {
            LogWarning("prefs: " + std::to_string(unsaved) + " unsaved change(s) to " +
                       path_.string() + " discarded");
        }
    }

    // Prepared once: saves happen at every death and checkpoint.
    std::optional<DbError> PrepareStatements() {
        if (auto e =
                Prepare(db_.get(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, ?, ?)",
                        upsert_))
            return e;
        return Prepare(db_.get(), "DELETE FROM prefs WHERE key = ?", erase_);
    }

    bool HasKey(std::string_view key) const override { return values_.HasKey(key); }
    int32_t GetInt(std::string_view key, int32_t def) const override {
        return values_.GetInt(key, def);
    }
    float GetFloat(std::string_view key, float def) const override {
        return values_.GetFloat(key, def);
    }
    std::string GetString(std::string_view key, std::string_view def) const override {
        return values_.GetString(key, def);
    }
    void SetInt(std::string_view key, int32_t v) override { Put(key, IntPref(v)); }
    void SetFloat(std::string_view key, float v) override { Put(key, FloatPref(v)); }
    void SetString(std::string_view key, std::string_view v) override { Put(key, StringPref(v)); }
    void DeleteKey(std::string_view key) override {
        if (!values_.HasKey(key)) return;
        values_.DeleteKey(key);
        pending_.insert_or_assign(std::string(key), std::nullopt);
    }
    void DeleteAll() override {
        values_.DeleteAll();
        pending_.clear();
        pendingClear_ = true;
    }
    std::vector<std::pair<std::string, PrefValue>> Snapshot() const override {
        return values_.Snapshot();
    }

    bool Save() override {
        if (pending_.empty() && !pendingClear_) return true;
        if (auto e = Commit()) {
            LogError("prefs: saving " + path_.string() + " failed (" + e->message +
                     "); the previous save is kept and the changes stay pending");
            return false;
        }
        pending_.clear();
        pendingClear_ = false;
        return true;
    }

private:
    void Put(std::string_view key, PrefValue v) {
        pending_.insert_or_assign(std::string(key), v);
        values_.Set(key, std::move(v));
    }

    std::optional<DbError> Commit() {
        sqlite3* db = db_.get();
        std::optional<DbError> e = Exec(db, "BEGIN IMMEDIATE");
        if (!e && pendingClear_) e = Exec(db, "DELETE FROM prefs");
        for (auto it = pending_.begin(); !e && it != pending_.end(); ++it) e = Write(*it);
        if (!e) e = Exec(db, "COMMIT");
        if (e && !sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
        return e;
    }

    std::optional<DbError> Write(const std::pair<const std::string, std::optional<PrefValue>>& w) {
        const auto& [key, value] = w;
        sqlite3_stmt* s = value ? upsert_.get() : erase_.get();
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            const std::string_view typeName = PrefTypeName(value->type);
            sqlite3_bind_text(s, 2, typeName.data(), static_cast<int>(typeName.size()),
                              SQLITE_STATIC);
            switch (value->type) {
                case PrefType::Int:
                    sqlite3_bind_int(s, 3, value->i);
                    break;
                case PrefType::Float:
                    if (std::isnan(value->f)) {
                        sqlite3_bind_null(s, 3);
                    } else {
                        sqlite3_bind_double(s, 3, value->f);
                    }
                    break;
                case PrefType::String:
                    sqlite3_bind_text(s, 3, value->s.data(), static_cast<int>(value->s.size()),
                                      SQLITE_STATIC);
                    break;
            }
        }
        const int rc = sqlite3_step(s);
        std::optional<DbError> e;
        if (rc != SQLITE_DONE) e = ErrorOf(db_.get(), rc);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return e;
    }

    DbPtr db_;
    StmtPtr upsert_;
    StmtPtr erase_;
    fs::path path_;
    MemoryPrefStore values_;
    // Writes since the last commit, by key; nullopt = delete. A pending
    // DeleteAll empties the table before these are applied.
    std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
    bool pendingClear_ = false;
};

// Only a file SQLite has read and found malformed is condemned. A file it
// cannot open (permissions, a path longer than it takes, a lock) may hold the
// player's progress and is never moved.
bool IsBadFile(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

struct OpenResult {
    std::unique_ptr<SqlitePrefStore> store;
    DbError error;
    // The file itself is unusable (rather than the disk, a lock or memory);
    // only failures while opening and reading it can say so.
    bool badFile = false;
};

OpenResult Failed(DbError e) {
    return {nullptr, std::move(e), false};
}
OpenResult FailedReading(DbError e, const fs::path& path) {
    // A folder where the file should be holds no progress of ours either.
    std::error_code ec;
    const bool bad = IsBadFile(e.code) || (e.code == SQLITE_CANTOPEN && fs::is_directory(path, ec));
    return {nullptr, std::move(e), bad};
}

OpenResult OpenReadWrite(const fs::path& path) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) return FailedReading(ErrorOf(db.get(), rc), path);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        return Failed({SQLITE_READONLY, "the store file is read-only"});
    }
    // Everything that may condemn the file is read before anything is written,
    // so a file that gets moved aside is kept exactly as it was found.
    std::string text;
    if (auto e = QueryText(db.get(), "PRAGMA quick_check", text)) return FailedReading(*e, path);
    if (text != "ok") return FailedReading({SQLITE_CORRUPT, "integrity check: " + text}, path);
    if (auto e = QueryText(db.get(),
                           "SELECT count(*) FROM sqlite_schema WHERE type='table' AND name='prefs'",
                           text))
        return FailedReading(*e, path);
    MemoryPrefStore values;
    if (text != "0") {
        if (auto e = LoadAll(db.get(), path, values)) {
            // A "prefs" table without this store's columns: another program's
            // database, none of our progress in it.
            if (e->code == SQLITE_ERROR) return {nullptr, *e, true};
            return FailedReading(*e, path);
        }
    }
    if (auto e = QueryText(db.get(), "PRAGMA journal_mode=WAL", text)) return Failed(*e);
    if (text != "wal") {
        LogWarning("prefs: " + path.string() + ": write-ahead log unavailable (journal mode " +
                   text + ")");
    }
    // FULL syncs the log at every commit: a save survives power loss, not only a kill.
    if (auto e = Exec(db.get(), "PRAGMA synchronous=FULL")) return Failed(*e);
    if (auto e = Exec(db.get(),
                      "CREATE TABLE IF NOT EXISTS prefs("
                      "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID"))
        return Failed(*e);
    if (auto e = QueryText(db.get(), "PRAGMA user_version", text)) return Failed(*e);
    if (text == "0") {
        const std::string sql = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
        if (auto e = Exec(db.get(), sql.c_str())) return Failed(*e);
    }
    auto store = std::make_unique<SqlitePrefStore>(std::move(db), path, std::move(values));
    if (auto e = store->PrepareStatements()) return Failed(*e);
    return {std::move(store), {}, false};
}

fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path r = p;
    r += suffix;
    return r;
}

std::string UriPath(const fs::path& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    if (ec) full = path;
    for (unsigned char c : full.string()) {
        if (c <= ' ' || c >= 0x7f || c == '%' || c == '?' || c == '#') {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

bool LoadUri(const std::string& uri, const fs::path& path, MemoryPrefStore& out,
             int flags = SQLITE_OPEN_READONLY) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &raw, flags | SQLITE_OPEN_URI, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) return false;
    MemoryPrefStore values;
    if (LoadAll(db.get(), path, values)) return false;
    for (auto& [key, v] : values.Snapshot()) out.Set(key, std::move(v));
    return true;
}

// The file and its write-ahead log copied to a private folder, where SQLite
// may build the log's index that the save folder has no room for; read there.
bool LoadCopy(const fs::path& path, MemoryPrefStore& out) {
    std::string tmpl = (fs::temp_directory_path() / "kavelor-save-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return false;
    const fs::path dir = tmpl;
    std::error_code ec;
    fs::copy_file(path, dir / kPrefsFileName, ec);
    const fs::path wal = WithSuffix(path, "-wal");
    if (!ec && fs::exists(wal, ec))
        fs::copy_file(wal, WithSuffix(dir / kPrefsFileName, "-wal"), ec);
    // Opened for writing, so SQLite may rebuild the log's index beside it.
    const bool ok = !ec && LoadUri(UriPath(dir / kPrefsFileName), path, out, SQLITE_OPEN_READWRITE);
    fs::remove_all(dir, ec);
    return ok;
}

// Whatever can still be read from a file that cannot be written, so the player
// at least sees their progress: read in place; else from a private copy (a
// folder too read-only for the log's index, a path too long for SQLite); else
// the main file alone, which lacks what the log holds, and that is said.
void ReadOnlyLoad(const fs::path& path, MemoryPrefStore& out) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return;
    if (LoadUri(UriPath(path) + "?mode=ro", path, out) || LoadCopy(path, out)) return;
    const fs::path wal = WithSuffix(path, "-wal");
    const bool walHasData = fs::is_regular_file(wal, ec) && fs::file_size(wal, ec) > 0 && !ec;
    if (LoadUri(UriPath(path) + "?immutable=1", path, out)) {
        if (walHasData)
            LogError("prefs: could not read the newest progress in " + wal.string() +
                     "; showing the last progress merged into " + path.string());
        return;
    }
    LogError("prefs: could not read " + path.string() + " at all");
}

std::unique_ptr<PrefStore> Fallback(const fs::path& path, const std::string& reason) {
    LogError("prefs: " + reason + "; progress is kept in memory only and will not be saved");
    auto store = std::make_unique<MemoryPrefStore>(reason);
    ReadOnlyLoad(path, *store);
    return store;
}

// Renames the file (and its write-ahead log) out of the way under the first
// free prefs.db.corrupt-<n>. The stale shared-memory index is simply removed:
// left behind it could be mistaken for the new file's.
std::optional<fs::path> MoveAside(const fs::path& path, std::error_code& ec) {
    const fs::path wal = WithSuffix(path, "-wal");
    const fs::path shm = WithSuffix(path, "-shm");
    for (int n = 1; n < 100000; ++n) {
        const std::string suffix = ".corrupt-" + std::to_string(n);
        const fs::path target = WithSuffix(path, suffix);
        const fs::path walTarget = WithSuffix(wal, suffix);
        if (fs::symlink_status(target, ec).type() != fs::file_type::not_found ||
            fs::symlink_status(walTarget, ec).type() != fs::file_type::not_found)
            continue;
        fs::rename(path, target, ec);
        if (ec) return std::nullopt;
        if (fs::symlink_status(wal, ec).type() != fs::file_type::not_found) {
            fs::rename(wal, walTarget, ec);
            if (ec) return std::nullopt;
        }
        fs::remove(shm, ec);
        ec.clear();
        return target;
    }
    ec = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

}  // namespace

std::unique_ptr<PrefStore> OpenSqlitePrefStore(const fs::path& dir) {
    const fs::path path = dir / kPrefsFileName;
    std::error_code ec;
    fs::create_directories(dir, ec);
    const bool isDirectory = !ec && fs::is_directory(dir, ec);
    if (!isDirectory) {
        const std::string why = ec ? ec.message() : "not a directory";
        return Fallback(path, "cannot create save directory " + dir.string() + " (" + why + ")");
    }
    if (access(dir.c_str(), W_OK | X_OK) != 0) {
        return Fallback(path, "save directory " + dir.string() + " is not writable (" +
                                  std::generic_category().message(errno) + ")");
    }
    OpenResult first = OpenReadWrite(path);
    if (first.store) return std::move(first.store);
    if (!first.badFile) {
        return Fallback(path, "cannot open " + path.string() + " (" + first.error.message + ")");
    }
    const std::optional<fs::path> aside = MoveAside(path, ec);
    if (!aside) {
        return Fallback(path, "store file " + path.string() + " is unreadable (" +
                                  first.error.message + ") and could not be moved aside (" +
                                  ec.message() + ")");
    }
    LogError("prefs: store file " + path.string() + " was unreadable (" + first.error.message +
             "); moved it to " + aside->string() + " and started a fresh store");
    OpenResult fresh = OpenReadWrite(path);
    if (fresh.store) return std::move(fresh.store);
    return Fallback(path, "cannot create " + path.string() + " (" + fresh.error.message + ")");
}

}  // namespace kv
