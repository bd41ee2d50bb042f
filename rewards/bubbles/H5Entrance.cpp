/*
 * Runs a fixed button that appears after a wait, opens a web ad when tapped and pays a cash
 * amount. StartCountdown draws the amount and starts a one-second timer; a tick that finds the
 * wait over and room left today shows the button and drops the timer. A tap opens the ad, with a
 * video as fallback if it fails to open, and a granted reward hides the button and starts the next
 * countdown. The countdown number ties a late callback to the tap it came from.
 */
#include "rewards/bubbles/H5Entrance.h"

#include "framework/data/LocalData.h"
#include "framework/events/CurrencyToastLevel.h"
#include "framework/events/EventBus.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/text/SoundNames.h"
#include "game/core/GameHost.h"
#include "game/economy/AdHelper.h"
#include "game/economy/CurrencyManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/AudioPlayer.h"
#include "platform/scene/Transform.h"
#include "rewards/claim/H5AdScenes.h"
#include "sdk/core/QueltSDK.h"

namespace rewards {

using framework::CurrencyFormat;
using framework::LocalData;
using platform::Handle;

namespace {
void ShowButton(const Handle<platform::ui::Button>& b, bool on) {
    if (auto* button = b.get()) button->gameObject().SetActive(on);
}
}  // namespace

void H5Entrance::Start() {
    // Hidden before the checks, so an early return leaves no button on screen.
    ShowButton(btn, false);
    if (!game::GameHost::Current().IsRewardMode()) return;
    config = sdk::QueltSDK::Instance().GetObjectConfig<H5EntranceConfig>("h5Control", "entrance");
    platform::Log::Info(std::string("H5固定入口开启：") + (config.isOpen ? "True" : "False"));
    if (!config.isOpen) return;
    if (auto* button = btn.get()) {
        Handle<H5Entrance> self(this);
        button->onClick.AddListener([self] {
            if (auto* e = self.get()) e->OnClick();
        });
    }
    StartCountdown();
}

void H5Entrance::StartCountdown() {
    // From here on, callbacks of taps made under the old number no longer match and pay nothing.
    ++countdown_;
    amount = config.RandomReward(engine().random());
    if (auto* text = TMP_NMReward.get())
        text->SetText(CurrencyFormat::FormatWithIcon(amount, CurrencyFormat::kCashType));
    Handle<H5Entrance> self(this);
    timer_ = framework::Timer::Create(
        1, -1,
        [self] {
            if (auto* e = self.get()) e->OnTimerTick();
        },
        true, this);
    timer_->Begin();
}

void H5Entrance::OnTimerTick() {
    ++ticks;
    // Ticks rise even below the level: with beginSeconds 30, a player who gets there at tick 50
    // sees the entrance on that tick if the day's limit allows.
    if (LocalData::GetLevel() < config.beginLevel) return;
    const bool room = LocalData::GetTodayClickH5EntranceCount() < config.dailyLimit;
    if (!started) {
        if (ticks < config.beginSeconds || !room) return;
        ShowEntrance();
        started = true;
        ticks = 0;
        return;
    }
    // Since started stays true, later countdowns wait interval, not beginSeconds. With no room
    // left today the count begins again and another whole interval passes.
    if (ticks < config.interval) return;
    if (room) ShowEntrance();
    ticks = 0;
}

void H5Entrance::ShowEntrance() {
    sdk::Analytics::Track("h5ad_show", sdk::TrackArgs{"ad_id", H5AdScenes::Icon});
    ShowButton(btn, true);
    adUnderWay_ = false;
    // An empty timer_ marks the entrance as shown, and GrantReward relies on that.
    if (timer_) {
        timer_->Pause();
        timer_->Stop();
        timer_.reset();
    }
}

void H5Entrance::OnClick() {
    // The flag stays set after a payout, while the button is hidden, until ShowEntrance clears it.
    if (adUnderWay_) return;
    adUnderWay_ = true;
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::click);
    LocalData::SetTodayClickH5EntranceCount(LocalData::GetTodayClickH5EntranceCount() + 1);
    if (auto* animator = Animator_Button_NMEnter.get()) animator->SetTrigger("none");
    Handle<H5Entrance> self(this);
    const unsigned tapped = countdown_;
    // The callbacks are, in order: the ad could not open, it closed without a reward, it earned
    // one.
    sdk::QueltSDK::Instance().ShowH5(
        H5AdScenes::Icon,
        [self, tapped] {
            if (auto* e = self.get()) e->ShowFallbackVideo(tapped);
        },
        [self] {
            // Closed without its reward: the entrance stays and may be tapped again.
            if (auto* e = self.get()) e->adUnderWay_ = false;
        },
        [self, tapped] {
            if (auto* e = self.get()) e->GrantReward(tapped);
        },
        "", nullptr);
}

void H5Entrance::ShowFallbackVideo(unsigned tapped) {
    // A web ad of an earlier countdown that failed to open late has nothing left to pay.
    if (tapped != countdown_) return;
    Handle<H5Entrance> self(this);
    // The tap was already counted in OnClick, so the video is not counted again here.
    game::AdHelper::ShowVideo(
        H5AdScenes::Icon,
        [self, tapped] {
            if (auto* e = self.get()) e->GrantReward(tapped);
        },
        [self] {
            auto* e = self.get();
            if (!e) return;
            e->adUnderWay_ = false;
            game::GameHost::Current().ShowToast(framework::LocalizedTexts::Toast::LoadAdFail(), 1);
        });
}

void H5Entrance::GrantReward() { GrantReward(countdown_); }

void H5Entrance::GrantReward(unsigned countdown) {
    // Paid once per showing: a repeated reward finds the button hidden and counting, and a
    // late one of an earlier countdown finds a new countdown that is not its to pay.
    if (countdown != countdown_ || timer_ || !btn.get() || !btn->gameObject().activeSelf()) return;
    // Taken before StartCountdown draws a new amount, so the toast shows what was paid.
    const double paid = amount;
    const platform::Vector3 at = platform::Transform::Of(gameObject()).position();
    game::CurrencyManager::AddCurrency(CurrencyFormat::kCashType, paid, [paid, at] {
        framework::EventBus::TriggerEvent<framework::CurrencyToastLevel, platform::Vector3, double>(
            framework::GameEventId::CurrencyGained, framework::CurrencyToastLevel::Level1, at,
            paid);
    });
    ShowButton(btn, false);
    StartCountdown();
}

}  // namespace rewards
