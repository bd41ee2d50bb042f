/*
 * Keeps typed values by key in one SQLite table, each row holding the kind it was written as. Open
 * retries a busy file for a while and moves a damaged one aside before starting anew. The setters
 * go through Put and the getters through Fetch, which compares the stored type with the kind so
 * that a bad row reads as the default. Row access, transactions and the integrity check hold the
 * store's mutex; Transaction keeps it while its callback runs, so writes made there lock it again
 * on the same thread. Default hands out one store for the whole process, opened on first use.
 */
#include "platform/services/KeyValueStore.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/Files.h"

namespace platform {
namespace {

// A statement that finalises itself.
class Statement {
public:
    // A failed prepare leaves stmt_ null, which callers test through operator bool before binding;
    // finalising null does nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    void BindText(int index, std::string_view text) {
        // The length is passed because a string_view need not end in a zero byte, and
        // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before the statement
        // runs.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// value has no declared type, so SQLite keeps each value in the type it was bound with. Fetch
// relies on this when it checks a value against its kind.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";

// How an open failed: the file is not a sound store (its header or pages), the store was
// busy for another connection (another copy of the program creating or opening it), or
// something else (no room, no access) that setting the file aside would not mend.
enum class OpenFailure { None, Damaged, Busy, Other };

OpenFailure Classify(int rc) {
    // The low byte is the primary code, whatever detail an extended code adds: 266
    // (SQLITE_IOERR_READ) & 0xff is 10, SQLITE_IOERR, and so counts as Busy.
    switch (rc & 0xff) {
        case SQLITE_OK: return OpenFailure::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return OpenFailure::Damaged;
        // An I/O error while another connection creates the file or recovers its log
        // passes once that connection is done.
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_PROTOCOL: return OpenFailure::Busy;
        default: return OpenFailure::Other;
    }
}

// Makes one attempt to open and prepare the file. On failure it returns null with error and
// failure filled in, and Open chooses between waiting, setting aside and giving up by failure
// alone.
sqlite3* OpenDatabase(const std::filesystem::path& file, std::string& error, OpenFailure& failure) {
    sqlite3* db = nullptr;
    auto fail = [&](int rc) -> sqlite3* {
        // SQLite usually hands out a handle even when opening fails, and that handle knows more
        // than the bare code. Code and message are read before the close, which ends the handle.
        rc = db ? sqlite3_extended_errcode(db) : rc;
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        failure = Classify(rc);
        // A failed attempt must not report None, whatever code it came with.
        if (failure == OpenFailure::None) failure = OpenFailure::Other;
        sqlite3_close(db);
        return nullptr;
    };
    int rc = sqlite3_open_v2(file.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    // Set before the statements below, since switching to WAL and creating the table can already
    // meet another connection's lock.
    sqlite3_busy_timeout(db, KeyValueStore::kBusyWaitMs);
    // WAL keeps readers off the writer's path; a WAL commit survives a killed process,
    // and FULL also flushes each commit to disk.
    const char* setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kSchema};
    for (const char* sql : setup) {
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    // A file that opens but whose pages are damaged shows up here.
    Statement check(db, "SELECT count(*) FROM entries");
    if (!check) return fail(sqlite3_errcode(db));
    // count(*) gives one row even for an empty table, so anything other than a row is an error.
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc);
    failure = OpenFailure::None;
    return db;
}

// The first free name "<file>.damaged", "<file>.damaged.2", ...: a store set aside never
// replaces one set aside before it (nor its -wal and -shm).
std::filesystem::path AsideName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside += n == 1 ? std::string(".damaged") : ".damaged." + std::to_string(n);
        bool taken = false;
        // A name counts as taken if any of its three files exists: a lone "x.damaged-wal" already
        // moves the choice for "x" on to "x.damaged.2".
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::path side = aside;
            side += suffix;
            taken = taken || Files::Exists(side);
        }
        if (!taken) return aside;
    }
}

}  // namespace

// Returns null, after logging, when no store can be opened. Only Damaged leads to the file being
// moved; Busy is retried until the deadline, and Other fails at once.
std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    OpenFailure failure = OpenFailure::None;
    sqlite3* db = OpenDatabase(file, error, failure);
    // A store another connection holds is waited for, never taken for a damaged one.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenWaitMs);
    // Each round opens from scratch and sets failure again, so the loop also ends when the trouble
    // turns out to be of another sort.
    while (!db && failure == OpenFailure::Busy && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        db = OpenDatabase(file, error, failure);
    }
    if (!db && failure == OpenFailure::Damaged && Files::Exists(file)) {
        const std::filesystem::path aside = AsideName(file);
        Log::Error("KeyValueStore: " + file.string() + " is not a readable store (" + error + "); keeping it aside as " +
                   aside.filename().string() + " and starting a new one");
        // Errors of the three renames are not looked at one by one, since the side files often do
        // not exist. If the main file stayed in place, the attempt below fails again and Open
        // returns null.
        std::filesystem::rename(file, aside, ec);
        // The -wal file may hold commits not yet in the main file, so it moves along under the
        // matching name; the set then still forms one database.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += suffix;
            std::filesystem::path sideAside = aside;
            sideAside += suffix;
            std::filesystem::rename(side, sideAside, ec);
        }
        db = OpenDatabase(file, error, failure);
    }
    if (!db) {
        Log::Error("KeyValueStore: cannot open " + file.string() + ": " + error);
        return nullptr;
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(db, file));
}

namespace {
// Covers the opening as well as the pointer, so two threads asking at once do not open two stores.
std::mutex& DefaultMutex() {
    static std::mutex m;
    return m;
}
std::unique_ptr<KeyValueStore>& DefaultStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}
}  // namespace

KeyValueStore& KeyValueStore::Default() {
    std::lock_guard lock(DefaultMutex());
    auto& store = DefaultStore();
    // Tried whenever no store is held, so a call after CloseDefault opens the file again.
    if (!store) store = Open(Files::DataDirectory() / kDefaultFileName);
    if (!store) {
        // The data directory is unusable: keep the run going on a store in memory.
        Log::Error("KeyValueStore: falling back to a store in memory; nothing will persist");
        // The name has no parent folder, so Open creates none, and SQLite takes it as a private
        // database that ends with its connection.
        store = Open(":memory:");
    }
    return *store;
}

// References obtained from Default() dangle after this, so callers must not keep them across it.
void KeyValueStore::CloseDefault() {
    std::lock_guard lock(DefaultMutex());
    DefaultStore().reset();
}

KeyValueStore::KeyValueStore(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {
    // Numbers stores from 1 in the order they are made; it is atomic because stores can be opened
    // on several threads. No two stores of one run share a number, even if one takes the other's
    // address.
    static std::atomic<std::uint64_t> opened{0};
    serial_ = ++opened;
}

// Statements are locals of the methods and finalised when these return, so none is left open on
// the connection here.
KeyValueStore::~KeyValueStore() { sqlite3_close(db_); }

// Must come before any further call on db_, because sqlite3_errmsg describes the latest one.
void KeyValueStore::LogFailure(std::string_view what) {
    Log::Error("KeyValueStore: " + std::string(what) + " failed: " + sqlite3_errmsg(db_));
}

bool KeyValueStore::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    LogFailure(sql);
    return false;
}

// Writes one row, or replaces both kind and value when the key exists: a key set as Int and then
// as String is a String from then on. Only the field of row that belongs to kind is stored.
bool KeyValueStore::Put(std::string_view key, Kind kind, const Row& row) {
    std::lock_guard lock(mutex_);
    Statement stmt(db_, "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
                        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    if (!stmt) return (LogFailure("prepare write"), false);
    stmt.BindText(1, key);
    sqlite3_bind_int(stmt.get(), 2, static_cast<int>(kind));
    switch (kind) {
        case Kind::Int: sqlite3_bind_int64(stmt.get(), 3, row.integer); break;
        case Kind::Float: sqlite3_bind_double(stmt.get(), 3, row.real); break;
        case Kind::String: stmt.BindText(3, row.text); break;
    }
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) {
        LogFailure("write");
        // Remembered because the callback may ignore the false returned here; Transaction reads
        // the flag before it commits.
        if (transactionDepth_ > 0) transactionFailed_ = true;
        return false;
    }
    return true;
}

// Gives none both for a missing key and for a failed read, though only the latter is logged. A row
// that exists but does not fit its kind comes back marked damaged, and the getters turn that into
// the default.
std::optional<KeyValueStore::Row> KeyValueStore::Fetch(std::string_view key) {
    std::lock_guard lock(mutex_);
    Statement stmt(db_, "SELECT kind, value FROM entries WHERE key = ?1");
    if (!stmt) return (LogFailure("prepare read"), std::nullopt);
    stmt.BindText(1, key);
    int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) return (LogFailure("read"), std::nullopt);
    Row row{static_cast<Kind>(sqlite3_column_int(stmt.get(), 0))};
    // Asked before the value is read, because the reads below may convert it and the type is
    // undefined after a conversion.
    int type = sqlite3_column_type(stmt.get(), 1);
    if (type == SQLITE_INTEGER) row.integer = sqlite3_column_int64(stmt.get(), 1);
    // An integer fills both fields, so a Float row holding a whole number as an integer still
    // reads properly.
    if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) row.real = sqlite3_column_double(stmt.get(), 1);
    if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_blob(stmt.get(), 1));
        // The blob pointer is null for a value of no bytes; the empty literal with length 0 stands
        // in for it.
        row.text.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 1)));
    }
    // A row whose stored value does not have the type its kind says (one flipped bit of a
    // record header turns text into a blob of the same bytes) is damaged: it reads as the
    // default, and RawValue still gives its bytes for keeping aside.
    bool consistent = (row.kind == Kind::Int && type == SQLITE_INTEGER) ||
                      (row.kind == Kind::Float && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) ||
                      (row.kind == Kind::String && type == SQLITE_TEXT);
    if (!consistent) {
        row.damaged = true;
        // insert is true only the first time, so a damaged key that is read over and over is
        // logged once per store.
        if (damagedLogged_.insert(std::string(key)).second)
            Log::Error("KeyValueStore: the entry \"" + std::string(key) +
                       "\" is damaged (its value is not of the type of its kind); it reads as the default");
    }
    return row;
}

// Gives the value whatever its kind says, so damaged rows can be read too. Numbers come back as
// SQLite writes them in text, an integer 42 as "42", and a NULL value gives an empty string.
std::optional<std::string> KeyValueStore::RawValue(std::string_view key) {
    std::lock_guard lock(mutex_);
    Statement stmt(db_, "SELECT value FROM entries WHERE key = ?1");
    if (!stmt) return (LogFailure("prepare read"), std::nullopt);
    stmt.BindText(1, key);
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) LogFailure("read");
        return std::nullopt;
    }
    const bool blob = sqlite3_column_type(stmt.get(), 0) == SQLITE_BLOB;
    // Blobs are fetched as they are, since asking for text would convert them. The length is taken
    // after this call so that it matches the converted form.
    auto* bytes = blob ? sqlite3_column_blob(stmt.get(), 0) : static_cast<const void*>(sqlite3_column_text(stmt.get(), 0));
    return std::string(bytes ? static_cast<const char*>(bytes) : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 0)));
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    Row row{Kind::Int};
    row.integer = value;
    return Put(key, Kind::Int, row);
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    Row row{Kind::Float};
    // Every finite float fits a double exactly, so the narrowing in GetFloat gives back the same
    // number.
    row.real = value;
    return Put(key, Kind::Float, row);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Row row{Kind::String};
    row.text = std::string(value);
    return Put(key, Kind::String, row);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    auto row = Fetch(key);
    // Kinds are not converted into each other: a key stored as Float or String gives the default
    // here.
    if (!row || row->damaged || row->kind != Kind::Int) return defaultValue;
    // The column holds 64 bits. A stored 3000000000 is above the largest 32-bit int, 2147483647,
    // and gives the default instead of a wrapped number.
    if (row->integer < std::numeric_limits<int>::min() || row->integer > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(row->integer);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    auto row = Fetch(key);
    if (!row || row->damaged || row->kind != Kind::Float) return defaultValue;
    return static_cast<float>(row->real);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto row = Fetch(key);
    if (!row || row->damaged || row->kind != Kind::String) return std::string(defaultValue);
    return row->text;
}

// Looks only for the row, whatever its kind, so it can be true for a key whose getter returns the
// default.
bool KeyValueStore::HasKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    Statement stmt(db_, "SELECT 1 FROM entries WHERE key = ?1");
    if (!stmt) return false;
    stmt.BindText(1, key);
    return sqlite3_step(stmt.get()) == SQLITE_ROW;
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    Statement stmt(db_, "DELETE FROM entries WHERE key = ?1");
    if (!stmt) return false;
    stmt.BindText(1, key);
    // Deleting a key that is not there also ends in SQLITE_DONE and returns true.
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) {
        LogFailure("delete");
        if (transactionDepth_ > 0) transactionFailed_ = true;
        return false;
    }
    return true;
}

bool KeyValueStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    // Inside a Transaction this belongs to it, so a rollback brings the rows back.
    return Exec("DELETE FROM entries");
}

// Runs writes as one unit and returns true once it is committed. The mutex is held throughout, so
// other threads using this store wait and their writes cannot slip into the transaction.
bool KeyValueStore::Transaction(const std::function<void()>& writes) {
    std::lock_guard lock(mutex_);
    // SQLite does not nest BEGIN, so an inner call only raises the depth. It returns true even
    // after a failed write inside it; transactionFailed_ stays set and the outermost call acts on
    // it.
    if (transactionDepth_ > 0) {
        // Nested: part of the outer transaction, which decides for all.
        ++transactionDepth_;
        try {
            writes();
        } catch (...) {
            // The depth must be restored before rethrowing, or the next outermost call would take
            // itself for a nested one and not begin a transaction.
            --transactionDepth_;
            throw;
        }
        --transactionDepth_;
        return true;
    }
    // IMMEDIATE takes the write lock now, so a database locked by another connection is noticed
    // before writes has run.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    ++transactionDepth_;
    transactionFailed_ = false;
    try {
        writes();
    } catch (...) {
        --transactionDepth_;
        Exec("ROLLBACK");
        throw;
    }
    --transactionDepth_;
    if (transactionFailed_) {
        Log::Error("KeyValueStore: a write of the transaction failed; none of its writes stand");
        Exec("ROLLBACK");
        return false;
    }
    if (!Exec("COMMIT")) {
        // A COMMIT that fails, for instance because the database is busy, can leave the
        // transaction open; ending it lets the next BEGIN work.
        Exec("ROLLBACK");
        return false;
    }
    return true;
}

// Returns SQLite's report, one finding per line; a sound database gives the single line "ok". An
// empty result means that the check itself did not run.
std::string KeyValueStore::IntegrityCheck() {
    std::lock_guard lock(mutex_);
    Statement stmt(db_, "PRAGMA integrity_check");
    std::string result;
    while (stmt && sqlite3_step(stmt.get()) == SQLITE_ROW) {
        if (!result.empty()) result += "\n";
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        result += text ? text : "";
    }
    return result;
}

}  // namespace platform
