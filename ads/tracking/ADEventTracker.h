#pragma once
// Reports each step of an ad's life to the statistics service, so that one load and its
// show can be followed by their shared request code. Impressions and clicks go at once;
// the rest wait for the next batch. Main thread.

#include <optional>
#include <string>

namespace ads {

class ADEventTracker {
public:
    using Text = std::optional<std::string>;  // none is reported as absent

    static constexpr const char* kMax = "max";
    static constexpr const char* kAdType = "ad_type";
    static constexpr const char* kRequestCode = "requestCode";
    static constexpr const char* kAdsSource = "ads_source";
    static constexpr const char* kAdId = "ad_id";
    static constexpr const char* kEmpty = "";

    // Event names and values.
    static constexpr const char* kRequestEvent = "ads_request";
    static constexpr const char* kLoadedEvent = "ads_loaded";
    static constexpr const char* kLoadFailureEvent = "ads_load_fail";
    static constexpr const char* kTriggeredEvent = "ads_trigger";
    static constexpr const char* kTriggerFailEvent = "ads_trigger_fail";
    static constexpr const char* kImpressionEvent = "ads_impression";
    static constexpr const char* kClickedEvent = "ads_click";
    static constexpr const char* kShowFailureEvent = "ads_show_fail";
    static constexpr const char* kRewardedEvent = "ads_reward";
    static constexpr const char* kRequestValue = "request";
    static constexpr const char* kLoadedValue = "loaded";
    static constexpr const char* kLoadFailureValue = "load_fail";
    static constexpr const char* kTriggeredValue = "trigger";
    static constexpr const char* kTriggerFailValue = "trigger_fail";
    static constexpr const char* kImpressionValue = "impression";
    static constexpr const char* kClickedValue = "click";
    static constexpr const char* kShowFailureValue = "show_fail";
    static constexpr const char* kRewardedValue = "reward";
    // The source of the trigger events, whose callers know no network yet.
    static constexpr const char* kTriggerSource = "mediation";

    static void OnRequest(const Text& adType, const Text& requestCode, const Text& scene, const Text& source);
    static void OnLoaded(const Text& adType, const Text& requestCode, const Text& scene, const Text& network);
    static void OnLoadFailure(const Text& adType, const Text& requestCode, const Text& scene, const Text& reason,
                              const Text& source);
    static void OnTriggeredSuccess(const Text& adType, const Text& requestCode, const Text& scene);
    static void OnTriggeredFail(const Text& adType, const Text& requestCode, const Text& scene, const Text& reason);
    static void OnImpression(const Text& adType, const Text& requestCode, const Text& scene, const Text& network);
    static void OnClicked(const Text& adType, const Text& requestCode, const Text& scene, const Text& network);
    static void OnShowFailure(const Text& adType, const Text& requestCode, const Text& scene, const Text& reason,
                              const Text& network);
    static void OnRewarded(const Text& adType, const Text& requestCode, const Text& scene, const Text& network);
};

}  // namespace ads
