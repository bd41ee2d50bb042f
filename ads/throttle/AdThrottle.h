#pragma once
// The rules of one ad unit: which scenes it serves, its daily display cap, the attribution
// channels it is kept from, and the click patterns that look like fraud. Its daily counters
// live in the key-value store under the unit's ids and the user's active-day count, so
// every adapter built from one configuration shares them and a new active day starts them
// afresh. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "ads/core/ThrottleConfig.h"

namespace ads {

class AdThrottle {
public:
    // Counter keys: keyPrefix + suffix + active days.
    static constexpr const char* kDailyShowSuffix = "_ad_daily_show_";
    static constexpr const char* kDailyClickSuffix = "_ad_daily_click_";
    static constexpr const char* kShowClicksSuffix = "_ad_show_clicks_";

    explicit AdThrottle(std::shared_ptr<const ThrottleConfig> config);

    // True when the name contains (ignoring case) one of the unit's network names.
    bool IsTrackedNetwork(const std::string& networkName) const;
    // The first rule that applies decides; scene may be empty (none).
    bool IsBlocked(const std::string& scene) const;
    void AddDailyShow();
    void AddDailyClick();
    // Keeps the clicks of one closed show of a tracked network, when there were any.
    void RecordShowClicks(const std::string& networkName, int clicks);

    int GetDailyShowCount() const;
    void SetDailyShowCount(int count);
    int GetDailyClickCount() const;
    void SetDailyClickCount(int count);
    // An unreadable stored list is logged and read as empty.
    std::vector<int> GetShowClickCounts() const;
    void SaveShowClickCounts(const std::vector<int>& counts);

    const std::string& keyPrefix() const { return keyPrefix_; }
    const ThrottleConfig& config() const { return *config_; }

private:
    std::string Key(const char* suffix) const;

    std::string keyPrefix_;
    std::shared_ptr<const ThrottleConfig> config_;
};

}  // namespace ads
