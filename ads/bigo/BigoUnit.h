#pragma once
// The Bigo Ads side of an adapter: one SDK ad object per unit (its slot id is the unit
// id), reused for every load, whose notices come on the SDK's thread and are handed to the
// main-thread dispatcher at once.

#include <memory>
#include <type_traits>
#include <utility>

#include "ads/core/ThreadedVideoAd.h"
#include "platform/vendors/BigoAdsSdk.h"
#include "sdk/core/MainThreadDispatcher.h"

namespace ads {

template <class Base>
class BigoUnit : public Base {
public:
    static constexpr const char* kNetworkName = "Bigo";

    // Revenue of one impression: the bid per thousand, divided; 0 without a bid.
    double BidRevenue() const {
        if (!bigoAd) return 0;
        auto bid = bigoAd->GetBid();
        return bid ? bid->getPrice() / 1000.0 : 0;
    }
    const std::shared_ptr<platform::BigoAd>& sdkAd() const { return bigoAd; }

protected:
    template <class... Args>
    BigoUnit(platform::BigoAdType type, Args&&... args) : Base(std::forward<Args>(args)...), type_(type) {}

    void SdkCreate() override {
        bigoAd = platform::BigoAdsSdk::Current().CreateAd(type_, this->adInfo.adUnitId);
        if (!bigoAd) return;
        std::weak_ptr<AdUnit> weak = this->weak_from_this();
        // Nothing is touched on the SDK's thread: each notice only queues its handling.
        auto post = [weak](void (*handle)(BigoUnit&)) {
            return [weak, handle] {
                sdk::MainThreadDispatcher::Enqueue([weak, handle] {
                    if (auto self = weak.lock()) handle(static_cast<BigoUnit&>(*self));
                });
            };
        };
        auto postError = [weak](void (*handle)(BigoUnit&, int, const std::string&)) {
            return [weak, handle](int code, const std::string& message) {
                sdk::MainThreadDispatcher::Enqueue([weak, handle, code, message] {
                    if (auto self = weak.lock()) handle(static_cast<BigoUnit&>(*self), code, message);
                });
            };
        };
        platform::BigoAdCallbacks c;
        c.OnLoad = post([](BigoUnit& a) { a.HandleAdLoaded(a.BidRevenue()); });
        c.OnLoadFailed = postError([](BigoUnit& a, int code, const std::string& m) { a.HandleAdLoadFailed(code, m); });
        c.OnAdShowed = post([](BigoUnit& a) { a.HandleAdDisplayed(); });
        c.OnAdError = postError([](BigoUnit& a, int code, const std::string& m) { a.HandleAdDisplayFailed(code, m); });
        c.OnAdClicked = post([](BigoUnit& a) { a.HandleAdClicked(); });
        c.OnAdDismissed = post([](BigoUnit& a) { a.HandleAdHidden(); });
        if constexpr (std::is_base_of_v<ThreadedVideoAd, Base>)
            c.OnUserEarnedReward = post([](BigoUnit& a) { a.HandleUserEarnedReward(); });
        bigoAd->SetCallbacks(std::move(c));
    }
    void SdkBeforeRequest() override {
        if (bigoAd) bigoAd->DestroyAd();
    }
    void SdkLoad() override {
        if (bigoAd) bigoAd->Load();
    }
    void SdkShow() override {
        if (bigoAd) bigoAd->Show();
    }
    bool SdkReady() override { return bigoAd && !bigoAd->IsExpired(); }

private:
    platform::BigoAdType type_;
    std::shared_ptr<platform::BigoAd> bigoAd;
};

}  // namespace ads
