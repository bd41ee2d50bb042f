#pragma once
// Stand-in for the Bigo Ads SDK: exactly the calls the ad layer makes (start with its
// configuration, one ad object per slot with load, show, expiry, destroy and bid) and the
// notices it expects. Bigo delivers its notices on a thread of its own, never the main
// thread.
//
// The implementation is chosen at run time (Install), so the desktop one and a test fake
// live in one binary.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class BigoAdType { Rewarded, Interstitial, Splash };
const char* BigoAdTypeName(BigoAdType type);

struct BigoAdConfig {
    std::string appId;
    bool debugLog = false;
    std::map<std::string, std::string> extras;
};

struct BigoBid {
    double price = 0;  // per thousand impressions
    double getPrice() const { return price; }
};

// The notices of one ad object; any handler may be empty. They arrive on the SDK's thread.
struct BigoAdCallbacks {
    std::function<void()> OnLoad;
    std::function<void(int code, const std::string& message)> OnLoadFailed;
    std::function<void()> OnAdShowed;
    std::function<void(int code, const std::string& message)> OnAdError;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdDismissed;
    std::function<void()> OnUserEarnedReward;  // rewarded ads only
};

// One ad object of a slot, reused for every load.
class BigoAd {
public:
    virtual ~BigoAd() = default;
    virtual void SetCallbacks(BigoAdCallbacks callbacks) = 0;
    // A new request of the ad's format.
    virtual void Load() = 0;
    virtual void Show() = 0;
    // True unless a loaded ad is waiting to be shown.
    virtual bool IsExpired() = 0;
    virtual void DestroyAd() = 0;
    // The loaded ad's bid; none without one.
    virtual std::optional<BigoBid> GetBid() = 0;
};

class BigoAdsSdk {
public:
    virtual ~BigoAdsSdk() = default;
    virtual void Initialize(const BigoAdConfig& config) = 0;
    // The start-finished notice (on the SDK's thread).
    virtual void AddInitializationHandler(std::function<void()> handler) = 0;
    virtual std::shared_ptr<BigoAd> CreateAd(BigoAdType type, const std::string& slotId) = 0;

    // The SDK in use: the desktop one unless another was installed.
    static BigoAdsSdk& Current();
    static void Install(std::unique_ptr<BigoAdsSdk> sdk);
};

// The SDK's test mode on a development machine: once started, every slot fills with a
// test ad and a bid after a short load; a shown ad runs its time through the test-ad
// presenter, then (rewarded, watched to the end) grants its reward and closes. Every
// notice comes from the SDK's own thread. Bids move as real ones do: a slot's loads are
// bid kTestBidPrice and kLowTestBidPrice in turn, first the higher.
class DesktopBigoAdsSdk : public BigoAdsSdk {
public:
    static constexpr double kStartSeconds = 0.3;
    static constexpr double kLoadSeconds = 0.6;
    static constexpr double kRewardedSeconds = 5.0;
    static constexpr double kFullscreenSeconds = 3.0;
    static constexpr double kTestBidPrice = 2.5;     // per thousand
    static constexpr double kLowTestBidPrice = 1.5;  // per thousand

    DesktopBigoAdsSdk();
    ~DesktopBigoAdsSdk() override;

    void Initialize(const BigoAdConfig& config) override;
    void AddInitializationHandler(std::function<void()> handler) override;
    std::shared_ptr<BigoAd> CreateAd(BigoAdType type, const std::string& slotId) override;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace platform
