#pragma once
// What the NetMarvel adapters hear from their Java adapter objects, through the bridge's
// proxy. Called on a Java thread.

#include <string>

namespace ads {

class AdInteractionListener {
public:
    virtual ~AdInteractionListener() = default;
    virtual void OnAdLoaded(double price) = 0;
    virtual void OnAdLoadFailed(int code, const std::string& msg) = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdShowFailed(int code, const std::string& msg) = 0;
    virtual void OnAdClicked() = 0;
    virtual void OnAdClosed() = 0;
    virtual void OnReward() = 0;
};

}  // namespace ads
