#pragma once
// The SDK's logger: lines go to the engine log only while both the switch `enabled` and
// the configuration's printLog are on.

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
    // The message followed by the JSON text of the value, without prefix; the JSON is
    // built only when the line is written.
    template <class T>
    static void LogSerialize(std::string_view message, const T& value) {
        if (!IsOn()) return;
        WriteInfo(std::string(message) + nlohmann::json(value).dump());
    }

    static bool IsOn();

private:
    static void WriteInfo(const std::string& line);
};

}  // namespace sdk
