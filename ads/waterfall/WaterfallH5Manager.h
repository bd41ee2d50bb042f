#pragma once
// Serves web ads ("H5") from the waterfall: the placement's address for the user's country
// from its daily rotating cursor, opened through the NetMarvel bridge with the dialog texts
// of the device language or country; counts opens and rewards, reports open, failure and
// close with the time spent, and lets a reward video stand in when no address is
// available. Created on first use, once the module configuration has loaded. Main thread.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/waterfall/WaterfallH5Config.h"
#include "framework/config/ModuleReader.h"
#include "sdk/ads/AdMediation.h"

namespace ads {

class WaterfallH5Manager : public sdk::WebAdWaterfall {
public:
    using Action = sdk::WebAdWaterfall::Action;

    static constexpr const char* kConfigModule = framework::module_names::H5Waterfall;
    static constexpr const char* kH5AdCountKey = "H5_AD_COUNT";
    static constexpr const char* kAdIdSeparator = "#";
    // Analytics events and their keys.
    static constexpr const char* kOpenEvent = "h5_open";
    static constexpr const char* kOpenSuccessEvent = "h5_open_suc";
    static constexpr const char* kOpenFailEvent = "h5_open_fail";
    static constexpr const char* kCloseEvent = "h5_close";
    static constexpr const char* kAdIdKey = "adid";
    static constexpr const char* kNameKey = "name";
    static constexpr const char* kUrlKey = "url";
    static constexpr const char* kPlacementKey = "placement";
    static constexpr const char* kDurationKey = "duration";

    // The one manager; the first call creates it and starts it.
    static WaterfallH5Manager& GetInstance();
    // Forgets the manager (tests); the next GetInstance makes a new one.
    static void ResetForTests();

    // Callbacks may be empty; realScene may be empty; texts may be absent.
    void Show(const std::string& scene, Action openFail, Action close, Action reward, const std::string& realScene,
              const H5TxtConfig* texts) override;
    // The address Show would open now, without moving the cursor.
    std::optional<H5UrlConfig> GetNextUrl(const std::string& scene) override;

    static int H5AdCount();
    static void SetH5AdCount(int count);

    std::optional<WaterfallH5Config> config;
    H5TxtConfig defaultText;
    bool initialized = false;
    std::map<std::string, double> openTimes;  // open id -> real seconds since start

private:
    void Init();
    bool LoadConfig();
    void PreloadAll();
    bool SelectText();

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ads
