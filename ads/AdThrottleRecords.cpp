// The throttle strategy, fetched after login: each record adds MAX units that share the
// record's throttle rules and counters.

#include "ads/Ad.h"
#include "ads/AdState.h"
#include "ads/max/MaxInterstitialAd.h"
#include "ads/max/MaxRewardVideoAd.h"
#include "platform/core/JsonText.h"
#include "sdk/http/HttpStrategy.h"
#include "sdk/log/QueltLog.h"

namespace ads {

using detail::State;
using sdk::QueltLog;

namespace {

// A rule a record may leave out: its wire name, the one-text form of a pair rule and
// its two parts, and what the unit meets without it (the absent numbers read as 0).
struct Rule {
    const char* name;
    const char* firstPart;
    const char* secondPart;
    const char* without;
};
constexpr Rule kRules[] = {
    {"maxDisplay", nullptr, nullptr, "its daily cap is 0 shows: the unit is blocked at once"},
    {"illegalClickRate", "illegalClickRate_MinCount", "illegalClickRate_MaxRate",
     "any click rate is too high: the unit is blocked after its first show"},
    {"illegalMultiClick", "illegalMultiClick_MinShowCount", "illegalMultiClick_MaxClickCount",
     "no show may have clicks: the unit is blocked at once"},
};

bool Has(const nlohmann::json& record, const char* member) {
    auto it = record.find(member);
    return it != record.end() && !it->is_null();
}

// Warns of each rule a record leaves out. The absent rule reads as 0, as the strategy
// service means it, and blocks the unit; a record that forgot one is more likely a fault
// than a wish to show nothing, so each is named with what it does.
void LogRecordsWithoutRules(const std::string& value) {
    nlohmann::json document = platform::ParseJson(value);
    if (!document.is_object() || !document.contains(Ad::kConfigsMember) || !document[Ad::kConfigsMember].is_array())
        return;
    for (auto& record : document[Ad::kConfigsMember]) {
        if (!record.is_object()) continue;
        if (auto it = record.find("isDefault"); it != record.end() && it->is_boolean() && it->get<bool>()) continue;
        const std::string unit = record.value("videoID", std::string()) + "/" + record.value("insID", std::string());
        for (const Rule& rule : kRules) {
            const bool given = Has(record, rule.name) ||
                               (rule.firstPart && Has(record, rule.firstPart) && Has(record, rule.secondPart));
            if (!given)
                QueltLog::LogWarning("throttle record " + unit + " has no " + rule.name + " rule; " + rule.without);
        }
    }
}

}  // namespace

void Ad::StartThrottle() {
    sdk::HttpStrategy* strategy = sdk::HttpStrategy::Instance();
    if (!strategy) {
        QueltLog::LogWarning("no strategy service: no throttle units");
        return;
    }
    strategy->Fetch(kThrottleBizCode, [](bool success, const std::vector<sdk::TolmData>* records) {
        OnThrottleStrategy(success, records);
    });
}

void Ad::OnThrottleStrategy(bool success, const std::vector<sdk::TolmData>* records) {
    if (!success || !records || records->empty()) {
        QueltLog::Log("no throttle strategy: no throttle units");
        return;
    }
    for (auto& data : *records)
        for (auto& pair : data.fields)
            if (pair.fkey == kThrottleKey && !pair.fvalue.empty()) ApplyThrottleConfig(pair.fvalue);
}

void Ad::ApplyThrottleConfig(const std::string& value) {
    try {
        State().throttleConfigs = detail::ParseStrategyValue(value);
    } catch (const std::exception& e) {
        QueltLog::LogError(std::string("the throttle strategy does not read: ") + e.what());
        return;
    }
    LogRecordsWithoutRules(value);
    for (auto& record : State().throttleConfigs) {
        if (!record->insID.empty()) detail::AddInstance<MaxInterstitialAd>(record, &State().interstitialAds);
        if (!record->videoID.empty()) detail::AddInstance<MaxRewardVideoAd>(record, &State().rewardVideoAds);
    }
}

}  // namespace ads
