#pragma once
// An interstitial of one MAX unit (the config's insID).

#include "ads/max/MaxFullscreenAd.h"

namespace ads {

class MaxInterstitialAd : public MaxFullscreenAd<iInterstitialAd> {
public:
    static constexpr const char* kAdFormat = "INTER";
    MaxInterstitialAd() : MaxFullscreenAd(platform::MaxAdFormat::Interstitial, kAdFormat) {}
};

}  // namespace ads
