#pragma once
// The one door through which the game reaches the SDK: start-up, the user record, ads and
// web ads, notifications, analytics, remote configuration and micro withdrawals. Almost
// every call forwards to another part of the SDK. Main thread.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/H5Config.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/config/NetConfigMgr.h"
#include "sdk/core/QueltSDKMgr.h"
#include "sdk/core/QueltUserInfo.h"
#include "sdk/http/HttpGame.h"
#include "sdk/http/HttpStrategy.h"

namespace sdk {

class QueltSDK {
public:
    using Action = std::function<void()>;

    // Application keys of this many characters or fewer are refused.
    static constexpr std::size_t kMaxRefusedAppKeyLength = 7;
    static constexpr const char* kBadAppKeyLog = "QueltSDK 初始化失败：appKey 无效";
    static constexpr const char* kInitDoneLog = "SDK 初始化成功";
    // The device language where there is no Java side to ask.
    static constexpr const char* kDesktopLanguage = "en";

    // The single instance, made on first use.
    static QueltSDK& Instance();

    // Starts the SDK; the callback hears once the login, the strategy and the module
    // configuration have answered: (the strategy's success, the user record). A key that
    // is too short answers (false, none) at once and starts nothing.
    void Init(QueltSDKMgr::OnInitCompleted completedCallback);
    // The shared user record; none before the device's unique id is known.
    std::shared_ptr<QueltUserInfo> GetUserInfo() const;
    // The device locale's language code, asked of the Java side on Android.
    static std::string GetLanguage();
    // Answers with the link, or empty when there is none.
    void GenerateInviteLink(const std::map<std::string, std::string>& extendDict,
                            std::function<void(const std::string& link)> completeCallback);

    void ShowRewardVideo(const std::string& sceneId, Action didReward, Action didFail);
    bool IsRewardVideoReady();
    void ShowInterstitial(const std::string& sceneId, Action didHide, Action didFail);
    bool IsInterstitialReady();
    void ShowOpenAd(const std::string& sceneId, Action didHide, Action didFail);
    bool IsOpenAdReady();
    // realAdScene may be empty, customTxt absent.
    void ShowH5(const std::string& h5AdScene, Action openFail, Action close, Action reward,
                const std::string& realAdScene = "", const H5TxtConfig* customTxt = nullptr);
    int GetH5AdCount();
    std::optional<H5UrlConfig> GetNextUrl(const std::string& h5AdScene);

    void AddNotify(const std::string& uniqueId, float delay, const std::string& title, const std::string& body,
                   const std::string& data);
    void RemoteNotify(const std::string& uinqueId);

    void Track(const std::string& eventName, const TrackArgs& args = TrackArgs(std::vector<TrackArg>{}));
    void TrackImmediately(const std::string& eventName, const TrackArgs& args = TrackArgs(std::vector<TrackArg>{}));

    void FetchGameConfig(const std::string& bizCodes, OnGameConfigCompleted completeAction);
    void FetchTolmConfig(const std::string& bizCodes, OnStrategyCompleted completeAction);
    std::optional<std::string> GetExtraJson(const std::string& moduleName);
    template <class T>
    T GetExtraConfig(const std::string& moduleName) {
        return NetConfigMgr::GetExtraConfigOf<T>(moduleName);
    }
    template <class T>
    T GetObjectConfig(const std::string& moduleName, const std::string& configName) {
        return NetConfigMgr::GetObjectConfigOf<T>(moduleName, configName);
    }

    static void RequestMicroWithdraw(int assetsType, const std::string& paymentType, const std::string& account,
                                     const std::string& name, double amount, std::function<void(bool)> act,
                                     const std::string& disanfangzhanghuleixing, const std::string& gerenshibiehao);

private:
    QueltSDK() = default;
};

}  // namespace sdk
