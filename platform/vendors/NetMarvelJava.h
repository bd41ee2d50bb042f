#pragma once
// Stand-in for the phone's Java side behind the NetMarvel bridge: the maker's Java library
// with its controller class (the SDK's static entry points and interactive web ads), its
// rewarded-video and interstitial adapter classes, and the listener interface they call
// back. Exactly the calls the bridge makes and the notices it expects: listener calls
// arrive on a Java thread; messages to the receiver object arrive through the engine's
// messaging, on the main thread.
//
// The implementation is chosen at run time (Install), so the desktop one and a test fake
// live in one binary.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// The Java listener interface, implemented by the bridge's proxy.
class NetMarvelAdListener {
public:
    virtual ~NetMarvelAdListener() = default;
    virtual void onAdLoaded(double ecpm) = 0;
    virtual void onAdLoadFailed(int code, const std::string& msg) = 0;
    virtual void onAdShow() = 0;
    virtual void onAdShowFailed(int code, const std::string& msg) = 0;
    virtual void onAdClicked() = 0;
    virtual void onAdClosed() = 0;
    virtual void onReward() = 0;
};

// One object of an adapter class.
class NetMarvelJavaAd {
public:
    virtual ~NetMarvelJavaAd() = default;
    virtual void setListener(std::shared_ptr<NetMarvelAdListener> listener) = 0;
    virtual void load() = 0;
    virtual void show() = 0;
    virtual bool isReady() = 0;
};

class NetMarvelJava {
public:
    static constexpr const char* kControllerClass = "k.p.max.adapter.QueltPlayer";
    static constexpr const char* kListenerInterface = "com.Quelt.dlv.Quelt.QueltAdListener";
    static constexpr const char* kInterstitialAdapterClass = "com.Quelt.dlv.Quelt.QueltInterstitiaAdapter";
    static constexpr const char* kRewardVideoAdapterClass = "com.Quelt.dlv.Quelt.QueltRewardVideoAdapter";
    // The receiver object the Java side sends its messages to.
    static constexpr const char* kReceiverObject = "ImpController";

    // A message to a receiver object: the object's name, the handler's name, one text.
    using MessageHandler =
        std::function<void(const std::string& objectName, const std::string& method, const std::string& argument)>;

    virtual ~NetMarvelJava() = default;

    // Whether the class exists on the Java side (a class handle can be had).
    virtual bool HasClass(const std::string& className) = 0;

    // Static calls of the controller class.
    virtual void init(const std::string& appId) = 0;
    virtual void setAdDebug(bool adDebug) = 0;
    virtual void setLogDebug(bool logDebug) = 0;
    virtual void loadInteractive(const std::string& placementId, std::int64_t rewardDelayMillis) = 0;
    virtual bool isInteractiveReady(const std::string& placementId, std::int64_t rewardDelayMillis) = 0;
    virtual void openInteractive(const std::string& placementId, float rewardAmount, std::int64_t rewardDelayMillis,
                                 const std::string& rewardUnit, const std::string& rewardTitle,
                                 const std::string& dialogTitle, const std::string& dialogContent,
                                 const std::string& dialogButton) = 0;

    // A new object of an adapter class for the placement; none for an unknown class.
    virtual std::shared_ptr<NetMarvelJavaAd> NewAdapter(const std::string& javaClass, const std::string& placementId) = 0;

    // Where the engine delivers the Java side's messages (the bridge installs it).
    void SetMessageHandler(MessageHandler handler);

    // The Java side in use: the desktop one unless another was installed.
    static NetMarvelJava& Current();
    static void Install(std::unique_ptr<NetMarvelJava> java);

protected:
    // Delivers a message to the receiver object on the main thread (safe from any thread).
    void SendMessage(const std::string& method, const std::string& argument) { Messenger()(method, argument); }
    // The same, bound to the handler installed now, for messages sent later.
    std::function<void(const std::string& method, const std::string& argument)> Messenger() const;

private:
    std::shared_ptr<MessageHandler> handler_ = std::make_shared<MessageHandler>();
};

// The Java library's test mode on a development machine: once started, every adapter and
// every interactive placement fills after a short load; a shown ad or an opened web ad
// runs its time through the test-ad presenter, then (watched to the end) rewards and
// closes. Listener calls come from a Java thread of its own. Prices move as real ones do: a
// placement's loads are priced kTestEcpm and kLowTestEcpm in turn, first the higher.
class DesktopNetMarvelJava : public NetMarvelJava {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kRewardedSeconds = 5.0;
    static constexpr double kFullscreenSeconds = 3.0;
    static constexpr double kTestEcpm = 2.8;
    static constexpr double kLowTestEcpm = 1.2;

    DesktopNetMarvelJava();
    ~DesktopNetMarvelJava() override;

    bool HasClass(const std::string& className) override;
    void init(const std::string& appId) override;
    void setAdDebug(bool adDebug) override;
    void setLogDebug(bool logDebug) override;
    void loadInteractive(const std::string& placementId, std::int64_t rewardDelayMillis) override;
    bool isInteractiveReady(const std::string& placementId, std::int64_t rewardDelayMillis) override;
    void openInteractive(const std::string& placementId, float rewardAmount, std::int64_t rewardDelayMillis,
                         const std::string& rewardUnit, const std::string& rewardTitle, const std::string& dialogTitle,
                         const std::string& dialogContent, const std::string& dialogButton) override;
    std::shared_ptr<NetMarvelJavaAd> NewAdapter(const std::string& javaClass, const std::string& placementId) override;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace platform
