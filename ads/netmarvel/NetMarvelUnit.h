#pragma once
// The NetMarvel side of an adapter: a new bridge wrapper for every request (the unit id is
// the placement), with a listener of that request's own. Listener calls come on a Java
// thread and are handed to the main-thread dispatcher at once; there, the notices of a
// wrapper that a newer request replaced are dropped (ThreadedAdUnit::PostNotice), so an
// old load cannot mark the unit loaded while its current wrapper has no ad. A request the
// Java side refuses with an exception counts as a failed load and is retried as one.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "ads/core/ThreadedVideoAd.h"
#include "ads/netmarvel/AdInteractionListener.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/log/QueltLog.h"

namespace ads {

template <class Base, class Wrapper>
class NetMarvelUnit : public Base, public AdInteractionListener {
public:
    static constexpr const char* kNetworkName = "NetMarvel";
    // The load-failure code of a request that the Java side refused with an exception.
    static constexpr int kRequestFailedCode = -1;

    const std::shared_ptr<Wrapper>& wrapper() const { return nmAd; }

    // The adapter as a listener stands for its newest request's wrapper.
    void OnAdLoaded(double price) override { own_.OnAdLoaded(price); }
    void OnAdLoadFailed(int code, const std::string& msg) override { own_.OnAdLoadFailed(code, msg); }
    void OnAdShow() override { own_.OnAdShow(); }
    void OnAdShowFailed(int code, const std::string& msg) override { own_.OnAdShowFailed(code, msg); }
    void OnAdClicked() override { own_.OnAdClicked(); }
    void OnAdClosed() override { own_.OnAdClosed(); }
    void OnReward() override { own_.OnReward(); }

protected:
    template <class... Args>
    explicit NetMarvelUnit(Args&&... args)
        : Base(std::forward<Args>(args)...), own_([this](bool outcome, Handling h) {
              Post(this->weak_from_this(), Base::kNewestRequest, outcome, std::move(h));
          }) {}

    void SdkLoad() override {
        const std::uint64_t request = this->NewRequest();
        std::weak_ptr<AdUnit> weak = this->weak_from_this();
        listener_ = std::make_shared<Listener>(
            [weak, request](bool outcome, Handling h) { Post(weak, request, outcome, std::move(h)); });
        nmAd.reset();
        try {
            nmAd = std::make_shared<Wrapper>(this->adInfo.adUnitId, std::weak_ptr<AdInteractionListener>(listener_));
            nmAd->Load();
        } catch (const std::exception& e) {
            Refused(e.what());
        } catch (...) {
            Refused("unknown exception");
        }
    }
    void SdkShow() override {
        if (nmAd) nmAd->Show();
    }
    bool SdkReady() override { return nmAd && nmAd->IsReady(); }

private:
    using Handling = std::function<void(NetMarvelUnit&)>;
    // Posts a handling; `outcome` marks a show's reward or close.
    using Poster = std::function<void(bool outcome, Handling)>;

    // Hands each listener call to the main thread as a handling of the adapter.
    class Listener : public AdInteractionListener {
    public:
        explicit Listener(Poster post) : post_(std::move(post)) {}
        void OnAdLoaded(double price) override {
            post_(false, [price](NetMarvelUnit& a) { a.HandleAdLoaded(price / 1000.0); });
        }
        void OnAdLoadFailed(int code, const std::string& msg) override {
            post_(false, [code, msg](NetMarvelUnit& a) { a.HandleAdLoadFailed(code, msg); });
        }
        void OnAdShow() override {
            post_(false, [](NetMarvelUnit& a) { a.HandleAdDisplayed(); });
        }
        void OnAdShowFailed(int code, const std::string& msg) override {
            post_(false, [code, msg](NetMarvelUnit& a) { a.HandleAdDisplayFailed(code, msg); });
        }
        void OnAdClicked() override {
            post_(false, [](NetMarvelUnit& a) { a.HandleAdClicked(); });
        }
        void OnAdClosed() override {
            post_(true, [](NetMarvelUnit& a) { a.HandleAdHidden(); });
        }
        void OnReward() override {
            if constexpr (std::is_base_of_v<ThreadedVideoAd, Base>)
                post_(true, [](NetMarvelUnit& a) { a.HandleUserEarnedReward(); });
        }

    private:
        Poster post_;
    };

    // On the Java thread nothing is touched but the dispatcher.
    static void Post(std::weak_ptr<AdUnit> weak, std::uint64_t request, bool outcome, Handling handling) {
        Base::template PostNotice<NetMarvelUnit>(std::move(weak), request, outcome, std::move(handling));
    }

    void Refused(const std::string& reason) {
        sdk::QueltLog::LogError(std::string(kNetworkName) + " request of " + this->adInfo.adUnitId +
                                " failed on the Java side: " + reason);
        this->HandleAdLoadFailed(kRequestFailedCode, reason);
    }

    Listener own_;
    std::shared_ptr<Listener> listener_;  // the newest request's; its wrapper holds it weakly
    std::shared_ptr<Wrapper> nmAd;
};

}  // namespace ads
