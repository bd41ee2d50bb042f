#pragma once
// Stand-in for the AppLovin MAX mediation SDK: exactly the calls the ad layer makes (start,
// load, readiness, show, hide of a banner, the mediation debugger) and the notices it
// expects, per ad format. MAX delivers every notice on the main thread, and sends each
// notice of a format to every subscriber of that format.
//
// The implementation is chosen at run time (Install), so the desktop one and a test fake
// live in one binary.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

enum class MaxAdFormat { Rewarded, Interstitial, AppOpen, Banner };
const char* MaxAdFormatName(MaxAdFormat format);

struct MaxWaterfallInfo {
    std::string Name;
    std::string TestName;
    std::int64_t LatencyMillis = 0;
};

// What MAX tells of a loaded or shown ad.
struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0;  // of one impression, in dollars
    std::string RevenuePrecision;
    std::string DspName;
    MaxWaterfallInfo WaterfallInfo;
};

enum class MaxErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
};
const char* MaxErrorCodeName(MaxErrorCode code);

struct MaxErrorInfo {
    MaxErrorCode Code = MaxErrorCode::Unspecified;
    std::string Message;
    // "Code: <name>, Message: <message>"
    std::string ToString() const;
};

struct MaxReward {
    std::string Label;
    int Amount = 0;
};

// The notices of one format; any handler may be empty.
struct MaxAdCallbacks {
    using InfoHandler = std::function<void(const std::string& adUnitId, const MaxAdInfo& info)>;
    InfoHandler OnAdLoaded;
    std::function<void(const std::string& adUnitId, const MaxErrorInfo& error)> OnAdLoadFailed;
    std::function<void(const std::string& adUnitId, const MaxErrorInfo& error, const MaxAdInfo& info)> OnAdDisplayFailed;
    InfoHandler OnAdDisplayed;
    InfoHandler OnAdClicked;
    InfoHandler OnAdHidden;
    InfoHandler OnAdRevenuePaid;
    InfoHandler OnAdExpanded;   // banner
    InfoHandler OnAdCollapsed;  // banner
    std::function<void(const std::string& adUnitId, const MaxReward& reward, const MaxAdInfo& info)> OnAdReceivedReward;
};

class MaxSdk {
public:
    virtual ~MaxSdk() = default;

    // Subscriptions last for the life of this SDK object.
    void AddSdkInitializedHandler(std::function<void()> handler);
    void Subscribe(MaxAdFormat format, MaxAdCallbacks callbacks);

    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void LoadAd(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual void ShowAd(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    // The SDK in use: the desktop one unless another was installed.
    static MaxSdk& Current();
    static void Install(std::unique_ptr<MaxSdk> sdk);

protected:
    // Raises a notice: calls `notice` with the callbacks of every subscriber of the format.
    void Notify(MaxAdFormat format, const std::function<void(const MaxAdCallbacks&)>& notice);
    void NotifySdkInitialized();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> initialized_;
    std::vector<std::pair<MaxAdFormat, MaxAdCallbacks>> subscribers_;
};

// The SDK's test mode on a development machine: every unit fills with a test ad of the
// network "AppLovin" after a short load; a shown ad runs its time through the test-ad
// presenter, then (rewarded, watched to the end) grants its reward and closes. Banners are
// never created. Revenues move as real ones do: a unit's loads pay the format's test
// revenue and a share of it (kLowRevenueShare) in turn, first the whole.
class DesktopMaxSdk : public MaxSdk {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kRewardedSeconds = 5.0;
    static constexpr double kFullscreenSeconds = 3.0;
    static constexpr const char* kNetworkName = "AppLovin";
    // Test revenue of one impression, per format (rewarded, interstitial, app-open).
    static double TestRevenue(MaxAdFormat format);
    static constexpr double kLowRevenueShare = 0.05;

    DesktopMaxSdk();
    ~DesktopMaxSdk() override;

    void SetVerboseLogging(bool enabled) override;
    void SetSdkKey(const std::string& sdkKey) override;
    void InitializeSdk() override;
    void ShowMediationDebugger() override;
    void LoadAd(MaxAdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(MaxAdFormat format, const std::string& adUnitId) override;
    void ShowAd(MaxAdFormat format, const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

private:
    struct Unit;
    Unit& UnitOf(MaxAdFormat format, const std::string& adUnitId);
    MaxAdInfo TestInfo(MaxAdFormat format, const std::string& adUnitId, double revenue) const;

    bool verbose_ = false;
    bool initialised_ = false;
    std::string sdkKey_;
    std::vector<std::unique_ptr<Unit>> units_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
