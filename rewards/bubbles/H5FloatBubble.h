#pragma once
// A floating web-ad bubble: a tap opens a web ad and credits the bubble's amount on its
// reward; when the web ad cannot open, a rewarded video takes its place.

#include "rewards/bubbles/FloatBubbleBase.h"
#include "rewards/bubbles/H5FloatBubbleConfig.h"

namespace rewards {

class H5FloatBubble : public FloatBubbleBase {
  public:
    H5FloatBubbleConfig config;

    void Init(DeadCallback onDead, const H5FloatBubbleConfig& bubbleConfig);
    void OnBubbleClick() override;
    // The rewarded video in place of a web ad that did not open, for the showing tapped.
    void ShowFallbackVideo(unsigned tapped);

  protected:
    void OnPlay() override;
};

}  // namespace rewards
