/*
 * Runs one floating web-ad bubble from setup to payout: a tap opens a web ad, and
 * ShowFallbackVideo steps in when that ad cannot open. Each tap captures the number of the current
 * showing, and both reward paths hand it to GrantReward, so a late callback can be told apart from
 * a later showing.
 */
#include "rewards/bubbles/H5FloatBubble.h"

#include "framework/data/LocalData.h"
#include "game/economy/AdHelper.h"
#include "platform/core/Engine.h"
#include "rewards/claim/H5AdScenes.h"
#include "sdk/core/QueltSDK.h"

namespace rewards {

using framework::LocalData;

void H5FloatBubble::Init(DeadCallback onDead, const H5FloatBubbleConfig& bubbleConfig) {
    config = bubbleConfig;
    Setup(std::move(onDead), config.RandomReward(engine().random()));
}

void H5FloatBubble::OnPlay() {
    sdk::Analytics::Track("h5ad_show", sdk::TrackArgs{"ad_id", H5AdScenes::Float});
}

void H5FloatBubble::OnBubbleClick() {
    // Counted before the ad opens, so a tap whose ad fails or is closed early still adds to the
    // day's total.
    LocalData::SetTodayClickH5FloatBubbleCount(LocalData::GetTodayClickH5FloatBubbleCount() + 1);
    adUnderWay_ = true;
    // The callbacks run later, so they hold a handle and check it instead of keeping a raw this.
    platform::Handle<H5FloatBubble> self(this);
    const unsigned tapped = showing();
    sdk::QueltSDK::Instance().ShowH5(
        H5AdScenes::Float,
        [self, tapped] {
            if (auto* b = self.get()) b->ShowFallbackVideo(tapped);
        },
        [self] {
            // Closed without its reward: nothing changes, the bubble may be tapped again.
            if (auto* b = self.get()) b->AdEnded();
        },
        [self, tapped] {
            if (auto* b = self.get()) b->GrantReward(tapped);
        },
        "", nullptr);
}

void H5FloatBubble::ShowFallbackVideo(unsigned tapped) {
    // A web ad of an earlier showing that failed to open late has nothing left to pay.
    if (dead || tapped != showing()) return;
    adUnderWay_ = true;
    platform::Handle<H5FloatBubble> self(this);
    game::AdHelper::ShowVideo(
        H5AdScenes::Float,
        [self, tapped] {
            if (auto* b = self.get()) b->GrantReward(tapped);
        },
        [self] {
            if (auto* b = self.get()) {
                b->AdEnded();
                b->ShowAdFailToast();
            }
        });
}

}  // namespace rewards
