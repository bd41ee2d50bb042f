/*
 * Carries a reward claim from opening to a single payout. Start binds the controls, draws the
 * amount, and decides whether the claim is free, needs a video or offers a web ad. The tap
 * handlers run the matching ad, and their callbacks end in Settle, which pays, or
 * SettleWithoutPay, which only closes. Two flags guard this: busy_ blocks taps while an ad is
 * under way, and settled_ lets only the first outcome count. Subclasses supply the amounts,
 * counters and multiplier through overrides.
 */
#include "rewards/claim/RewardClaimView.h"

#include "framework/config/GameConfigs.h"
#include "framework/data/EncryptedPrefs.h"
#include "framework/data/LocalData.h"
#include "framework/events/EventBus.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/text/SoundNames.h"
#include "game/core/GameHost.h"
#include "game/economy/AdHelper.h"
#include "game/economy/CurrencyManager.h"
#include "platform/core/KillPoint.h"
#include "platform/core/Log.h"
#include "platform/media/AudioPlayer.h"
#include "platform/media/Localization.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Vector3.h"
#include "platform/ui/RichText.h"
#include "sdk/core/QueltSDK.h"

namespace rewards {

using framework::LocalData;
using platform::Handle;
using platform::ui::Button;

namespace {

// Toast seconds of a failed ad.
constexpr float kAdFailToastSeconds = 1;

void ShowAdFailToast() {
    game::GameHost::Current().ShowToast(framework::LocalizedTexts::Toast::LoadAdFail(),
                                        kAdFailToastSeconds);
}

}  // namespace

void RewardClaimView::Show(const platform::Component* c, bool on) {
    // Null is accepted, because a view may lack some of the buttons or have no binder at all.
    if (c) c->gameObject().SetActive(on);
}

void RewardClaimView::PlaySound(const char* clip) const {
    platform::media::AudioPlayer::Shared().PlaySound(clip);
}

void RewardClaimView::BindViews() {
    binder = gameObject().GetComponent<framework::PrefabBinder>();
    if (!binder) {
        platform::Log::Error(AddressName() + ": no PrefabBinder on the view");
        return;
    }
    binder->Init();
    Handle<RewardClaimView> self(this);
    claimButton = binder->SetButton<Button>("Button_Claim", [self] {
        if (auto* v = self.get()) v->OnClaimClick();
    });
    h5ClaimButton = binder->SetButton<Button>("Button_H5Claim", [self] {
        if (auto* v = self.get()) v->OnH5ClaimClick();
    });
    closeButton = binder->SetButton<Button>("Button_Close", [self] {
        if (auto* v = self.get()) v->OnCloseClick();
    });
    adIcon = binder->GetObj<platform::GameObject>("GameObj_Image_AdIcon");
    h5NeedTimeText = binder->GetObj<platform::ui::Text>("Text_H5NeedTime");
    animator = binder->GetObj<platform::ui::Animator>(settings_.animatorName);
}

void RewardClaimView::Start() {
    // Must come first: a subclass may load the configuration here that DrawAmount and VideoFree
    // use below.
    BindViews();
    PlaySound(settings_.sound);
    OnOpening();

    amount = DrawAmount();
    ShowAmount();

    const int used = FreeClaimsUsed();
    if (used < VideoFree()) {
        // A free claim is used up by the opening, not by the tap. With a limit of 2, the first two
        // openings need no video and the third does.
        SetFreeClaimsUsed(used + 1);
        needVideo = false;
    } else {
        needVideo = true;
    }
    if (adIcon) adIcon->SetActive(needVideo);

    Show(closeButton, false);
    // Only a claim that needs a video gets a close button, and only after a delay. The settled_
    // check keeps the button from reappearing on a view that has already paid or closed.
    if (needVideo) {
        Handle<RewardClaimView> self(this);
        InvokeDelay(kCloseButtonDelay, [self] {
            if (auto* v = self.get(); v && !v->settled_) Show(v->closeButton, true);
        });
    }

    // Needs needVideo to be decided already, and sets useWebAd, which picks the one claim button
    // to show.
    ChooseWebAd();
    Show(claimButton, !useWebAd);
    Show(h5ClaimButton, useWebAd);
    OnOpened();
}

void RewardClaimView::ChooseWebAd() {
    const bool allowed = !LocalData::GetHasReplacePlayH5() &&
                         LocalData::GetAdRevenue() < framework::GameConfigs::lowPrice.GetPrice();
    // Cleared only after it was read above, so a tapped web-ad claim keeps the web ad away from
    // just the next opening, even when that opening is free.
    LocalData::SetHasReplacePlayH5(false);
    useWebAd = false;
    if (!allowed || !needVideo) return;
    // Asked for only once a web ad is allowed and a video is needed, so other openings request no
    // entry.
    auto entry = sdk::QueltSDK::Instance().GetNextUrl(settings_.webAdScene);
    if (!entry) return;
    useWebAd = true;
    const int delay = entry->rewardDelay;
    using platform::media::Localization;
    // From 60 seconds on the wait is given in minutes, with fractions: 90 becomes 1.5, while 45
    // stays 45 seconds.
    std::string text =
        delay >= 60
            ? Localization::FormatText(framework::LocalizedTexts::CollectChestView::H5BtnMin(),
                                       {Localization::ToText(static_cast<float>(delay) / 60.0f)})
            : Localization::FormatText(framework::LocalizedTexts::CollectChestView::H5BtnSec(),
                                       {Localization::ToText(delay)});
    if (h5NeedTimeText) h5NeedTimeText->SetText(std::move(text));
    sdk::Analytics::Track("h5ad_show", sdk::TrackArgs{"ad_id", settings_.webAdScene});
}

void RewardClaimView::OnClaimClick() {
    if (busy_ || settled_) return;
    // Taken once at the tap and captured by the callbacks, so the payout does not depend on what
    // the view shows when the ad ends.
    const float m = TakeClaimMultiplier();
    PlaySound(framework::SoundNames::click);
    sdk::Analytics::Track(settings_.clickEvent, EventArgs());
    Show(claimButton, false);
    if (!needVideo) {
        Settle(m, settings_.claimTrigger);
        return;
    }
    busy_ = true;
    Handle<RewardClaimView> self(this);
    game::AdHelper::ShowVideo(
        settings_.videoScene,
        [self, m] {
            if (auto* v = self.get()) v->Settle(m, v->settings_.claimTrigger);
        },
        [self] {
            if (auto* v = self.get()) v->VideoFailed(v->claimButton);
        });
}

void RewardClaimView::OnH5ClaimClick() {
    if (busy_ || settled_) return;
    const float m = TakeClaimMultiplier();
    PlaySound(framework::SoundNames::click);
    sdk::Analytics::Track(settings_.clickEvent, EventArgs());
    Show(h5ClaimButton, false);
    // Set by the tap itself, so an ad that is closed or fails to open also counts as the web-ad
    // turn.
    LocalData::SetHasReplacePlayH5(true);
    busy_ = true;
    Handle<RewardClaimView> self(this);
    // The substitute video runs under the web-ad scene and pays the same multiple. busy_ stays set
    // from the tap until one of these outcomes clears it, and a failed video brings back the
    // web-ad button.
    auto openFail = [self, m] {
        auto* v = self.get();
        if (!v) return;
        game::AdHelper::ShowVideo(
            v->settings_.webAdScene,
            [self, m] {
                if (auto* w = self.get()) w->Settle(m, w->settings_.claimTrigger);
            },
            [self] {
                if (auto* w = self.get()) w->VideoFailed(w->h5ClaimButton);
            });
    };
    auto closed = [self] {
        auto* v = self.get();
        if (!v) return;
        // An ad closed early pays the amount times 1 where closing pays, and the tapped multiple
        // is dropped; otherwise nothing is paid.
        if (v->settings_.payWhenClosed)
            v->Settle(1, v->settings_.claimTrigger);
        else
            v->SettleWithoutPay();
    };
    auto rewarded = [self, m] {
        if (auto* v = self.get()) v->Settle(m, v->settings_.webAdRewardTrigger);
    };
    sdk::QueltSDK::Instance().ShowH5(settings_.webAdScene, openFail, closed, rewarded, "", nullptr);
}

void RewardClaimView::OnCloseClick() {
    if (busy_ || settled_) return;
    OnCloseTapped();
    PlaySound(framework::SoundNames::clickClose);
    sdk::Analytics::Track(settings_.closeEvent, EventArgs());
    Show(closeButton, false);
    if (InsSwitch() && game::AdHelper::CanShowInterstitial()) {
        busy_ = true;
        Handle<RewardClaimView> self(this);
        auto done = [self] {
            if (auto* v = self.get()) v->FinishClose();
        };
        // The same callback serves both outcomes, so the view closes whether or not the
        // interstitial was shown.
        game::AdHelper::ShowInterstitial(settings_.interstitialScene, done, done);
        return;
    }
    FinishClose();
}

void RewardClaimView::FinishClose() {
    if (settings_.payWhenClosed)
        Settle(1, kCloseTrigger);
    else
        SettleWithoutPay();
}

void RewardClaimView::VideoFailed(Button* pressed) {
    busy_ = false;
    // After a settled claim the button must stay hidden, so only busy_ is cleared.
    if (settled_) return;
    Show(pressed, true);
    ShowAdFailToast();
}

void RewardClaimView::Settle(float multiplier, const char* trigger) {
    busy_ = false;
    if (settled_) return;
    // Set before any money moves, so a second ad callback returns above instead of crediting
    // again.
    settled_ = true;
    BeginClosing();
    // An amount of 0.5 with a multiplier of 3 pays 1.5.
    const double paid = amount * multiplier;
    platform::KillPoint::Reach("claim-before-credit");
    // The credit and StoreProgress share one transaction, so neither is stored without the other.
    const bool stored = framework::EncryptedPrefs::Transaction([&] {
        game::CurrencyManager::AddCurrency(framework::CurrencyFormat::kCashType, paid);
        platform::KillPoint::Reach("claim-credit-written");
        StoreProgress();
    });
    // A refusal is logged but does not stop the claim: the gain is announced and the view closes
    // as usual.
    if (!stored)
        platform::Log::Error(AddressName() + ": the store refused the claim; it stands for this run only");
    platform::KillPoint::Reach("claim-stored");
    framework::EventBus::TriggerEvent<framework::CurrencyToastLevel, platform::Vector3, double>(
        framework::GameEventId::CurrencyGained, settings_.toastLevel, CoinFlySource(binder, gameObject()), paid);
    Show(closeButton, false);
    if (animator) animator->SetTrigger(trigger);
}

platform::Vector3 RewardClaimView::CoinFlySource(framework::PrefabBinder* binder, platform::GameObject& view) {
    // Starts from the view itself, which remains the source when there is no binder or no reward
    // text.
    platform::GameObject* at = &view;
    if (binder)
        if (auto* reward = binder->GetObj<platform::ui::RichText>("TMP_Reward")) at = &reward->gameObject();
    return platform::Transform::Of(*at).position();
}

void RewardClaimView::SettleWithoutPay() {
    busy_ = false;
    if (settled_) return;
    // Shares the flag with Settle, so a reward arriving after this close pays nothing.
    settled_ = true;
    BeginClosing();
    Show(closeButton, false);
    if (animator) animator->SetTrigger(kCloseTrigger);
}

}  // namespace rewards
