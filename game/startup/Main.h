#pragma once
// The entry component of the first scene: fixes the frame rate, opens the loading view
// and, once it shows, runs the start-up in three steps, each waiting for its flags:
//   1. the SDK (login, strategy, module configuration);
//   2. the remote configuration, the ad helper, the game scene, the game view and the
//      main view (plain mode) or the two bubble views (reward mode);
//   3. the welcome view (reward mode, first run), the player's sound and vibration
//      settings, the ad revenue hook, the end of loading, the music, "app_open_suc".
// Without a user record (the SDK refused to start, or never made one) the game runs in
// plain mode, with the module configuration packed in the configuration asset.

#include <functional>
#include <memory>

#include "framework/ui/ViewState.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class Template;
}
namespace sdk {
struct QueltUserInfo;
}

namespace game {

class Main : public platform::Component {
public:
    static constexpr int kFrameRate = 45;
    static constexpr int kLoadingViewOrder = 10000;
    static constexpr const char* kGameSceneAddress = "GameScene";
    // The tween runner keeps one pool for tweens and sequences alike.
    static constexpr std::size_t kTweenCapacity = 400 + 250;
    static constexpr const char* kSdkReadyLog = "SDK 初始化成功";
    static constexpr const char* kRevenueLog = "广告收益:";
    static constexpr const char* kHapticsLog = "HapticsSupported:";

    // The ad layer's mediation debugger, opened after the SDK starts when the
    // configuration's debug switch is on; the app installs it.
    static inline std::function<void()> openMediationDebugger;
    // Offers in reward mode, at the end of loading, what an earlier run drew and did not pay
    // (the wheel's prize); set by the reward layer.
    static inline std::function<void()> offerUnpaidPrizes;

    bool sdkReady = false;
    bool configsLoaded = false;
    bool sceneLoaded = false;

    void Start() override;
    void OnDestroy() override;

    void OnLoadingViewState(framework::ViewState state);
    void InitSdk();
    void OnSdkInitCompleted(bool success, const std::shared_ptr<sdk::QueltUserInfo>& user);
    bool IsSdkReady() const { return sdkReady; }
    void LoadConfigs();
    void LoadGameScene();
    void OnGameSceneLoaded(const platform::AssetHandle<platform::Template>& loaded);
    bool IsGameReady() const { return configsLoaded && sceneLoaded; }
    void OnAdRevenuePaid(double revenue);

    // True once step 3 has run.
    bool startUpFinished() const { return finished_; }

private:
    platform::Routine StartUpSequence();
    void MarkSdkReady();

    bool sequenceStarted_ = false;
    bool finished_ = false;
    bool revenueHooked_ = false;
};

}  // namespace game
