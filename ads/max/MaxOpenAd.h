#pragma once
// The app-open ad of the MAX unit of the configuration (the config's openID).

#include "ads/max/MaxFullscreenAd.h"

namespace ads {

class MaxOpenAd : public MaxFullscreenAd<iOpenAd> {
public:
    static constexpr const char* kAdFormat = "APPOPEN";
    MaxOpenAd() : MaxFullscreenAd(platform::MaxAdFormat::AppOpen, kAdFormat) {}
};

}  // namespace ads
