#pragma once
// The floating cash bubbles over the game screen ("floatBubble" module).

#include "framework/config/FloatBubbleConfig.h"
#include "rewards/bubbles/BubbleView.h"

namespace rewards {

class FloatBubbleView : public BubbleView {
  public:
    framework::FloatBubbleConfig config;

  protected:
    void LoadConfig() override;
    Schedule schedule() const override;
    int TodayTaps() const override;
    FloatBubbleBase* InitCopy(platform::GameObject& copy) override;
};

}  // namespace rewards
