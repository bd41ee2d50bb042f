#pragma once
// Whole-file reads and writes, and the app's persistent data directory.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Files {
public:
    // The file's bytes; none when it cannot be read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
    // Replaces the file as a whole: a temporary file beside it is written, flushed to
    // disk and renamed over it, so a crash leaves the old file or the new, never a torn one.
    // Missing parent folders are created 0700; a new file is 0600, a replaced one keeps its
    // permissions. False (and an error log) on failure.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    static bool Exists(const std::filesystem::path& path);
    // True when the file is gone afterwards (also when it never existed).
    static bool Delete(const std::filesystem::path& path);

    // Where the app keeps what must survive a restart: $XDG_DATA_HOME/<folder>, else
    // ~/.local/share/<folder>. Private to the user, as an app's folder is on a phone:
    // created 0700 on first use, and a folder found wider (an older run's) has the
    // group's and others' permissions taken off it and everything in it, once a run.
    static std::filesystem::path DataDirectory();
    // Missing folders of the path made 0700 (existing ones are left as they are).
    static bool CreatePrivateDirectories(const std::filesystem::path& dir);
    // Takes the group's and others' permissions off the folder and all it holds.
    static void TightenTree(const std::filesystem::path& dir);
    // Makes an empty file 0600 where none is, and sets an existing one to 0600 (a store
    // file before SQLite opens it: its -wal and -shm files take the database's mode).
    static bool CreatePrivateFile(const std::filesystem::path& path);

    static constexpr unsigned kPrivateDirectoryMode = 0700;
    static constexpr unsigned kPrivateFileMode = 0600;
    // The folder's name, as the app calls itself (the program's name until it does).
    static void SetDataFolderName(std::string name);
    // Tests point it at a folder of their own; an empty path restores the default.
    static void SetDataDirectory(const std::filesystem::path& path);
};

}  // namespace platform
