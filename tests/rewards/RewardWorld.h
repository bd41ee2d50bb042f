#pragma once
// A headless engine with the three view roots (in front of a camera, as the game's), the reward components registered, the
// local store in a fresh folder, a manual clock, a recording host in reward mode, and
// ads that answer as the test says: a rewarded video or an interstitial pays, fails,
// or waits until the test ends it; a web ad opens, fails to open, or waits.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/CurrencyToastLevel.h"
#include "game/core/GameHost.h"
#include "game/economy/IAdFacade.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Vector3.h"
#include "sdk/ads/AdMediation.h"
#include "tests/support/TempStore.h"

namespace platform {
class Camera;
}

namespace framework {
class QvViewBase;
class RewardUIRoot;
class GameUIRoot;
}  // namespace framework

namespace rewards_test {

class RecordingHost : public game::GameHost {
  public:
    bool reward = true;
    std::vector<std::string> toasts;
    std::vector<std::string> opened;

    bool IsRewardMode() override { return reward; }
    void ShowToast(const std::string& text, float) override { toasts.push_back(text); }
    void Track(const std::string&, std::optional<int>) override {}
};

enum class AdAnswer { Pay, Fail, Wait };

// The ad facade of AdHelper.
class FakeAds : public game::IAdFacade {
  public:
    AdAnswer video = AdAnswer::Pay;
    AdAnswer interstitial = AdAnswer::Pay;
    std::vector<std::string> videos, interstitials;
    // The callbacks of an ad left waiting.
    std::function<void()> pendingDone, pendingFail;

    void ShowVideo(const std::string& scene, std::function<void()> onCompleted,
                   std::function<void()> onFail) override;
    void ShowInterstitial(const std::string& scene, std::function<void()> onHidden,
                          std::function<void()> onFail) override;

  private:
    void Answer(AdAnswer answer, std::function<void()> done, std::function<void()> fail);
};

enum class WebAdAnswer { Reward, Close, OpenFail, Wait };

// The SDK's ad mediation, for its web-ad waterfall only; its own shows fail.
class FakeWebAds : public sdk::NoAdMediation {
  public:
    std::optional<sdk::H5UrlConfig> next;
    WebAdAnswer answer = WebAdAnswer::Reward;
    std::vector<std::string> shown;
    Action pendingOpenFail, pendingClose, pendingReward;

    sdk::WebAdWaterfall& GetInstance() override { return *this; }
    std::optional<sdk::H5UrlConfig> GetNextUrl(const std::string&) override { return next; }
    void Show(const std::string& scene, Action openFail, Action close, Action reward,
              const std::string&, const sdk::H5TxtConfig*) override;
};

struct Gain {
    framework::CurrencyToastLevel level;
    platform::Vector3 position;
    double amount;
};

class RewardWorld {
  public:
    static constexpr double kStep = 1.0 / 45.0;

    RewardWorld();
    ~RewardWorld();
    RewardWorld(const RewardWorld&) = delete;
    RewardWorld& operator=(const RewardWorld&) = delete;

    void Frames(int n = 1) { engine.StepFrames(n, kStep); }
    void Seconds(double s) { engine.StepSeconds(s, kStep); }

    // A view of that class opened on the reward root, once it has started.
    template <class T>
    T* OpenReward(bool queued = false);
    // The first live view of that class anywhere.
    template <class T>
    T* Find() const {
        return engine.FindObjectOfType<T>();
    }
    // An instance of a packaged template under the game root's object.
    platform::GameObject* Make(const std::string& address);

    double Balance() const;
    // The game's remote modules by name ("withdraw"), read through GameConfigs.
    std::map<std::string, std::string> modules;
    // The SDK's module configuration: module name -> its extra JSON ("h5Control").
    void SetSdkModules(const std::map<std::string, nlohmann::json>& extraJson);
    // Event 5000 as raised.
    std::vector<Gain> gains;

    testing_support::TempStore store;
    platform::ManualClock clock;
    platform::Engine engine;
    RecordingHost host;
    FakeAds ads;
    FakeWebAds* webAds = nullptr;  // owned by the SDK's mediation slot
    framework::RewardUIRoot* rewardRoot = nullptr;
    framework::GameUIRoot* gameRoot = nullptr;
    platform::Camera* uiCamera = nullptr;  // the roots' camera: a world unit is a tenth of the screen's height

  private:
    void OpenNamed(const std::string& name, bool queued);
};

template <class T>
T* RewardWorld::OpenReward(bool queued) {
    OpenNamed(platform::ShortTypeName<T>(), queued);
    Frames(2);  // the template loads, the view starts
    return Find<T>();
}

}  // namespace rewards_test
