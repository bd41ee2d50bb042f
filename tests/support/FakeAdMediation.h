/*
 * One object plays both ad interfaces: GetInstance returns the fake itself, so calls to either
 * side land in one list and their order can be compared. Each call is recorded before its
 * callbacks run, which puts calls made from inside a callback after it. Callbacks run before the
 * show call returns, so tests need no waiting.
 */
#pragma once
// Ad mediation for tests: records each call the SDK makes, in order, as "Ad.<call>" or
// "Waterfall.<call>", with whatever the test wants to know at that moment; shows answer
// as the test sets them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/AdMediation.h"

namespace testing_support {

class FakeAdMediation : public sdk::AdMediation, public sdk::WebAdWaterfall {
public:
    using Action = sdk::AdMediation::Action;

    // Grows for the life of the object; a test that checks phases separately clears it. A
    // waterfall show without texts reads "Waterfall.Show(a,b,none)".
    std::vector<std::string> calls;
    // Runs at Ad.Init (what the chain has done by then).
    std::function<void()> onInit;
    // One answer for video, interstitial and open ad alike.
    bool ready = false;
    // Decides the outcome of the waterfall's Show as well as the three mediation shows.
    bool showsSucceed = true;
    // Returned unchanged for every scene, and not used up by being asked for.
    std::optional<sdk::H5UrlConfig> nextUrl;
    int h5AdCount = 0;

    void Init() override {
        calls.push_back("Ad.Init");
        if (onInit) onInit();
    }
    void StartThrottle() override { calls.push_back("Ad.StartThrottle"); }
    void ShowVideo(const std::string& scene, Action didReward, Action didFail) override {
        calls.push_back("Ad.ShowVideo(" + scene + ")");
        Answer(didReward, didFail);
    }
    bool IsVideoAvailable() override { return Ready("Ad.IsVideoAvailable"); }
    void ShowInterstitial(const std::string& scene, Action didHide, Action didFailed) override {
        calls.push_back("Ad.ShowInterstitial(" + scene + ")");
        Answer(didHide, didFailed);
    }
    bool IsInterstitialAvailable() override { return Ready("Ad.IsInterstitialAvailable"); }
    void ShowOpenAd(const std::string& scene, Action didHide, Action didFailed) override {
        calls.push_back("Ad.ShowOpenAd(" + scene + ")");
        Answer(didHide, didFailed);
    }
    bool IsOpenAdAvailable() override { return Ready("Ad.IsOpenAdAvailable"); }
    sdk::WebAdWaterfall& GetInstance() override {
        calls.push_back("Waterfall.GetInstance");
        return *this;
    }
    int GetH5AdCount() override {
        calls.push_back("Waterfall.GetH5AdCount");
        return h5AdCount;
    }
    void Show(const std::string& scene, Action openFail, Action close, Action reward, const std::string& realScene,
              const sdk::H5TxtConfig* texts) override {
        calls.push_back("Waterfall.Show(" + scene + "," + realScene + "," + (texts ? texts->code : "none") + ")");
        // A failed show reports only openFail; neither reward nor close follows.
        if (!showsSucceed) {
            if (openFail) openFail();
            return;
        }
        // The reward comes before the close, so code that settles up on close already knows of it.
        // Callbacks left empty are skipped.
        if (reward) reward();
        if (close) close();
    }
    std::optional<sdk::H5UrlConfig> GetNextUrl(const std::string& scene) override {
        calls.push_back("Waterfall.GetNextUrl(" + scene + ")");
        return nextUrl;
    }

    // The calls that are not questions, in order.
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        // Only records containing ".Is" drop out, so GetInstance, GetH5AdCount and GetNextUrl stay
        // in the list.
        for (auto& c : calls)
            if (c.find(".Is") == std::string::npos) out.push_back(c);
        return out;
    }

private:
    bool Ready(const char* call) {
        calls.push_back(call);
        return ready;
    }
    // At most one of the two runs: a success without a done callback does not fall back to failed.
    void Answer(const Action& done, const Action& failed) {
        if (showsSucceed) {
            if (done) done();
        } else if (failed) {
            failed();
        }
    }
};

}  // namespace testing_support
