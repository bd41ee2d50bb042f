#pragma once
// The SDK's logger: lines go to the engine log only while both the switch `enabled` and
// the configuration's printLog are on, with the personal values of LogMask masked.

#include <atomic>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sdk {

class QueltLog {
public:
    static std::atomic<bool> enabled;

    static constexpr std::string_view kInfoPrefix = "[Quelt] ";
    static constexpr std::string_view kWarningPrefix = "[Quelt][Warning] ";
    static constexpr std::string_view kErrorPrefix = "[Quelt][Error] ";

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // The message followed by the JSON text of the value, without prefix, masked as
    // LogMask::Json masks; the JSON is built only when the line is written.
    template <class T>
    static void LogSerialize(std::string_view message, const T& value) {
        if (!IsOn()) return;
        WriteSerialized(message, nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    static bool IsOn();

private:
    static void WriteSerialized(std::string_view message, const std::string& json);
};

}  // namespace sdk
