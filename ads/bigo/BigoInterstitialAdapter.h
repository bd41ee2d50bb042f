#pragma once
// An interstitial of Bigo Ads (the config's insID as slot).

#include "ads/bigo/BigoUnit.h"
#include "ads/core/ThreadedFullscreenAd.h"

namespace ads {

class BigoInterstitialAdapter : public BigoUnit<ThreadedFullscreenAd<iInterstitialAd>> {
public:
    static constexpr const char* kAdFormat = "INTER";
    BigoInterstitialAdapter()
        : BigoUnit(platform::BigoAdType::Interstitial, kAdFormat, kNetworkName, kAdFormat, true, false) {}
};

}  // namespace ads
