#pragma once
// What the level-pass, cash-tile and chest claims share. The amount comes from the
// reward configuration when the view opens; the first claims of each kind are free
// (spent at the opening), later ones cost a rewarded video, and a player whose last ad
// paid little may be offered a web ad in place of the video. A video claim shows its
// close button after kCloseButtonDelay seconds; a free one has none.
//
// One view pays at most once: while an ad of a button is under way the other buttons do
// nothing, and after the first payment (or the close) no button pays again, so a tap
// during an ad or during the closing animation cannot credit a second time (once settled,
// the view is closing: its widgets take no press at all). The credit and the progress it
// pays for (the level pass's next level) are stored in one transaction, so a restart finds
// both or neither.

#include <string>

#include "framework/events/CurrencyToastLevel.h"
#include "framework/ui/PrefabBinder.h"
#include "framework/ui/QvView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/scene/Vector3.h"
#include "platform/ui/Text.h"
#include "sdk/analytics/Analytics.h"

namespace rewards {

class RewardClaimView : public framework::QvViewBase {
  public:
    static constexpr float kCloseButtonDelay = 3;
    static constexpr const char* kCloseTrigger = "close";
    static constexpr const char* kOpenChestTrigger = "openChest";

    // The claim's amount before any multiplier.
    double amount = 0;
    // The claim costs a rewarded video (no free claim was left).
    bool needVideo = false;
    // The web-ad button is offered in place of the claim button.
    bool useWebAd = false;

    void Start() override;

    void OnClaimClick();
    void OnH5ClaimClick();
    void OnCloseClick();

    // Paid, or closed without pay: no button does anything any more.
    bool settled() const { return settled_; }

    // Where the coins of a claim's fly start: at the amount the player claims (the
    // view's middle when it shows none), in the screens' world space.
    static platform::Vector3 CoinFlySource(framework::PrefabBinder* binder, platform::GameObject& view);

  protected:
    struct Settings {
        const char* sound;       // when the view opens
        const char* clickEvent;  // the claim and web-ad buttons
        const char* closeEvent;  // the close button
        const char* videoScene;
        const char* interstitialScene;
        const char* webAdScene;
        framework::CurrencyToastLevel toastLevel;
        const char* claimTrigger;        // after a claim
        const char* webAdRewardTrigger;  // after a web ad's reward
        bool payWhenClosed;  // amount x 1 on the close button and on a web ad closed early
        const char* animatorName;
    };
    explicit RewardClaimView(Settings settings) : settings_(settings) {}

    // --- what each kind fills in
    // Before the amount is drawn: the show count and its event.
    virtual void OnOpening() {}
    virtual double DrawAmount() = 0;
    virtual void ShowAmount() = 0;
    virtual int FreeClaimsUsed() const = 0;
    virtual void SetFreeClaimsUsed(int used) = 0;
    virtual int VideoFree() const = 0;
    virtual bool InsSwitch() const = 0;
    // The parameters of the click and close events.
    virtual sdk::TrackArgs EventArgs() const = 0;
    // The multiplier a claim pays, taken at the tap (the chest stops its pointer).
    virtual float TakeClaimMultiplier() = 0;
    // After the buttons are chosen (the chest starts its pointer).
    virtual void OnOpened() {}
    // At the close button, before anything else (the chest stops and disables).
    virtual void OnCloseTapped() {}
    // What the claim pays for, stored in the credit's transaction (the level pass's level).
    virtual void StoreProgress() {}

    framework::PrefabBinder* binder = nullptr;
    platform::ui::Button* claimButton = nullptr;
    platform::ui::Button* h5ClaimButton = nullptr;
    platform::ui::Button* closeButton = nullptr;
    platform::GameObject* adIcon = nullptr;
    platform::ui::Text* h5NeedTimeText = nullptr;
    platform::ui::Animator* animator = nullptr;

    // Fetches the shared children and binds the three buttons; kinds fetch their own after.
    virtual void BindViews();
    void PlaySound(const char* clip) const;
    static void Show(const platform::Component* c, bool on);

  private:
    void ChooseWebAd();
    // Credits amount x multiplier once and plays the trigger; later calls do nothing.
    void Settle(float multiplier, const char* trigger);
    // Ends the view without pay (the cash tile's close).
    void SettleWithoutPay();
    void FinishClose();
    void VideoFailed(platform::ui::Button* pressed);

    Settings settings_;
    bool busy_ = false;
    bool settled_ = false;
};

}  // namespace rewards
