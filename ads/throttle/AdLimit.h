#pragma once
// One entry of a web-ad address's activity limits: for users of one country (or of every
// country) it caps the address's opens per day and over the lifetime, and admits it only
// in some hours of the server's day. Main thread.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace ads {

struct AdLimit {
    static constexpr int kNoLimit = -1;

    std::string country;  // empty: every country
    int dailyH5Limit = 0;
    int lifeTimeH5Limit = 0;
    // [start, end) hours of the server's day; none when no rangeStr was given, which
    // leaves the hours unrestricted.
    std::optional<std::vector<std::pair<int, int>>> hourRanges;

    // "s#e&s#e...": a part that is not an integer throws std::invalid_argument; a pair with
    // fewer than two numbers is logged and skipped. An empty text leaves the hours absent.
    void SetRangeStr(const std::string& text);

    bool MatchesCountry(int id, const std::string& userCountry) const;
    bool IsWithinLimits(int id) const;
};

void from_json(const nlohmann::json& j, AdLimit& limit);
void to_json(nlohmann::json& j, const AdLimit& limit);

}  // namespace ads
