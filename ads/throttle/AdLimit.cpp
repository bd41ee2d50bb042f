/*
 * Decides whether a web ad may open for a user now, and converts its limits from and to JSON.
 * Reading the configuration turns rangeStr into hour pairs through SetRangeStr, and IsWithinLimits
 * later tests those pairs against the server's hour. Open counts are not kept here but asked of
 * WaterFallH5Helper by ad id. The country test is separate, so a caller that wants both rules must
 * call both functions.
 */
#include "ads/throttle/AdLimit.h"

#include "ads/waterfall/WaterFallH5Helper.h"
#include "platform/core/JsonFields.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/log/QueltLog.h"
#include "sdk/time/ServerTimeMgr.h"

namespace ads {

// "9#12&18#24" becomes (9,12) and (18,24); in "9#12&18" the lone 18 is skipped with a warning.
// Numbers after the second in a part are ignored.
void SetRangeStr(AdLimit& limit, const std::string& text) {
    if (text.empty()) return;
    std::vector<std::pair<int, int>> ranges;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('&', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::vector<int> numbers = sdk::StringCategory::SplitToIntArray(part, '#');
        if (numbers.size() < 2) {
            sdk::QueltLog::LogWarning("web-ad hours \"" + part + "\" are not a start and an end; skipped");
        } else {
            ranges.emplace_back(numbers[0], numbers[1]);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Assigned only after the whole text was read, so an exception from a bad part leaves the
    // earlier hours in place. If all parts were skipped, the list is present but empty, which
    // admits no hour.
    limit.hourRanges = std::move(ranges);
}

bool MatchesCountry(const AdLimit& limit, int id, const std::string& userCountry) {
    if (limit.country.empty() ||
        WaterFallH5Helper::LowerCase(limit.country) == WaterFallH5Helper::LowerCase(userCountry))
        return true;
    sdk::QueltLog::Log("web ad " + std::to_string(id) + ": user country " + userCountry + " is not " + limit.country);
    return false;
}

bool IsWithinLimits(const AdLimit& limit, int id) {
    const int dailyH5Limit = limit.dailyH5Limit;
    const int lifeTimeH5Limit = limit.lifeTimeH5Limit;
    const auto& hourRanges = limit.hourRanges;
    // With both caps at -1 the answer is given here, before counts or hours are read; hour ranges
    // take effect only beside at least one cap.
    if (dailyH5Limit == kNoH5Limit && lifeTimeH5Limit == kNoH5Limit) return true;

    const int daily = WaterFallH5Helper::GetDailyOpenCount(id);
    // The count is of opens already made: a cap of 3 passes at 0, 1 and 2 and blocks at 3. A cap
    // of 0 blocks from the start.
    if (dailyH5Limit != kNoH5Limit && daily >= dailyH5Limit) {
        sdk::QueltLog::Log("web ad " + std::to_string(id) + " opened " + std::to_string(daily) +
                            " times today, limit " + std::to_string(dailyH5Limit));
        return false;
    }
    const int total = WaterFallH5Helper::GetTotalOpenCount(id);
    if (lifeTimeH5Limit != kNoH5Limit && total >= lifeTimeH5Limit) {
        sdk::QueltLog::Log("web ad " + std::to_string(id) + " opened " + std::to_string(daily) +
                            " times today and reached its lifetime limit " + std::to_string(lifeTimeH5Limit));
        return false;
    }

    if (!hourRanges) return true;
    const int hour = sdk::ServerTimeMgr::GetRealDateTime().Hour();
    // The start hour is included and the end is not: (9,12) admits 9, 10 and 11. A pair across
    // midnight such as (22,6) matches nothing; it has to be written as 22#24&0#6.
    for (auto& [from, to] : *hourRanges)
        if (from <= hour && hour < to) return true;
    sdk::QueltLog::Log("web ad " + std::to_string(id) + " (" + std::to_string(daily) +
                        " opens today) is closed at this hour; open hours " + nlohmann::json(*hourRanges).dump());
    return false;
}

}  // namespace ads

namespace sdk {

void from_json(const nlohmann::json& j, AdLimit& limit) {
    if (!j.is_object()) throw std::invalid_argument("a web-ad limit is not a JSON object");
    // A missing or null country keeps the value the record already had; a value of another type
    // than string makes get throw.
    if (auto it = j.find("country"); it != j.end() && !it->is_null()) limit.country = it->get<std::string>();
    platform::json_fields::Read(j, "dailyH5Limit", limit.dailyH5Limit);
    platform::json_fields::Read(j, "lifeTimeH5Limit", limit.lifeTimeH5Limit);
    if (auto it = j.find("rangeStr"); it != j.end() && !it->is_null()) ads::SetRangeStr(limit, it->get<std::string>());
}

void to_json(nlohmann::json& j, const AdLimit& limit) {
    j = nlohmann::json{{"country", limit.country},
                       {"dailyH5Limit", limit.dailyH5Limit},
                       {"lifeTimeH5Limit", limit.lifeTimeH5Limit}};
    // Null keeps absent hours, which restrict nothing, apart from an empty list, which admits no
    // hour.
    if (limit.hourRanges) j["hourRanges"] = *limit.hourRanges;
    else j["hourRanges"] = nullptr;
}

}  // namespace sdk
