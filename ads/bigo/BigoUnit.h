#pragma once
// The Bigo Ads side of an adapter: an SDK ad object per request (its slot id is the unit
// id), whose notices come on the SDK's thread and are handed to the main-thread dispatcher
// at once, carrying the number of their request (ThreadedAdUnit::PostNotice). The ad
// object Init makes serves the first request; each later one gets its own, the old one
// destroyed, so a late notice of an earlier ad (its close after the next show began) is
// told apart from the newest ad's and never fails or reloads a show it does not belong to.

#include <cstdint>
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

    void SdkCreate() override { MakeAd(this->newestRequest() + 1); }
    void SdkBeforeRequest() override {
        if (bigoAd) bigoAd->DestroyAd();
    }
    void SdkLoad() override {
        const std::uint64_t request = this->NewRequest();
        if (!bigoAd || adRequest_ != request) MakeAd(request);
        if (bigoAd) bigoAd->Load();
    }
    void SdkShow() override {
        if (bigoAd) bigoAd->Show();
    }
    bool SdkReady() override { return bigoAd && !bigoAd->IsExpired(); }

private:
    // A new SDK ad object whose notices are those of request `request`.
    void MakeAd(std::uint64_t request) {
        bigoAd = platform::BigoAdsSdk::Current().CreateAd(type_, this->adInfo.adUnitId);
        adRequest_ = request;
        if (!bigoAd) return;
        std::weak_ptr<AdUnit> weak = this->weak_from_this();
        // Nothing is touched on the SDK's thread: each notice only queues its handling.
        auto post = [weak, request](bool outcome, void (*handle)(BigoUnit&)) {
            return [weak, request, outcome, handle] {
                Base::template PostNotice<BigoUnit>(weak, request, outcome, [handle](BigoUnit& a) { handle(a); });
            };
        };
        auto postError = [weak, request](void (*handle)(BigoUnit&, int, const std::string&)) {
            return [weak, request, handle](int code, const std::string& message) {
                Base::template PostNotice<BigoUnit>(weak, request, false,
                                                    [handle, code, message](BigoUnit& a) { handle(a, code, message); });
            };
        };
        platform::BigoAdCallbacks c;
        c.OnLoad = post(false, [](BigoUnit& a) { a.HandleAdLoaded(a.BidRevenue()); });
        c.OnLoadFailed = postError([](BigoUnit& a, int code, const std::string& m) { a.HandleAdLoadFailed(code, m); });
        c.OnAdShowed = post(false, [](BigoUnit& a) { a.HandleAdDisplayed(); });
        c.OnAdError = postError([](BigoUnit& a, int code, const std::string& m) { a.HandleAdDisplayFailed(code, m); });
        c.OnAdClicked = post(false, [](BigoUnit& a) { a.HandleAdClicked(); });
        c.OnAdDismissed = post(true, [](BigoUnit& a) { a.HandleAdHidden(); });
        if constexpr (std::is_base_of_v<ThreadedVideoAd, Base>)
            c.OnUserEarnedReward = post(true, [](BigoUnit& a) { a.HandleUserEarnedReward(); });
        bigoAd->SetCallbacks(std::move(c));
    }

    platform::BigoAdType type_;
    std::shared_ptr<platform::BigoAd> bigoAd;
    std::uint64_t adRequest_ = 0;  // the request whose notices bigoAd's callbacks carry
};

}  // namespace ads
