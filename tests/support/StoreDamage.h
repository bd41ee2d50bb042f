#pragma once
// Damage to one row of a store file as a disk or a crash does it, made through a
// connection of its own while the store may be open.

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace testing_support {

// Turns the row's value into a blob of the same bytes (one flipped bit of a record header
// does this). True when a row was changed.
inline bool TurnRowIntoBlob(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    bool changed = false;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "UPDATE entries SET value = CAST(value AS BLOB) WHERE key = ?1", -1, &stmt,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            changed = sqlite3_step(stmt) == SQLITE_DONE && sqlite3_changes(db) == 1;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return changed;
}

}  // namespace testing_support
