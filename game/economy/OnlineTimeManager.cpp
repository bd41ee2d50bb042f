/*
 * Counts running time with a repeating timer: Tick() raises the total, stores it and then tells
 * the listeners. OnSingletonInit() reads the stored total before it starts the timer, so counting
 * continues from the earlier runs.
 */
#include "game/economy/OnlineTimeManager.h"

#include <cstdio>

#include "framework/data/LocalData.h"
#include "framework/timers/Timer.h"
#include "platform/core/Log.h"
#include "sdk/time/ServerTimeMgr.h"

namespace game {

using framework::LocalData;

namespace {

// The date and time as the device shows them by default ("5/1/2024 8:30:00 AM").
std::string DefaultDateTimeText(const sdk::DateTime& t) {
    // Twelve-hour clock: hour 0 becomes 12 AM and hour 13 becomes 1 PM.
    int hour = t.Hour() % 12;
    if (hour == 0) hour = 12;
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", t.Month(), t.Day(), t.Year(), hour, t.Minute(),
                  t.Second(), t.Hour() < 12 ? "AM" : "PM");
    return text;
}

}  // namespace

void OnlineTimeManager::OnSingletonInit() {
    // An existing timer means that counting has begun; a repeated call must not restart it.
    if (timer_) return;
    TotalOnlineTime = LocalData::GetTotalOnlineTime();
    CalculateOnlineDuration();
}

void OnlineTimeManager::Start() { Instance(); }

void OnlineTimeManager::CalculateOnlineDuration() {
    if (timer_) timer_->Stop();
    timer_ = framework::Timer::Create(1.0f, -1, [this] { Tick(); }, true, this);
    timer_->Begin();
}

void OnlineTimeManager::Tick() {
    ++TotalOnlineTime;
    LocalData::SetTotalOnlineTime(TotalOnlineTime);
    OnlineTimeChangedEvent.Raise(TotalOnlineTime);
}

void OnlineTimeManager::OnApplicationPause(bool) {
    LocalData::SetQuitDateTime(sdk::ServerTimeMgr::GetRealDateTime());
    platform::Log::Info("记录离线时间：" + DefaultDateTimeText(LocalData::GetQuitDateTime()));
}

void OnlineTimeManager::OnDestroy() {
    // The timer's callback holds a plain pointer to this object, so it is stopped before the
    // object goes.
    if (timer_) timer_->Stop();
    timer_.reset();
}

}  // namespace game
