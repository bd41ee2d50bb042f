#include "rewards/bubbles/FloatBubble.h"

#include "framework/data/LocalData.h"
#include "game/economy/AdHelper.h"
#include "platform/core/Engine.h"

namespace rewards {

using framework::LocalData;

void FloatBubble::Init(DeadCallback onDead, const framework::FloatBubbleConfig& bubbleConfig) {
    config = bubbleConfig;
    Setup(std::move(onDead), config.GetBubbleReward(engine().random()));
}

void FloatBubble::OnBubbleClick() {
    LocalData::SetTodayClickFloatBubbleCount(LocalData::GetTodayClickFloatBubbleCount() + 1);
    adUnderWay_ = true;
    platform::Handle<FloatBubble> self(this);
    auto granted = [self] {
        if (auto* b = self.get()) b->GrantReward();
    };
    auto failed = [self] {
        if (auto* b = self.get()) {
            b->AdEnded();
            b->ShowAdFailToast();
        }
    };
    if (config.adType != 0)
        game::AdHelper::ShowInterstitial(kInterstitialScene, granted, failed);
    else
        game::AdHelper::ShowVideo(kVideoScene, granted, failed);
}

}  // namespace rewards
