#pragma once
// The desktop stand-in of a full-screen ad: which network, format and unit it stands for,
// a countdown of the ad's seconds and a close button. The player may close it at any
// time; closing once the time is up counts as watched to the end (a rewarded ad then
// pays), earlier as not. When the time runs out the view stays up, for every format, and
// says the ad is over: like a real full-screen ad it leaves only through its close button,
// so the game never jumps back under a player who is still looking.
//
// It opens on the top-most root (toasts) so nothing of the game covers it, and its
// full-screen backdrop takes every tap meant for the game underneath.

#include <string>

#include "framework/ui/QvView.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vendors/TestAdPresenter.h"

namespace ads {

class TestAdView : public framework::QvView<TestAdView> {
public:
    static constexpr const char* kRewardInPattern = "Reward in {0} s";
    static constexpr const char* kRewardEarned = "Reward earned - close the ad to collect it";
    static constexpr const char* kEndsInPattern = "Ad ends in {0} s";
    static constexpr const char* kEnded = "Ad finished - close it to go on";
    static constexpr const char* kUnitPrefix = "Unit: ";
    static constexpr const char* kNoUnit = "(none)";

    // Set in the template.
    platform::Handle<platform::ui::Text> Text_Network;
    platform::Handle<platform::ui::Text> Text_Format;
    platform::Handle<platform::ui::Text> Text_Unit;
    platform::Handle<platform::ui::Text> Text_Countdown;
    platform::Handle<platform::ui::Button> Button_Close;

    // Starts the ad's time; `closed` hears once how the ad ended.
    void Show(const platform::TestAd& ad, platform::TestAdPresenter::Closed closed);
    void OnCloseClick();
    void Close() override;

    void Update() override;
    void OnDestroy() override;

    // The countdown line for an ad with this much of its time left (whole seconds, rounded up).
    static std::string CountdownText(const platform::TestAd& ad, double remainingSeconds);

    // --- state, for tests and tools
    const platform::TestAd& ad() const { return ad_; }
    bool timeUp() const;
    double remainingSeconds() const;

private:
    void Refresh();
    // Tells the presenter once how the ad ended.
    void Finish(bool watchedToEnd);

    platform::TestAd ad_;
    platform::TestAdPresenter::Closed closed_;
    double startedAt_ = 0;
    bool shown_ = false;
    bool wired_ = false;
};

}  // namespace ads
