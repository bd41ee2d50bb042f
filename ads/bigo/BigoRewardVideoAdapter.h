#pragma once
// A rewarded video of Bigo Ads (the config's videoID as slot).

#include "ads/bigo/BigoUnit.h"
#include "ads/core/ThreadedVideoAd.h"

namespace ads {

class BigoRewardVideoAdapter : public BigoUnit<ThreadedVideoAd> {
public:
    static constexpr const char* kAdFormat = "REWARDED";
    static constexpr const char* kRewardCountKey = "bigo_reward_count";
    BigoRewardVideoAdapter()
        : BigoUnit(platform::BigoAdType::Rewarded, kAdFormat, kNetworkName, kAdFormat, kRewardCountKey) {}
};

}  // namespace ads
