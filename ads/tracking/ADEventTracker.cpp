/*
 * Turns the steps of an ad's life, from request to reward, into analytics events that share one
 * set of four parameters. The public methods differ in event name, value, status and delivery:
 * impressions and clicks go out through TrackImmediately, the rest through Track. No state is
 * kept, so the order of calls is neither checked nor needed here.
 */
#include "ads/tracking/ADEventTracker.h"

#include "sdk/analytics/Analytics.h"

namespace ads {
namespace {

using Text = ADEventTracker::Text;

// Takes source before scene, while the public methods take scene before source or network. All are
// the same Text type, so a swapped pair compiles and files the values under the wrong keys. The
// scene is sent under kAdId.
sdk::EventParams Params(const Text& adType, const Text& requestCode, const Text& source, const Text& scene) {
    // An absent text becomes the analytics placeholder, so all four keys are present in each
    // event; a text that is present but empty is sent as it is.
    auto value = [](const Text& t) { return t ? *t : std::string(sdk::Analytics::kAbsentValue); };
    return sdk::EventParams{{ADEventTracker::kAdType, value(adType)},
                            {ADEventTracker::kRequestCode, value(requestCode)},
                            {ADEventTracker::kAdsSource, value(source)},
                            {ADEventTracker::kAdId, value(scene)}};
}

// Status is 1 for a step that succeeded and 0 for a failure. An absent message is sent as an empty
// one, not as the placeholder used for parameters.
void Queued(const char* name, const char* value, int status, const Text& message, sdk::EventParams params) {
    sdk::Analytics::Track(name, 0, value, status, message.value_or(""), std::optional<sdk::EventParams>(std::move(params)));
}

// Has no status or message argument: its events are sent as successes, with status 1 and an empty
// message.
void AtOnce(const char* name, const char* value, sdk::EventParams params) {
    sdk::Analytics::TrackImmediately(name, 0, value, 1, "", std::optional<sdk::EventParams>(std::move(params)));
}

}  // namespace

void ADEventTracker::OnRequest(const Text& adType, const Text& requestCode, const Text& scene, const Text& source) {
    Queued(kRequestEvent, kRequestValue, 1, kEmpty, Params(adType, requestCode, source, scene));
}

void ADEventTracker::OnLoaded(const Text& adType, const Text& requestCode, const Text& scene, const Text& network) {
    Queued(kLoadedEvent, kLoadedValue, 1, kEmpty, Params(adType, requestCode, network, scene));
}

void ADEventTracker::OnLoadFailure(const Text& adType, const Text& requestCode, const Text& scene, const Text& reason,
                                   const Text& source) {
    Queued(kLoadFailureEvent, kLoadFailureValue, 0, reason, Params(adType, requestCode, source, scene));
}

// Trigger events take no source from the caller; the fixed kTriggerSource fills that parameter, in
// the failure event below as well.
void ADEventTracker::OnTriggeredSuccess(const Text& adType, const Text& requestCode, const Text& scene) {
    Queued(kTriggeredEvent, kTriggeredValue, 1, kEmpty, Params(adType, requestCode, Text(kTriggerSource), scene));
}

void ADEventTracker::OnTriggeredFail(const Text& adType, const Text& requestCode, const Text& scene,
                                     const Text& reason) {
    Queued(kTriggerFailEvent, kTriggerFailValue, 0, reason, Params(adType, requestCode, Text(kTriggerSource), scene));
}

void ADEventTracker::OnImpression(const Text& adType, const Text& requestCode, const Text& scene, const Text& network) {
    AtOnce(kImpressionEvent, kImpressionValue, Params(adType, requestCode, network, scene));
}

void ADEventTracker::OnClicked(const Text& adType, const Text& requestCode, const Text& scene, const Text& network) {
    AtOnce(kClickedEvent, kClickedValue, Params(adType, requestCode, network, scene));
}

// Goes through the queue with status 0, unlike the impression of a show that worked. The reason
// travels as the event's message, not among the parameters.
void ADEventTracker::OnShowFailure(const Text& adType, const Text& requestCode, const Text& scene, const Text& reason,
                                   const Text& network) {
    Queued(kShowFailureEvent, kShowFailureValue, 0, reason, Params(adType, requestCode, network, scene));
}

void ADEventTracker::OnRewarded(const Text& adType, const Text& requestCode, const Text& scene, const Text& network) {
    Queued(kRewardedEvent, kRewardedValue, 1, kEmpty, Params(adType, requestCode, network, scene));
}

}  // namespace ads
