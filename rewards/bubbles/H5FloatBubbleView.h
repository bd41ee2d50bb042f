#pragma once
// The floating web-ad bubbles over the game screen ("h5Control" / "floatBubble"), from
// the configured level on.

#include "rewards/bubbles/BubbleView.h"
#include "rewards/bubbles/H5FloatBubbleConfig.h"

namespace rewards {

class H5FloatBubbleView : public BubbleView {
  public:
    H5FloatBubbleConfig config;

  protected:
    void LoadConfig() override;
    Schedule schedule() const override;
    int TodayTaps() const override;
    FloatBubbleBase* InitCopy(platform::GameObject& copy) override;
};

}  // namespace rewards
