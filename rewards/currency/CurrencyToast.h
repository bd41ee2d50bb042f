#pragma once
// The currency bar at the top of the game view in reward mode: the cash balance, the
// progress toward the collect target of the next withdraw item, and the cash-out button
// that opens the withdraw view. It answers every CurrencyGained event with the coin fly:
// coins scatter at the event's position, fly into the balance, and the balance rolls up
// to its new value. The raiser has credited the balance already; the bar credits nothing.
// Outside reward mode its content is hidden and it does nothing.

#include <deque>
#include <functional>
#include <map>

#include "framework/events/CurrencyToastLevel.h"
#include "framework/ui/PrefabBinder.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace rewards {

class CurrencyToast : public platform::Component {
  public:
    // Withdraw item ids that no longer drive the bar (an encrypted JSON object id -> 0).
    static constexpr const char* kCashBtnBreatheKey = "CashBtnBreathe";
    static constexpr const char* kWithdrawViewName = "WithdrawView";
    static constexpr double kScatterSeconds = 0.15;
    static constexpr double kTiltSeconds = 0.3;
    static constexpr double kFlySeconds = 0.6;
    static constexpr double kRollSeconds = 1;

    // The first cash-out guide, shown over the game root: (the game root's rectangle, the
    // cash-out button). The tutorial guide installs it; without one the guide is only logged.
    using GuidePresenter =
        std::function<void(platform::ui::RectTransform& parent, platform::ui::Button& target)>;
    static inline GuidePresenter showGuide;

    // The coin copied for a fly (set in the template).
    platform::Handle<platform::GameObject> coinTemplate;

    // Called once by the game view.
    void Init();
    void RefreshBalance();
    void FlyCoin(framework::CurrencyToastLevel level, platform::Vector3 position, double amount);
    void Roll(double from, double to);
    void ScaleBroad();
    void PlayMoneyParticle(framework::CurrencyToastLevel level);
    void UpdateProgress();
    void OnCashOutClick();
    void CheckGuideWithdraw();

    void OnDestroy() override;

    // --- state, for tests and tools
    int curShowId() const { return curShowId_; }
    // The balance over the target of the driving item (may be above 1).
    float fillAmount() const { return fillAmount_; }
    std::size_t pooledCoins() const { return coinPool_.size(); }
    bool subscribed() const { return subscribed_; }
    platform::ui::RichText* amountText() const { return amountText_; }
    platform::ui::RichText* progressText() const { return progressText_; }
    platform::ui::Image* fillImage() const { return fillImage_; }
    platform::ui::ParticleSystem* particle(int i) const { return particles_[i]; }

    static std::map<int, int> LoadCashBtnBreathe();
    static void SaveCashBtnBreathe(const std::map<int, int>& seen);

  private:
    void BindViews();
    platform::GameObject* TakeCoin();
    // Where the coins land: on the cash icon that opens the balance text.
    platform::Vector3 CoinTarget(platform::Vector3 fallback) const;

    framework::PrefabBinder* binder_ = nullptr;
    std::deque<platform::Handle<platform::GameObject>> coinPool_;
    platform::ui::RichText* amountText_ = nullptr;
    platform::ui::RichText* progressText_ = nullptr;
    platform::ui::Button* cashOutButton_ = nullptr;
    platform::ui::Image* fillImage_ = nullptr;
    platform::GameObject* currencyGroup_ = nullptr;
    platform::ui::Animator* buttonAnimator_ = nullptr;
    platform::ui::RectTransform* topBg_ = nullptr;
    platform::ui::ParticleSystem* particles_[3] = {nullptr, nullptr, nullptr};
    int curShowId_ = 0;
    float fillAmount_ = 0;
    platform::Sequence rollSequence_;
    bool subscribed_ = false;
};

}  // namespace rewards
