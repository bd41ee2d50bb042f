/*
 * Adapts the common reward claim to cash tiles: the constructor fixes its sounds, events, ad
 * scenes and triggers, and the overrides connect it to the cash-tile configuration and the stored
 * counters. The base view's Start drives them, counting the opening first, then drawing and
 * showing the amount, then comparing the free claims used with the configured limit.
 */
#include "rewards/claim/CollectCashChessView.h"

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/SoundNames.h"
#include "platform/core/Engine.h"
#include "platform/ui/RichText.h"
#include "rewards/claim/H5AdScenes.h"

namespace rewards {

using framework::AnalyticsEvents;
using framework::CurrencyFormat;
using framework::GameConfigs;
using framework::LocalData;

// Settings is filled by position, so the order matters. The false means that closing pays nothing,
// where the chest claim passes true.
CollectCashChessView::CollectCashChessView()
    : RewardClaimView(Settings{
          framework::SoundNames::bonusShow1,
          AnalyticsEvents::game_dollar_adclick,
          AnalyticsEvents::game_dollar_close,
          "dollor_video",
          "dollor_ins",
          H5AdScenes::CashReplace,
          framework::CurrencyToastLevel::Level1,
          kCloseTrigger,
          kOpenChestTrigger,
          false,
          "Animator_CollectCoinView",
      }) {}

void CollectCashChessView::OnOpening() {
    // Kept in the view because EventArgs sends it again with the click and close events; after
    // four counted openings it is 5.
    result = LocalData::GetCashChessCount() + 1;
    LocalData::SetCashChessCount(result);
    sdk::Analytics::Track(AnalyticsEvents::game_dollar_show, sdk::TrackArgs{"result", result});
}

double CollectCashChessView::DrawAmount() {
    return GameConfigs::gameReward.cashChess.GetReward(engine().random());
}

void CollectCashChessView::ShowAmount() {
    if (binder)
        binder->SetText<platform::ui::RichText>(
            "TMP_Reward", CurrencyFormat::FormatWithIcon(amount, CurrencyFormat::kCashType));
}

int CollectCashChessView::FreeClaimsUsed() const { return LocalData::GetCashChessAdVideoFree(); }
void CollectCashChessView::SetFreeClaimsUsed(int used) { LocalData::SetCashChessAdVideoFree(used); }
int CollectCashChessView::VideoFree() const { return GameConfigs::gameReward.cashChess.videoFree; }
bool CollectCashChessView::InsSwitch() const { return GameConfigs::gameReward.cashChess.insSwitch; }

}  // namespace rewards
