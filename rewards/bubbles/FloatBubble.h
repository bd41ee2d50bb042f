#pragma once
// A floating cash bubble: a tap plays a rewarded video (or an interstitial, by the
// configuration's adType) and then credits the bubble's amount.

#include "framework/config/FloatBubbleConfig.h"
#include "rewards/bubbles/FloatBubbleBase.h"

namespace rewards {

class FloatBubble : public FloatBubbleBase {
  public:
    static constexpr const char* kVideoScene = "float_video";
    static constexpr const char* kInterstitialScene = "float_ins";

    framework::FloatBubbleConfig config;

    void Init(DeadCallback onDead, const framework::FloatBubbleConfig& bubbleConfig);
    void OnBubbleClick() override;
};

}  // namespace rewards
