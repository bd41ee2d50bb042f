#include "sdk/log/QueltLog.h"

#include "platform/core/Log.h"
#include "sdk/config/QueltConfig.h"

namespace sdk {

std::atomic<bool> QueltLog::enabled{true};

bool QueltLog::IsOn() { return enabled.load() && QueltConfig::IsPrintLog(); }

void QueltLog::Log(std::string_view message) {
    if (IsOn()) platform::Log::Info(std::string(kInfoPrefix) + std::string(message));
}

void QueltLog::LogWarning(std::string_view message) {
    if (IsOn()) platform::Log::Warning(std::string(kWarningPrefix) + std::string(message));
}

void QueltLog::LogError(std::string_view message) {
    if (IsOn()) platform::Log::Error(std::string(kErrorPrefix) + std::string(message));
}

void QueltLog::WriteInfo(const std::string& line) { platform::Log::Info(line); }

}  // namespace sdk
