/*
 * Plays the Java side on a desktop: it loads and shows test ads and reports each step the way the
 * bridge expects. Adapter objects answer through their listener on the Java thread, while
 * interactive placements answer by named messages on the main thread. Both kinds draw on one
 * Shared state, which holds the started flag, the interactive placements' progress and the load
 * counts behind the prices. Delayed work refers to that state weakly, so it ends quietly once the
 * Java side is replaced. A load must finish before a show, and each show uses up its fill.
 */
#include "platform/vendors/NetMarvelJava.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/vendors/TestAdPresenter.h"
#include "platform/vendors/VendorReply.h"
#include "platform/vendors/VendorThread.h"

namespace platform {
namespace {
std::unique_ptr<NetMarvelJava>& Installed() {
    static std::unique_ptr<NetMarvelJava> java;
    return java;
}
}  // namespace

NetMarvelJava& NetMarvelJava::Current() {
    auto& java = Installed();
    if (!java) java = std::make_unique<DesktopNetMarvelJava>();
    return *java;
}

void NetMarvelJava::Install(std::unique_ptr<NetMarvelJava> java) { Installed() = std::move(java); }

void NetMarvelJava::SetMessageHandler(MessageHandler handler) {
    // Messages already on their way keep the handler they were sent to.
    handler_ = std::make_shared<MessageHandler>(std::move(handler));
}

// The returned function holds the handler itself and not this object, so it may outlive the Java
// side. Whether the handler is empty is tested only on delivery, on the main thread.
std::function<void(const std::string&, const std::string&)> NetMarvelJava::Messenger() const {
    return [handler = handler_](const std::string& method, const std::string& argument) {
        PostToMainThread([handler, method, argument] {
            if (*handler) (*handler)(kReceiverObject, method, argument);
            else Log::Warning("NetMarvel Java: message " + method + " has no receiver");
        });
    };
}

// --- the desktop test mode

struct DesktopNetMarvelJava::Shared {
    VendorThread thread{"netmarvel-java"};
    std::mutex mutex;
    bool started = false;
    std::set<std::string> readyPlacements;
    std::set<std::string> loadingPlacements;

    // After the wait (engine time, begun on the main thread), runs the call on the Java thread.
    static void After(const std::weak_ptr<Shared>& weak, double seconds, std::function<void()> call) {
        // Three steps: to the main thread, where the engine's timer is started, then the wait,
        // then the Java thread. The state is checked before and after the wait, as it may go
        // meanwhile. With no engine the call is dropped.
        PostToMainThread([weak, seconds, call = std::move(call)] {
            auto* engine = Engine::TryCurrent();
            if (!engine || weak.expired()) return;
            engine->InvokeAfterRealSeconds(seconds, [weak, call] {
                if (auto s = weak.lock()) s->thread.Post(call);
            });
        });
    }
    bool Started() {
        std::lock_guard lock(mutex);
        return started;
    }
    // The price of the placement's next load.
    double NextEcpm(const std::string& placement) {
        std::lock_guard lock(mutex);
        // The count is raised before the test, so loads 1, 2 and 3 of a placement are priced 2.8,
        // 1.2 and 2.8. It is kept per placement, so two adapters of the same placement share one
        // sequence.
        return ++loadsByPlacement[placement] % 2 == 1 ? DesktopNetMarvelJava::kTestEcpm : DesktopNetMarvelJava::kLowTestEcpm;
    }
    std::map<std::string, int> loadsByPlacement;
};

namespace {

// One adapter object. Its posted calls hold it weakly through weak_from_this, which works only
// while a shared_ptr owns it, so it must be made with make_shared as in NewAdapter. The mutex
// guards the listener and the ready flag, which the caller's thread and the Java thread both use.
class DesktopNetMarvelAd : public NetMarvelJavaAd, public std::enable_shared_from_this<DesktopNetMarvelAd> {
public:
    DesktopNetMarvelAd(std::weak_ptr<DesktopNetMarvelJava::Shared> shared, bool rewarded, std::string placement)
        : shared_(std::move(shared)), rewarded_(rewarded), placement_(std::move(placement)) {}

    void setListener(std::shared_ptr<NetMarvelAdListener> listener) override {
        std::lock_guard lock(mutex_);
        listener_ = std::move(listener);
    }

    void load() override {
        auto shared = shared_.lock();
        if (!shared) return;
        std::weak_ptr<DesktopNetMarvelAd> self = weak_from_this();
        if (!shared->Started()) {
            // The failure is posted, so the listener is not called from inside load.
            shared->thread.Post([self] {
                if (auto ad = self.lock()) ad->Call([](NetMarvelAdListener& l) { l.onAdLoadFailed(-1, "SDK not initialised"); });
            });
            return;
        }
        // The price is settled when the load is requested, not when it ends.
        const double ecpm = shared->NextEcpm(placement_);
        DesktopNetMarvelJava::Shared::After(shared_, DesktopNetMarvelJava::kLoadSeconds, [self, ecpm] {
            auto ad = self.lock();
            if (!ad) return;
            {
                // The flag is set before the notice, so a listener may call show at once from
                // onAdLoaded. The lock ends before Call, which takes the same mutex and would
                // otherwise deadlock.
                std::lock_guard lock(ad->mutex_);
                ad->ready_ = true;
            }
            ad->Call([ecpm](NetMarvelAdListener& l) { l.onAdLoaded(ecpm); });
        });
    }

    void show() override {
        auto shared = shared_.lock();
        if (!shared) return;
        std::weak_ptr<DesktopNetMarvelAd> self = weak_from_this();
        bool ready;
        {
            // Test and clear under one lock: of two shows after one load, only the first gets the
            // ad and the second fails with -2.
            std::lock_guard lock(mutex_);
            ready = ready_;
            ready_ = false;
        }
        if (!ready) {
            shared->thread.Post([self] {
                if (auto ad = self.lock()) ad->Call([](NetMarvelAdListener& l) { l.onAdShowFailed(-2, "no ad loaded"); });
            });
            return;
        }
        // Posted before Present, because a presenter may close the ad before it returns, and the
        // closing notices must queue behind this one.
        shared->thread.Post([self] {
            if (auto ad = self.lock()) ad->Call([](NetMarvelAdListener& l) { l.onAdShow(); });
        });
        auto weakShared = shared_;
        shared.reset();
        double seconds = rewarded_ ? DesktopNetMarvelJava::kRewardedSeconds : DesktopNetMarvelJava::kFullscreenSeconds;
        TestAdPresenter::Current().Present(
            {"NetMarvel", rewarded_ ? "rewarded" : "interstitial", placement_, seconds},
            [self, weakShared](bool watchedToEnd) {
                auto s = weakShared.lock();
                if (!s) return;
                s->thread.Post([self, watchedToEnd] {
                    auto ad = self.lock();
                    if (!ad) return;
                    // The reward comes before the close. An interstitial, or a rewarded ad stopped
                    // early, gets the close alone.
                    if (watchedToEnd && ad->rewarded_) ad->Call([](NetMarvelAdListener& l) { l.onReward(); });
                    ad->Call([](NetMarvelAdListener& l) { l.onAdClosed(); });
                });
            });
    }

    bool isReady() override {
        std::lock_guard lock(mutex_);
        return ready_;
    }

private:
    // The listener is copied under the lock and called outside it, so it may call back into this
    // ad, and it stays alive for the call even if setListener replaces it meanwhile.
    void Call(const std::function<void(NetMarvelAdListener&)>& call) {
        std::shared_ptr<NetMarvelAdListener> listener;
        {
            std::lock_guard lock(mutex_);
            listener = listener_;
        }
        if (listener) call(*listener);
    }

    std::weak_ptr<DesktopNetMarvelJava::Shared> shared_;
    bool rewarded_;
    std::string placement_;
    std::mutex mutex_;
    std::shared_ptr<NetMarvelAdListener> listener_;
    bool ready_ = false;
};

}  // namespace

DesktopNetMarvelJava::DesktopNetMarvelJava() : shared_(std::make_shared<Shared>()) {}
DesktopNetMarvelJava::~DesktopNetMarvelJava() = default;

bool DesktopNetMarvelJava::HasClass(const std::string& className) {
    return className == kControllerClass || className == kInterstitialAdapterClass ||
           className == kRewardVideoAdapterClass;
}

void DesktopNetMarvelJava::init(const std::string& appId) {
    if (appId.empty()) {
        Log::Error("NetMarvel Java: init without an app id");
        return;
    }
    std::lock_guard lock(shared_->mutex);
    // Until this is set, adapter loads fail with -1 and loadInteractive does nothing.
    shared_->started = true;
}

void DesktopNetMarvelJava::setAdDebug(bool) {}
void DesktopNetMarvelJava::setLogDebug(bool) {}

void DesktopNetMarvelJava::loadInteractive(const std::string& placementId, std::int64_t) {
    {
        std::lock_guard lock(shared_->mutex);
        // The insert comes last, so a placement is marked as loading only when a load really
        // begins. Two calls within the half second give one InteractiveLoadSuccess.
        if (!shared_->started || shared_->readyPlacements.count(placementId) ||
            !shared_->loadingPlacements.insert(placementId).second)
            return;
    }
    std::weak_ptr<Shared> weak = shared_;
    Shared::After(weak, kLoadSeconds, [send = Messenger(), weak, placementId] {
        auto s = weak.lock();
        if (!s) return;
        {
            // Both sets change under one lock, so no other call sees the placement in neither and
            // starts a second load.
            std::lock_guard lock(s->mutex);
            s->loadingPlacements.erase(placementId);
            s->readyPlacements.insert(placementId);
        }
        send("InteractiveLoadSuccess", placementId);
    });
}

bool DesktopNetMarvelJava::isInteractiveReady(const std::string& placementId, std::int64_t) {
    std::lock_guard lock(shared_->mutex);
    return shared_->readyPlacements.count(placementId) > 0;
}

void DesktopNetMarvelJava::openInteractive(const std::string& placementId, float, std::int64_t rewardDelayMillis,
                                           const std::string&, const std::string&, const std::string&,
                                           const std::string&, const std::string&) {
    bool ready;
    {
        std::lock_guard lock(shared_->mutex);
        // The erase both tests and uses up the fill, so the next open needs a new load.
        ready = shared_->readyPlacements.erase(placementId) > 0;
    }
    if (!ready) {
        SendMessage("InteractiveOpenFailure", placementId);
        return;
    }
    SendMessage("InteractiveOpenSuccess", placementId);
    std::weak_ptr<Shared> weak = shared_;
    // The reward delay is the running time, with a floor of one second: 5000 gives 5 seconds, 400
    // or 0 gives 1.
    double seconds = std::max(1.0, static_cast<double>(rewardDelayMillis) / 1000.0);
    PostToMainThread([send = Messenger(), weak, placementId, seconds] {
        if (weak.expired()) return;
        TestAdPresenter::Current().Present({"NetMarvel", "interactive", placementId, seconds},
                                           [send, weak, placementId](bool watchedToEnd) {
                                               if (weak.expired()) return;
                                               if (watchedToEnd) send("InteractiveRewarded", placementId);
                                               send("InteractiveClose", placementId);
                                           });
    });
}

std::shared_ptr<NetMarvelJavaAd> DesktopNetMarvelJava::NewAdapter(const std::string& javaClass,
                                                                  const std::string& placementId) {
    // The controller class passes HasClass but has no adapter objects, so it gives null here too.
    if (javaClass != kInterstitialAdapterClass && javaClass != kRewardVideoAdapterClass) return nullptr;
    return std::make_shared<DesktopNetMarvelAd>(shared_, javaClass == kRewardVideoAdapterClass, placementId);
}

}  // namespace platform
