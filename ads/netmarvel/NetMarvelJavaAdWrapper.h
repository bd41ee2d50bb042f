#pragma once
// A handle of one Java adapter object of the NetMarvel library, with the bridge's proxy as
// its listener. On other platforms than Android there is no Java side: nothing is made,
// calls log and return, and the ad is never ready. A load without a Java adapter (none
// there, or its class missing) is answered as a failed load, so the unit retries it with
// its usual waits rather than waiting for an answer that never comes.

#include <memory>
#include <string>

#include "ads/netmarvel/AdInteractionListener.h"
#include "platform/vendors/NetMarvelJava.h"

namespace ads {

class NetMarvelJavaAdWrapper {
public:
    // The load-failure code and message of a load without a Java adapter.
    static constexpr int kNoJavaAdapterCode = -2;
    static constexpr const char* kNoJavaAdapterMessage = "no Java adapter";

    void Load();
    void Show();
    bool IsReady();
    const std::shared_ptr<platform::NetMarvelJavaAd>& javaObject() const { return androidJavaObject; }

protected:
    NetMarvelJavaAdWrapper(const char* javaClass, const std::string& placementId,
                           std::weak_ptr<AdInteractionListener> listener);

private:
    std::string placementId_;
    std::weak_ptr<AdInteractionListener> listener_;
    std::shared_ptr<platform::NetMarvelJavaAd> androidJavaObject;
};

class NetMarvelRewardVideoAd : public NetMarvelJavaAdWrapper {
public:
    NetMarvelRewardVideoAd(const std::string& placementId, std::weak_ptr<AdInteractionListener> listener)
        : NetMarvelJavaAdWrapper(platform::NetMarvelJava::kRewardVideoAdapterClass, placementId, std::move(listener)) {}
};

class NetMarvelInterstitiaAd : public NetMarvelJavaAdWrapper {
public:
    NetMarvelInterstitiaAd(const std::string& placementId, std::weak_ptr<AdInteractionListener> listener)
        : NetMarvelJavaAdWrapper(platform::NetMarvelJava::kInterstitialAdapterClass, placementId, std::move(listener)) {}
};

}  // namespace ads
