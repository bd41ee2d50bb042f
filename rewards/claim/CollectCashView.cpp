/*
 * Shows a prize already drawn and pays it out on one tap. The opener calls InitView, which binds
 * the controls and displays the amount; OnClaimClick then credits that amount, announces the gain,
 * reports completion and plays the closing animation, in that order.
 */
#include "rewards/claim/CollectCashView.h"

#include "framework/config/GameConfigs.h"
#include "framework/data/EncryptedPrefs.h"
#include "framework/events/CurrencyToastLevel.h"
#include "framework/events/EventBus.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/text/SoundNames.h"
#include "game/core/GameHost.h"
#include "game/economy/CurrencyManager.h"
#include "platform/core/Log.h"
#include "platform/media/AudioPlayer.h"
#include "platform/scene/Vector3.h"
#include "platform/ui/RichText.h"
#include "rewards/claim/RewardClaimView.h"

namespace rewards {

using framework::CurrencyFormat;

void CollectCashView::BindViews() {
    // A repeated InitView keeps the first binding and does not register the button handler again.
    // After a failed lookup binder_ is still null, so the next call tries once more.
    if (binder_) return;
    binder_ = gameObject().GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("CollectCashView: no PrefabBinder on the view");
        return;
    }
    binder_->Init();
    platform::Handle<CollectCashView> self(this);
    claimButton_ = binder_->SetButton<platform::ui::Button>("Button_Claim", [self] {
        if (auto* v = self.get()) v->OnClaimClick();
    });
    animator_ = binder_->GetObj<platform::ui::Animator>("Animator_CollectCoinView");
}

void CollectCashView::InitView(double prize) {
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::bonusShow1);
    BindViews();
    amount = prize;
    if (binder_)
        binder_->SetText<platform::ui::RichText>(
            "TMP_Reward", CurrencyFormat::FormatWithIcon(amount, CurrencyFormat::kCashType));
}

void CollectCashView::OnClaimClick() {
    // Also called by code, not only through the button the closing view switches off.
    if (closing()) return;
    // Comes before the credit, because the closing() check above is what stops a second call from
    // paying the same prize again.
    BeginClosing();
    if (claimButton_) claimButton_->gameObject().SetActive(false);
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::click);
    const double paid = amount;
    // The credit and the end of the stored prize stand or fall together.
    const bool stored = framework::EncryptedPrefs::Transaction([&] {
        game::CurrencyManager::AddCurrency(CurrencyFormat::kCashType, paid);
        framework::GameConfigs::wheel.ClearDrawnPrize();
    });
    // A refused transaction is only logged: the gain is still announced, completion is still
    // reported and the view still closes.
    if (!stored) platform::Log::Error("CollectCashView: the store refused the claim; it stands for this run only");
    // Sent after the credit, with the position of the reward text, or of the view itself when that
    // text is missing.
    framework::EventBus::TriggerEvent<framework::CurrencyToastLevel, platform::Vector3, double>(
        framework::GameEventId::CurrencyGained, framework::CurrencyToastLevel::Level3,
        RewardClaimView::CoinFlySource(binder_, gameObject()), paid);
    Report(framework::ViewState::BusinessCompleted);
    PlayClose(animator_);
}

}  // namespace rewards
