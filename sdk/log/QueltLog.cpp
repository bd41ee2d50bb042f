/*
 * Puts one prefixed and masked line on the engine log for each call that passes IsOn.
 */
#include "sdk/log/QueltLog.h"

#include "platform/core/Log.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/http/LogMask.h"

namespace sdk {

std::atomic<bool> QueltLog::enabled{true};

bool QueltLog::IsOn() { return enabled.load() && QueltConfig::IsPrintLog(); }

void QueltLog::Log(std::string_view message) {
    if (IsOn()) platform::Log::Info(LogMask::Text(std::string(kInfoPrefix) + std::string(message)));
}

void QueltLog::LogWarning(std::string_view message) {
    if (IsOn()) platform::Log::Warning(LogMask::Text(std::string(kWarningPrefix) + std::string(message)));
}

void QueltLog::LogError(std::string_view message) {
    if (IsOn()) platform::Log::Error(LogMask::Text(std::string(kErrorPrefix) + std::string(message)));
}

// Does not test IsOn itself; LogSerialize has done so before it built the JSON. Message and JSON
// go through separate maskers, so they are joined only after masking.
void QueltLog::WriteSerialized(std::string_view message, const std::string& json) {
    platform::Log::Info(LogMask::Text(message) + LogMask::Json(json));
}

}  // namespace sdk
