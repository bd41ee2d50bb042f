/*
 * Drives the static Ad facade against fakes: how it picks an instance by score, how a failed video
 * turns into an interstitial, how Init and the strategy answers fill the instance lists, and how
 * revenue, counters and pause notices leave it. Tests either push fake ads straight into the lists
 * or let Init and a strategy answer fill them through the faked MAX, Bigo and NetMarvel layers.
 * The lists are process-wide, so a test that needs a second clean start calls Ad::ResetForTests.
 * Show callbacks append a word to one shared vector, so a single comparison checks which notices
 * came, how often and in what order.
 */
#include "ads/Ad.h"

#include <gtest/gtest.h>

#include "ads/bigo/BigoOpenAdapter.h"
#include "ads/bigo/BigoRewardVideoAdapter.h"
#include "ads/max/MaxInterstitialAd.h"
#include "ads/max/MaxRewardVideoAd.h"
#include "ads/netmarvel/NMVideoAd.h"
#include "ads/netmarvel/SdkMgr.h"
#include "tests/ads/AdsTestBed.h"
#include "tests/ads/FakeAdInstance.h"

using namespace ads;
using testing_support::FakeInterstitial;
using testing_support::FakeOpenAd;
using testing_support::FakeVideo;

namespace {

class AdFacadeTest : public testing_support::AdsTestBed {
protected:
    // The list and the test share the fake: the facade shows it, and the test then plays the
    // network's part by calling reward, fail or hide on the returned pointer. The order of the Add
    // calls is the order the facade sees, which decides ties.
    std::shared_ptr<FakeVideo> AddVideo(double score = 0, bool ready = true, std::string network = "") {
        auto ad = std::make_shared<FakeVideo>(score, ready, network);
        Ad::rewardVideoAds().push_back(ad);
        return ad;
    }
    std::shared_ptr<FakeInterstitial> AddInterstitial(double score = 0, bool ready = true, std::string network = "") {
        auto ad = std::make_shared<FakeInterstitial>(score, ready, network);
        Ad::interstitialAds().push_back(ad);
        return ad;
    }
    // The callback copies the word but points back to the fixture, so a temporary string is fine
    // as the argument, while the callback must not run once the test is over.
    Ad::Callback Note(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }
    // Changes a copy and installs it as the new instance, so an object that somebody obtained
    // earlier keeps its old values. Call it before Ad::Init, which reads the keys and unit ids.
    void UseConfig(std::function<void(sdk::QueltConfig&)> change) {
        sdk::QueltConfig config = *sdk::QueltConfig::Instance();
        change(config);
        sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));
    }
    // One record with two fields. The unrelated field comes first, so a reader that took the first
    // field instead of looking up the key would get "x" and fail.
    static std::vector<sdk::TolmData> Strategy(const std::string& key, const std::string& value) {
        sdk::TolmData data;
        data.vid = "1";
        data.fields.push_back({"other", "x"});
        data.fields.push_back({key, value});
        return {data};
    }

    // Words of the callbacks in the order they ran. Tests clear it between phases, as it otherwise
    // keeps growing.
    std::vector<std::string> heard;
};

// A later ad replaces the current choice only if its score is greater. In the first case 0.5 at
// index 1 beats 0.2, and the equal 0.5 at index 2 changes nothing. In the last case 0 beats -1,
// 99999 beats 0, and 3 comes too late.
TEST_F(AdFacadeTest, TheChoiceTakesTheFirstStrictlyBestScore) {
    EXPECT_EQ(Ad::PickRewardVideo("s"), nullptr);

    struct Case {
        std::vector<double> scores;
        // Index into scores, which is also the position in the facade's list.
        std::size_t chosen;
    };
    const Case cases[] = {
        {{0.2, 0.5, 0.5, -1}, 1},
        {{0, 0}, 0},           // a ready ad worth 0 ties with ads that are not ready
        {{-1, -1, -1}, 0},     // all blocked: still the first
        {{-1, 0, 99999, 3}, 2},
    };
    for (auto& k : cases) {
        // Ads of the previous case would otherwise stay in the list and compete with the new ones.
        Ad::ResetForTests();
        std::vector<std::shared_ptr<FakeVideo>> ads;
        for (double s : k.scores) ads.push_back(AddVideo(s));
        // Compares pointers, not scores, so the tie cases really tell which of two equal ads was
        // taken.
        EXPECT_EQ(Ad::PickRewardVideo("s"), ads[k.chosen]);
    }
}

// With one entry there is nothing to compare, so the picker skips scoring. Neither the blocked
// score of -1 nor the missing readiness keeps the ad from being shown; it is then up to the
// instance to report a failure. IsVideoAvailable does look at readiness, so it can be false while
// PickRewardVideo returns an ad.
TEST_F(AdFacadeTest, ALoneInstanceIsChosenWithoutAskingItsScoreEvenWhenNotReady) {
    auto only = AddVideo(-1, false);
    EXPECT_EQ(Ad::PickRewardVideo("s"), only);
    EXPECT_EQ(only->scoresAsked, 0);
    Ad::ShowVideo("s", Note("reward"), Note("fail"));
    EXPECT_EQ(only->shows, (std::vector<std::string>{"s"}));
    EXPECT_FALSE(Ad::IsVideoAvailable());
}

// The fallback hangs on the failure notice of a video that was tried. With an empty video list
// there is no such notice, so didFail runs directly although a ready interstitial is at hand.
TEST_F(AdFacadeTest, AVideoShowWithoutAnyVideoFailsWithoutTryingAnInterstitial) {
    auto interstitial = AddInterstitial();
    Ad::ShowVideo("s", Note("reward"), Note("fail"));
    EXPECT_EQ(heard, (std::vector<std::string>{"fail"}));
    EXPECT_TRUE(interstitial->shows.empty());
}

TEST_F(AdFacadeTest, AFailedVideoFallsBackToAnInterstitialWhoseCloseGrantsTheReward) {
    auto video = AddVideo();
    auto interstitial = AddInterstitial();
    Ad::ShowVideo("chest", Note("reward"), Note("fail"));
    video->fail("chest");
    // The scene gets a suffix, so a fallback show can be told from an ordinary interstitial show
    // of the same scene. The caller has heard nothing at this point: the video's failure is held
    // back until the fallback has ended one way or the other.
    EXPECT_EQ(interstitial->shows, (std::vector<std::string>{std::string("chest") + Ad::fallbackSceneSuffix}));
    EXPECT_TRUE(heard.empty());
    // Closing the interstitial is mapped to the reward callback. The scene passed here differs
    // from the one shown, and the outcome does not depend on it.
    interstitial->hide("x");
    EXPECT_EQ(heard, (std::vector<std::string>{"reward"}));

    // A fallback that fails in turn reports the failure.
    heard.clear();
    // A new request starts with a clean slate: the reward granted above belongs to the previous
    // one and does not silence this failure.
    Ad::ShowVideo("chest", Note("reward"), Note("fail"));
    video->fail("chest");
    interstitial->fail("x");
    EXPECT_EQ(heard, (std::vector<std::string>{"fail"}));
}

TEST_F(AdFacadeTest, FailureNoticesOfOneVideoRequest) {
    // The function plays a sequence of notices on the shown video. The last member is the number
    // of interstitial shows expected and is compared only in cases that have an interstitial.
    struct Case {
        const char* what;
        bool interstitial;
        std::function<void(FakeVideo&)> notices;
        std::vector<std::string> heard;
        std::size_t fallbacks;
    };
    // Silencing works one way. After a reward, a later failure or marker is dropped and starts no
    // fallback; after a failure, a late reward still gets through, hence "fail" followed by
    // "reward". The marker is passed in place of the scene and skips the interstitial even though
    // one is in the list.
    const Case cases[] = {
        {"fail without an interstitial: didFail once", false, [](FakeVideo& v) { v.fail("s"); }, {"fail"}, 0},
        {"the no-fallback marker fails at once", true, [](FakeVideo& v) { v.fail(Ad::noFallbackMarker); }, {"fail"}, 0},
        {"marker, then a late reward", true,
         [](FakeVideo& v) {
             v.fail(Ad::noFallbackMarker);
             v.reward("s");
         },
         {"fail", "reward"}, 0},
        {"a reward makes later failures silent", true,
         [](FakeVideo& v) {
             v.reward("s");
             v.fail("s");
         },
         {"reward"}, 0},
        {"a reward makes a later no-fallback marker silent too", true,
         [](FakeVideo& v) {
             v.reward("s");
             v.fail(Ad::noFallbackMarker);
         },
         {"reward"}, 0},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Both the lists and the request of the previous case must go, or an old interstitial
        // would be offered as a fallback in the case that expects none.
        Ad::ResetForTests();
        heard.clear();
        auto video = AddVideo();
        std::shared_ptr<FakeInterstitial> interstitial = k.interstitial ? AddInterstitial() : nullptr;
        Ad::ShowVideo("s", Note("reward"), Note("fail"));
        k.notices(*video);
        EXPECT_EQ(heard, k.heard);
        if (interstitial) {
            EXPECT_EQ(interstitial->shows.size(), k.fallbacks);
        }
    }
}

TEST_F(AdFacadeTest, InterstitialAndAppOpenShowsHaveNoFallback) {
    // With empty lists both shows report failure before they return, so no fake has to be driven
    // to get the two words.
    Ad::ShowInterstitial("s", Note("hide"), Note("fail"));
    Ad::ShowOpenAd("s", Note("hide"), Note("fail"));
    EXPECT_EQ(heard, (std::vector<std::string>{"fail", "fail"}));
    EXPECT_FALSE(Ad::IsInterstitialAvailable());
    EXPECT_FALSE(Ad::IsOpenAdAvailable());

    heard.clear();
    auto interstitial = AddInterstitial();
    auto open = std::make_shared<FakeOpenAd>();
    Ad::openAds().push_back(open);
    Ad::ShowInterstitial("a", Note("hide"), Note("fail"));
    interstitial->hide("a");
    Ad::ShowOpenAd("b", Note("hide"), Note("fail"));
    // A ready interstitial is in the list here, yet the app-open failure goes straight to the
    // caller.
    open->fail("b");
    EXPECT_EQ(heard, (std::vector<std::string>{"hide", "fail"}));
    EXPECT_TRUE(Ad::IsInterstitialAvailable());
}

// Init starts the NetMarvel bridge first and stops before MAX when there is no key for it. No Ad
// object is made and the facade stays uninitialized, but it can still be called: a show ends in
// its failure callback.
TEST_F(AdFacadeTest, WithoutAMaxKeyOnlyTheNetMarvelBridgeStarts) {
    UseConfig([](sdk::QueltConfig& c) {
        c.maxAppKey = "";
        c.nmKey = "nm-key";
        c.debug = true;
    });
    Ad::Init();
    EXPECT_TRUE(SdkMgr::isInitialized());
    // The order counts: the bridge is initialized with its key before the two debug switches,
    // which both follow the one debug flag of the config.
    EXPECT_EQ(java->Calls(), (std::vector<std::string>{"NetMarvel.init(nm-key)", "NetMarvel.setAdDebug(true)",
                                                       "NetMarvel.setLogDebug(true)"}));
    EXPECT_FALSE(Ad::isInitialized());
    EXPECT_EQ(engine.Find(Ad::kObjectName), nullptr);
    EXPECT_TRUE(max->Calls().empty());
    Ad::ShowVideo("s", Note("reward"), Note("fail"));
    EXPECT_EQ(heard, (std::vector<std::string>{"fail"}));
}

// In the editor Init creates the default instances itself instead of waiting for a start notice
// from MAX, so the lists are filled as soon as it returns.
TEST_F(AdFacadeTest, InTheEditorTheFirstInitAddsTheDefaultMaxInstancesAndLaterOnesAddNothing) {
    AdPlatform::SetHost(AdHost::Editor);
    Ad::Init();
    auto* object = engine.Find(Ad::kObjectName);
    ASSERT_NE(object, nullptr);
    // The test bed's dispatcher is the program's one: the Ad object does not add another.
    EXPECT_EQ(object->GetComponent<sdk::MainThreadDispatcher>(), nullptr);
    EXPECT_TRUE(object->persistent());
    EXPECT_EQ(Ad::rewardVideoAds().size(), 1u);
    EXPECT_EQ(Ad::interstitialAds().size(), 1u);
    EXPECT_EQ(Ad::openAds().size(), 1u);
    EXPECT_NE(Ad::Banner(), nullptr);
    EXPECT_EQ(Ad::RewardVideo(), Ad::rewardVideoAds()[0]);
    EXPECT_TRUE(max->Calls().size() >= 3u);  // the loads; the SDK itself is not started
    EXPECT_EQ(max->CountCalls("InitializeSdk"), 0);

    // A repeated Init must not append a second set of defaults; the same units would then load
    // twice and compete with themselves.
    Ad::Init();
    EXPECT_EQ(Ad::rewardVideoAds().size(), 1u);
    EXPECT_EQ(Ad::interstitialAds().size(), 1u);
    EXPECT_EQ(Ad::openAds().size(), 1u);

    // The reset is needed for the changed config to count, because a further Init on a running
    // facade adds nothing.
    Ad::ResetForTests();
    UseConfig([](sdk::QueltConfig& c) { c.openUnitId = ""; });
    Ad::Init();
    EXPECT_TRUE(Ad::openAds().empty());
    EXPECT_EQ(Ad::OpenAd(), nullptr);
}

TEST_F(AdFacadeTest, ASecondInitOnADeviceNeitherSubscribesToRevenueAgainNorFetchesTheStrategyAgain) {
    Ad::Init();
    max->RaiseSdkInitialized();
    Ad::Init();
    EXPECT_EQ(max->CountCalls("InitializeSdk"), 1);
    EXPECT_EQ(Ad::rewardVideoAds().size(), 1u);
    // One payment is the probe for the number of subscriptions: had the second Init subscribed
    // again, this call would track two events.
    max->RevenuePaid(platform::MaxAdFormat::Rewarded, "max-video", platform::FakeMaxSdk::Info("max-video", 0.5, "AppLovin"));
    EXPECT_EQ(TrackedNamed(Ad::max_impression_revenue).size(), 1u);
}

TEST_F(AdFacadeTest, WithoutADispatcherTheAdObjectCarriesOne) {
    // Init adds its own dispatcher only when the program has none, so the bed's has to go first.
    // The frame lets the destruction take effect, and the assertion below it makes sure that the
    // test starts from that state.
    for (auto* d : engine.FindObjectsOfType<sdk::MainThreadDispatcher>()) engine.Destroy(&d->gameObject());
    Frame();
    ASSERT_EQ(sdk::MainThreadDispatcher::Instance(), nullptr);
    Ad::Init();
    auto* object = engine.Find(Ad::kObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<sdk::MainThreadDispatcher>(), nullptr);
}

TEST_F(AdFacadeTest, OnADeviceTheDefaultInstancesWaitForMaxToStart) {
    Ad::Init();
    // Logging and key are set before InitializeSdk. At this stage there are no load calls and no
    // instances; both come from the handler of MAX's start notice.
    EXPECT_EQ(max->Calls(), (std::vector<std::string>{"MAX.SetVerboseLogging(false)", "MAX.SetSdkKey(plain-max-key)",
                                                      "MAX.InitializeSdk()"}));
    EXPECT_TRUE(Ad::rewardVideoAds().empty());
    max->RaiseSdkInitialized();
    EXPECT_EQ(Ad::rewardVideoAds().size(), 1u);
    // The counts also show that each unit is loaded once, not once by its creation and again by a
    // later pass.
    EXPECT_EQ(max->CountCalls("LoadAd(REWARDED,max-video)"), 1);
    EXPECT_EQ(max->CountCalls("LoadAd(INTER,max-ins)"), 1);
    EXPECT_EQ(max->CountCalls("LoadAd(APPOPEN,max-open)"), 1);
}

// Two passes over the records matter here. The walk acts on index 0 (NetMarvel) and index 1
// ("BIGO#x" counts as Bigo), then stops, so the NetMarvel record at index 2 adds no units. The
// Bigo units are created later, when Bigo reports its start, and take their ids and floor from
// index 3, the last Bigo record, while the app key and extra come from index 1.
TEST_F(AdFacadeTest, TheNetworkStrategyStartsBigoAtItsFirstRecordAndAddsNetMarvelUnitsBeforeIt) {
    Ad::Init();
    Ad* ad = Ad::instance();
    ASSERT_NE(ad, nullptr);
    const std::string value = R"({"configs":[
        {"networkNameStr":"NetMarvel","videoID":"nm-v","insID":"nm-i","floor":1.0},
        {"networkNameStr":"BIGO#x","appkey":"bigo-app","extra":"e1","videoID":"bg-v1","insID":"bg-i1","openID":"bg-o1","floor":0.5},
        {"networkNameStr":"netmarvel","videoID":"never","insID":"never"},
        {"networkNameStr":"bigo","videoID":"bg-v2","insID":"bg-i2","openID":"bg-o2","floor":0.7}]})";
    auto records = Strategy(Ad::kNetworkKey, value);
    // Hands the answer over directly, as the strategy service would, so no fetch has to be faked.
    ad->OnNetworkStrategy(true, &records);
    // NetMarvel's first record adds its units with the record made default...
    ASSERT_EQ(Ad::rewardVideoAds().size(), 1u);
    // The cast tells the units of the networks apart, as the list holds them under a common base
    // type.
    EXPECT_NE(std::dynamic_pointer_cast<NMVideoAd>(Ad::rewardVideoAds()[0]), nullptr);
    EXPECT_TRUE(ad->networkConfigs[0]->isDefault);
    // ...Bigo's first record starts Bigo, and the walk ends there.
    EXPECT_EQ(bigo->Calls(), (std::vector<std::string>{"Bigo.Initialize(bigo-app,false,{extra=e1})"}));
    // The walk marks a NetMarvel record as default when it uses it. This one is still unmarked,
    // which shows that the walk did not get here.
    EXPECT_FALSE(ad->networkConfigs[2]->isDefault);

    // Bigo reports it started, from its own thread; its units appear on the main thread.
    bigo->OnSdkThread([this] { bigo->RaiseInitialized(); });
    bigo->Drain();
    // The notice has been delivered by now, but its work is queued for the dispatcher. Touching
    // the lists from the SDK's thread would race with the main thread, so the size changes only
    // after the next frame.
    EXPECT_EQ(Ad::rewardVideoAds().size(), 1u);
    Frame();
    ASSERT_EQ(Ad::rewardVideoAds().size(), 2u);
    auto bigoVideo = std::dynamic_pointer_cast<BigoRewardVideoAdapter>(Ad::rewardVideoAds()[1]);
    ASSERT_NE(bigoVideo, nullptr);
    // Bigo's video takes the default slot, although the NetMarvel video stands before it in the
    // list.
    EXPECT_EQ(Ad::RewardVideo(), bigoVideo);
    // One interstitial from the NetMarvel record and one from Bigo.
    EXPECT_EQ(Ad::interstitialAds().size(), 2u);
    ASSERT_EQ(Ad::openAds().size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<BigoOpenAdapter>(Ad::openAds()[0]), nullptr);
    EXPECT_EQ(Ad::OpenAd(), nullptr);  // the Bigo app-open unit never becomes the default
    // The last Bigo record gives the ids and the floor.
    EXPECT_EQ(bigoVideo->GetAdInfo()->adUnitId, "bg-v2");
    EXPECT_DOUBLE_EQ(bigoVideo->GetAdInfo()->floor, 0.7);
    EXPECT_EQ(Ad::openAds()[0]->GetAdInfo()->adUnitId, "bg-o2");
}

TEST_F(AdFacadeTest, AStrategyThatDoesNotReadChangesNothing) {
    Ad::Init();
    // A lone fake gives the list a known size of 1, so both an added unit and a cleared list would
    // show up. MAX has not reported its start, so Init contributes nothing.
    auto video = AddVideo();
    // A record nested 100,000 levels deep, valid JSON inside a valid answer: refused as it
    // parses, before anything walks it.
    const std::string deep = R"({"configs":[{"videoID":"deep","networkNameStr":"bigo","x":)" + std::string(100'000, '[') +
                             std::string(100'000, ']') + "}]}";
    // The values fail at different depths: no JSON, an object where the list belongs, a pair
    // without its second number, no list at all, and nesting too deep to accept. Both strategies
    // read the same shape, so each value goes through both.
    for (const std::string& value : {std::string("not json"), std::string(R"({"configs":{"a":1}})"),
                                     std::string(R"({"configs":[{"illegalClickRate":"1"}]})"),
                                     std::string(R"({"other":[]})"), deep}) {
        // The deep value is over 200,000 characters long, so the trace shows just its beginning.
        SCOPED_TRACE(value.substr(0, 60));
        // Without this, messages logged for an earlier value would satisfy the checks for a later
        // one.
        log.Clear();
        auto records = Strategy(Ad::kNetworkKey, value);
        Ad::instance()->OnNetworkStrategy(true, &records);
        auto throttle = Strategy(Ad::kThrottleKey, value);
        Ad::OnThrottleStrategy(true, &throttle);
        EXPECT_EQ(Ad::rewardVideoAds().size(), 1u);
        EXPECT_TRUE(log.Contains("the network strategy does not read"));
        EXPECT_TRUE(log.Contains("the throttle strategy does not read"));
    }
    // This record is a good one and would start Bigo, so the empty call list below is due to the
    // failure flag and the null answer alone.
    auto records = Strategy(Ad::kNetworkKey, R"({"configs":[{"networkNameStr":"bigo"}]})");
    Ad::instance()->OnNetworkStrategy(false, &records);
    Ad::instance()->OnNetworkStrategy(true, nullptr);
    EXPECT_TRUE(bigo->Calls().empty());
}

TEST_F(AdFacadeTest, EachThrottleRecordAddsAMaxInterstitialAndAVideoForTheIdsItHas) {
    auto records = Strategy(Ad::kThrottleKey, R"({"configs":[
        {"insID":"t-i1","videoID":"t-v1","maxDisplay":-1,"illegalMultiClick":"5#5"},
        {"videoID":"t-v2"},
        {"floor":1}]})");
    // Works without Init. Three records are kept, but units follow the ids: the first gives an
    // interstitial and a video, the second a video, the third neither.
    Ad::OnThrottleStrategy(true, &records);
    EXPECT_EQ(Ad::throttleConfigs().size(), 3u);
    ASSERT_EQ(Ad::interstitialAds().size(), 1u);
    ASSERT_EQ(Ad::rewardVideoAds().size(), 2u);
    EXPECT_EQ(Ad::interstitialAds()[0]->GetAdInfo()->adUnitId, "t-i1");
    EXPECT_EQ(Ad::rewardVideoAds()[1]->GetAdInfo()->adUnitId, "t-v2");
    EXPECT_EQ(Ad::RewardVideo(), nullptr);  // never defaults
    EXPECT_EQ(max->CountCalls("LoadAd(INTER,t-i1)"), 1);
    // Each rule a record leaves out is named in a warning of its own, with what it does.
    std::vector<std::string> warned;
    // Cuts off what the log puts before the message, leaving the text from "throttle record" on.
    // The record is named by its video id, a slash and its interstitial id, so the third one
    // appears as a bare slash.
    for (auto& line : log.Lines())
        if (line.level == platform::LogLevel::Warning && line.text.find("throttle record") != std::string::npos)
            warned.push_back(line.text.substr(line.text.find("throttle record")));
    EXPECT_EQ(warned, (std::vector<std::string>{
                          "throttle record t-v1/t-i1 has no illegalClickRate rule; any click rate is too high: the "
                          "unit is blocked after its first show",
                          "throttle record t-v2/ has no maxDisplay rule; its daily cap is 0 shows: the unit is "
                          "blocked at once",
                          "throttle record t-v2/ has no illegalClickRate rule; any click rate is too high: the unit "
                          "is blocked after its first show",
                          "throttle record t-v2/ has no illegalMultiClick rule; no show may have clicks: the unit is "
                          "blocked at once",
                          "throttle record / has no maxDisplay rule; its daily cap is 0 shows: the unit is blocked at "
                          "once",
                          "throttle record / has no illegalClickRate rule; any click rate is too high: the unit is "
                          "blocked after its first show",
                          "throttle record / has no illegalMultiClick rule; no show may have clicks: the unit is "
                          "blocked at once"}));
    // The warnings tell the truth: without its cap the second record's unit never loads.
    EXPECT_EQ(max->CountCalls("LoadAd(REWARDED,t-v2)"), 0);
    // This record has an unlimited cap, so its unit may load. Its missing click-rate rule bites
    // only after the first show.
    EXPECT_EQ(max->CountCalls("LoadAd(REWARDED,t-v1)"), 1);
    // A default record is never throttled: nothing to warn of; the pair parts stand for the pair.
    log.Clear();
    // The first record lacks the rules but is marked default; the second gives the click rate as
    // two numbers instead of one "3#50" text.
    auto complete = Strategy(Ad::kThrottleKey, R"({"configs":[{"videoID":"d","isDefault":true},
        {"videoID":"p","maxDisplay":5,"illegalClickRate_MinCount":3,"illegalClickRate_MaxRate":50,
         "illegalMultiClick":"2#3"}]})");
    Ad::OnThrottleStrategy(true, &complete);
    EXPECT_FALSE(log.Contains("throttle record"));

    std::vector<sdk::TolmData> none;
    Ad::OnThrottleStrategy(true, &none);
    Ad::OnThrottleStrategy(false, &records);
    // Two videos from the first answer plus "d" and "p". The empty answer adds nothing, and the
    // failed one is ignored although it carries the earlier records; reading them again would make
    // this 6.
    EXPECT_EQ(Ad::rewardVideoAds().size(), 4u);
}

// One MAX payment fans out to three receivers. The statistics event carries the request code of
// the instance whose unit earned the money, so MAX's unit id is looked up among the instances
// first.
TEST_F(AdFacadeTest, MaxRevenueGoesToStatisticsFirebaseAndTheSdkHubWithTheEarningUnitsRequestCode) {
    std::vector<double> paid;
    sdk::Events::onRevenuePaid().Add([&](double r) { paid.push_back(r); });
    sdk::QueltFirebaseAdapter::isFirebaseInitialized = true;
    Ad::Init();
    max->RaiseSdkInitialized();
    // Without a maxDisplay this unit is capped at 0 and does not load. That does not matter here:
    // the lookup needs the instance and its request code, not a loaded ad.
    Ad::ApplyThrottleConfig(R"({"configs":[{"videoID":"tv","insID":"ti","illegalClickRate":"1#1","illegalMultiClick":"1#1"}]})");
    ASSERT_EQ(Ad::rewardVideoAds().size(), 2u);
    auto throttleVideo = Ad::rewardVideoAds()[1];
    // If both codes were equal, the check of the event below could not tell the throttle unit from
    // the default one.
    ASSERT_NE(throttleVideo->GetRequestCode(), Ad::RewardVideo()->GetRequestCode());

    auto info = platform::FakeMaxSdk::Info("tv", 0.02, "Mintegral");
    info.AdFormat = "REWARDED";
    max->RevenuePaid(platform::MaxAdFormat::Rewarded, "tv", info);
    auto events = TrackedNamed(Ad::max_impression_revenue);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].immediate);
    EXPECT_EQ(events[0].info["requestCode"], throttleVideo->GetRequestCode());
    EXPECT_EQ(events[0].info["AdUnitIdentifier"], "tv");
    EXPECT_EQ(paid, (std::vector<double>{0.02}));
    EXPECT_EQ(messaging->CountCalls("LogEvent(ad_impression,value=0.020000,currency=USD,ad_source=Mintegral,"
                                    "ad_format=REWARDED)"),
              1);
    EXPECT_DOUBLE_EQ(Ad::tRoasCache(), 0);  // 0.02 reached the step: reported and reset
    EXPECT_EQ(messaging->CountCalls("LogEvent(Total_Ads_Revenue_001,value=0.020000"), 1);

    // A unit no instance knows is put down to the format's default.
    ForgetTracked();
    // The throttle interstitial is in the list too, so this also shows that the default instance
    // is used and not simply the latest one. The amount stays under the 0.01 step.
    max->RevenuePaid(platform::MaxAdFormat::Interstitial, "unknown-unit",
                     platform::FakeMaxSdk::Info("unknown-unit", 0.001, "AppLovin"));
    EXPECT_EQ(TrackedNamed(Ad::max_impression_revenue).at(0).info["requestCode"], Ad::Interstitial()->GetRequestCode());
}

TEST_F(AdFacadeTest, TheRevenueEventCarriesTheMaxRecordAsItsInfo) {
    Ad::Init();
    max->RaiseSdkInitialized();
    max->RevenuePaid(platform::MaxAdFormat::Interstitial, "u", platform::FakeMaxSdk::Info("u", 0.5, "AppLovin"));
    // Looks at the uploaded line itself, the last of the latest upload, rather than at the parsed
    // events: the request code must sit in the same info object as MAX's own fields.
    auto line = uploads.back().Lines().back();
    auto info = EventInfo(line);
    EXPECT_EQ(info["requestCode"], Ad::Interstitial()->GetRequestCode());
    EXPECT_EQ(info["NetworkName"], "AppLovin");
    EXPECT_DOUBLE_EQ(info["Revenue"].get<double>(), 0.5);
    // Firebase is not set up: no Firebase event, and the step sum is left alone.
    EXPECT_EQ(messaging->CountCalls("LogEvent"), 0);
}

TEST_F(AdFacadeTest, RevenueStepsAreReportedBetweenOneCentAndOneDollar) {
    sdk::QueltFirebaseAdapter::isFirebaseInitialized = true;
    // Amounts add up in a stored sum until it reaches 0.01. Here 0.004 is kept without an event;
    // the next 0.006 brings the sum to 0.01, which is reported as one step and set back to zero.
    Ad::CheckTaichiTroasFirebaseAdRevenueEvent(0.004);
    EXPECT_DOUBLE_EQ(Ad::tRoasCache(), 0.004);
    EXPECT_TRUE(TrackedNamed(Ad::kTroasEvent).empty());
    Ad::CheckTaichiTroasFirebaseAdRevenueEvent(0.006);
    EXPECT_DOUBLE_EQ(Ad::tRoasCache(), 0);
    auto steps = TrackedNamed(Ad::kTroasEvent);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].Param(Ad::kTroasKey), "0.01");

    // Above one dollar the sum is dropped without a report: it returns to zero while the event
    // count stays at 1.
    Ad::CheckTaichiTroasFirebaseAdRevenueEvent(1.5);
    EXPECT_DOUBLE_EQ(Ad::tRoasCache(), 0);
    EXPECT_EQ(TrackedNamed(Ad::kTroasEvent).size(), 1u);

    sdk::QueltFirebaseAdapter::isFirebaseInitialized = false;
    Ad::CheckTaichiTroasFirebaseAdRevenueEvent(0.5);
    EXPECT_DOUBLE_EQ(Ad::tRoasCache(), 0);
}

TEST_F(AdFacadeTest, CountersAndAttributionEvents) {
    // Setting the count also sends an attribution event with the number in its name.
    Ad::SetShowCount(5);
    EXPECT_EQ(Ad::ShowCount(), 5);
    EXPECT_EQ(attribution->CountCalls("sendEvent(af_ad_show_5,{})"), 1);
    Ad::TrackRevenueToAF(0.25);
    EXPECT_EQ(attribution->CountCalls("sendEvent(af_ad_revenue,{af_currency=USD,af_revenue=0.25})"), 1);

    Ad::SetDailyShowCount(2);
    Ad::SetCurrentAdsLTV(1.25);
    // Daily values are stored by active day, not wiped when the day changes. Day 4 therefore reads
    // zero, and going back to day 3 finds 2 and 1.25 again.
    user->ActiveDays = 4;  // the back-end's next active day: the day's values start afresh
    EXPECT_EQ(Ad::DailyShowCount(), 0);
    EXPECT_DOUBLE_EQ(Ad::CurrentAdsLTV(), 0);
    user->ActiveDays = 3;
    EXPECT_EQ(Ad::DailyShowCount(), 2);
    EXPECT_DOUBLE_EQ(Ad::CurrentAdsLTV(), 1.25);

    // A stored text that is no number reads as zero and does not throw.
    platform::KeyValueStore::Default().SetString(Ad::TAICHI_TROAS_CACHE, "garbage");
    EXPECT_DOUBLE_EQ(Ad::tRoasCache(), 0);
}

// Each list is searched by network name and the search ends at the first match, so the second
// instance of the same network hears nothing, nor does another network's instance that stands
// before it.
TEST_F(AdFacadeTest, PauseAndResumeReachTheFirstInstanceOfThePauseNetworkInEachList) {
    const std::string bigoName = Ad::PauseNetworkName();
    auto maxVideo = AddVideo(0, true, "AppLovin");
    auto bigoVideo = AddVideo(0, true, bigoName);
    auto secondBigo = AddVideo(0, true, bigoName);
    auto bigoInterstitial = AddInterstitial(0, true, bigoName);
    Ad::ForwardPause(true);
    Ad::ForwardPause(false);
    EXPECT_TRUE(maxVideo->pauses.empty());
    EXPECT_EQ(bigoVideo->pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(secondBigo->pauses.empty());
    EXPECT_EQ(bigoInterstitial->pauses, (std::vector<bool>{true, false}));

    AdPlatform::SetHost(AdHost::Editor);
    // In the editor nothing is forwarded, so the count stays at the two calls from before.
    Ad::ForwardPause(true);
    EXPECT_EQ(bigoVideo->pauses.size(), 2u);
}

}  // namespace
