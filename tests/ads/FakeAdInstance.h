/*
 * Gives tests ad objects whose answers are plain public fields, so a test can change them between
 * calls. FakeAdInstanceOf answers the common queries and leaves Show to the derived classes,
 * because a rewarded show takes one callback more than a fullscreen one. A Show reports nothing by
 * itself: it stores its callbacks, and the test decides which to run and when.
 */
#pragma once
// An ad instance of any format for the facade's tests: a scripted score and readiness, a
// count of the scores asked, and the callbacks of its last show kept for the test to call.

#include <string>
#include <vector>

#include "ads/core/iAd.h"

namespace testing_support {

template <class Interface>
class FakeAdInstanceOf : public Interface {
public:
    explicit FakeAdInstanceOf(double score = 0, bool ready = true, std::string network = "")
        : score(score), ready(ready), network(std::move(network)) {
        info.adUnitId = "fake";
    }

    double score;
    bool ready;
    std::string network;
    int scoresAsked = 0;
    // Grows with each show, while the callbacks below are overwritten: after two shows it holds
    // two scenes, but the callbacks are the second caller's.
    std::vector<std::string> shows;  // scenes
    std::vector<bool> pauses;
    ads::ADDelegate::DidReward reward;
    ads::ADDelegate::DidFail fail;
    ads::ADDelegate::DidHide hide;
    ads::QvAdInfo info;
    std::string requestCode = "fake-request";

    void Init(std::shared_ptr<ads::ThrottleConfig>) override {}
    bool IsReady() override { return ready; }
    bool CheckBackFromActivity() override { return false; }
    std::string GetRequestCode() override { return requestCode; }
    std::string GetNetworkName() override { return network; }
    // The score comes back even when ready is false; the two are scripted apart.
    double GetBidValue(const std::string&) override {
        ++scoresAsked;
        return score;
    }
    ads::QvAdInfo* GetAdInfo() override { return &info; }
    void OnPause(bool paused) override { pauses.push_back(paused); }
};

class FakeVideo : public FakeAdInstanceOf<ads::iRewarVideoAd> {
public:
    using FakeAdInstanceOf::FakeAdInstanceOf;
    void Show(const std::string& scene, ads::ADDelegate::DidReward r, ads::ADDelegate::DidFail f,
              ads::ADDelegate::DidHide h) override {
        shows.push_back(scene);
        reward = std::move(r);
        fail = std::move(f);
        hide = std::move(h);
    }
};

template <class Interface>
class FakeFullscreen : public FakeAdInstanceOf<Interface> {
public:
    using FakeAdInstanceOf<Interface>::FakeAdInstanceOf;
    void Show(const std::string& scene, ads::ADDelegate::DidFail f, ads::ADDelegate::DidHide h) override {
        // The base depends on Interface, so its members are found only through this->.
        this->shows.push_back(scene);
        this->fail = std::move(f);
        this->hide = std::move(h);
    }
};
using FakeInterstitial = FakeFullscreen<ads::iInterstitialAd>;
using FakeOpenAd = FakeFullscreen<ads::iOpenAd>;

}  // namespace testing_support
