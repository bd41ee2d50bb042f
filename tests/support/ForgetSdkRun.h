#pragma once
// What a finished process leaves behind of the SDK: nothing but its data folder. Tests that
// run the start-up several times in one process forget the last run's SDK state with this.

#include "sdk/analytics/Analytics.h"
#include "sdk/attribution/QueltAppsflyerAdapter.h"
#include "sdk/core/QueltSDKMgr.h"
#include "sdk/events/Events.h"
#include "sdk/http/HttpFYR.h"
#include "sdk/messaging/QueltFirebaseAdapter.h"
#include "sdk/stats/BigDataManager.h"
#include "sdk/time/ServerTimeMgr.h"

namespace testing_support {

inline void ForgetSdkRun() {
    sdk::QueltSDKMgr::ResetForTests();
    sdk::BigDataManager::Dispose();
    sdk::Events::ResetForTests();
    sdk::QueltAppsflyerAdapter::ForgetCachedConversionInfo();
    sdk::QueltFirebaseAdapter::ResetForTests();
    sdk::ServerTimeMgr::Reset();
    sdk::Analytics::SetTrackThrottleSource(nullptr);
    // The access token of the last login: a token notice would upload at once with it.
    sdk::HttpFYR::Token.clear();
}

}  // namespace testing_support
