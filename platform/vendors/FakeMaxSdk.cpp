/*
 * Imitates the MAX SDK with a call log, a queue of load replies per ad format and a ready flag per
 * format and unit. Loading takes the next reply and ends in the same Loaded or LoadFailed methods
 * a test can call by hand, and these pass the notice to the registered callbacks through the base
 * class. Nothing is locked, so calls, scripts and notices belong on one thread.
 */
#include "platform/vendors/FakeMaxSdk.h"

#include <cstdlib>

namespace platform {

MaxAdInfo FakeMaxSdk::Info(const std::string& adUnitId, double revenue, const std::string& network) {
    MaxAdInfo info;
    info.AdUnitIdentifier = adUnitId;
    info.NetworkName = network;
    info.Revenue = revenue;
    info.RevenuePrecision = "exact";
    return info;
}

// Counts calls that start with the prefix: "LoadAd(" takes in all loads, and an empty prefix gives
// the size of the whole log.
int FakeMaxSdk::CountCalls(const std::string& prefix) const {
    int n = 0;
    for (auto& c : calls_)
        if (c.rfind("MAX." + prefix, 0) == 0) ++n;
    return n;
}

void FakeMaxSdk::RaiseSdkInitialized() { NotifySdkInitialized(); }

// The flag is set before the notice, so a callback that asks IsAdReady gets true, and one that
// shows the ad at once has its cleared flag left alone.
void FakeMaxSdk::Loaded(MaxAdFormat format, const std::string& adUnitId, const MaxAdInfo& info) {
    ready_[{format, adUnitId}] = true;
    Notify(format, [&](const MaxAdCallbacks& c) {
        if (c.OnAdLoaded) c.OnAdLoaded(adUnitId, info);
    });
}

// Leaves readiness as it was: a unit that was ready before the failure still is.
void FakeMaxSdk::LoadFailed(MaxAdFormat format, const std::string& adUnitId, const MaxErrorInfo& error) {
    Notify(format, [&](const MaxAdCallbacks& c) {
        if (c.OnAdLoadFailed) c.OnAdLoadFailed(adUnitId, error);
    });
}

// Does not touch readiness either; when a show came first, ShowAd has already cleared it.
void FakeMaxSdk::DisplayFailed(MaxAdFormat format, const std::string& adUnitId, const MaxErrorInfo& error,
                               const MaxAdInfo& info) {
    Notify(format, [&](const MaxAdCallbacks& c) {
        if (c.OnAdDisplayFailed) c.OnAdDisplayFailed(adUnitId, error, info);
    });
}

void FakeMaxSdk::Displayed(MaxAdFormat format, const std::string& adUnitId, const MaxAdInfo& info) {
    Notify(format, [&](const MaxAdCallbacks& c) {
        if (c.OnAdDisplayed) c.OnAdDisplayed(adUnitId, info);
    });
}

void FakeMaxSdk::Clicked(MaxAdFormat format, const std::string& adUnitId, const MaxAdInfo& info) {
    Notify(format, [&](const MaxAdCallbacks& c) {
        if (c.OnAdClicked) c.OnAdClicked(adUnitId, info);
    });
}

void FakeMaxSdk::Hidden(MaxAdFormat format, const std::string& adUnitId, const MaxAdInfo& info) {
    Notify(format, [&](const MaxAdCallbacks& c) {
        if (c.OnAdHidden) c.OnAdHidden(adUnitId, info);
    });
}

void FakeMaxSdk::RevenuePaid(MaxAdFormat format, const std::string& adUnitId, const MaxAdInfo& info) {
    Notify(format, [&](const MaxAdCallbacks& c) {
        if (c.OnAdRevenuePaid) c.OnAdRevenuePaid(adUnitId, info);
    });
}

// Goes to the banner callbacks whatever the unit id, as does Collapsed; Reward goes to the
// rewarded ones in the same way.
void FakeMaxSdk::Expanded(const std::string& adUnitId, const MaxAdInfo& info) {
    Notify(MaxAdFormat::Banner, [&](const MaxAdCallbacks& c) {
        if (c.OnAdExpanded) c.OnAdExpanded(adUnitId, info);
    });
}

void FakeMaxSdk::Collapsed(const std::string& adUnitId, const MaxAdInfo& info) {
    Notify(MaxAdFormat::Banner, [&](const MaxAdCallbacks& c) {
        if (c.OnAdCollapsed) c.OnAdCollapsed(adUnitId, info);
    });
}

void FakeMaxSdk::Reward(const std::string& adUnitId, const MaxReward& reward, const MaxAdInfo& info) {
    Notify(MaxAdFormat::Rewarded, [&](const MaxAdCallbacks& c) {
        if (c.OnAdReceivedReward) c.OnAdReceivedReward(adUnitId, reward, info);
    });
}

void FakeMaxSdk::SetVerboseLogging(bool enabled) {
    Record(std::string("SetVerboseLogging(") + (enabled ? "true" : "false") + ")");
}
void FakeMaxSdk::SetSdkKey(const std::string& sdkKey) { Record("SetSdkKey(" + sdkKey + ")"); }
void FakeMaxSdk::InitializeSdk() { Record("InitializeSdk()"); }
void FakeMaxSdk::ShowMediationDebugger() { Record("ShowMediationDebugger()"); }

void FakeMaxSdk::LoadAd(MaxAdFormat format, const std::string& adUnitId) {
    Record(std::string("LoadAd(") + MaxAdFormatName(format) + "," + adUnitId + ")");
    // The queue belongs to the format, not the unit, so two rewarded units draw from it in the
    // order they load.
    auto& replies = loadReplies_[format];
    if (replies.empty()) return;
    VendorReply reply = std::move(replies.front());
    // The reply leaves the queue before it is delivered, so a load started from its callback takes
    // the next one.
    replies.pop_front();
    // A delayed answer can arrive after the fake is destroyed; this pointer has then expired and
    // the handlers return before using the object.
    auto alive = std::weak_ptr<bool>(alive_);
    DeliverReply(
        reply,
        [this, alive, format, adUnitId](const std::string& revenue) {
            if (alive.expired()) return;
            // "0.02" gives a revenue of 0.02; empty text gives 0.
            Loaded(format, adUnitId, Info(adUnitId, revenue.empty() ? 0 : std::strtod(revenue.c_str(), nullptr)));
        },
        [this, alive, format, adUnitId](const std::string& message) {
            if (alive.expired()) return;
            // Scripted failures are reported as NoFill; call LoadFailed directly for another code.
            LoadFailed(format, adUnitId, MaxErrorInfo{MaxErrorCode::NoFill, message});
        });
}

bool FakeMaxSdk::IsAdReady(MaxAdFormat format, const std::string& adUnitId) {
    // Uses find rather than the index operator, so asking about an unknown unit answers false
    // without adding an entry.
    auto it = ready_.find({format, adUnitId});
    return it != ready_.end() && it->second;
}

// Clears the flag even for a unit that was never loaded and raises no notice; a test follows up
// with Displayed, Hidden and the like.
void FakeMaxSdk::ShowAd(MaxAdFormat format, const std::string& adUnitId) {
    Record(std::string("ShowAd(") + MaxAdFormatName(format) + "," + adUnitId + ")");
    ready_[{format, adUnitId}] = false;
}

void FakeMaxSdk::HideBanner(const std::string& adUnitId) { Record("HideBanner(" + adUnitId + ")"); }

}  // namespace platform
