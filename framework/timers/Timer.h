#pragma once
// Calls a callback every interval, a fixed number of times or for ever, in scaled
// game time or real time. Ticked once per frame by the TimerManager.

#include <functional>
#include <memory>
#include <mutex>

#include "platform/core/Object.h"

namespace framework {

class Timer : public std::enable_shared_from_this<Timer> {
public:
    // Registers the timer with the manager; it does not run until Begin.
    // With an owner, the timer stops for good once the owner is destroyed and never
    // calls back into it.
    static std::shared_ptr<Timer> Create(float intervalSeconds, int repeatCount,
                                         std::function<void()> callback, bool useScaledTime,
                                         const platform::Object* owner = nullptr);

    void Begin();
    void Pause();
    void Stop();  // and unregister
    void Tick(float scaledDelta, float realDelta);

    bool isFinished() const { return isFinished_; }
    bool isRunning() const { return isRunning_; }
    int runCount() const { return runCount_; }
    int repeatCount() const { return repeatCount_; }
    float elapsed() const { return elapsed_; }
    float intervalSeconds() const { return intervalSeconds_; }
    bool useScaledTime() const { return useScaledTime_; }

private:
    Timer() = default;
    friend class TimerManager;

    bool isFinished_ = false;
    bool isRunning_ = false;
    std::function<void()> callback_;
    float intervalSeconds_ = 0;
    int runCount_ = 0;
    int repeatCount_ = 0;
    float elapsed_ = 0;
    bool useScaledTime_ = true;
    bool hasOwner_ = false;
    std::weak_ptr<platform::Liveness> owner_;
    std::recursive_mutex callbackLock_;
};

}  // namespace framework
