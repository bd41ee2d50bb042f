#pragma once
// Drives an HTTP client the way the frame loop does, until a condition holds. Waits on
// the client's sockets between polls instead of sleeping.

#include <functional>

#include "platform/services/HttpClient.h"

namespace testing_support {

// Polls until done() is true; false when realSecondsLimit of real time passed first.
bool PumpUntil(platform::HttpClient& client, const std::function<bool()>& done,
               double realSecondsLimit = 15.0);

// A loopback port that nothing listens on.
int ClosedPort();

}  // namespace testing_support
