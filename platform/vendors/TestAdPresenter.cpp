/*
 * Keeps the one test-ad presenter in use, by default a headless one that shows nothing: it logs
 * the ad, waits out its length and reports it as watched to the end.
 */
#include "platform/vendors/TestAdPresenter.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
std::unique_ptr<TestAdPresenter>& Installed() {
    static std::unique_ptr<TestAdPresenter> presenter;
    return presenter;
}
}  // namespace

TestAdPresenter& TestAdPresenter::Current() {
    auto& presenter = Installed();
    if (!presenter) presenter = std::make_unique<HeadlessTestAdPresenter>();
    return *presenter;
}

void TestAdPresenter::Install(std::unique_ptr<TestAdPresenter> presenter) { Installed() = std::move(presenter); }

void HeadlessTestAdPresenter::Present(const TestAd& ad, Closed closed) {
    Log::Info("test ad: " + ad.network + " " + ad.format + " " + ad.unit + " runs " + std::to_string(ad.seconds) +
              " s (headless)");
    auto* engine = Engine::TryCurrent();
    // With no engine there is no timer, so the ad closes at once, inside Present. Callers must
    // have everything ready for the close beforehand.
    if (!engine) {
        if (closed) closed(true);
        return;
    }
    engine->InvokeAfterRealSeconds(ad.seconds, [closed = std::move(closed)] {
        if (closed) closed(true);
    });
}

}  // namespace platform
