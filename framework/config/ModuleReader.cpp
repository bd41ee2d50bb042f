#include "framework/config/ModuleReader.h"

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"

namespace framework::module_reader_detail {

void LogMissingModule(std::string_view moduleName) {
    platform::Log::Error("Remote module \"" + std::string(moduleName) +
                         "\" is missing; its configuration stays empty");
}

void LogUnreadable(std::string_view what, std::string_view reason) {
    platform::Log::Error("Remote " + std::string(what) + " does not read (" + std::string(reason) +
                         "); its configuration stays empty");
}

void LogMissingMember(std::string_view moduleName, std::string_view memberName) {
    platform::Log::Warning("Remote module \"" + std::string(moduleName) + "\" has no member \"" +
                           std::string(memberName) + "\"; its configuration stays empty");
}

std::optional<nlohmann::json> ParseModule(const ModuleTextSource& source, std::string_view moduleName) {
    std::optional<std::string> text = source ? source(moduleName) : std::nullopt;
    if (!text || text->empty()) {
        LogMissingModule(moduleName);
        return std::nullopt;
    }
    try {
        return platform::ParseJsonOrThrow(*text);
    } catch (const std::exception& e) {
        LogUnreadable("module \"" + std::string(moduleName) + "\"", e.what());
        return std::nullopt;
    }
}

}  // namespace framework::module_reader_detail
