#include "sdk/core/Singletion.h"

#include <cmath>
#include <exception>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace sdk::detail {

void WaitThenCall(float seconds, std::function<void()> act) {
    auto* engine = platform::Engine::TryCurrent();
    if (!engine || !act) return;
    double millis = std::floor(static_cast<double>(seconds) * 1000.0);
    if (millis < 0) millis = 0;
    engine->InvokeAfterRealSeconds(millis / 1000.0, [act = std::move(act)] {
        if (!platform::Application::isPlaying()) return;
        try {
            act();
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("delayed call failed: ") + e.what());
        } catch (...) {
            platform::Log::Error("delayed call failed");
        }
    });
}

}  // namespace sdk::detail
