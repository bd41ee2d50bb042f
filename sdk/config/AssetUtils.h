#pragma once
// Configuration assets packed with the app. On the desktop the packed resources are
// the files under the program's asset folder (platform/core/AssetDirectory.h), and its
// config/ folder plays the part of the resources folder: the resource "Name" is
// config/Name.json, and "Sub/Name" is config/Sub/Name.json.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/AssetDirectory.h"
#include "platform/services/Files.h"

namespace sdk {

class AssetUtils {
public:
    static constexpr const char* kResourcesFolder = "config";

    // A configuration asset of type T (read with T::Parse(json, origin), which logs what
    // it rejects) from the packed resources: the resource named `fileName`, else the one
    // at the part of `resourcesPath` below its last "Resources" folder. None when either
    // argument is empty or nothing loads. The two flags mean nothing at run time.
    template <class T>
    static std::optional<T> GetScriptableObject(const std::string& fileName, std::string resourcesPath,
                                                bool saveAssetDatabase = false, bool refreshAssetDatabase = false) {
        (void)saveAssetDatabase;
        (void)refreshAssetDatabase;
        if (resourcesPath.empty() || fileName.empty()) return std::nullopt;
        resourcesPath = CleanPath(resourcesPath);
        if (auto found = LoadResource<T>(fileName)) return found;
        return LoadResource<T>(SubFolderOf(resourcesPath) + fileName);
    }

    // A folder path with one trailing separator, doubled backslashes made single, and
    // every backslash turned into "/": "Assets/Resources" becomes "Assets/Resources/".
    static std::string CleanPath(std::string path);
    // The part of a cleaned path below its last "Resources" ("Assets/Resources/Sub/"
    // gives "Sub/"), with every other "Resources" taken out.
    static std::string SubFolderOf(const std::string& cleanedPath);
    // The file of a resource path; none for a path that leaves the resources folder.
    static std::optional<std::filesystem::path> ResourceFile(std::string_view resourcePath);

private:
    template <class T>
    static std::optional<T> LoadResource(const std::string& resourcePath) {
        auto file = ResourceFile(resourcePath);
        if (!file || !platform::Files::Exists(*file)) return std::nullopt;
        auto text = platform::Files::ReadAll(*file);
        if (!text) return std::nullopt;
        return T::Parse(*text, file->string());
    }
};

}  // namespace sdk
