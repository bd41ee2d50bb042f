/*
 * Picks the asset folder in a fixed order: a process-wide choice, then the environment, then a
 * relative default. Set stores the choice that Get reads, both under one mutex. Locate and
 * Executable only work out paths and store nothing, so the caller has to pass a result to Set for
 * it to count.
 */
#include "platform/core/AssetDirectory.h"

#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

struct State {
    std::mutex mutex;
    fs::path chosen;
    bool defaultReported = false;
};
State& TheState() {
    static State s;
    return s;
}

std::optional<fs::path> FromEnvironment() {
    const char* value = std::getenv(AssetDirectory::kVariable);
    if (!value || !*value) return std::nullopt;
    return fs::path(value);
}

bool IsFolder(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec);
}

}  // namespace

fs::path AssetDirectory::Get() {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.chosen.empty()) return s.chosen;
    if (auto env = FromEnvironment()) return *env;
    // Set clears this flag, so going back to the default is reported once more.
    if (!s.defaultReported)
        Log::Error(std::string("No asset folder was chosen and ") + kVariable +
                   " is not set; reading assets from \"assets\" in the working folder");
    s.defaultReported = true;
    return "assets";
}

void AssetDirectory::Set(const fs::path& dir) {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    s.chosen = dir;
    s.defaultReported = false;
}

std::optional<fs::path> AssetDirectory::Locate(const fs::path& executable, std::string_view name) {
    if (!executable.empty() && !name.empty()) {
        // For /opt/g/bin/app and the name "tt" this gives /opt/g/share/tt. The ".." is removed as
        // text, without reading links on disk.
        fs::path installed = (executable.parent_path() / ".." / "share" / name).lexically_normal();
        if (IsFolder(installed)) return installed;
    }
    // Stricter than Get, which returns the setting without looking whether the folder exists.
    if (auto env = FromEnvironment(); env && IsFolder(*env)) return env;
    return std::nullopt;
}

fs::path AssetDirectory::Executable(const char* fallback) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    if (!fallback || !*fallback) return {};
    fs::path given = fs::absolute(fallback, ec);
    return ec ? fs::path(fallback) : given;
}

}  // namespace platform
