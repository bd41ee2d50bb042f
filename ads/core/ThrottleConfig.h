#pragma once
// The configuration of one ad unit (or one network's units) as the strategy service sends
// it: unit ids, the network's application id, and the rules that throttle the unit.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ads {

struct ThrottleConfig {
    double floor = 0;
    std::string openID;
    std::string appkey;
    std::string videoID;
    std::string insID;
    std::string banID;
    std::string adSceneStr;
    std::string invalidChannelStr;
    std::optional<std::vector<std::string>> networkNames;  // none: no network is tracked
    std::string networkNameStr;                            // as sent; networkNames are its "#" parts
    std::string extra;
    int illegalClickRate_MinCount = 0;
    int illegalClickRate_MaxRate = 0;
    int illegalMultiClick_MinShowCount = 0;
    int illegalMultiClick_MaxClickCount = 0;
    int maxDisplay = 0;  // negative: no cap
    int showLoading = 0;
    bool isDefault = false;
    int priority = 0;

    // The "a#b" forms; a text with fewer than two numbers, or a part that is not an
    // integer, throws std::invalid_argument.
    void SetIllegalClickRate(const std::string& text);
    void SetIllegalMultiClick(const std::string& text);
    void SetNetworkNameStr(const std::string& text);
};

// Members of the wrong type, and bad "a#b" texts, throw: the whole record does not read.
void from_json(const nlohmann::json& j, ThrottleConfig& config);
// Reads a list of records; throws on anything that is not a list of records.
std::vector<ThrottleConfig> ReadThrottleConfigs(const nlohmann::json& list);

}  // namespace ads
