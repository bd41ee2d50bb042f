#pragma once
// The attribution record: where the install came from. Stored as its JSON text; its
// channel travels in every back-end request.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sdk {

struct AFConversionInfo {
    // The channel of a record made before any conversion data arrived; while a record
    // carries it, attribution is still to come.
    static constexpr const char* kPendingChannel = "pending";
    static constexpr const char* kDefaultChannelDetail = "none";

    bool success = false;
    std::string errorMessage;
    std::string conversionData;  // the raw conversion data JSON text
    std::string channel;
    std::string channelDetail;
    std::string channelGroup;
    std::string channelSpecial;

    // An empty channel becomes the pending one first; true while the channel is pending.
    bool NeedsConversionData();

    std::string ToJson() const;
    // None when the text is not a JSON object; missing or mistyped members keep defaults.
    static std::optional<AFConversionInfo> FromJson(const std::string& text);

    bool operator==(const AFConversionInfo&) const = default;
};

void to_json(nlohmann::json& j, const AFConversionInfo& info);

}  // namespace sdk
