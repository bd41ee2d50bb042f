#pragma once
// What the two bubble views of the game root share: a one-second tick that shows the
// first bubble beginSeconds after the view starts and later ones every interval while
// fewer than max float, and keeps the day's taps plus the bubbles on screen within the
// daily limit. Dead bubbles are pooled and shown again before a new copy is made.

#include <deque>
#include <memory>

#include "framework/timers/Timer.h"
#include "framework/ui/QvView.h"
#include "platform/core/Object.h"
#include "rewards/bubbles/FloatBubbleBase.h"

namespace rewards {

class BubbleView : public framework::QvViewBase {
  public:
    // The bubble object copied for new bubbles (set in the template).
    platform::Handle<platform::GameObject> bubbleTemplate;

    int alive = 0;
    bool started = false;
    int ticks = 0;

    void Start() override;
    void StartCountdown();
    void OnTimerTick();
    void SpawnBubble();
    FloatBubbleBase* TakeBubble();
    void RecycleBubble(FloatBubbleBase& bubble);

    std::size_t pooled() const { return pool_.size(); }
    bool counting() const { return timer_ != nullptr; }

  protected:
    struct Schedule {
        bool isOpen = false;
        int beginLevel = 0;  // 0: no gate
        int beginSeconds = 0;
        int interval = 0;
        int max = 0;
        int dailyLimit = 0;
    };
    // Loads and logs the configuration.
    virtual void LoadConfig() = 0;
    virtual Schedule schedule() const = 0;
    virtual int TodayTaps() const = 0;
    // Gives a new copy its config and the recycle callback.
    virtual FloatBubbleBase* InitCopy(platform::GameObject& copy) = 0;

    FloatBubbleBase::DeadCallback RecycleCallback();

  private:
    bool Room() const;

    std::deque<platform::Handle<FloatBubbleBase>> pool_;
    std::shared_ptr<framework::Timer> timer_;
};

}  // namespace rewards
