#pragma once
// The NetMarvel side of an adapter: a new bridge wrapper for every request (the unit id is
// the placement), with the adapter as the listener of its Java object. Listener calls come
// on a Java thread and are handed to the main-thread dispatcher at once; a wrapper that a
// newer request replaced still reaches the adapter.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "ads/core/ThreadedVideoAd.h"
#include "ads/netmarvel/AdInteractionListener.h"

namespace ads {

template <class Base, class Wrapper>
class NetMarvelUnit : public Base, public AdInteractionListener {
public:
    static constexpr const char* kNetworkName = "NetMarvel";

    const std::shared_ptr<Wrapper>& wrapper() const { return nmAd; }

    // The listener, on the Java thread: nothing is touched here but the dispatcher.
    void OnAdLoaded(double price) override {
        Post([price](NetMarvelUnit& a) { a.HandleAdLoaded(price / 1000.0); });
    }
    void OnAdLoadFailed(int code, const std::string& msg) override {
        Post([code, msg](NetMarvelUnit& a) { a.HandleAdLoadFailed(code, msg); });
    }
    void OnAdShow() override {
        Post([](NetMarvelUnit& a) { a.HandleAdDisplayed(); });
    }
    void OnAdShowFailed(int code, const std::string& msg) override {
        Post([code, msg](NetMarvelUnit& a) { a.HandleAdDisplayFailed(code, msg); });
    }
    void OnAdClicked() override {
        Post([](NetMarvelUnit& a) { a.HandleAdClicked(); });
    }
    void OnAdClosed() override {
        Post([](NetMarvelUnit& a) { a.HandleAdHidden(); });
    }
    void OnReward() override {
        if constexpr (std::is_base_of_v<ThreadedVideoAd, Base>) Post([](NetMarvelUnit& a) { a.HandleUserEarnedReward(); });
    }

protected:
    template <class... Args>
    explicit NetMarvelUnit(Args&&... args) : Base(std::forward<Args>(args)...) {}

    void SdkLoad() override {
        std::shared_ptr<AdInteractionListener> self(this->shared_from_this(), static_cast<AdInteractionListener*>(this));
        nmAd = std::make_shared<Wrapper>(this->adInfo.adUnitId, std::weak_ptr<AdInteractionListener>(self));
        nmAd->Load();
    }
    void SdkShow() override {
        if (nmAd) nmAd->Show();
    }
    bool SdkReady() override { return nmAd && nmAd->IsReady(); }

private:
    template <class F>
    void Post(F handle) {
        this->OnMainThread([this, handle] { handle(*this); });
    }

    std::shared_ptr<Wrapper> nmAd;
};

}  // namespace ads
