/*
 * Paces floating bubbles with a one-second timer and reuses dead ones. Start loads the config and,
 * if it is open, starts the timer; a tick that finds the wait over and room left plays a pooled
 * bubble or a new copy. The dead callback brings a bubble back through RecycleBubble.
 */
#include "rewards/bubbles/BubbleView.h"

#include "framework/data/LocalData.h"
#include "platform/assets/Templates.h"
#include "platform/core/Log.h"

namespace rewards {

void BubbleView::Start() {
    LoadConfig();
    if (schedule().isOpen) StartCountdown();
}

void BubbleView::StartCountdown() {
    platform::Handle<BubbleView> self(this);
    timer_ = framework::Timer::Create(
        1, -1,
        [self] {
            if (auto* v = self.get()) v->OnTimerTick();
        },
        true, this);
    timer_->Begin();
}

// Bubbles on screen are counted as taps still to come: with a limit of 10 and 7 taps today, 2
// alive leave room (2 < 3) but 3 do not.
bool BubbleView::Room() const { return alive < schedule().dailyLimit - TodayTaps(); }

void BubbleView::OnTimerTick() {
    const Schedule s = schedule();
    ++ticks;
    if (s.beginLevel > 0 && framework::LocalData::GetLevel() < s.beginLevel) return;
    if (!started) {
        if (ticks < s.beginSeconds || !Room()) return;
        SpawnBubble();
        started = true;
        ticks = 0;
        return;
    }
    if (ticks < s.interval) return;
    if (alive < s.max && Room()) SpawnBubble();
    // Reset even when nothing was spawned, so a full screen waits another whole interval before
    // the next try.
    ticks = 0;
}

void BubbleView::SpawnBubble() {
    FloatBubbleBase* bubble = TakeBubble();
    if (!bubble) return;
    bubble->Play();
    ++alive;
}

FloatBubbleBase* BubbleView::TakeBubble() {
    while (!pool_.empty()) {
        FloatBubbleBase* bubble = pool_.front().get();
        pool_.pop_front();
        if (bubble) {
            bubble->Resume();
            return bubble;
        }
    }
    platform::GameObject* original = bubbleTemplate.get();
    if (!original) {
        platform::Log::Error(AddressName() + ": no bubble template");
        return nullptr;
    }
    platform::GameObject* copy = platform::Templates::Copy(*original, &gameObject());
    if (!copy) return nullptr;
    copy->SetActive(true);
    return InitCopy(*copy);
}

void BubbleView::RecycleBubble(FloatBubbleBase& bubble) {
    // Restarts the wait: with an interval of 20, a bubble dying at tick 15 puts the next one at
    // least 20 ticks off.
    ticks = 0;
    --alive;
    pool_.emplace_back(&bubble);
}

FloatBubbleBase::DeadCallback BubbleView::RecycleCallback() {
    platform::Handle<BubbleView> self(this);
    return [self](FloatBubbleBase& bubble) {
        if (auto* v = self.get()) v->RecycleBubble(bubble);
    };
}

}  // namespace rewards
