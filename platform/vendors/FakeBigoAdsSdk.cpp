/*
 * Plays an ad SDK whose ads change state and raise notices only as a test or a scripted reply
 * tells them to. The SDK object and its ads share one recorder, which holds the call log and the
 * notice thread; each ad guards its own state with a second mutex. A load takes the next scripted
 * reply, waits for it, then moves to the notice thread, where the ad updates itself and calls its
 * handler. The two mutexes are never held together, and no handler runs under either.
 */
#include "platform/vendors/FakeBigoAdsSdk.h"

#include <cstdlib>

namespace platform {

// Its mutex also guards the SDK object's handlers, ad map and stored configuration. The thread is
// declared last and so is destroyed first, while the log and mutex still exist.
struct FakeBigoAd::Recorder {
    std::mutex mutex;
    std::vector<std::string> calls;
    VendorThread thread{"fake-bigo-ads"};
    void Record(std::string call) {
        std::lock_guard lock(mutex);
        calls.push_back("Bigo." + std::move(call));
    }
};

FakeBigoAd::FakeBigoAd(std::shared_ptr<Recorder> recorder, BigoAdType type, std::string slotId)
    : recorder_(std::move(recorder)), type_(type), slotId_(std::move(slotId)) {}

// Copies the chosen handler under the lock and calls it after release, so a handler may call Load,
// Show or GetBid on the same ad without deadlock. An empty handler is skipped.
template <class Handler, class... Args>
void FakeBigoAd::Raise(Handler BigoAdCallbacks::*member, Args... args) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        handler = callbacks_.*member;
    }
    if (handler) handler(args...);
}

void FakeBigoAd::ScriptLoad(VendorReply reply) {
    std::lock_guard lock(mutex_);
    loadReplies_.push_back(std::move(reply));
}

void FakeBigoAd::SetExpired(bool expired) {
    std::lock_guard lock(mutex_);
    expired_ = expired;
}

void FakeBigoAd::SetBid(std::optional<double> price) {
    std::lock_guard lock(mutex_);
    bid_ = price;
}

// State changes before the notice, so an OnLoad handler already sees a fresh ad and its bid. A
// load without a price clears the bid of the previous one.
void FakeBigoAd::RaiseLoad(std::optional<double> price) {
    {
        std::lock_guard lock(mutex_);
        expired_ = false;
        bid_ = price;
    }
    Raise(&BigoAdCallbacks::OnLoad);
}
void FakeBigoAd::RaiseLoadFailed(int code, const std::string& message) { Raise(&BigoAdCallbacks::OnLoadFailed, code, message); }
void FakeBigoAd::RaiseShowed() { Raise(&BigoAdCallbacks::OnAdShowed); }
void FakeBigoAd::RaiseError(int code, const std::string& message) { Raise(&BigoAdCallbacks::OnAdError, code, message); }
void FakeBigoAd::RaiseClicked() { Raise(&BigoAdCallbacks::OnAdClicked); }
void FakeBigoAd::RaiseDismissed() { Raise(&BigoAdCallbacks::OnAdDismissed); }
void FakeBigoAd::RaiseReward() { Raise(&BigoAdCallbacks::OnUserEarnedReward); }

void FakeBigoAd::SetCallbacks(BigoAdCallbacks callbacks) {
    std::lock_guard lock(mutex_);
    callbacks_ = std::move(callbacks);
}

void FakeBigoAd::Load() {
    recorder_->Record("Load(" + slotId_ + ")");
    VendorReply reply = VendorReply::Never();
    {
        std::lock_guard lock(mutex_);
        if (!loadReplies_.empty()) {
            reply = std::move(loadReplies_.front());
            loadReplies_.pop_front();
        }
    }
    // The answer is timed on the main thread and delivered from the SDK's thread.
    std::weak_ptr<FakeBigoAd> self = weak_from_this();
    // Both references are weak, so an answer still waiting keeps neither the ad nor the thread
    // alive; if either is gone, the answer is dropped.
    std::weak_ptr<Recorder> recorder = recorder_;
    auto onSdkThread = [recorder](std::function<void()> notice) {
        if (auto r = recorder.lock()) r->thread.Post(std::move(notice));
    };
    DeliverReply(
        reply,
        [self, onSdkThread](const std::string& price) {
            onSdkThread([self, price] {
                // "2.5" becomes a bid of 2.5 and empty text means no bid, while text that is not a
                // number becomes a bid of 0.
                if (auto ad = self.lock())
                    ad->RaiseLoad(price.empty() ? std::nullopt : std::optional<double>(std::strtod(price.c_str(), nullptr)));
            });
        },
        [self, onSdkThread](const std::string& message) {
            // A scripted failure carries code 1; to test another code, call RaiseLoadFailed
            // directly.
            onSdkThread([self, message] {
                if (auto ad = self.lock()) ad->RaiseLoadFailed(1, message);
            });
        });
}

// Raises no notice: the test plays out the showing itself. The bid stays readable afterwards,
// unlike after DestroyAd.
void FakeBigoAd::Show() {
    recorder_->Record("Show(" + slotId_ + ")");
    std::lock_guard lock(mutex_);
    expired_ = true;
}

bool FakeBigoAd::IsExpired() {
    std::lock_guard lock(mutex_);
    return expired_;
}

void FakeBigoAd::DestroyAd() {
    recorder_->Record("DestroyAd(" + slotId_ + ")");
    std::lock_guard lock(mutex_);
    expired_ = true;
    bid_.reset();
}

std::optional<BigoBid> FakeBigoAd::GetBid() {
    std::lock_guard lock(mutex_);
    if (!bid_) return std::nullopt;
    return BigoBid{*bid_};
}

FakeBigoAdsSdk::FakeBigoAdsSdk() : recorder_(std::make_shared<FakeBigoAd::Recorder>()) {}
FakeBigoAdsSdk::~FakeBigoAdsSdk() = default;

VendorThread& FakeBigoAdsSdk::thread() { return recorder_->thread; }

// Handlers run from a copy with the mutex released, since one that creates an ad needs that same
// mutex. They stay registered, so raising twice runs them twice.
void FakeBigoAdsSdk::RaiseInitialized() {
    std::vector<std::function<void()>> handlers;
    {
        std::lock_guard lock(recorder_->mutex);
        handlers = initHandlers_;
    }
    for (auto& h : handlers) h();
}

std::shared_ptr<FakeBigoAd> FakeBigoAdsSdk::Ad(const std::string& slotId) const {
    std::lock_guard lock(recorder_->mutex);
    auto it = ads_.find(slotId);
    return it == ads_.end() ? nullptr : it->second;
}

std::vector<std::string> FakeBigoAdsSdk::Calls() const {
    std::lock_guard lock(recorder_->mutex);
    return recorder_->calls;
}

int FakeBigoAdsSdk::CountCalls(const std::string& prefix) const {
    std::lock_guard lock(recorder_->mutex);
    int n = 0;
    for (auto& c : recorder_->calls)
        if (c.rfind("Bigo." + prefix, 0) == 0) ++n;
    return n;
}

void FakeBigoAdsSdk::ClearCalls() {
    std::lock_guard lock(recorder_->mutex);
    recorder_->calls.clear();
}

// Extras are logged in key order, for example Initialize(app,true,{a=1,b=2}). Record locks the
// recorder's mutex itself, so it has to finish before the lock below is taken.
void FakeBigoAdsSdk::Initialize(const BigoAdConfig& config) {
    std::string extras;
    for (auto& [k, v] : config.extras) extras += (extras.empty() ? "" : ",") + k + "=" + v;
    recorder_->Record("Initialize(" + config.appId + "," + (config.debugLog ? "true" : "false") + ",{" + extras + "})");
    std::lock_guard lock(recorder_->mutex);
    lastConfig_ = config;
}

void FakeBigoAdsSdk::AddInitializationHandler(std::function<void()> handler) {
    // RaiseInitialized calls its handlers unchecked, so an empty one must not get into the list.
    if (!handler) return;
    std::lock_guard lock(recorder_->mutex);
    initHandlers_.push_back(std::move(handler));
}

std::shared_ptr<BigoAd> FakeBigoAdsSdk::CreateAd(BigoAdType type, const std::string& slotId) {
    recorder_->Record(std::string("CreateAd(") + BigoAdTypeName(type) + "," + slotId + ")");
    auto ad = std::make_shared<FakeBigoAd>(recorder_, type, slotId);
    std::lock_guard lock(recorder_->mutex);
    // A second ad for the slot replaces the first here; the first lives on only while someone else
    // holds it.
    ads_[slotId] = ad;
    return ad;
}

}  // namespace platform
