#pragma once
// The rules of one entry of a web-ad address's activity limits (the record crosses the SDK
// facade): for users of one country (or of every country) it caps the address's opens per
// day and over the lifetime, and admits it only in some hours of the server's day. Main
// thread.

#include <string>

#include <nlohmann/json.hpp>

#include "sdk/ads/H5Config.h"

namespace ads {

using AdLimit = sdk::AdLimit;

// Exactly -1 means no limit; any other negative value blocks.
constexpr int kNoH5Limit = -1;

// "s#e&s#e...": a part that is not an integer throws std::invalid_argument; a pair with
// fewer than two numbers is logged and skipped. An empty text leaves the hours absent,
// and absent hours do not restrict the address.
void SetRangeStr(AdLimit& limit, const std::string& text);
bool MatchesCountry(const AdLimit& limit, int id, const std::string& userCountry);
bool IsWithinLimits(const AdLimit& limit, int id);

}  // namespace ads

namespace sdk {
// The JSON form of the waterfall's configuration (rangeStr in, hourRanges out).
void from_json(const nlohmann::json& j, AdLimit& limit);
void to_json(nlohmann::json& j, const AdLimit& limit);
}  // namespace sdk
