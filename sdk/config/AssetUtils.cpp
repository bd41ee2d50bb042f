#include "sdk/config/AssetUtils.h"

namespace sdk {

std::string AssetUtils::CleanPath(std::string path) {
    if (path.empty() || path.back() != '\\') path += '\\';
    // Each pair of backslashes becomes one (pairs do not overlap), then every backslash "/".
    std::string cleaned;
    cleaned.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool pair = path[i] == '\\' && i + 1 < path.size() && path[i + 1] == '\\';
        cleaned += path[i] == '\\' ? '/' : path[i];
        if (pair) ++i;
    }
    return cleaned;
}

std::string AssetUtils::SubFolderOf(const std::string& cleanedPath) {
    static const std::string kResources = "Resources";
    const auto last = cleanedPath.rfind(kResources);
    std::string rest = last == std::string::npos ? cleanedPath : cleanedPath.substr(last);
    for (std::size_t at = rest.find(kResources); at != std::string::npos; at = rest.find(kResources, at))
        rest.erase(at, kResources.size());
    // What is left begins with the separator that followed "Resources"; a path without
    // that folder keeps its first character.
    if (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
    return rest;
}

std::optional<std::filesystem::path> AssetUtils::ResourceFile(std::string_view resourcePath) {
    std::filesystem::path relative = std::filesystem::path(std::string(resourcePath) + ".json").relative_path();
    relative = relative.lexically_normal();
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return platform::AssetDirectory::Get() / kResourcesFolder / relative;
}

}  // namespace sdk
