/*
 * Keeps one attribution SDK for the whole process and provides a desktop one that answers locally.
 * Its conversion data goes out once, as soon as it has been started and has a listener, whichever
 * comes first: startSDK and getConversionData both end in DeliverConversionData, which checks for
 * both.
 */
#include "platform/vendors/AttributionSdk.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/vendors/VendorReply.h"

namespace platform {
namespace {
std::unique_ptr<AttributionSdk>& Installed() {
    static std::unique_ptr<AttributionSdk> sdk;
    return sdk;
}
}  // namespace

AttributionSdk& AttributionSdk::Current() {
    auto& sdk = Installed();
    if (!sdk) sdk = std::make_unique<DesktopAttributionSdk>();
    return *sdk;
}

// The SDK installed before is destroyed here, so a reference kept from Current becomes invalid.
// After a null is installed, the next Current makes a desktop SDK.
void AttributionSdk::Install(std::unique_ptr<AttributionSdk> sdk) { Installed() = std::move(sdk); }

void DesktopAttributionSdk::initSDK(const std::string& devKey, const std::string&) {
    initialised_ = !devKey.empty();
    if (!initialised_) Log::Warning("attribution: initSDK without a dev key");
}

void DesktopAttributionSdk::startSDK() {
    if (!initialised_) {
        Log::Warning("attribution: startSDK before initSDK");
        return;
    }
    started_ = true;
    DeliverConversionData();
}

void DesktopAttributionSdk::getConversionData(AttributionListener* listener) {
    listener_ = listener;
    DeliverConversionData();
}

void DesktopAttributionSdk::removeConversionListener(AttributionListener* listener) {
    // The comparison protects a newer listener: if B has replaced A, removing A leaves B
    // registered.
    if (listener_ == listener) listener_ = nullptr;
}

void DesktopAttributionSdk::DeliverConversionData() {
    if (!started_ || !listener_ || delivered_) return;
    // Set before posting, so a second call can't queue another notice while the first is waiting.
    delivered_ = true;
    PostToMainThread([this, alive = std::weak_ptr<bool>(alive_)] {
        // The weak pointer expires with this object, so it is tested before any member is read.
        if (alive.expired() || !listener_) return;
        listener_->onConversionDataSuccess(kOrganicConversionData);
    });
}

std::string DesktopAttributionSdk::getAppsFlyerId() {
    // Made on the first call and then kept for the life of the process.
    static const std::string id = [] {
        char text[40];
        std::snprintf(text, sizeof text, "desktop-af-%016llx",
                      static_cast<unsigned long long>(Random::Shared().Engine()()));
        return std::string(text);
    }();
    return id;
}

void DesktopAttributionSdk::sendEvent(const std::string& name, const Parameters&) {
    if (debug_) Log::Info("attribution: event " + name);
}

void DesktopAttributionSdk::generateUserInviteLink(const Parameters&, LinkHandler onGenerated,
                                                   ErrorHandler onFailure) {
    if (oneLinkId_.empty()) {
        DeliverReply(VendorReply::Failure("no invite one-link id set"), nullptr, std::move(onFailure));
        return;
    }
    std::string link = "https://tiletray.onelink.me/" + oneLinkId_ + "/desktop-" + std::to_string(++linksMade_);
    DeliverReply(VendorReply::Result(link), std::move(onGenerated), nullptr);
}

}  // namespace platform
