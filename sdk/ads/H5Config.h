#pragma once
// The web-ad records that cross the SDK facade: an address the waterfall may open and
// the dialog texts it shows with it. The waterfall (ads/) reads them from the module
// configuration; the reward views read an address's id and reward delay.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// One entry of an address's activity limits.
struct AdLimit {
    std::string country;        // empty: every country
    int dailyH5Limit = 0;       // -1: no limit
    int lifeTimeH5Limit = 0;    // -1: no limit
    std::optional<std::vector<std::pair<int, int>>> hourRanges;  // (start hour, end hour)
};

struct H5UrlConfig {
    int id = 0;
    std::string friendlyName;
    std::string url;
    std::vector<AdLimit> activityTimes;
    bool closeWithoutGAID = false;
    std::string placementId;
    int rewardDelay = 0;  // seconds
};

struct H5TxtConfig {
    std::string code;  // comma-separated language or country codes
    std::string rewardTitle;
    std::string dialogTitle;
    std::string dialogContent;
    std::string dialogButton;
};

}  // namespace sdk
