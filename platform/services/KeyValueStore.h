#pragma once
// The key-value store of settings and counters, on SQLite: one row per key holding an
// int, a float or a string. Every write outside a transaction is committed at once (WAL),
// so killing the process loses at most the write in flight. Safe from any thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;

namespace platform {

class KeyValueStore {
public:
    // Opens (creating when absent) the store in the given file. A store another connection
    // holds (busy, locked, being created) is waited for, up to kOpenWaitMs. A file that is
    // not a store or whose pages are damaged is kept aside as "<name>.damaged" (then
    // ".damaged.2", ...: never over an earlier one) and a new store is started, so the app
    // still runs and the old bytes are not lost. None when no store can be made (nothing
    // is set aside for a store that stayed busy or could not be reached).
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
    static constexpr int kOpenWaitMs = 10000;
    // How long a statement waits for a lock another connection holds.
    static constexpr int kBusyWaitMs = 2000;

    // The app's store, in Files::DataDirectory(), opened on first use.
    static KeyValueStore& Default();
    // Closes the app's store; the next Default() opens it again (tests move the data
    // directory between the two).
    static void CloseDefault();
    static constexpr const char* kDefaultFileName = "prefs.sqlite";

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Writes return false (with an error log) when the store refused them.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    // The stored value, or the default when the key is absent, holds another type or its
    // row is damaged (logged).
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // The bytes of the key's stored value as they stand, whatever its kind and even when
    // its row is damaged (an integer or a float as its text); none when the key is absent.
    // For readers that must tell a damaged entry from an absent one and keep it aside.
    std::optional<std::string> RawValue(std::string_view key);

    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Runs the writes as one transaction: all of them stand or none does. The writes
    // call the setters above; an exception inside rolls back and goes on to the caller.
    // Returns false when the commit failed (then nothing was written).
    bool Transaction(const std::function<void()>& writes);

    // SQLite's own integrity check of the file ("ok" when sound).
    std::string IntegrityCheck();
    const std::filesystem::path& File() const { return file_; }
    // A number of its own for every store opened in this process, so that what a user
    // learnt about one store is not taken for another opened later at the same address.
    std::uint64_t Serial() const { return serial_; }

private:
    enum class Kind { Int = 0, Float = 1, String = 2 };
    struct Row {
        Kind kind;
        std::int64_t integer = 0;
        double real = 0;
        std::string text;
        bool damaged = false;  // the value is not of the type its kind says
    };
    KeyValueStore(sqlite3* db, std::filesystem::path file);
    bool Put(std::string_view key, Kind kind, const Row& row);
    std::optional<Row> Fetch(std::string_view key);
    bool Exec(const char* sql);
    void LogFailure(std::string_view what);

    sqlite3* db_;
    std::filesystem::path file_;
    std::uint64_t serial_ = 0;
    std::recursive_mutex mutex_;
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;  // a write inside the open transaction failed
    std::set<std::string> damagedLogged_;  // damaged rows are logged once per key
};

}  // namespace platform
