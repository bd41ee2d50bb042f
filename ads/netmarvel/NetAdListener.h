#pragma once
// The proxy that implements the Java listener interface for one adapter object: each Java
// call goes on, on the Java thread, to the same-named operation of the adapter, while the
// adapter lives.

#include <memory>
#include <string>

#include "ads/netmarvel/AdInteractionListener.h"
#include "platform/vendors/NetMarvelJava.h"

namespace ads {

class NetAdListener : public platform::NetMarvelAdListener {
public:
    static constexpr const char* kJavaInterface = platform::NetMarvelJava::kListenerInterface;

    explicit NetAdListener(std::weak_ptr<AdInteractionListener> listener) : listener(std::move(listener)) {}

    void onAdLoaded(double ecpm) override;
    void onAdLoadFailed(int code, const std::string& msg) override;
    void onAdShow() override;
    void onAdShowFailed(int code, const std::string& msg) override;
    void onAdClicked() override;
    void onAdClosed() override;
    void onReward() override;

    std::weak_ptr<AdInteractionListener> listener;
};

}  // namespace ads
