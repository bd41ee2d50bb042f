/*
 * Turns a tap on a cash bubble into an ad and the ad's success into the bubble's payout, with the
 * amount drawn once in Init and kept when the bubble is reused.
 */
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
    // Counted before the ad runs, so a tap whose ad fails still uses up one of the day's.
    LocalData::SetTodayClickFloatBubbleCount(LocalData::GetTodayClickFloatBubbleCount() + 1);
    adUnderWay_ = true;
    platform::Handle<FloatBubble> self(this);
    // Remembered now, so a reward arriving after the bubble was reused no longer matches and is
    // ignored.
    const unsigned tapped = showing();
    auto granted = [self, tapped] {
        if (auto* b = self.get()) b->GrantReward(tapped);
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
