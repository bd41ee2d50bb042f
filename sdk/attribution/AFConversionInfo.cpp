#include "sdk/attribution/AFConversionInfo.h"

#include "platform/core/JsonText.h"
#include "sdk/log/QueltLog.h"

namespace sdk {

bool AFConversionInfo::NeedsConversionData() {
    if (channel.empty()) channel = kPendingChannel;
    return channel == kPendingChannel;
}

void to_json(nlohmann::json& j, const AFConversionInfo& info) {
    j = nlohmann::json{{"success", info.success},
                       {"errorMessage", info.errorMessage},
                       {"conversionData", info.conversionData},
                       {"channel", info.channel},
                       {"channelDetail", info.channelDetail},
                       {"channelGroup", info.channelGroup},
                       {"channelSpecial", info.channelSpecial}};
}

std::string AFConversionInfo::ToJson() const { return nlohmann::json(*this).dump(); }

std::optional<AFConversionInfo> AFConversionInfo::FromJson(const std::string& text) {
    auto j = platform::ParseJson(text);
    if (!j.is_object()) return std::nullopt;
    AFConversionInfo info;
    auto text_of = [&j](const char* name, std::string& into) {
        auto it = j.find(name);
        if (it == j.end() || it->is_null()) return;
        if (it->is_string()) into = it->get<std::string>();
        else QueltLog::LogError(std::string("conversion info: a field of the wrong type: ") + name);
    };
    if (auto it = j.find("success"); it != j.end() && it->is_boolean()) info.success = it->get<bool>();
    text_of("errorMessage", info.errorMessage);
    text_of("conversionData", info.conversionData);
    text_of("channel", info.channel);
    text_of("channelDetail", info.channelDetail);
    text_of("channelGroup", info.channelGroup);
    text_of("channelSpecial", info.channelSpecial);
    return info;
}

}  // namespace sdk
