/*
 * Supplies the shared bubble timer with the cash bubble's settings, its tap count for the day and
 * freshly set up copies.
 */
#include "rewards/bubbles/FloatBubbleView.h"

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "platform/core/Log.h"
#include "rewards/bubbles/FloatBubble.h"

namespace rewards {

void FloatBubbleView::LoadConfig() {
    config = framework::GameConfigs::floatBubble;
    platform::Log::Info(std::string("漂浮气泡开启：") + (config.isOpen ? "True" : "False"));
}

BubbleView::Schedule FloatBubbleView::schedule() const {
    // The 0 is the begin level, which switches the level gate off for cash bubbles.
    return {config.isOpen, 0, config.beginSeconds, config.interval, config.max, config.dailyLimit};
}

int FloatBubbleView::TodayTaps() const {
    return framework::LocalData::GetTodayClickFloatBubbleCount();
}

FloatBubbleBase* FloatBubbleView::InitCopy(platform::GameObject& copy) {
    auto* bubble = copy.GetComponent<FloatBubble>();
    if (!bubble) {
        platform::Log::Error("FloatBubbleView: the bubble template has no FloatBubble");
        return nullptr;
    }
    // Runs for new copies and not for pooled ones, so the click listener is bound once.
    bubble->Init(RecycleCallback(), config);
    return bubble;
}

}  // namespace rewards
