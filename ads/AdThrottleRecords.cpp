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

// The rule fields a record leaves out, by their wire names.
std::vector<std::string> MissingRules(const nlohmann::json& record) {
    std::vector<std::string> missing;
    auto has = [&](const char* a, const char* b, const char* c) {
        return record.contains(a) || (record.contains(b) && record.contains(c));
    };
    if (!has("illegalClickRate", "illegalClickRate_MinCount", "illegalClickRate_MaxRate"))
        missing.push_back("illegalClickRate");
    if (!has("illegalMultiClick", "illegalMultiClick_MinShowCount", "illegalMultiClick_MaxClickCount"))
        missing.push_back("illegalMultiClick");
    return missing;
}

// Warns of records that leave out rules: a missing multi-click rule has a minimum of 0
// shows, which every unit reaches, so such a unit is blocked whenever it is not default.
void LogRecordsWithoutRules(const std::string& value) {
    nlohmann::json document = platform::ParseJson(value);
    if (!document.is_object() || !document.contains(Ad::kConfigsMember) || !document[Ad::kConfigsMember].is_array())
        return;
    for (auto& record : document[Ad::kConfigsMember]) {
        if (!record.is_object()) continue;
        std::vector<std::string> missing = MissingRules(record);
        if (missing.empty()) continue;
        std::string names;
        for (auto& m : missing) names += (names.empty() ? "" : ", ") + m;
        QueltLog::LogWarning("throttle record " + record.value("videoID", std::string()) + "/" +
                             record.value("insID", std::string()) + " has no " + names +
                             " rule; a unit without the multi-click rule is blocked unless it is default");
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
