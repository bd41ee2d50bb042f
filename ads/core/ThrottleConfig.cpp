/*
 * Fills ThrottleConfig records from JSON. from_json first reads the separate members, leaving
 * defaults where one is absent or null, and then applies the joined "#" texts, which overwrite
 * what the separate members set. ReadThrottleConfigs does this for a list, and the JSON library
 * finds from_json through the record's type.
 */
#include "ads/core/ThrottleConfig.h"

#include <stdexcept>

#include "sdk/crypto/StringCategory.h"

namespace ads {
namespace {

// "3#50" gives {3, 50} and "3" throws; in "3#50#7" the third number is ignored.
std::pair<int, int> Pair(const std::string& text) {
    std::vector<int> parts = sdk::StringCategory::SplitToIntArray(text, '#');
    if (parts.size() < 2) throw std::invalid_argument("\"" + text + "\" is not two numbers joined by #");
    return {parts[0], parts[1]};
}

template <class T>
void Read(const nlohmann::json& j, const char* name, T& field) {
    auto it = j.find(name);
    // Absent and null both keep the field's present value; a value of the wrong type throws from
    // get below.
    if (it == j.end() || it->is_null()) return;
    field = it->get<T>();
}

// Keeps empty parts: "a##b" gives "a", "" and "b", and "a#" gives "a" and "". The result has at
// least one part, even for an empty text.
std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

void ThrottleConfig::SetIllegalClickRate(const std::string& text) {
    // Pair throws before anything is assigned, so a bad text leaves both fields as they were.
    // "10#30" sets the minimum count to 10 and the maximum rate to 30.
    std::tie(illegalClickRate_MinCount, illegalClickRate_MaxRate) = Pair(text);
}

void ThrottleConfig::SetIllegalMultiClick(const std::string& text) {
    std::tie(illegalMultiClick_MinShowCount, illegalMultiClick_MaxClickCount) = Pair(text);
}

void ThrottleConfig::SetNetworkNameStr(const std::string& text) {
    // The text and its parts are set together so that they agree.
    networkNameStr = text;
    networkNames = SplitText(text, '#');
}

void from_json(const nlohmann::json& j, ThrottleConfig& c) {
    if (!j.is_object()) throw std::invalid_argument("a throttle record is not a JSON object");
    Read(j, "floor", c.floor);
    Read(j, "openID", c.openID);
    Read(j, "appkey", c.appkey);
    Read(j, "videoID", c.videoID);
    Read(j, "insID", c.insID);
    Read(j, "banID", c.banID);
    Read(j, "adSceneStr", c.adSceneStr);
    Read(j, "invalidChannelStr", c.invalidChannelStr);
    Read(j, "extra", c.extra);
    Read(j, "illegalClickRate_MinCount", c.illegalClickRate_MinCount);
    Read(j, "illegalClickRate_MaxRate", c.illegalClickRate_MaxRate);
    Read(j, "illegalMultiClick_MinShowCount", c.illegalMultiClick_MinShowCount);
    Read(j, "illegalMultiClick_MaxClickCount", c.illegalMultiClick_MaxClickCount);
    Read(j, "maxDisplay", c.maxDisplay);
    Read(j, "showLoading", c.showLoading);
    Read(j, "isDefault", c.isDefault);
    Read(j, "priority", c.priority);
    // Read by hand because the field is optional: the vector itself is asked for, and the field
    // stays unset when the member is absent or null.
    if (auto it = j.find("networkNames"); it != j.end() && !it->is_null())
        c.networkNames = it->get<std::vector<std::string>>();
    // The write-only forms fill fields from one text each.
    if (auto it = j.find("networkNameStr"); it != j.end() && !it->is_null()) c.SetNetworkNameStr(it->get<std::string>());
    // Runs after the separate members, so with "10#30" here an illegalClickRate_MinCount of 5 in
    // the same record ends as 10.
    if (auto it = j.find("illegalClickRate"); it != j.end() && !it->is_null()) c.SetIllegalClickRate(it->get<std::string>());
    if (auto it = j.find("illegalMultiClick"); it != j.end() && !it->is_null())
        c.SetIllegalMultiClick(it->get<std::string>());
}

std::vector<ThrottleConfig> ReadThrottleConfigs(const nlohmann::json& list) {
    if (!list.is_array()) throw std::invalid_argument("the throttle records are not a JSON list");
    std::vector<ThrottleConfig> out;
    // One bad record throws out of the loop, and the records already read are lost with it.
    for (auto& item : list) out.push_back(item.get<ThrottleConfig>());
    return out;
}

}  // namespace ads
