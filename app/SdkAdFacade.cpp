/*
 * Forwards each show request to the mediation that is current at the time of the call, so a later
 * installed one is used without rebuilding this object.
 */
#include "app/SdkAdFacade.h"

#include "sdk/ads/AdMediation.h"

namespace app {

void SdkAdFacade::ShowVideo(const std::string& scene, std::function<void()> onCompleted, std::function<void()> onFail) {
    sdk::AdMediation::Current().ShowVideo(scene, std::move(onCompleted), std::move(onFail));
}

void SdkAdFacade::ShowInterstitial(const std::string& scene, std::function<void()> onHidden,
                                   std::function<void()> onFail) {
    sdk::AdMediation::Current().ShowInterstitial(scene, std::move(onHidden), std::move(onFail));
}

}  // namespace app
