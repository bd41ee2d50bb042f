#pragma once
// Reads remote modules into records. The module texts come from the SDK's module
// configuration through a source function, so the models neither know nor wait for how
// the texts were fetched. A module that is missing or does not read is logged and gives
// the empty record: start-up always goes on.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace framework {

// The names of the modules the game reads.
namespace module_names {
inline constexpr const char* GameCommon = "gameCommon";
inline constexpr const char* GameReward = "gameReward";
inline constexpr const char* FloatBubble = "floatBubble";
inline constexpr const char* Wheel = "wheel";
inline constexpr const char* Currency = "currency";
inline constexpr const char* Withdraw = "withdraw";
inline constexpr const char* H5Control = "h5Control";
inline constexpr const char* H5LowPrice = "lowPrice";  // a member of h5Control
inline constexpr const char* H5Waterfall = "h5Waterfall";  // read by the ad layer's web-ad waterfall
}  // namespace module_names

// The JSON text of a module by name; none when the configuration holds no such module.
using ModuleTextSource = std::function<std::optional<std::string>(std::string_view moduleName)>;

namespace module_reader_detail {
void LogMissingModule(std::string_view moduleName);
void LogUnreadable(std::string_view what, std::string_view reason);
void LogMissingMember(std::string_view moduleName, std::string_view memberName);
std::optional<nlohmann::json> ParseModule(const ModuleTextSource& source, std::string_view moduleName);
}  // namespace module_reader_detail

// The module read into T, or none (logged) when it is missing or does not read.
template <class T>
std::optional<T> TryReadModule(const ModuleTextSource& source, std::string_view moduleName) {
    std::optional<nlohmann::json> json = module_reader_detail::ParseModule(source, moduleName);
    if (!json) return std::nullopt;
    try {
        T value{};
        if (!json->is_null()) json->get_to(value);
        return value;
    } catch (const std::exception& e) {
        module_reader_detail::LogUnreadable("module \"" + std::string(moduleName) + "\"", e.what());
        return std::nullopt;
    }
}

template <class T>
T ReadModule(const ModuleTextSource& source, std::string_view moduleName) {
    return TryReadModule<T>(source, moduleName).value_or(T{});
}

// One member of a module read into T; a fresh T when the module or the member is absent
// or does not read. A string member gives its own text, any other member its JSON.
template <class T>
T ReadModuleMember(const ModuleTextSource& source, std::string_view moduleName, std::string_view memberName) {
    std::optional<nlohmann::json> json = module_reader_detail::ParseModule(source, moduleName);
    if (!json) return T{};
    auto what = [&] { return "member \"" + std::string(memberName) + "\" of module \"" + std::string(moduleName) + "\""; };
    if (!json->is_object()) {
        module_reader_detail::LogUnreadable(what(), "the module is not a JSON object");
        return T{};
    }
    auto it = json->find(memberName);
    if (it == json->end()) {
        module_reader_detail::LogMissingMember(moduleName, memberName);
        return T{};
    }
    try {
        if constexpr (std::is_same_v<T, std::string>) {
            return it->is_string() ? it->template get<std::string>() : it->dump();
        } else {
            // A member may carry its value as a text of its own (a number, an object).
            if (it->is_string()) {
                nlohmann::json inner = nlohmann::json::parse(it->template get<std::string>());
                T value{};
                if (!inner.is_null()) inner.get_to(value);
                return value;
            }
            T value{};
            if (!it->is_null()) it->get_to(value);
            return value;
        }
    } catch (const std::exception& e) {
        module_reader_detail::LogUnreadable(what(), e.what());
        return T{};
    }
}

}  // namespace framework
