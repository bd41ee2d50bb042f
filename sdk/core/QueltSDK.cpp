#include "sdk/core/QueltSDK.h"

#include "sdk/ads/AdMediation.h"
#include "sdk/attribution/QueltAppsflyerAdapter.h"
#include "platform/vendors/JavaDeviceBridge.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/device/DevicePlatform.h"
#include "sdk/http/HttpFYR.h"
#include "sdk/log/QueltLog.h"

namespace sdk {

QueltSDK& QueltSDK::Instance() {
    static QueltSDK sdk;
    return sdk;
}

void QueltSDK::Init(QueltSDKMgr::OnInitCompleted completedCallback) {
    if (QueltConfig::AppKey().size() <= kMaxRefusedAppKeyLength) {
        QueltLog::LogError(kBadAppKeyLog);
        if (completedCallback) completedCallback(false, nullptr);
        return;
    }
    QueltSDKMgr::Login([completedCallback](bool success, const std::shared_ptr<QueltUserInfo>& userInfo) {
        NetConfigMgr::LoadModuleConfig([completedCallback, success, userInfo](bool loaded) {
            QueltLog::Log(kInitDoneLog);
            if (completedCallback) completedCallback(success, userInfo);
            if (loaded) AdMediation::Current().GetInstance();
        });
    });
    AdMediation::Current().Init();
}

std::shared_ptr<QueltUserInfo> QueltSDK::GetUserInfo() const { return QueltSDKMgr::UserInfo(); }

std::string QueltSDK::GetLanguage() {
    if (!DevicePlatform::IsAndroid()) return kDesktopLanguage;
    return platform::JavaDeviceBridge::Current().LocaleLanguage();
}

void QueltSDK::GenerateInviteLink(const std::map<std::string, std::string>& extendDict,
                                  std::function<void(const std::string&)> completeCallback) {
    QueltAppsflyerAdapter::GenerateInviteLink(QueltConfig::OneLinkID(), extendDict, std::move(completeCallback));
}

void QueltSDK::ShowRewardVideo(const std::string& sceneId, Action didReward, Action didFail) {
    AdMediation::Current().ShowVideo(sceneId, std::move(didReward), std::move(didFail));
}

bool QueltSDK::IsRewardVideoReady() { return AdMediation::Current().IsVideoAvailable(); }

void QueltSDK::ShowInterstitial(const std::string& sceneId, Action didHide, Action didFail) {
    AdMediation::Current().ShowInterstitial(sceneId, std::move(didHide), std::move(didFail));
}

bool QueltSDK::IsInterstitialReady() { return AdMediation::Current().IsInterstitialAvailable(); }

void QueltSDK::ShowOpenAd(const std::string& sceneId, Action didHide, Action didFail) {
    AdMediation::Current().ShowOpenAd(sceneId, std::move(didHide), std::move(didFail));
}

bool QueltSDK::IsOpenAdReady() { return AdMediation::Current().IsOpenAdAvailable(); }

void QueltSDK::ShowH5(const std::string& h5AdScene, Action openFail, Action close, Action reward,
                      const std::string& realAdScene, const H5TxtConfig* customTxt) {
    AdMediation::Current().GetInstance().Show(h5AdScene, std::move(openFail), std::move(close), std::move(reward),
                                              realAdScene, customTxt);
}

int QueltSDK::GetH5AdCount() { return AdMediation::Current().GetH5AdCount(); }

std::optional<H5UrlConfig> QueltSDK::GetNextUrl(const std::string& h5AdScene) {
    return AdMediation::Current().GetInstance().GetNextUrl(h5AdScene);
}

void QueltSDK::AddNotify(const std::string& uniqueId, float delay, const std::string& title, const std::string& body,
                         const std::string& data) {
    if (HttpFYR* fyr = HttpFYR::Instance()) fyr->AddNotification(uniqueId, delay, title, body, data);
}

void QueltSDK::RemoteNotify(const std::string& uinqueId) {
    if (HttpFYR* fyr = HttpFYR::Instance()) fyr->RemoveNotification(uinqueId);
}

void QueltSDK::Track(const std::string& eventName, const TrackArgs& args) { Analytics::Track(eventName, args); }

void QueltSDK::TrackImmediately(const std::string& eventName, const TrackArgs& args) {
    Analytics::TrackImmediately(eventName, args);
}

void QueltSDK::FetchGameConfig(const std::string& bizCodes, OnGameConfigCompleted completeAction) {
    HttpGame* game = HttpGame::Instance();
    if (!game) {
        if (completeAction) completeAction(false, nullptr);
        return;
    }
    game->FetchConfig(bizCodes, std::move(completeAction));
}

void QueltSDK::FetchTolmConfig(const std::string& bizCodes, OnStrategyCompleted completeAction) {
    HttpStrategy* strategy = HttpStrategy::Instance();
    if (!strategy) {
        if (completeAction) completeAction(false, nullptr);
        return;
    }
    strategy->Fetch(bizCodes, std::move(completeAction));
}

std::optional<std::string> QueltSDK::GetExtraJson(const std::string& moduleName) {
    return NetConfigMgr::GetExtraJsonOf(moduleName);
}

void QueltSDK::RequestMicroWithdraw(int assetsType, const std::string& paymentType, const std::string& account,
                                    const std::string& name, double amount, std::function<void(bool)> act,
                                    const std::string& disanfangzhanghuleixing, const std::string& gerenshibiehao) {
    HttpFYR* fyr = HttpFYR::Instance();
    if (!fyr) {
        // Before start-up there is no account service to ask; the payout did not happen.
        if (act) act(false);
        return;
    }
    fyr->RequestMicroWithdraw(assetsType, paymentType, account, name, amount, std::move(act), disanfangzhanghuleixing,
                              gerenshibiehao);
}

}  // namespace sdk
