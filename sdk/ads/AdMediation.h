#pragma once
// What the SDK asks of ad mediation: the ad facade's start-up and show calls and the
// web-ad waterfall. The ad subsystem installs its implementation; until it does, the
// calls do nothing, and a show reports failure at once. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/H5Config.h"

namespace sdk {

class WebAdWaterfall {
public:
    using Action = std::function<void()>;
    virtual ~WebAdWaterfall() = default;

    // realScene may be empty, texts absent.
    virtual void Show(const std::string& scene, Action openFail, Action close, Action reward,
                      const std::string& realScene, const H5TxtConfig* texts) = 0;
    // The address Show would open now; none when there is none.
    virtual std::optional<H5UrlConfig> GetNextUrl(const std::string& scene) = 0;
};

class AdMediation {
public:
    using Action = std::function<void()>;
    virtual ~AdMediation() = default;

    // The ad facade. Any callback may be empty.
    virtual void Init() = 0;
    virtual void StartThrottle() = 0;
    virtual void ShowVideo(const std::string& sceneType, Action didReward, Action didFail) = 0;
    virtual bool IsVideoAvailable() = 0;
    virtual void ShowInterstitial(const std::string& sceneType, Action didHide, Action didFailed) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowOpenAd(const std::string& sceneType, Action didHide, Action didFailed) = 0;
    virtual bool IsOpenAdAvailable() = 0;

    // The web-ad waterfall: the first call creates and starts it.
    virtual WebAdWaterfall& GetInstance() = 0;
    // Rewards granted by web ads so far.
    virtual int GetH5AdCount() = 0;

    // The implementation in use: none (NoAdMediation) until one is installed.
    static AdMediation& Current();
    static void Install(std::unique_ptr<AdMediation> mediation);
};

// No ad networks: nothing starts, nothing is ready, every show fails at once.
class NoAdMediation : public AdMediation, public WebAdWaterfall {
public:
    using Action = AdMediation::Action;
    void Init() override {}
    void StartThrottle() override {}
    void ShowVideo(const std::string&, Action, Action didFail) override;
    bool IsVideoAvailable() override { return false; }
    void ShowInterstitial(const std::string&, Action, Action didFailed) override;
    bool IsInterstitialAvailable() override { return false; }
    void ShowOpenAd(const std::string&, Action, Action didFailed) override;
    bool IsOpenAdAvailable() override { return false; }
    WebAdWaterfall& GetInstance() override { return *this; }
    int GetH5AdCount() override { return 0; }

    void Show(const std::string&, Action openFail, Action, Action, const std::string&, const H5TxtConfig*) override;
    std::optional<H5UrlConfig> GetNextUrl(const std::string&) override { return std::nullopt; }
};

}  // namespace sdk
