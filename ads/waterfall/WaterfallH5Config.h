#pragma once
// The web-ad waterfall's configuration module: the web addresses with their limits, the
// dialog text sets, and per placement the per-country ordered lists of address ids.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/throttle/AdLimit.h"
#include "sdk/ads/H5Config.h"

namespace ads {

// The address and text records cross the SDK facade; they are the SDK's.
using H5UrlConfig = sdk::H5UrlConfig;
using H5TxtConfig = sdk::H5TxtConfig;

struct UrlsOrderConfig {
    std::string sortType;  // comma-separated country codes; empty: every country
    std::vector<int> sortOrder;
    // The "sort" form: comma-separated ids; throws std::invalid_argument on a part that is
    // not an integer. An empty text changes nothing.
    void SetSort(const std::string& text);
};

struct AdScene {
    std::string adScene;
    std::vector<UrlsOrderConfig> urlsOrder;
};

// A tracking record of the waterfall's; it carries one number that nothing reads yet.
struct H5AnalyticsTrackDef {
    int TempInt = 0;
};

struct WaterfallH5Config {
    std::vector<H5UrlConfig> urls;
    std::vector<H5TxtConfig> txt;
    std::vector<AdScene> adScenes;
};

void from_json(const nlohmann::json& j, UrlsOrderConfig& v);
void to_json(nlohmann::json& j, const UrlsOrderConfig& v);
void from_json(const nlohmann::json& j, AdScene& v);
void to_json(nlohmann::json& j, const AdScene& v);
void from_json(const nlohmann::json& j, WaterfallH5Config& v);
void to_json(nlohmann::json& j, const WaterfallH5Config& v);

}  // namespace ads

namespace sdk {
void from_json(const nlohmann::json& j, H5UrlConfig& v);
void to_json(nlohmann::json& j, const H5UrlConfig& v);
void from_json(const nlohmann::json& j, H5TxtConfig& v);
void to_json(nlohmann::json& j, const H5TxtConfig& v);
}  // namespace sdk
