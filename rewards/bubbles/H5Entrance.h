#pragma once
// The fixed web-ad entrance of a screen: hidden while a one-second countdown runs, shown
// from beginSeconds (then every interval after a reward) while the day's taps are below
// the daily limit; a tap opens a web ad (a rewarded video when it cannot open) and its
// reward credits the entrance's amount, hides the button and starts a new countdown with
// a new amount. A tap's ad belongs to the countdown whose showing was tapped: its late
// reward pays that showing at most once and never a later one.

#include <memory>

#include "framework/timers/Timer.h"
#include "platform/core/Component.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "rewards/bubbles/H5EntranceConfig.h"

namespace rewards {

class H5Entrance : public platform::Component {
  public:
    // --- set in the template
    platform::Handle<platform::ui::Animator> Animator_Button_NMEnter;
    platform::Handle<platform::ui::Button> btn;
    platform::Handle<platform::ui::RichText> TMP_NMReward;

    H5EntranceConfig config;
    bool started = false;
    int ticks = 0;
    double amount = 0;

    void Start() override;
    void StartCountdown();
    void OnTimerTick();
    void ShowEntrance();
    void OnClick();
    void ShowFallbackVideo(unsigned tapped);
    // Pays the showing of the current countdown.
    void GrantReward();
    // Pays only while `countdown` is the current one and its showing has not paid.
    void GrantReward(unsigned countdown);

    bool counting() const { return timer_ != nullptr; }
    // Counts the countdowns; each StartCountdown (a new amount) begins a new one.
    unsigned countdown() const { return countdown_; }

  private:
    std::shared_ptr<framework::Timer> timer_;
    // A web ad or its video is under way, or the shown entrance has paid.
    bool adUnderWay_ = false;
    unsigned countdown_ = 0;
};

}  // namespace rewards
