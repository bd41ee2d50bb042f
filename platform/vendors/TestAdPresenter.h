#pragma once
// How the desktop ad stand-ins put a test ad on screen. The default is headless: nothing
// is drawn and the ad closes by itself once its time is up, watched to the end. An app
// with a user interface installs a presenter that shows a full-screen view with a close
// button and reports how it was closed.

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct TestAd {
    std::string network;  // "AppLovin MAX", "Bigo Ads", "NetMarvel"
    std::string format;   // "rewarded", "interstitial", "app-open", "interactive"
    std::string unit;     // ad unit, slot or placement id
    double seconds = 0;   // how long the ad runs before its reward is earned
};

class TestAdPresenter {
public:
    // Called once, on the main thread: watchedToEnd is false when the player closed the
    // ad before its time was up (no reward).
    using Closed = std::function<void(bool watchedToEnd)>;

    virtual ~TestAdPresenter() = default;
    // Called on the main thread.
    virtual void Present(const TestAd& ad, Closed closed) = 0;

    // The presenter in use: the headless one unless another was installed.
    static TestAdPresenter& Current();
    static void Install(std::unique_ptr<TestAdPresenter> presenter);
};

class HeadlessTestAdPresenter : public TestAdPresenter {
public:
    void Present(const TestAd& ad, Closed closed) override;
};

}  // namespace platform
