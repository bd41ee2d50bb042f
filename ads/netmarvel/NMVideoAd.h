#pragma once
// A rewarded video of NetMarvel (the config's videoID as placement).

#include "ads/core/ThreadedVideoAd.h"
#include "ads/netmarvel/NetMarvelJavaAdWrapper.h"
#include "ads/netmarvel/NetMarvelUnit.h"

namespace ads {

class NMVideoAd : public NetMarvelUnit<ThreadedVideoAd, NetMarvelRewardVideoAd> {
public:
    static constexpr const char* kAdFormat = "REWARDED";
    static constexpr const char* kRewardCountKey = "nm_reward_count";
    NMVideoAd() : NetMarvelUnit(kAdFormat, kNetworkName, kAdFormat, kRewardCountKey) {}
};

}  // namespace ads
