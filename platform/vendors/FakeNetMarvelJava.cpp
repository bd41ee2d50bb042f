/*
 * Stands in for a Java ad library by writing bridge calls to a shared log and replaying answers
 * queued by the test. The factory and its adapters share one Recorder, which holds the log, the
 * throwing switch and the thread scripted answers run on. An adapter load logs itself, may throw,
 * takes the next queued reply and reaches the listener through the Raise methods, which a test can
 * also call directly. The recorder's mutex also guards the factory's lists, while each adapter's
 * mutex guards its listener, queue and readiness. Neither mutex is recursive, so calls are
 * recorded before either is taken.
 */
#include "platform/vendors/FakeNetMarvelJava.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace platform {

struct FakeNetMarvelAd::Recorder {
    std::mutex mutex;
    std::vector<std::string> calls;
    bool callsThrow = false;  // under mutex
    // Takes the mutex itself, so a caller must not hold it. Callers record first, so a call that
    // throws still shows up in the log and its counts.
    void ThrowIfAsked(const std::string& call) {
        std::lock_guard lock(mutex);
        if (callsThrow) throw std::runtime_error("java.lang.IllegalStateException in " + call);
    }
    // Declared after the mutex and the log, so it is destroyed before them.
    VendorThread thread{"fake-netmarvel-java"};
    void Record(std::string call) {
        std::lock_guard lock(mutex);
        calls.push_back("NetMarvel." + std::move(call));
    }
};

FakeNetMarvelAd::FakeNetMarvelAd(std::shared_ptr<Recorder> recorder, std::string javaClass, std::string placementId)
    : recorder_(std::move(recorder)), javaClass_(std::move(javaClass)), placementId_(std::move(placementId)) {}

bool FakeNetMarvelAd::hasListener() const {
    std::lock_guard lock(mutex_);
    return listener_ != nullptr;
}

void FakeNetMarvelAd::ScriptLoad(VendorReply reply) {
    std::lock_guard lock(mutex_);
    loadReplies_.push_back(std::move(reply));
}

void FakeNetMarvelAd::SetReady(bool ready) {
    std::lock_guard lock(mutex_);
    ready_ = ready;
}

// Copies the listener under the lock and calls it outside, so a listener may call back into
// isReady() or setListener() without deadlock, and stays alive through the call even if it is
// replaced meanwhile. With no listener the call is dropped.
void FakeNetMarvelAd::Call(const std::function<void(NetMarvelAdListener&)>& call) {
    std::shared_ptr<NetMarvelAdListener> listener;
    {
        std::lock_guard lock(mutex_);
        listener = listener_;
    }
    if (listener) call(*listener);
}

// Readiness is set before the notice, so a listener that asks isReady() inside onAdLoaded gets
// true.
void FakeNetMarvelAd::RaiseLoaded(double ecpm) {
    SetReady(true);
    Call([ecpm](NetMarvelAdListener& l) { l.onAdLoaded(ecpm); });
}
void FakeNetMarvelAd::RaiseLoadFailed(int code, const std::string& msg) {
    Call([code, msg](NetMarvelAdListener& l) { l.onAdLoadFailed(code, msg); });
}
void FakeNetMarvelAd::RaiseShow() {
    Call([](NetMarvelAdListener& l) { l.onAdShow(); });
}
void FakeNetMarvelAd::RaiseShowFailed(int code, const std::string& msg) {
    Call([code, msg](NetMarvelAdListener& l) { l.onAdShowFailed(code, msg); });
}
void FakeNetMarvelAd::RaiseClicked() {
    Call([](NetMarvelAdListener& l) { l.onAdClicked(); });
}
void FakeNetMarvelAd::RaiseClosed() {
    Call([](NetMarvelAdListener& l) { l.onAdClosed(); });
}
void FakeNetMarvelAd::RaiseReward() {
    Call([](NetMarvelAdListener& l) { l.onReward(); });
}

void FakeNetMarvelAd::setListener(std::shared_ptr<NetMarvelAdListener> listener) {
    recorder_->Record(placementId_ + ".setListener()");
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

// Uses one scripted reply per load, oldest first. With two replies queued, a third load finds the
// queue empty and keeps the Never reply. A load that throws leaves the queue untouched.
void FakeNetMarvelAd::load() {
    recorder_->Record(placementId_ + ".load()");
    recorder_->ThrowIfAsked(placementId_ + ".load()");
    VendorReply reply = VendorReply::Never();
    {
        std::lock_guard lock(mutex_);
        if (!loadReplies_.empty()) {
            reply = std::move(loadReplies_.front());
            loadReplies_.pop_front();
        }
    }
    // Weak references keep a delayed reply from holding the adapter or recorder alive; an answer
    // that comes after either is gone does nothing. The adapter must be owned by a shared_ptr, as
    // NewAdapter makes it, or this reference is empty and its answers are lost.
    std::weak_ptr<FakeNetMarvelAd> self = weak_from_this();
    std::weak_ptr<Recorder> recorder = recorder_;
    auto onJavaThread = [recorder](std::function<void()> call) {
        if (auto r = recorder.lock()) r->thread.Post(std::move(call));
    };
    DeliverReply(
        reply,
        [self, onJavaThread](const std::string& ecpm) {
            onJavaThread([self, ecpm] {
                // The scripted text becomes a number here: "0.5" gives 0.5, and text that doesn't
                // start with a number gives 0.
                if (auto ad = self.lock()) ad->RaiseLoaded(std::strtod(ecpm.c_str(), nullptr));
            });
        },
        [self, onJavaThread](const std::string& msg) {
            onJavaThread([self, msg] {
                if (auto ad = self.lock()) ad->RaiseLoadFailed(3, msg);
            });
        });
}

// Uses up readiness but raises no listener call; the test plays the show, click, reward and close
// itself.
void FakeNetMarvelAd::show() {
    recorder_->Record(placementId_ + ".show()");
    SetReady(false);
}

bool FakeNetMarvelAd::isReady() {
    std::lock_guard lock(mutex_);
    return ready_;
}

FakeNetMarvelJava::FakeNetMarvelJava() : recorder_(std::make_shared<FakeNetMarvelAd::Recorder>()) {}
FakeNetMarvelJava::~FakeNetMarvelJava() = default;

VendorThread& FakeNetMarvelJava::thread() { return recorder_->thread; }

// The only place that changes interactive readiness: loading or opening a placement leaves it as
// it was.
void FakeNetMarvelJava::SetInteractiveReady(const std::string& placementId, bool ready) {
    std::lock_guard lock(recorder_->mutex);
    if (ready) readyPlacements_.insert(placementId);
    else readyPlacements_.erase(placementId);
}

std::vector<std::shared_ptr<FakeNetMarvelAd>> FakeNetMarvelJava::Adapters() const {
    std::lock_guard lock(recorder_->mutex);
    return adapters_;
}

// Searches from the newest, so when a placement got two adapters the second is returned; null when
// it has none.
std::shared_ptr<FakeNetMarvelAd> FakeNetMarvelJava::LastAdapter(const std::string& placementId) const {
    std::lock_guard lock(recorder_->mutex);
    for (auto it = adapters_.rbegin(); it != adapters_.rend(); ++it)
        if ((*it)->placementId() == placementId) return *it;
    return nullptr;
}

std::vector<std::string> FakeNetMarvelJava::Calls() const {
    std::lock_guard lock(recorder_->mutex);
    return recorder_->calls;
}

// The prefix is given without "NetMarvel." and must match right after it: "p1.load" counts
// "NetMarvel.p1.load()". A prefix of "p1" would count "p10" calls too, and an empty one counts the
// whole log.
int FakeNetMarvelJava::CountCalls(const std::string& prefix) const {
    std::lock_guard lock(recorder_->mutex);
    int n = 0;
    for (auto& c : recorder_->calls)
        if (c.rfind("NetMarvel." + prefix, 0) == 0) ++n;
    return n;
}

void FakeNetMarvelJava::ClearCalls() {
    std::lock_guard lock(recorder_->mutex);
    recorder_->calls.clear();
}

bool FakeNetMarvelJava::HasClass(const std::string&) { return classesAvailable_; }

void FakeNetMarvelJava::init(const std::string& appId) { recorder_->Record("init(" + appId + ")"); }
void FakeNetMarvelJava::setAdDebug(bool adDebug) {
    recorder_->Record(std::string("setAdDebug(") + (adDebug ? "true" : "false") + ")");
}
void FakeNetMarvelJava::setLogDebug(bool logDebug) {
    recorder_->Record(std::string("setLogDebug(") + (logDebug ? "true" : "false") + ")");
}

void FakeNetMarvelJava::loadInteractive(const std::string& placementId, std::int64_t rewardDelayMillis) {
    recorder_->Record("loadInteractive(" + placementId + "," + std::to_string(rewardDelayMillis) + ")");
}

bool FakeNetMarvelJava::isInteractiveReady(const std::string& placementId, std::int64_t rewardDelayMillis) {
    recorder_->Record("isInteractiveReady(" + placementId + "," + std::to_string(rewardDelayMillis) + ")");
    // Locked only after Record has released the same mutex; taking it earlier would deadlock.
    std::lock_guard lock(recorder_->mutex);
    return readyPlacements_.count(placementId) > 0;
}

void FakeNetMarvelJava::openInteractive(const std::string& placementId, float rewardAmount,
                                        std::int64_t rewardDelayMillis, const std::string& rewardUnit,
                                        const std::string& rewardTitle, const std::string& dialogTitle,
                                        const std::string& dialogContent, const std::string& dialogButton) {
    // A stream keeps the amount short in the log: 10 is written "10", where std::to_string would
    // give "10.000000".
    std::ostringstream amount;
    amount << rewardAmount;
    recorder_->Record("openInteractive(" + placementId + "," + amount.str() + "," + std::to_string(rewardDelayMillis) +
                      "," + rewardUnit + "," + rewardTitle + "," + dialogTitle + "," + dialogContent + "," +
                      dialogButton + ")");
    recorder_->ThrowIfAsked("openInteractive(" + placementId + ")");
}

// Reaches adapters made earlier as well, since they share this recorder, and lasts until switched
// off.
void FakeNetMarvelJava::SetCallsThrow(bool on) {
    std::lock_guard lock(recorder_->mutex);
    recorder_->callsThrow = on;
}

// The attempt is logged even when classes are unavailable and null comes back. A made adapter is
// also kept in adapters_, so a test can still reach it after the bridge lets go of its own handle.
std::shared_ptr<NetMarvelJavaAd> FakeNetMarvelJava::NewAdapter(const std::string& javaClass,
                                                               const std::string& placementId) {
    recorder_->Record("new " + javaClass + "(" + placementId + ")");
    if (!classesAvailable_) return nullptr;
    auto ad = std::make_shared<FakeNetMarvelAd>(recorder_, javaClass, placementId);
    std::lock_guard lock(recorder_->mutex);
    adapters_.push_back(ad);
    return ad;
}

}  // namespace platform
