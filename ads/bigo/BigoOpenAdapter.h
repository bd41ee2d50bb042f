#pragma once
// The app-open ("splash") ad of Bigo Ads (the config's openID as slot). It scores its plain
// revenue, with no floor rule.

#include "ads/bigo/BigoUnit.h"
#include "ads/core/ThreadedFullscreenAd.h"

namespace ads {

class BigoOpenAdapter : public BigoUnit<ThreadedFullscreenAd<iOpenAd>> {
public:
    static constexpr const char* kAdFormat = "APPOPEN";
    BigoOpenAdapter() : BigoUnit(platform::BigoAdType::Splash, kAdFormat, kNetworkName, kAdFormat, false, true) {}
};

}  // namespace ads
