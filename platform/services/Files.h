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
    // Missing parent folders are created. False (and an error log) on failure.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    static bool Exists(const std::filesystem::path& path);
    // True when the file is gone afterwards (also when it never existed).
    static bool Delete(const std::filesystem::path& path);

    // Where the app keeps what must survive a restart: $XDG_DATA_HOME/<folder>, else
    // ~/.local/share/<folder>. Created on first use.
    static std::filesystem::path DataDirectory();
    // The folder's name, as the app calls itself (the program's name until it does).
    static void SetDataFolderName(std::string name);
    // Tests point it at a folder of their own; an empty path restores the default.
    static void SetDataDirectory(const std::filesystem::path& path);
};

}  // namespace platform
