/*
 * Answers from one user record, read anew on each call from the installed source or, without one,
 * from the SDK. The mutex guards the source slot; the channel comes from the attribution adapter
 * instead.
 */
#include "ads/core/AdUser.h"

#include <mutex>

#include "sdk/attribution/QueltAppsflyerAdapter.h"
#include "sdk/core/QueltSDK.h"

namespace ads {
namespace {
std::mutex gMutex;
AdUser::Source& Installed() {
    static AdUser::Source source;
    return source;
}
}  // namespace

std::shared_ptr<const sdk::QueltUserInfo> AdUser::Record() {
    Source source;
    {
        std::lock_guard lock(gMutex);
        source = Installed();
    }
    // Runs on a copy after the lock is released, so a source may itself call SetSource without
    // deadlock.
    if (source) return source();
    return sdk::QueltSDK::Instance().GetUserInfo();
}

void AdUser::SetSource(Source source) {
    std::lock_guard lock(gMutex);
    Installed() = std::move(source);
}

int AdUser::ActiveDays() {
    auto record = Record();
    return record ? record->ActiveDays : 0;
}

std::string AdUser::Country() {
    auto record = Record();
    return record ? record->Country : std::string();
}

std::string AdUser::Channel() { return sdk::QueltAppsflyerAdapter::conversionInfo().channel; }

}  // namespace ads
