/*
 * Supplies the common bubble view with the parts special to web-ad bubbles. LoadConfig has to run
 * first, because schedule and InitCopy both read the config it fills.
 */
#include "rewards/bubbles/H5FloatBubbleView.h"

#include "framework/data/LocalData.h"
#include "platform/core/Log.h"
#include "rewards/bubbles/H5FloatBubble.h"
#include "sdk/core/QueltSDK.h"

namespace rewards {

void H5FloatBubbleView::LoadConfig() {
    config =
        sdk::QueltSDK::Instance().GetObjectConfig<H5FloatBubbleConfig>("h5Control", "floatBubble");
    platform::Log::Info(std::string("H5气泡开启：") + (config.isOpen ? "True" : "False"));
}

BubbleView::Schedule H5FloatBubbleView::schedule() const {
    // Filled by position, so these values must stay in the order of Schedule's members.
    return {config.isOpen,   config.beginLevel, config.beginSeconds,
            config.interval, config.max,        config.dailyLimit};
}

int H5FloatBubbleView::TodayTaps() const {
    return framework::LocalData::GetTodayClickH5FloatBubbleCount();
}

FloatBubbleBase* H5FloatBubbleView::InitCopy(platform::GameObject& copy) {
    auto* bubble = copy.GetComponent<H5FloatBubble>();
    // A copy without the component is logged and gives null, leaving the caller no bubble to use.
    if (!bubble) {
        platform::Log::Error("H5FloatBubbleView: the bubble template has no H5FloatBubble");
        return nullptr;
    }
    bubble->Init(RecycleCallback(), config);
    return bubble;
}

}  // namespace rewards
