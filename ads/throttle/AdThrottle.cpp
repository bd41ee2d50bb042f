/*
 * Judges whether an ad unit may show, from its configuration and from counters that its own Add
 * and Record methods write to the key-value store. Nothing is cached: each query reads the store
 * again, so objects with the same key prefix see each other's counts at once. IsBlocked only
 * reads, so the verdict depends on callers reporting shows, clicks and closed shows. The
 * configuration is shared and never changed here.
 */
#include "ads/throttle/AdThrottle.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "ads/core/AdUser.h"
#include "platform/services/KeyValueStore.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/log/QueltLog.h"

namespace ads {

using sdk::QueltLog;
using sdk::StringCategory;

// A null config gives an empty prefix and a default-constructed configuration, so config_ is never
// null afterwards. keyPrefix_ is declared before config_ and so is built first; the other order
// would read config after it was moved from.
AdThrottle::AdThrottle(std::shared_ptr<const ThrottleConfig> config)
    : keyPrefix_(config ? config->videoID + config->insID : std::string()),
      config_(config ? std::move(config) : std::make_shared<const ThrottleConfig>()) {}

// With videoID "v1", insID "i2" and 5 active days, the show key is "v1i2_ad_daily_show_5". The day
// is read at each call, so a long-lived object moves to fresh counters without a reset.
std::string AdThrottle::Key(const char* suffix) const {
    return keyPrefix_ + suffix + std::to_string(AdUser::ActiveDays());
}

bool AdThrottle::IsTrackedNetwork(const std::string& networkName) const {
    if (networkName.empty() || !config_->networkNames) return false;
    for (auto& name : *config_->networkNames)
        if (StringCategory::ContainsIgnoreCase(networkName, name)) return true;
    return false;
}

bool AdThrottle::IsBlocked(const std::string& scene) const {
    const ThrottleConfig& c = *config_;
    if (c.isDefault) return false;

    // An empty list or an empty scene skips this rule. The match is by substring, so a list
    // holding "homepage" also serves scene "home".
    if (!c.adSceneStr.empty() && !scene.empty() && !StringCategory::ContainsIgnoreCase(c.adSceneStr, scene)) {
        QueltLog::Log("ad unit " + c.videoID + " does not serve scene " + scene);
        return true;
    }

    const int shows = GetDailyShowCount();
    // A negative cap means none, while 0 blocks before the first show.
    if (c.maxDisplay >= 0 && shows >= c.maxDisplay) {
        QueltLog::Log("ad unit " + c.videoID + " reached its daily cap: " + std::to_string(shows) + " of " +
                      std::to_string(c.maxDisplay));
        return true;
    }

    if (!c.invalidChannelStr.empty()) {
        const std::string channel = AdUser::Channel();
        if (StringCategory::ContainsIgnoreCase(c.invalidChannelStr, channel)) {
            QueltLog::Log("ad unit " + c.videoID + " is kept from channel " + channel);
            return true;
        }
    }

    // Single precision, as the rule was set: no shows gives NaN for no clicks (passes) and
    // infinity for any click (blocks).
    const int clicks = GetDailyClickCount();
    const float rate = static_cast<float>(clicks) / static_cast<float>(shows) * 100.0f;
    // 3 clicks in 10 shows give 30%, which blocks at a maximum of 30 or less once the minimum
    // count is 10 or less. Comparing NaN with >= yields false, which is what lets a unit without
    // shows and clicks through.
    if (shows >= c.illegalClickRate_MinCount && rate >= static_cast<float>(c.illegalClickRate_MaxRate)) {
        QueltLog::Log("ad unit " + c.videoID + " click rate too high: " + std::to_string(shows) + " shows, " +
                      std::to_string(rate) + "%");
        return true;
    }

    // Counts the shows that reached the click threshold, not their clicks: a list of 1, 4, 5 with
    // a threshold of 4 gives 2, which blocks when the minimum show count is 2 or less.
    int manyClickShows = 0;
    for (int n : GetShowClickCounts())
        if (n >= c.illegalMultiClick_MaxClickCount) ++manyClickShows;
    if (manyClickShows < c.illegalMultiClick_MinShowCount) return false;
    QueltLog::Log("ad unit " + c.videoID + " has " + std::to_string(manyClickShows) + " shows with " +
                  std::to_string(c.illegalMultiClick_MaxClickCount) + " clicks or more");
    return true;
}

// Reading and writing back are separate steps, so these increments count right only while one
// thread makes them.
void AdThrottle::AddDailyShow() { SetDailyShowCount(GetDailyShowCount() + 1); }
void AdThrottle::AddDailyClick() { SetDailyClickCount(GetDailyClickCount() + 1); }

// Adds one entry per show; a show without clicks, or of an untracked network, leaves none, so the
// list is not a count of shows.
void AdThrottle::RecordShowClicks(const std::string& networkName, int clicks) {
    if (clicks <= 0 || !IsTrackedNetwork(networkName)) return;
    auto counts = GetShowClickCounts();
    counts.push_back(clicks);
    SaveShowClickCounts(counts);
    QueltLog::Log("ad unit " + config_->videoID + " show closed with " + std::to_string(clicks) + " clicks");
}

int AdThrottle::GetDailyShowCount() const { return platform::KeyValueStore::Default().GetInt(Key(kDailyShowSuffix), 0); }
void AdThrottle::SetDailyShowCount(int count) { platform::KeyValueStore::Default().SetInt(Key(kDailyShowSuffix), count); }
int AdThrottle::GetDailyClickCount() const { return platform::KeyValueStore::Default().GetInt(Key(kDailyClickSuffix), 0); }
void AdThrottle::SetDailyClickCount(int count) { platform::KeyValueStore::Default().SetInt(Key(kDailyClickSuffix), count); }

std::vector<int> AdThrottle::GetShowClickCounts() const {
    const std::string key = Key(kShowClicksSuffix);
    const std::string text = platform::KeyValueStore::Default().GetString(key, "");
    if (text.empty()) return {};
    // Both bad JSON and JSON that is not a list of integers throw here. Returning an empty list
    // keeps IsBlocked working, and the next recorded show overwrites the damaged text.
    try {
        return platform::ParseJsonOrThrow(text).get<std::vector<int>>();
    } catch (const std::exception& e) {
        QueltLog::LogError("stored click list " + key + " does not read (" + e.what() + "); taken as empty");
        return {};
    }
}

void AdThrottle::SaveShowClickCounts(const std::vector<int>& counts) {
    platform::KeyValueStore::Default().SetString(Key(kShowClicksSuffix), nlohmann::json(counts).dump());
}

}  // namespace ads
