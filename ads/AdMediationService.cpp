/*
 * Forwards the SDK's ad calls to the static methods of Ad, and its web-ad calls to
 * WaterfallH5Manager. The class holds no state of its own.
 */
#include "ads/AdMediationService.h"

#include "ads/Ad.h"
#include "ads/waterfall/WaterfallH5Manager.h"

namespace ads {

// Hands ownership of the service to the SDK's interface through the unique_ptr.
void AdMediationService::Install() { sdk::AdMediation::Install(std::make_unique<AdMediationService>()); }

void AdMediationService::Init() { Ad::Init(); }
void AdMediationService::StartThrottle() { Ad::StartThrottle(); }

// The callbacks arrive by value, so they can be moved on without another copy.
void AdMediationService::ShowVideo(const std::string& sceneType, Action didReward, Action didFail) {
    Ad::ShowVideo(sceneType, std::move(didReward), std::move(didFail));
}
bool AdMediationService::IsVideoAvailable() { return Ad::IsVideoAvailable(); }

void AdMediationService::ShowInterstitial(const std::string& sceneType, Action didHide, Action didFailed) {
    Ad::ShowInterstitial(sceneType, std::move(didHide), std::move(didFailed));
}
bool AdMediationService::IsInterstitialAvailable() { return Ad::IsInterstitialAvailable(); }

void AdMediationService::ShowOpenAd(const std::string& sceneType, Action didHide, Action didFailed) {
    Ad::ShowOpenAd(sceneType, std::move(didHide), std::move(didFailed));
}
bool AdMediationService::IsOpenAdAvailable() { return Ad::IsOpenAdAvailable(); }

// Returns a reference to the waterfall's shared instance; callers do not own it.
sdk::WebAdWaterfall& AdMediationService::GetInstance() { return WaterfallH5Manager::GetInstance(); }
int AdMediationService::GetH5AdCount() { return WaterfallH5Manager::H5AdCount(); }

}  // namespace ads
