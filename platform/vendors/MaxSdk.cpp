/*
 * Keeps the ad SDK in use, passes its notices to subscribers, and supplies a desktop version that
 * plays test ads. There, an ad unit goes from loading to ready to showing, and each step is
 * reported through Notify to the subscribers of its format. Loads finish on an engine timer and
 * shows go through the main thread to the test-ad presenter, so results arrive by callback rather
 * than as return values. Delayed steps hold a weak reference to alive_ and stop if it has expired,
 * before they touch the SDK object.
 */
#include "platform/vendors/MaxSdk.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/vendors/TestAdPresenter.h"
#include "platform/vendors/VendorReply.h"

namespace platform {
namespace {
std::unique_ptr<MaxSdk>& Installed() {
    static std::unique_ptr<MaxSdk> sdk;
    return sdk;
}
}  // namespace

// The switch has no default case, so a compiler can warn when a new format lacks a label; a value
// outside the enum falls through to "UNKNOWN".
const char* MaxAdFormatName(MaxAdFormat format) {
    switch (format) {
        case MaxAdFormat::Rewarded: return "REWARDED";
        case MaxAdFormat::Interstitial: return "INTER";
        case MaxAdFormat::AppOpen: return "APPOPEN";
        case MaxAdFormat::Banner: return "BANNER";
    }
    return "UNKNOWN";
}

const char* MaxErrorCodeName(MaxErrorCode code) {
    switch (code) {
        case MaxErrorCode::Unspecified: return "Unspecified";
        case MaxErrorCode::NoFill: return "NoFill";
        case MaxErrorCode::AdLoadFailed: return "AdLoadFailed";
        case MaxErrorCode::AdDisplayFailed: return "AdDisplayFailed";
        case MaxErrorCode::NetworkError: return "NetworkError";
        case MaxErrorCode::NetworkTimeout: return "NetworkTimeout";
        case MaxErrorCode::NoNetwork: return "NoNetwork";
        case MaxErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        case MaxErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
    }
    return "Unspecified";
}

std::string MaxErrorInfo::ToString() const {
    return std::string("Code: ") + MaxErrorCodeName(Code) + ", Message: " + Message;
}

MaxSdk& MaxSdk::Current() {
    auto& sdk = Installed();
    if (!sdk) sdk = std::make_unique<DesktopMaxSdk>();
    return *sdk;
}

// Replaces and destroys the former SDK together with its subscribers, so handlers must be
// registered again on the new one.
void MaxSdk::Install(std::unique_ptr<MaxSdk> sdk) { Installed() = std::move(sdk); }

void MaxSdk::AddSdkInitializedHandler(std::function<void()> handler) {
    // Empty handlers are refused here because NotifySdkInitialized calls each one unchecked.
    if (!handler) return;
    std::lock_guard lock(mutex_);
    initialized_.push_back(std::move(handler));
}

void MaxSdk::Subscribe(MaxAdFormat format, MaxAdCallbacks callbacks) {
    std::lock_guard lock(mutex_);
    subscribers_.emplace_back(format, std::move(callbacks));
}

// Matching callbacks are copied under the lock and run without it, so a callback may subscribe or
// start another load. A subscriber added during a notice doesn't get that notice. Single callbacks
// may be unset, so the notice function has to test the one it calls.
void MaxSdk::Notify(MaxAdFormat format, const std::function<void(const MaxAdCallbacks&)>& notice) {
    std::vector<MaxAdCallbacks> targets;
    {
        std::lock_guard lock(mutex_);
        for (auto& [f, c] : subscribers_)
            if (f == format) targets.push_back(c);
    }
    for (auto& c : targets) notice(c);
}

void MaxSdk::NotifySdkInitialized() {
    std::vector<std::function<void()>> handlers;
    {
        std::lock_guard lock(mutex_);
        handlers = initialized_;
    }
    for (auto& h : handlers) h();
}

// --- the desktop test mode

namespace {
// The format as the test-ad presenter names it (its own words, not MAX's labels).
const char* TestAdFormat(MaxAdFormat format) {
    switch (format) {
        case MaxAdFormat::Rewarded: return "rewarded";
        case MaxAdFormat::Interstitial: return "interstitial";
        case MaxAdFormat::AppOpen: return "app-open";
        case MaxAdFormat::Banner: return "banner";
    }
    return "unknown";
}
}  // namespace

// State of one format and id pair. A unit can be ready and showing at once, when the next ad is
// loaded while the current one is on screen.
struct DesktopMaxSdk::Unit {
    MaxAdFormat format;
    std::string id;
    bool loading = false;
    bool ready = false;
    bool showing = false;
    // Successful loads only; its parity picks the revenue in LoadAd.
    int loads = 0;
    double revenue = 0;  // of the loaded ad
};

double DesktopMaxSdk::TestRevenue(MaxAdFormat format) {
    switch (format) {
        case MaxAdFormat::Rewarded: return 0.012;
        case MaxAdFormat::Interstitial: return 0.006;
        case MaxAdFormat::AppOpen: return 0.004;
        case MaxAdFormat::Banner: return 0.0005;
    }
    return 0;
}

DesktopMaxSdk::DesktopMaxSdk() = default;
DesktopMaxSdk::~DesktopMaxSdk() = default;

void DesktopMaxSdk::SetVerboseLogging(bool enabled) { verbose_ = enabled; }
void DesktopMaxSdk::SetSdkKey(const std::string& sdkKey) { sdkKey_ = sdkKey; }

// Without a key nothing is marked, so a later call with one still works. Once started, further
// calls do nothing and the notice isn't repeated; a handler added after it has gone out is not
// called.
void DesktopMaxSdk::InitializeSdk() {
    if (sdkKey_.empty()) {
        Log::Error("MAX: InitializeSdk without an SDK key");
        return;
    }
    if (initialised_) return;
    initialised_ = true;
    PostToMainThread([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        if (verbose_) Log::Info("MAX: SDK initialized (test mode)");
        NotifySdkInitialized();
    });
}

void DesktopMaxSdk::ShowMediationDebugger() {
    Log::Info("MAX: mediation debugger opened (test mode: it has no desktop view)");
}

// Creates the unit on first mention, so even asking whether an unknown ad is ready adds an idle
// one. Units are held by pointer, which keeps returned references valid while the list grows.
DesktopMaxSdk::Unit& DesktopMaxSdk::UnitOf(MaxAdFormat format, const std::string& adUnitId) {
    for (auto& u : units_)
        if (u->format == format && u->id == adUnitId) return *u;
    units_.push_back(std::make_unique<Unit>(Unit{format, adUnitId}));
    return *units_.back();
}

MaxAdInfo DesktopMaxSdk::TestInfo(MaxAdFormat format, const std::string& adUnitId, double revenue) const {
    MaxAdInfo info;
    info.AdUnitIdentifier = adUnitId;
    info.AdFormat = MaxAdFormatName(format);
    info.NetworkName = kNetworkName;
    info.NetworkPlacement = "test-placement";
    info.CreativeIdentifier = "test-creative";
    info.Revenue = revenue;
    info.RevenuePrecision = "exact";
    info.DspName = "";
    info.WaterfallInfo = {"test waterfall", "", 120};
    return info;
}

void DesktopMaxSdk::LoadAd(MaxAdFormat format, const std::string& adUnitId) {
    Unit& unit = UnitOf(format, adUnitId);
    // A repeated request gets no callback of its own; the load under way or the ready ad stands.
    if (unit.loading || unit.ready) return;
    auto* engine = Engine::TryCurrent();
    // Leaves before loading is set; otherwise the unit would count as loading with no timer to end
    // it, and later loads would be ignored.
    if (!engine) return;
    unit.loading = true;
    engine->InvokeAfterRealSeconds(kLoadSeconds, [this, alive = std::weak_ptr<bool>(alive_), format, adUnitId] {
        if (alive.expired()) return;
        Unit& u = UnitOf(format, adUnitId);
        u.loading = false;
        // Checked when the timer fires, not at the call, so a load requested shortly before
        // InitializeSdk can still succeed. The failure leaves the unit idle and free to load
        // again.
        if (adUnitId.empty() || !initialised_) {
            MaxErrorInfo error{MaxErrorCode::AdLoadFailed,
                               adUnitId.empty() ? "no ad unit id" : "the SDK is not initialized"};
            Notify(format, [&](const MaxAdCallbacks& c) {
                if (c.OnAdLoadFailed) c.OnAdLoadFailed(adUnitId, error);
            });
            return;
        }
        u.ready = true;
        // Odd loads earn the full amount and even ones the low share: a rewarded unit's first load
        // gives 0.012, its second 0.012 * kLowRevenueShare, its third 0.012 again.
        u.revenue = ++u.loads % 2 == 1 ? TestRevenue(format) : TestRevenue(format) * kLowRevenueShare;
        MaxAdInfo info = TestInfo(format, adUnitId, u.revenue);
        Notify(format, [&](const MaxAdCallbacks& c) {
            if (c.OnAdLoaded) c.OnAdLoaded(adUnitId, info);
        });
    });
}

bool DesktopMaxSdk::IsAdReady(MaxAdFormat format, const std::string& adUnitId) {
    return UnitOf(format, adUnitId).ready;
}

void DesktopMaxSdk::ShowAd(MaxAdFormat format, const std::string& adUnitId) {
    Unit& unit = UnitOf(format, adUnitId);
    // Taken now and carried through all notices of this show, so a load that finishes meanwhile
    // can't change the revenue reported for the ad on screen.
    MaxAdInfo info = TestInfo(format, adUnitId, unit.revenue);
    auto alive = std::weak_ptr<bool>(alive_);
    // A refused show leaves the unit as it was. If the unit is showing, that is the error given,
    // whether or not another ad is ready.
    if (!unit.ready || unit.showing) {
        MaxErrorInfo error{unit.showing ? MaxErrorCode::FullscreenAdAlreadyShowing : MaxErrorCode::FullscreenAdNotReady,
                           "no test ad to show"};
        PostToMainThread([this, alive, format, adUnitId, error, info] {
            if (alive.expired()) return;
            Notify(format, [&](const MaxAdCallbacks& c) {
                if (c.OnAdDisplayFailed) c.OnAdDisplayFailed(adUnitId, error, info);
            });
        });
        return;
    }
    // Cleared at the call rather than when the ad appears, so a second ShowAd is refused at once
    // and LoadAd may already fetch the next ad.
    unit.ready = false;
    unit.showing = true;
    // Subscribers hear displayed, then revenue paid, before the presenter starts; the reward, if
    // any, and hidden follow when it ends.
    PostToMainThread([this, alive, format, adUnitId, info] {
        if (alive.expired()) return;
        Notify(format, [&](const MaxAdCallbacks& c) {
            if (c.OnAdDisplayed) c.OnAdDisplayed(adUnitId, info);
        });
        Notify(format, [&](const MaxAdCallbacks& c) {
            if (c.OnAdRevenuePaid) c.OnAdRevenuePaid(adUnitId, info);
        });
        double seconds = format == MaxAdFormat::Rewarded ? kRewardedSeconds : kFullscreenSeconds;
        TestAdPresenter::Current().Present(
            {"AppLovin MAX", TestAdFormat(format), adUnitId, seconds},
            [this, alive, format, adUnitId, info](bool watchedToEnd) {
                if (alive.expired()) return;
                // Cleared before the notices below, so a handler for the reward or the hidden ad
                // can show the next ready one straight away.
                UnitOf(format, adUnitId).showing = false;
                // A rewarded ad closed early skips this and reports only that it was hidden.
                if (format == MaxAdFormat::Rewarded && watchedToEnd) {
                    MaxReward reward{"coins", 1};
                    Notify(format, [&](const MaxAdCallbacks& c) {
                        if (c.OnAdReceivedReward) c.OnAdReceivedReward(adUnitId, reward, info);
                    });
                }
                Notify(format, [&](const MaxAdCallbacks& c) {
                    if (c.OnAdHidden) c.OnAdHidden(adUnitId, info);
                });
            });
    });
}

// Does nothing on the desktop: the unit's state stays as it was and no notice goes out.
void DesktopMaxSdk::HideBanner(const std::string&) {}

}  // namespace platform
