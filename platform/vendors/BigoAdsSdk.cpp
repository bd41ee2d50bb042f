/*
 * Simulates an ad SDK: starting and loading finish after a wait in engine time, showing goes
 * through TestAdPresenter, and callbacks are raised on the thread that Shared owns. The SDK object
 * holds Shared, while ads and delayed work keep weak pointers to it, so work that outlives the SDK
 * is dropped. An ad's state moves from Load, through a wait that a later Load or DestroyAd
 * cancels, to a single Show.
 */
#include "platform/vendors/BigoAdsSdk.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/vendors/TestAdPresenter.h"
#include "platform/vendors/VendorReply.h"
#include "platform/vendors/VendorThread.h"

namespace platform {
namespace {
std::unique_ptr<BigoAdsSdk>& Installed() {
    static std::unique_ptr<BigoAdsSdk> sdk;
    return sdk;
}
}  // namespace

const char* BigoAdTypeName(BigoAdType type) {
    switch (type) {
        case BigoAdType::Rewarded: return "rewarded";
        case BigoAdType::Interstitial: return "interstitial";
        case BigoAdType::Splash: return "splash";
    }
    return "unknown";
}

BigoAdsSdk& BigoAdsSdk::Current() {
    auto& sdk = Installed();
    if (!sdk) sdk = std::make_unique<DesktopBigoAdsSdk>();
    return *sdk;
}

void BigoAdsSdk::Install(std::unique_ptr<BigoAdsSdk> sdk) { Installed() = std::move(sdk); }

// --- the desktop test mode

struct DesktopBigoAdsSdk::Shared {
    VendorThread thread{"bigo-ads"};
    // Guards the fields below. Load takes it while holding the ad's own mutex, so code that took
    // the two in the opposite order could deadlock.
    std::mutex mutex;
    bool started = false;
    bool debug = false;
    std::vector<std::function<void()>> initHandlers;
    std::map<std::string, int> loadsBySlot;

    // The bid of the slot's next load.
    double NextBid(const std::string& slot) {
        std::lock_guard lock(mutex);
        // The count belongs to the slot, not the ad, and starts at zero: loads 1, 2 and 3 of a
        // slot bid kTestBidPrice, kLowTestBidPrice and kTestBidPrice.
        return ++loadsBySlot[slot] % 2 == 1 ? DesktopBigoAdsSdk::kTestBidPrice : DesktopBigoAdsSdk::kLowTestBidPrice;
    }

    // After the wait (engine time, begun on the main thread), runs the notice on the SDK's thread.
    static void After(const std::shared_ptr<Shared>& shared, double seconds, std::function<void()> notice) {
        std::weak_ptr<Shared> weak = shared;
        PostToMainThread([weak, seconds, notice = std::move(notice)] {
            auto* engine = Engine::TryCurrent();
            if (!engine || weak.expired()) return;
            engine->InvokeAfterRealSeconds(seconds, [weak, notice] {
                // Locked again because the SDK may have gone during the wait; the timer itself
                // doesn't keep it alive.
                if (auto s = weak.lock()) s->thread.Post(notice);
            });
        });
    }
};

namespace {

// Must be owned by a shared_ptr, as CreateAd arranges: posted work finds the ad through
// weak_from_this, which would otherwise be empty, and no callback would be raised. An ad released
// with work pending gets no more callbacks.
class DesktopBigoAd : public BigoAd, public std::enable_shared_from_this<DesktopBigoAd> {
public:
    DesktopBigoAd(std::weak_ptr<DesktopBigoAdsSdk::Shared> shared, BigoAdType type, std::string slot)
        : shared_(std::move(shared)), type_(type), slot_(std::move(slot)) {}

    void SetCallbacks(BigoAdCallbacks callbacks) override {
        std::lock_guard lock(mutex_);
        callbacks_ = std::move(callbacks);
    }

    void Load() override {
        auto shared = shared_.lock();
        if (!shared) return;
        int generation;
        bool started;
        {
            std::lock_guard lock(mutex_);
            // Each load takes a new number, which makes earlier waits stale. After two quick calls
            // the number is 2, so the first wait, holding 1, ends without a result.
            generation = ++generation_;
            std::lock_guard sdkLock(shared->mutex);
            started = shared->started;
        }
        std::weak_ptr<DesktopBigoAd> self = weak_from_this();
        if (!started) {
            shared->thread.Post([self] {
                if (auto ad = self.lock()) ad->Raise(&BigoAdCallbacks::OnLoadFailed, 1000, "the SDK is not started");
            });
            return;
        }
        // The bid is drawn when Load is called, so a load that is later cancelled still uses up
        // its turn in the alternation.
        const double bid = shared->NextBid(slot_);
        DesktopBigoAdsSdk::Shared::After(shared, DesktopBigoAdsSdk::kLoadSeconds, [self, generation, bid] {
            auto ad = self.lock();
            if (!ad) return;
            {
                std::lock_guard lock(ad->mutex_);
                if (ad->generation_ != generation) return;  // destroyed or reloaded meanwhile
                ad->loaded_ = true;
                ad->bid_ = bid;
            }
            // Raised once the lock is released, since Raise takes the same mutex and std::mutex
            // can't be locked twice by one thread.
            ad->Raise(&BigoAdCallbacks::OnLoad);
        });
    }

    void Show() override {
        auto shared = shared_.lock();
        if (!shared) return;
        std::weak_ptr<DesktopBigoAd> self = weak_from_this();
        bool loaded;
        {
            std::lock_guard lock(mutex_);
            loaded = loaded_;
            // Cleared before anything is presented, so one load allows one show; a second Show
            // without a new load reports error 1001.
            loaded_ = false;
        }
        if (!loaded) {
            shared->thread.Post([self] {
                if (auto ad = self.lock()) ad->Raise(&BigoAdCallbacks::OnAdError, 1001, "no loaded ad to show");
            });
            return;
        }
        // Posted before Present is called, so it is queued ahead of the dismissal even if the
        // presenter finishes at once.
        shared->thread.Post([self] {
            if (auto ad = self.lock()) ad->Raise(&BigoAdCallbacks::OnAdShowed);
        });
        double seconds =
            type_ == BigoAdType::Rewarded ? DesktopBigoAdsSdk::kRewardedSeconds : DesktopBigoAdsSdk::kFullscreenSeconds;
        std::weak_ptr<DesktopBigoAdsSdk::Shared> weakShared = shared_;
        // Otherwise this call would keep the SDK's thread alive for as long as Present runs. The
        // completion handler locks the weak pointer afresh.
        shared.reset();
        TestAdPresenter::Current().Present(
            {"Bigo Ads", BigoAdTypeName(type_), slot_, seconds}, [self, weakShared](bool watchedToEnd) {
                auto shared = weakShared.lock();
                if (!shared) return;
                shared->thread.Post([self, watchedToEnd] {
                    auto ad = self.lock();
                    if (!ad) return;
                    // The reward comes before the dismissal, so a caller that settles the outcome
                    // on OnAdDismissed already knows of it. Other ad types raise just the
                    // dismissal, even when watched to the end.
                    if (watchedToEnd && ad->type_ == BigoAdType::Rewarded) ad->Raise(&BigoAdCallbacks::OnUserEarnedReward);
                    ad->Raise(&BigoAdCallbacks::OnAdDismissed);
                });
            });
    }

    bool IsExpired() override {
        std::lock_guard lock(mutex_);
        // No time limit is involved: an ad counts as expired before its first load completes, once
        // shown, and after DestroyAd.
        return !loaded_;
    }

    void DestroyAd() override {
        std::lock_guard lock(mutex_);
        loaded_ = false;
        // Makes a load still waiting stale, so it can't mark the ad as loaded again. An ad already
        // on screen still reports its dismissal.
        ++generation_;
    }

    std::optional<BigoBid> GetBid() override {
        std::lock_guard lock(mutex_);
        if (!loaded_) return std::nullopt;
        return BigoBid{bid_};
    }

private:
    template <class Handler, class... Args>
    void Raise(Handler BigoAdCallbacks::*member, Args... args) {
        Handler handler;
        {
            std::lock_guard lock(mutex_);
            // The handler is copied under the lock and called outside it, so it may call back into
            // this ad, even to replace the callbacks.
            handler = callbacks_.*member;
        }
        if (handler) handler(args...);
    }

    std::weak_ptr<DesktopBigoAdsSdk::Shared> shared_;  // the SDK object owns it, and with it the thread
    BigoAdType type_;
    std::string slot_;
    std::mutex mutex_;
    BigoAdCallbacks callbacks_;
    bool loaded_ = false;
    double bid_ = 0;
    int generation_ = 0;
};

}  // namespace

DesktopBigoAdsSdk::DesktopBigoAdsSdk() : shared_(std::make_shared<Shared>()) {}
DesktopBigoAdsSdk::~DesktopBigoAdsSdk() = default;

void DesktopBigoAdsSdk::Initialize(const BigoAdConfig& config) {
    if (config.appId.empty()) {
        Log::Error("Bigo Ads: Initialize without an application id");
        return;
    }
    {
        std::lock_guard lock(shared_->mutex);
        shared_->debug = config.debugLog;
    }
    Shared::After(shared_, kStartSeconds, [weak = std::weak_ptr<Shared>(shared_)] {
        auto shared = weak.lock();
        if (!shared) return;
        std::vector<std::function<void()>> handlers;
        {
            std::lock_guard lock(shared->mutex);
            // Initialize may be called twice before the first wait ends; the later notice stops
            // here, so the handlers run once.
            if (shared->started) return;
            shared->started = true;
            handlers = shared->initHandlers;
        }
        // Run without the lock, because a handler may well create an ad and call Load, which takes
        // this mutex.
        for (auto& h : handlers) h();
    });
}

void DesktopBigoAdsSdk::AddInitializationHandler(std::function<void()> handler) {
    if (!handler) return;
    std::lock_guard lock(shared_->mutex);
    // Handlers need to be added before the start completes, as the list is read just once, at that
    // moment.
    shared_->initHandlers.push_back(std::move(handler));
}

std::shared_ptr<BigoAd> DesktopBigoAdsSdk::CreateAd(BigoAdType type, const std::string& slotId) {
    return std::make_shared<DesktopBigoAd>(shared_, type, slotId);
}

}  // namespace platform
