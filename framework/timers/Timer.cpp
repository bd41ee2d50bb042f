/*
 * Counts frame time up to an interval and then runs the callback. Create registers the timer,
 * Begin starts it, and the manager's Update drives Tick until the count is used up, Pause or Stop
 * is called, or the owner is gone.
 */
#include "framework/timers/Timer.h"

#include <exception>
#include <string>

#include "framework/timers/TimerManager.h"
#include "platform/core/Log.h"

namespace framework {

std::shared_ptr<Timer> Timer::Create(float intervalSeconds, int repeatCount,
                                     std::function<void()> callback, bool useScaledTime,
                                     const platform::Object* owner) {
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<Timer> t(new Timer());
    t->intervalSeconds_ = intervalSeconds;
    t->repeatCount_ = repeatCount;
    t->callback_ = std::move(callback);
    t->useScaledTime_ = useScaledTime;
    if (owner) {
        t->hasOwner_ = true;
        // Held weakly, so the timer does not keep the liveness record in existence.
        t->owner_ = owner->life();
    }
    if (auto* manager = TimerManager::Instance()) manager->AddTimer(t);
    return t;
}

void Timer::Begin() {
    // No effect while running; after Pause it starts again from zero rather than resuming.
    if (isRunning_) return;
    elapsed_ = 0;
    isFinished_ = false;
    runCount_ = 0;
    isRunning_ = true;
}

void Timer::Pause() { isRunning_ = false; }

void Timer::Stop() {
    isRunning_ = false;
    if (auto* manager = TimerManager::Instance()) manager->RemoveTimer(this);
}

void Timer::Tick(float scaledDelta, float realDelta) {
    if (hasOwner_) {
        auto owner = owner_.lock();
        if (!owner || !owner->alive) {
            Stop();
            return;
        }
    }
    elapsed_ += useScaledTime_ ? scaledDelta : realDelta;
    // At most one call per tick; with interval 1 and elapsed 1.25, the 0.25 left counts towards
    // the next period.
    if (elapsed_ < intervalSeconds_) return;
    runCount_ += 1;
    // With repeatCount 3, periods one to three call back and the fourth ends the timer; a negative
    // count never ends.
    if (repeatCount_ >= 0 && runCount_ > repeatCount_) {
        isFinished_ = true;
        isRunning_ = false;
        return;
    }
    {
        std::lock_guard lock(callbackLock_);
        try {
            if (callback_) callback_();
        } catch (const std::exception& e) {
            platform::Log::Exception(std::string("timer callback failed: ") + e.what());
        } catch (...) {
            platform::Log::Exception("timer callback failed");
        }
    }
    // Reduced even after a failure, so one bad period does not fire again every frame.
    elapsed_ -= intervalSeconds_;
}

}  // namespace framework
