#pragma once
// A scriptable MAX SDK for tests. It records every call as "MAX.method(args)" text, answers
// loads as scripted (a result's value is the loaded ad's revenue; a failure's is the
// error message; delay; never), keeps readiness per unit, and lets a test raise any notice
// itself, as often as it likes. Notices raised by the test run at once, in the caller.

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/vendors/MaxSdk.h"
#include "platform/vendors/VendorReply.h"

namespace platform {

class FakeMaxSdk : public MaxSdk {
public:
    static constexpr const char* kNetworkName = "AppLovin";

    // Answers of the next loads of the format, in order; when none is left a load is
    // never answered (the test delivers by hand).
    void ScriptLoad(MaxAdFormat format, VendorReply reply) { loadReplies_[format].push_back(std::move(reply)); }
    void SetReady(MaxAdFormat format, const std::string& adUnitId, bool ready) { ready_[{format, adUnitId}] = ready; }

    // A loaded-ad record as the fake's notices carry it.
    static MaxAdInfo Info(const std::string& adUnitId, double revenue = 0, const std::string& network = kNetworkName);

    // Notices raised by the test. Loaded also makes the unit ready; ShowAd makes it not ready.
    void RaiseSdkInitialized();
    void Loaded(MaxAdFormat format, const std::string& adUnitId, const MaxAdInfo& info);
    void LoadFailed(MaxAdFormat format, const std::string& adUnitId, const MaxErrorInfo& error);
    void DisplayFailed(MaxAdFormat format, const std::string& adUnitId, const MaxErrorInfo& error, const MaxAdInfo& info);
    void Displayed(MaxAdFormat format, const std::string& adUnitId, const MaxAdInfo& info);
    void Clicked(MaxAdFormat format, const std::string& adUnitId, const MaxAdInfo& info);
    void Hidden(MaxAdFormat format, const std::string& adUnitId, const MaxAdInfo& info);
    void RevenuePaid(MaxAdFormat format, const std::string& adUnitId, const MaxAdInfo& info);
    void Expanded(const std::string& adUnitId, const MaxAdInfo& info);
    void Collapsed(const std::string& adUnitId, const MaxAdInfo& info);
    void Reward(const std::string& adUnitId, const MaxReward& reward, const MaxAdInfo& info);

    std::vector<std::string> Calls() const { return calls_; }
    int CountCalls(const std::string& prefix) const;
    void ClearCalls() { calls_.clear(); }

    void SetVerboseLogging(bool enabled) override;
    void SetSdkKey(const std::string& sdkKey) override;
    void InitializeSdk() override;
    void ShowMediationDebugger() override;
    void LoadAd(MaxAdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(MaxAdFormat format, const std::string& adUnitId) override;
    void ShowAd(MaxAdFormat format, const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

private:
    void Record(std::string call) { calls_.push_back("MAX." + std::move(call)); }

    std::vector<std::string> calls_;
    std::map<MaxAdFormat, std::deque<VendorReply>> loadReplies_;
    std::map<std::pair<MaxAdFormat, std::string>, bool> ready_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
