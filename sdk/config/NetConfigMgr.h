#pragma once
// The game's remote configuration: named modules, each a JSON document, loaded once per
// start-up from the strategy service, the game-configuration service or the asset's copy
// (as the asset's switches say), then looked up by name. Main thread.

#include <cstdlib>
#include <stdexcept>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "sdk/log/QueltLog.h"

namespace sdk {

class NetConfigMgr {
public:
    // Reports exactly once whether a module document is loaded.
    static void LoadModuleConfig(std::function<void(bool loaded)> callback);
    // Unpacks (Base64, gzip) and indexes a module document. A text that does not unpack or
    // is not a module document is logged and changes nothing; returns whether it parsed.
    static bool ParseModuleConfig(const std::string& packed);

    // The module's text; none before loading (a warning) or for an unknown module (an error).
    static std::optional<std::string> GetExtraJsonOf(const std::string& moduleName);
    // The module read into T; a default T when it has no text or does not read.
    template <class T>
    static T GetExtraConfigOf(const std::string& moduleName);
    // One member of a module; a default T when the module or the member is missing.
    template <class T>
    static T GetObjectConfigOf(const std::string& moduleName, const std::string& configName);

    static bool IsLoaded();
    // Where the strategy's version id goes (the analytics facade listens).
    static void SetStrategyIdListener(std::function<void(const std::string& vid)> listener);
    // Forgets everything loaded (tests).
    static void Reset();

private:
    static std::optional<nlohmann::json> ModuleObject(const std::string& moduleName);
};

template <class T>
T NetConfigMgr::GetExtraConfigOf(const std::string& moduleName) {
    auto text = GetExtraJsonOf(moduleName);
    if (!text || text->empty()) return T{};
    try {
        return platform::ParseJsonOrThrow(*text).get<T>();
    } catch (const std::exception& e) {
        QueltLog::LogError("module " + moduleName + " does not read: " + e.what());
        return T{};
    }
}

template <class T>
T NetConfigMgr::GetObjectConfigOf(const std::string& moduleName, const std::string& configName) {
    auto object = ModuleObject(moduleName);
    if (!object || !object->contains(configName)) return T{};
    const nlohmann::json& member = (*object)[configName];
    const std::string text = member.is_string() ? member.get<std::string>() : member.dump();
    try {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, int>) {
            // A fraction or a number outside int's range is an error, never a silently cut or
            // wrapped value.
            if (member.is_number()) {
                if (auto value = platform::JsonToInt(member)) return *value;
                throw std::out_of_range(text + " is not a whole number inside int's range");
            }
            std::size_t used = 0;
            const int value = std::stoi(text, &used);  // throws beyond int's range
            if (used != text.size()) throw std::invalid_argument("not a whole number");
            return value;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (member.is_number()) return member.get<T>();
            std::size_t used = 0;
            const double value = std::stod(text, &used);
            if (used != text.size()) throw std::invalid_argument("not a number");
            return static_cast<T>(value);
        } else {
            return member.get<T>();
        }
    } catch (const std::exception& e) {
        QueltLog::LogError("module " + moduleName + ": " + configName + " does not read: " +
                           e.what());
        return T{};
    }
}

}  // namespace sdk
