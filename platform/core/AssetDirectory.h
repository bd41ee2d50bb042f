#pragma once
// Where the program's packed assets are: the one folder that every reader of packed
// files (templates, texts, atlases, the localisation table, the configuration asset)
// starts from. The program chooses it once at start from where it is installed; tests
// and tools may point it elsewhere.

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

class AssetDirectory {
public:
    // The environment setting that names the folder when the program has none beside it.
    static constexpr const char* kVariable = "TT_ASSET_DIR";

    // The chosen folder. Before a choice: the environment setting, else "assets" in the
    // working folder (with one error in the log).
    static std::filesystem::path Get();
    // An empty path goes back to the default.
    static void Set(const std::filesystem::path& dir);

    // The assets of the program installed as `name` beside `executable`: the folder
    // <executable's folder>/../share/<name> when it exists, else the environment
    // setting when it names a folder; none otherwise.
    static std::optional<std::filesystem::path> Locate(const std::filesystem::path& executable, std::string_view name);
    // This process's executable, with links resolved; `fallback` (argv[0]) when the
    // system does not say.
    static std::filesystem::path Executable(const char* fallback);
};

}  // namespace platform
