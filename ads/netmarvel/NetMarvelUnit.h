#pragma once
// The NetMarvel side of an adapter: a new bridge wrapper for every request (the unit id is
// the placement), with a listener of that request's own. Listener calls come on a Java
// thread and are handed to the main-thread dispatcher at once; there, the notices of a
// wrapper that a newer request replaced are ignored, so an old load cannot mark the unit
// loaded while its current wrapper has no ad. A request the Java side refuses with an
// exception counts as a failed load and is retried as one.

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
        : Base(std::forward<Args>(args)...), own_([this](Handling h) { Post(this->weak_from_this(), kNewest, std::move(h)); }) {}

    void SdkLoad() override {
        const std::uint64_t request = ++request_;
        std::weak_ptr<AdUnit> weak = this->weak_from_this();
        listener_ = std::make_shared<Listener>([weak, request](Handling h) { Post(weak, request, std::move(h)); });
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
    static constexpr std::uint64_t kNewest = 0;

    // Hands each listener call to the main thread as a handling of the adapter.
    class Listener : public AdInteractionListener {
    public:
        explicit Listener(std::function<void(Handling)> post) : post_(std::move(post)) {}
        void OnAdLoaded(double price) override {
            post_([price](NetMarvelUnit& a) { a.HandleAdLoaded(price / 1000.0); });
        }
        void OnAdLoadFailed(int code, const std::string& msg) override {
            post_([code, msg](NetMarvelUnit& a) { a.HandleAdLoadFailed(code, msg); });
        }
        void OnAdShow() override {
            post_([](NetMarvelUnit& a) { a.HandleAdDisplayed(); });
        }
        void OnAdShowFailed(int code, const std::string& msg) override {
            post_([code, msg](NetMarvelUnit& a) { a.HandleAdDisplayFailed(code, msg); });
        }
        void OnAdClicked() override {
            post_([](NetMarvelUnit& a) { a.HandleAdClicked(); });
        }
        void OnAdClosed() override {
            post_([](NetMarvelUnit& a) { a.HandleAdHidden(); });
        }
        void OnReward() override {
            if constexpr (std::is_base_of_v<ThreadedVideoAd, Base>)
                post_([](NetMarvelUnit& a) { a.HandleUserEarnedReward(); });
        }

    private:
        std::function<void(Handling)> post_;
    };

    // On the Java thread nothing is touched but the dispatcher.
    static void Post(std::weak_ptr<AdUnit> weak, std::uint64_t request, Handling handling) {
        sdk::MainThreadDispatcher::Enqueue([weak = std::move(weak), request, handling = std::move(handling)] {
            auto self = weak.lock();
            if (!self) return;
            auto& unit = static_cast<NetMarvelUnit&>(*self);
            if (request != kNewest && request != unit.request_) {
                sdk::QueltLog::Log(std::string(kNetworkName) + " " + unit.adFormat + " " + unit.adInfo.adUnitId +
                                   ": a notice of a replaced request is ignored");
                return;
            }
            handling(unit);
        });
    }

    void Refused(const std::string& reason) {
        sdk::QueltLog::LogError(std::string(kNetworkName) + " request of " + this->adInfo.adUnitId +
                                " failed on the Java side: " + reason);
        this->HandleAdLoadFailed(kRequestFailedCode, reason);
    }

    Listener own_;
    std::shared_ptr<Listener> listener_;  // the newest request's; its wrapper holds it weakly
    std::uint64_t request_ = 0;           // the newest request, on the main thread
    std::shared_ptr<Wrapper> nmAd;
};

}  // namespace ads
