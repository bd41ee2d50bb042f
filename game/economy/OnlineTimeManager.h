#pragma once
// Counts the seconds the game has run, in total across runs (scaled time, so it stands
// still at time scale 0 and while the app is paused), and records when the app was
// last paused or resumed. The game scene carries it.

#include <memory>

#include "framework/singletons/MonoSingleton.h"
#include "game/core/CallbackList.h"

namespace framework {
class Timer;
}

namespace game {

class OnlineTimeManager : public framework::MonoSingleton<OnlineTimeManager> {
public:
    int TotalOnlineTime = 0;
    // The new total after each counted second.
    CallbackList<int> OnlineTimeChangedEvent;
    // Nothing raises it.
    CallbackList<> ReceiveOffLineRewardEvent;

    void OnSingletonInit() override;
    // Placed in a scene, it is the instance and counts from its start.
    void Start() override;
    void CalculateOnlineDuration();
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void Tick();
    std::shared_ptr<framework::Timer> timer_;
};

}  // namespace game
