/*
 * Passes ad requests to the installed facade and wraps the success callback so that a finished ad
 * is also counted in the local store. Init() ties the SDK's ad-shown event to OnAdShown(), which
 * stamps the time from which CanShowInterstitial() measures the cool-down.
 */
#include "game/economy/AdHelper.h"

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "platform/core/Delegate.h"
#include "platform/core/Log.h"
#include "sdk/events/Events.h"
#include "sdk/time/ServerTimeMgr.h"

namespace game {

using framework::LocalData;

namespace {

IAdFacade* facade = nullptr;

// One delegate for the whole run, so a second subscription is the same handler.
const platform::Delegate<bool>& ShownHandler() {
    static const platform::Delegate<bool> handler([](bool shown) { AdHelper::OnAdShown(shown); });
    return handler;
}

}  // namespace

void AdHelper::SetFacade(IAdFacade* f) { facade = f; }
IAdFacade* AdHelper::Facade() { return facade; }

void AdHelper::Init() { sdk::Events::onAdShowEvent().Add(ShownHandler()); }

void AdHelper::ShowVideo(const std::string& scene, std::function<void()> onSuccess, std::function<void()> onFail) {
    platform::Log::Info("展示视频..." + scene);
    // The caller's callback runs before the counters rise, so inside it they do not yet include
    // this ad.
    auto completion = [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
        LocalData::SetTotalAdCount(LocalData::GetTotalAdCount() + 1);
        LocalData::SetVideoAdCount(LocalData::GetVideoAdCount() + 1);
        LocalData::SetTodayVideoAdCount(LocalData::GetTodayVideoAdCount() + 1);
    };
    if (!facade) {
        if (onFail) onFail();
        return;
    }
    facade->ShowVideo(scene, std::move(completion), std::move(onFail));
}

void AdHelper::ShowInterstitial(const std::string& scene, std::function<void()> onHide,
                                std::function<void()> onFail) {
    platform::Log::Info("展示插屏..." + scene);
    auto completion = [onHide = std::move(onHide)] {
        if (onHide) onHide();
        LocalData::SetTotalAdCount(LocalData::GetTotalAdCount() + 1);
        LocalData::SetInsAdCount(LocalData::GetInsAdCount() + 1);
        LocalData::SetTodayInsAdCount(LocalData::GetTodayInsAdCount() + 1);
    };
    if (!facade) {
        if (onFail) onFail();
        return;
    }
    facade->ShowInterstitial(scene, std::move(completion), std::move(onFail));
}

// Asking has a side effect while free passes remain, and ShowInterstitial() does not ask, so a
// caller that wants the gate calls this once per attempt.
bool AdHelper::CanShowInterstitial() {
    const auto& cfg = framework::GameConfigs::gameReward.insAdControl;
    int free = LocalData::GetAdInsFree();
    // With freeTime 3 and a stored count of 0, three calls return false and raise the count to 3;
    // the fourth goes on to the cool-down.
    if (free < cfg.freeTime) {
        LocalData::SetAdInsFree(free + 1);
        return false;
    }
    const sdk::DateTime now = sdk::ServerTimeMgr::GetRealDateTime();
    const double since =
        static_cast<double>(now.ticks - LocalData::GetLastPlayAdTime().ticks) / sdk::DateTime::kTicksPerSecond;
    // Strictly greater: with a cool-down of 60, exactly 60 seconds still refuses.
    return since > cfg.coolDown;
}

void AdHelper::OnAdShown(bool shown) {
    if (shown) LocalData::SetLastPlayAdTime(sdk::ServerTimeMgr::GetRealDateTime());
}

}  // namespace game
