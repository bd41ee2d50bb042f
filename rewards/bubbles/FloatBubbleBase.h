#pragma once
// What the cash bubble and the web-ad bubble share: a drifting button that bounces
// inside its roaming box, shows its amount, and dies (to its view's pool) only when its
// reward is granted. While the ad of a tap is under way further taps do nothing, and a
// bubble pays at most once per showing: a tap's ad is tied to the showing it was tapped in,
// so its late reward never pays a later showing of the same (pooled) bubble.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

namespace rewards {

class FloatBubbleBase : public platform::Component {
  public:
    using DeadCallback = std::function<void(FloatBubbleBase&)>;
    // A frame longer than this moves nothing.
    static constexpr double kMaxStepSeconds = 0.5;
    static constexpr float kSpeed = 0.5f;
    // How far inside the roaming box a bubble starts.
    static constexpr float kStartMargin = 100;

    // --- set in the template
    platform::Handle<platform::GameObject> Image_AdIcon;
    platform::Handle<platform::ui::Image> Image_RewardIcon;
    platform::Handle<platform::ui::RichText> Text_RewardAmount;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;

    double amount = 0;
    platform::Vector3 velocity;
    bool dead = true;

    void Play();
    void Dead();
    void Resume();
    // Pays the current showing.
    void GrantReward();
    // Pays only while `showing` is still the current one and has not paid yet.
    void GrantReward(unsigned showing);
    virtual void OnBubbleClick() = 0;

    void Update() override;

    bool adUnderWay() const { return adUnderWay_; }
    // Counts the bubble's appearances; each Play starts a new one.
    unsigned showing() const { return showing_; }

  protected:
    // Binds the bubble's button, keeps the callback, shows the amount.
    void Setup(DeadCallback onDead, double drawnAmount);
    virtual void OnPlay() {}
    // The ad of a tap ended without a reward: the bubble may be tapped again.
    void AdEnded() { adUnderWay_ = false; }
    void ShowAdFailToast() const;

    bool adUnderWay_ = false;

  private:
    DeadCallback onDead_;
    unsigned showing_ = 0;
};

}  // namespace rewards
