#pragma once
// An interstitial of NetMarvel (the config's insID as placement). Its reward notice changes
// nothing.

#include "ads/core/ThreadedFullscreenAd.h"
#include "ads/netmarvel/NetMarvelJavaAdWrapper.h"
#include "ads/netmarvel/NetMarvelUnit.h"

namespace ads {

class NMInterstitiaAd : public NetMarvelUnit<ThreadedFullscreenAd<iInterstitialAd>, NetMarvelInterstitiaAd> {
public:
    static constexpr const char* kAdFormat = "INTER";
    NMInterstitiaAd() : NetMarvelUnit(kAdFormat, kNetworkName, kAdFormat, true, false) {}
};

}  // namespace ads
