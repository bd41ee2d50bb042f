#include "tests/support/HttpPump.h"

#include <chrono>

namespace testing_support {

bool PumpUntil(platform::HttpClient& client, const std::function<bool()>& done,
               double realSecondsLimit) {
    const auto limit = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(realSecondsLimit));
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        client.Poll();
        if (done()) break;
        client.WaitForActivity(20);
    }
    return true;
}

}  // namespace testing_support
