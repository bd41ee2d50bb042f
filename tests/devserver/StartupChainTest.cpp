// The start-up chain against the local back-end, headless: the game's callback after
// login, strategy and module configuration; reward mode on and off; a short application
// key; failed logins and bad login answers; no back-end; later conversion notices.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Reachability.h"
#include "platform/vendors/FakeAttributionSdk.h"
#include "platform/vendors/FakeMessagingSdk.h"
#include "sdk/attribution/QueltAppsflyerAdapter.h"
#include "sdk/core/QueltSDK.h"
#include "sdk/events/Events.h"
#include "sdk/http/HttpFYR.h"
#include "sdk/messaging/QueltFirebaseAdapter.h"
#include "sdk/stats/BigDataFormat.h"
#include "sdk/stats/BigDataManager.h"
#include "sdk/time/ServerTimeMgr.h"
#include "tests/devserver/BackendFixture.h"
#include "tests/support/FakeAdMediation.h"
#include "tests/support/ForgetSdkRun.h"

using namespace testing_support;
namespace backend = sdk::backend;
using sdk::QueltSDK;
using sdk::QueltSDKMgr;
using sdk::QueltUserInfo;

namespace {

// Drives the SDK's start-up as a game would: a test sets up the back-end and the scripted
// attribution, calls Init, then steps engine frames and polls the HTTP client until the callback
// has been recorded in `answers`. StartBackend or UseServer has to run before Init, because they
// install the configuration that Init works from. Much of the SDK's state is static and outlives
// an engine, so SetUp and TearDown both clear it, and tests that loop over cases repeat that
// clearing between rounds.
class StartupChain : public BackendFixture {
protected:
    // A snapshot taken inside the callback itself. Counting requests after the wait would also
    // include whatever was sent once the game had been told, so the order "login and strategies
    // first, then the answer" could not be checked.
    struct Answer {
        bool success = false;
        std::shared_ptr<QueltUserInfo> user;
        // What had happened when the game heard back.
        std::size_t logins = 0, strategies = 0;
        bool modulesLoaded = false;
    };

    // Each fake is handed over as a unique_ptr, so its raw pointer is taken before the move. The
    // fixture does not own `attribution` and `ads`; they are usable only while those fakes stay
    // installed.
    void SetUp() override {
        BackendFixture::SetUp();
        ForgetSdkRun();
        auto attribution = std::make_unique<platform::FakeAttributionSdk>();
        this->attribution = attribution.get();
        platform::AttributionSdk::Install(std::move(attribution));
        platform::MessagingSdk::Install(std::make_unique<platform::FakeMessagingSdk>());
        auto ads = std::make_unique<FakeAdMediation>();
        this->ads = ads.get();
        sdk::AdMediation::Install(std::move(ads));
        // These only change the fixture's own `config`. The SDK sees them once UseServer installs
        // a copy.
        config.afDevKey = "test-af-dev-key";
        config.useLocalValueConfig = true;
    }
    void TearDown() override {
        for (auto* root : engine.roots()) engine.DestroyImmediate(root);
        ForgetSdkRun();
        sdk::AdMediation::Install(nullptr);
        platform::AttributionSdk::Install(nullptr);
        platform::MessagingSdk::Install(nullptr);
        platform::Log::SetFilter(platform::LogLevel::Info);
        BackendFixture::TearDown();
    }
    // The devserver and a configuration pointing at it; the chain makes its own services.
    void StartBackend() {
        // The process has to exist first, because its port goes into the address. Assigning here
        // also replaces the server of an earlier round, so the request counts start again from
        // zero.
        server = std::make_unique<DevServerProcess>();
        UseServer("127.0.0.1:" + std::to_string(server->Port()));
    }
    // Installs a copy of `config`, so a later edit of a field has no effect until this is called
    // again. That is why tests that change the application key or the local modules call it
    // afterwards, even with the same address.
    void UseServer(const std::string& address) {
        config.serverUrl = address;
        config.statUrl = "";
        sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));
    }
    // Attribution known from an earlier run: the chain goes on at once.
    void KnownAttribution(const std::string& channel = "fb_ads") {
        sdk::AFConversionInfo info;
        info.success = true;
        info.channel = channel;
        sdk::QueltAppsflyerAdapter::SetConversionInfo(info);
        // Dropping the in-memory copy makes the next reader load the record from the store, as a
        // new run of the game would.
        sdk::QueltAppsflyerAdapter::ForgetCachedConversionInfo();
    }
    void Init() {
        QueltSDK::Instance().Init([this](bool success, const std::shared_ptr<QueltUserInfo>& user) {
            Answer a;
            a.success = success;
            a.user = user;
            // Tests without a back-end leave `server` null; both counts then stay 0 rather than
            // being asked of a process that does not exist.
            if (server) {
                a.logins = ReceivedOn(backend::kPathLogin).size();
                a.strategies = ReceivedOn(backend::kPathStrategy).size();
            }
            a.modulesLoaded = sdk::NetConfigMgr::IsLoaded();
            answers.push_back(a);
        });
    }
    // Advances one frame of 1/45 s before each check of the condition, so both engine updates and
    // network replies make progress while waiting. The result is false when Pump gives up first,
    // so callers assert on it.
    bool Drive(const std::function<bool()>& done) {
        return Pump([&] {
            engine.Step(1.0 / 45.0);
            return done();
        });
    }
    // `count` is the total in `answers` since it was last cleared, not the number of new ones: to
    // wait for a second answer, pass 2. The result is fixed before the extra frames, so a surplus
    // answer shows up only in the size of `answers`, which callers check separately.
    bool DriveUntilAnswered(std::size_t count = 1) {
        bool ok = Drive([&] { return answers.size() >= count; });
        // A few more frames, so that a second answer would have come.
        engine.StepFrames(5, 1.0 / 45.0);
        Settle();
        engine.StepFrames(5, 1.0 / 45.0);
        return ok;
    }
    // Event names of the statistics lines the back-end received.
    std::vector<std::string> SentEvents() {
        // One request can carry several lines, so each is split into lines and then into fields,
        // with the event name at index 14. Device lines use the same path and have the channel at
        // that index, so the list can also hold a value such as "fb_ads". Shorter lines are
        // skipped.
        std::vector<std::string> names;
        for (auto& request : ReceivedOn(backend::kPathStat)) {
            std::string content = request["json"]["logContent"];
            for (auto line : sdk::BigDataFormat::Split(content, sdk::BigDataFormat::kLineSeparator)) {
                auto fields = sdk::BigDataFormat::Split(line, sdk::BigDataFormat::kFieldSeparator);
                if (fields.size() > 14) names.emplace_back(fields[14]);
            }
        }
        return names;
    }
    // Looks at what is still waiting in the queue, the counterpart of SentEvents. An entry too
    // short to have an index 14 throws here and fails the test instead of being skipped.
    std::vector<std::string> QueuedEvents() {
        std::vector<std::string> names;
        for (auto& entry : sdk::BigDataManager::getInstance()->pendingLogs)
            names.emplace_back(sdk::BigDataFormat::Split(entry.logs, sdk::BigDataFormat::kFieldSeparator).at(14));
        return names;
    }
    static bool Has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    // Takes a list of pairs and not a map, so that a repeated key and the order of the pairs reach
    // the SDK unchanged. {{"a", "1"}} becomes [{"vid": "scripted", "fields": [{"fkey": "a",
    // "fvalue": "1"}]}].
    static nlohmann::json StrategyData(std::vector<std::pair<std::string, std::string>> pairs) {
        nlohmann::json fields = nlohmann::json::array();
        for (auto& [k, v] : pairs) fields.push_back({{"fkey", k}, {"fvalue", v}});
        return nlohmann::json::array({{{"vid", "scripted"}, {"fields", fields}}});
    }

    platform::LogCapture log;
    platform::Engine engine;
    platform::FakeAttributionSdk* attribution = nullptr;
    FakeAdMediation* ads = nullptr;
    std::vector<Answer> answers;
};

}  // namespace

// Runs the whole chain twice, with the reward on and then off. Each round gets its own server
// process and an emptied store, so both are first runs and the exact counts hold for each.
TEST_F(StartupChain, AFirstRunHearsBackOnceAfterLoginStrategyAndModulesWithTheServersRewardMode) {
    for (bool reward : {true, false}) {
        SCOPED_TRACE(reward ? "reward on" : "reward off");
        StartBackend();
        server->Script({{"reward", reward}});
        // Has to be scripted before Init. With no stored attribution the chain waits for this
        // reply, and its media source is the channel expected in the login header further down.
        attribution->ScriptConversionData(platform::VendorReply::Result(R"({"media_source":"fb_ads"})"));
        Init();
        ASSERT_TRUE(DriveUntilAnswered());
        ASSERT_EQ(answers.size(), 1u);
        const Answer& a = answers[0];
        EXPECT_TRUE(a.success);
        ASSERT_TRUE(a.user);
        // Compares the shared pointers, so the game must receive the very record the SDK keeps,
        // not a copy with equal contents.
        EXPECT_EQ(a.user, QueltSDK::Instance().GetUserInfo());
        EXPECT_EQ(a.user->Reward, reward);
        EXPECT_EQ(a.logins, 1u);
        EXPECT_EQ(a.strategies, 2u);  // the start-up's, then the module configuration's
        EXPECT_TRUE(a.modulesLoaded);

        // The login answer's effects.
        EXPECT_EQ(a.user->Uk.rfind("dev-", 0), 0u);
        EXPECT_EQ(a.user->Country, "US");
        EXPECT_EQ(a.user->ActiveDays, 1);
        EXPECT_EQ(a.user->RegisterDays, 1);
        EXPECT_GT(a.user->CreateTimeStamp, 1.7e9);
        // rfind with a start of 0 can match only at the very beginning, which makes this a prefix
        // test: "DEV42" gives 0, while "XDEV" gives npos.
        EXPECT_EQ(a.user->InviteCode.rfind("DEV", 0), 0u);
        EXPECT_FALSE(a.user->Now.empty());
        EXPECT_GT(a.user->ServerTimeStamp, 1.7e9);
        // The value equals its own rounding only if it is a whole number of seconds.
        EXPECT_EQ(a.user->ServerTimeStamp, std::round(a.user->ServerTimeStamp));
        // The day in the event name follows RegisterDays, which is 1 here. The test with
        // unreadable login values expects the same event ending in 0.
        EXPECT_EQ(attribution->CountCalls("sendEvent(af_register_day_1,{})"), 1);
        EXPECT_EQ(ReceivedOn(backend::kPathAfId).at(0)["json"]["id"], "fake-appsflyer-id");
        EXPECT_EQ(HeaderIn(SentHeaders(backend::kPathLogin).at(0), backend::kHeaderChannel), "fb_ads");

        auto strategies = ReceivedOn(backend::kPathStrategy);
        EXPECT_EQ(strategies[0]["json"]["bizCode"], backend::kStartupBizCode);
        EXPECT_EQ(strategies[1]["json"]["bizCode"], backend::kModuleStrategyBizCode);
        EXPECT_EQ(sdk::Analytics::GetStrategyID(), "dev-modules");

        // Attribution and messaging were started, and the ads in the chain's order.
        EXPECT_EQ(attribution->Calls().at(0), "AppsFlyer.setIsDebug(false)");
        EXPECT_EQ(attribution->Calls().at(1), "AppsFlyer.initSDK(test-af-dev-key,com.tiletray.game)");
        EXPECT_NE(engine.Find(QueltSDKMgr::kAppsflyerObjectName), nullptr);
        EXPECT_NE(engine.Find(QueltSDKMgr::kObjectName)->GetComponent<sdk::QueltFirebaseAdapter>(), nullptr);
        EXPECT_EQ(ads->Steps(), (std::vector<std::string>{"Ad.Init", "Ad.StartThrottle", "Waterfall.GetInstance"}));
        EXPECT_TRUE(log.Contains(QueltSDK::kInitDoneLog));

        // The reward event went out at once; the launch and session start wait for a batch.
        ASSERT_TRUE(Drive([&] { return client.InFlight() == 0; }));
        // Read only after nothing is in flight, since the reward event's request may still be
        // under way when the callback fires.
        auto sent = SentEvents();
        EXPECT_TRUE(Has(sent, reward ? QueltSDKMgr::kRewardOnEvent : QueltSDKMgr::kRewardOffEvent));
        EXPECT_FALSE(Has(sent, reward ? QueltSDKMgr::kRewardOffEvent : QueltSDKMgr::kRewardOnEvent));
        auto queued = QueuedEvents();
        EXPECT_TRUE(Has(queued, sdk::Analytics::kLaunchEvent));
        EXPECT_TRUE(Has(queued, sdk::Analytics::kSessionStartEvent));

        // The next round starts afresh.
        for (auto* root : engine.roots()) engine.DestroyImmediate(root);
        ForgetSdkRun();
        // Without this the second round would find the channel stored by the first and would no
        // longer be a first run.
        platform::KeyValueStore::Default().DeleteAll();
        sdk::NetConfigMgr::Reset();
        sdk::HttpFYR::Token.clear();
        attribution->ClearCalls();
        ads->calls.clear();
        answers.clear();
        server.reset();
    }
}

TEST_F(StartupChain, ASecondLaunchLogsInBeforeTheAdsStartAndALaterConversionNoticeAnswersAgain) {
    StartBackend();
    KnownAttribution();
    std::size_t inFlightAtAdInit = 0;
    // Samples the client from inside the ads' Init. Checking after QueltSDK's Init has returned
    // would not show whether the login was sent before or after the ads started.
    ads->onInit = [&] { inFlightAtAdInit = client.InFlight(); };
    Init();
    // No frame has been stepped yet, so this also shows that the ads start within the Init call
    // itself.
    EXPECT_EQ(inFlightAtAdInit, 2u);  // the login request and the device line were under way
    ASSERT_TRUE(QueltSDK::Instance().GetUserInfo());
    ASSERT_TRUE(DriveUntilAnswered());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].logins, 1u);

    // The attribution SDK's own answer of this run changes nothing.
    attribution->DeliverConversionSuccess(R"({"media_source":"other"})");
    engine.StepFrames(3, 1.0 / 45.0);
    EXPECT_EQ(answers.size(), 1u);

    // Another party's notice after login: the game hears again with the same record,
    // after another module-configuration load; no second login.
    sdk::Events::OnConversionDataFinish(sdk::QueltAppsflyerAdapter::conversionInfo());
    // Waits for two answers in total, the first being still in the list.
    ASSERT_TRUE(DriveUntilAnswered(2));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1].success);
    EXPECT_EQ(answers[1].user, answers[0].user);
    EXPECT_EQ(answers[1].logins, 1u);
    // One start-up strategy plus two module-configuration loads; the notice repeats the load but
    // not the start-up request.
    EXPECT_EQ(answers[1].strategies, 3u);
    EXPECT_EQ(ads->Steps(), (std::vector<std::string>{"Ad.Init", "Ad.StartThrottle", "Waterfall.GetInstance",
                                                      "Waterfall.GetInstance"}));
}

TEST_F(StartupChain, WithoutConversionDataNothingGoesPastAttribution) {
    StartBackend();
    Init();  // first run: no cached attribution, and the SDK does not answer yet
    // Twenty frames and a settle give a wrongly started login time to reach the server before its
    // absence is checked.
    engine.StepFrames(20, 1.0 / 45.0);
    Settle();
    EXPECT_TRUE(QueltSDK::Instance().GetUserInfo());
    EXPECT_TRUE(ReceivedOn(backend::kPathLogin).empty());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(ads->Steps(), std::vector<std::string>{"Ad.Init"});

    // A reported failure releases the chain just as data would: login, strategy and modules
    // follow, and the game hears success.
    attribution->DeliverConversionFailure("no data yet");
    ASSERT_TRUE(DriveUntilAnswered());
    EXPECT_TRUE(answers.at(0).success);
    EXPECT_EQ(answers[0].logins, 1u);
    // The failure was for this run only: the channel is still to come.
    EXPECT_TRUE(sdk::QueltAppsflyerAdapter::conversionInfo().NeedsConversionData());
}

TEST_F(StartupChain, AnApplicationKeyOfSevenCharactersIsRefusedAndEightStartTheChain) {
    StartBackend();
    KnownAttribution();
    config.appKey = "1234567";
    UseServer(config.serverUrl);
    Init();
    // Checked without stepping a frame: the refusal is answered inside Init, before the manager
    // object is created or the ads are touched.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].success);
    EXPECT_FALSE(answers[0].user);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, QueltSDK::kBadAppKeyLog));
    EXPECT_EQ(engine.Find(QueltSDKMgr::kObjectName), nullptr);
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_FALSE(QueltSDK::Instance().GetUserInfo());
    // Takes the refusal path again, this time with an empty callback, which must not be invoked.
    QueltSDK::Instance().Init(nullptr);  // no callback given: nothing to call
    EXPECT_EQ(answers.size(), 1u);

    answers.clear();
    config.appKey = "12345678";
    // Needed although the address is unchanged, because the installed configuration is a copy that
    // still holds the seven-character key.
    UseServer(config.serverUrl);
    Init();
    EXPECT_NE(engine.Find(QueltSDKMgr::kObjectName), nullptr);
    EXPECT_EQ(ads->Steps().at(0), "Ad.Init");
    ASSERT_TRUE(DriveUntilAnswered());
    EXPECT_TRUE(answers.at(0).success);
}

TEST_F(StartupChain, WithoutABackEndTheGameHearsFalseWithRewardOffAndTheAssetsModules) {
    // The value 1 exists only in this local configuration, so reading it back at the end shows
    // that the modules came from there and not from a server.
    nlohmann::json modules = {{"moduleConfigs", {{{"name", "gameCommon"}, {"extraJson", {{"fromAsset", 1}}}}}}};
    struct Case {
        const char* name;
        bool reachable;
        std::vector<std::string> adSteps;
    };
    // The expected ad steps of the second case are the first's in reverse. With a closed port the
    // login is still pending when Init goes on to the ads; without a network its failure carries
    // the chain to the waterfall first, and the throttle and Ad.Init follow as the calls return.
    const Case cases[] = {
        {"a closed port", true, {"Ad.Init", "Ad.StartThrottle", "Waterfall.GetInstance"}},
        // Every request fails at once, so the whole chain runs inside the login call.
        {"no network", false, {"Waterfall.GetInstance", "Ad.StartThrottle", "Ad.Init"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set ahead of UseServer, which copies the configuration.
        config.localValueConfig = PackModules(modules);
        UseServer("127.0.0.1:" + std::to_string(ClosedPort()));
        platform::Reachability::SetReachable(c.reachable);
        KnownAttribution();
        Init();
        ASSERT_TRUE(DriveUntilAnswered());
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].success);
        // A failed start still hands the game a record, with the reward off and the login fields
        // empty or zero, so the callback always has a user to read in these cases.
        ASSERT_TRUE(answers[0].user);
        EXPECT_FALSE(answers[0].user->Reward);
        EXPECT_TRUE(answers[0].user->Uk.empty());
        EXPECT_EQ(answers[0].user->ServerTimeStamp, 0);
        EXPECT_TRUE(answers[0].modulesLoaded);
        EXPECT_EQ(QueltSDK::Instance().GetObjectConfig<int>("gameCommon", "fromAsset"), 1);
        EXPECT_FALSE(QueltSDKMgr::IsTrackThrottle());
        EXPECT_EQ(ads->Steps(), c.adSteps);

        for (auto* root : engine.roots()) engine.DestroyImmediate(root);
        ForgetSdkRun();
        sdk::NetConfigMgr::Reset();
        ads->calls.clear();
        answers.clear();
    }
}

TEST_F(StartupChain, AFailedLoginStillFetchesTheStrategyAndAnswersWithItsSuccess) {
    struct Case {
        const char* name;
        nlohmann::json rule;
    };
    // Three ways for a login to fail: an error code in the body, an HTTP status, and an answer
    // lacking its data. Each must lead to the same retries and the same outcome.
    const Case cases[] = {
        {"an error code", {{"code", 5001}, {"msg", "banned"}}},
        {"HTTP 500", {{"status", 500}}},
        {"no data", {{"dropData", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartBackend();
        nlohmann::json rule = c.rule;
        rule["path"] = backend::kPathLogin;
        server->Script(rule);  // every login attempt
        KnownAttribution();
        Init();
        ASSERT_TRUE(DriveUntilAnswered());
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_TRUE(answers[0].success);  // the strategy's
        // The rule has no "times", so the retries meet the same failure. A rule used up after one
        // login would let the second attempt succeed.
        EXPECT_EQ(answers[0].logins, 4u);  // the first try and three retries
        ASSERT_TRUE(answers[0].user);
        EXPECT_TRUE(answers[0].user->Uk.empty());
        EXPECT_EQ(answers[0].user->ActiveDays, 0);
        EXPECT_EQ(answers[0].user->ServerTimeStamp, 0);
        EXPECT_TRUE(answers[0].user->Reward);  // the devserver's default strategy
        // The time comes from the login answer, so without one there is no server time and the
        // result is 0.
        EXPECT_EQ(sdk::ServerTimeMgr::GetRealTimeStamp(), 0);
        EXPECT_TRUE(ReceivedOn(backend::kPathAfId).empty());
        EXPECT_EQ(ads->Steps(), (std::vector<std::string>{"Ad.Init", "Ad.StartThrottle", "Waterfall.GetInstance"}));

        for (auto* root : engine.roots()) engine.DestroyImmediate(root);
        ForgetSdkRun();
        sdk::NetConfigMgr::Reset();
        ads->calls.clear();
        answers.clear();
        server.reset();
    }
}

TEST_F(StartupChain, UnreadableLoginValuesCountAsZeroAndTheChainGoesOn) {
    StartBackend();
    // Covers different kinds of bad value: text where a number or a time belongs, a null creation
    // time, and no registration days at all. The readable members next to them must still be taken
    // over.
    server->Script({{"path", backend::kPathLogin},
                    {"data",
                     {{"assToken", "t"},
                      {"userID", "u-1"},
                      {"curTime", "yesterday at noon"},
                      {"userCountry", "BR"},
                      {"extra", {{backend::kExtraActiveDays, "many"}, {backend::kExtraCreateTime, nullptr}}}}}});
    // Sets a known server time before Init, so that the unreadable curTime can be seen to leave it
    // alone. Noon read as UTC is second 1748779200, the value expected below; the tolerance of 60
    // covers the time that passes meanwhile.
    ASSERT_TRUE(sdk::ServerTimeMgr::SetServerNow("2025-06-01 12:00:00"));
    KnownAttribution();
    Init();
    ASSERT_TRUE(DriveUntilAnswered());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    const auto& user = *answers[0].user;
    EXPECT_EQ(user.Uk, "u-1");
    EXPECT_EQ(user.Country, "BR");
    EXPECT_EQ(user.ActiveDays, 0);
    EXPECT_EQ(user.RegisterDays, 0);
    EXPECT_EQ(user.CreateTimeStamp, 0);
    EXPECT_EQ(user.Now, "yesterday at noon");
    // The anchor from before stands.
    EXPECT_NEAR(user.ServerTimeStamp, 1748779200, 60);
    // Zero registration days do not suppress the event; it goes out with 0 in its name.
    EXPECT_EQ(attribution->CountCalls("sendEvent(af_register_day_0,{})"), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, backend::kExtraActiveDays));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, backend::kExtraRegisterDays));
}

TEST_F(StartupChain, TheStrategySetsRewardModeAndTheThrottleAndLaterPairsOverrideEarlierOnes) {
    StartBackend();
    const std::string on = backend::kRewardOn;
    // With "times" at 1 only the start-up strategy gets these pairs, and the module configuration
    // gets the default answer. They apply in order: reward on sends its event at once, the
    // throttle then holds back later events, and the final "2" turns the reward off, so that event
    // stays queued.
    server->Script({{"path", backend::kPathStrategy},
                    {"times", 1},
                    {"data", StrategyData({{backend::kRewardKey, on},
                                           {backend::kThrottleKey, backend::kThrottleOn},
                                           {"other", "x"},
                                           {backend::kRewardKey, "2"}})}});
    KnownAttribution();
    Init();
    ASSERT_TRUE(DriveUntilAnswered());
    ASSERT_TRUE(answers.at(0).user);
    EXPECT_FALSE(answers[0].user->Reward);
    EXPECT_TRUE(QueltSDKMgr::IsTrackThrottle());
    EXPECT_TRUE(sdk::Analytics::IsTrackThrottle());
    // The first reward event went out before the throttle; the second waits for a batch.
    ASSERT_TRUE(Drive([&] { return client.InFlight() == 0; }));
    EXPECT_TRUE(Has(SentEvents(), QueltSDKMgr::kRewardOnEvent));
    EXPECT_FALSE(Has(SentEvents(), QueltSDKMgr::kRewardOffEvent));
    EXPECT_TRUE(Has(QueuedEvents(), QueltSDKMgr::kRewardOffEvent));
}

TEST_F(StartupChain, OnADesktopTheVendorStandInsCarryAFirstRunThrough) {
    platform::AttributionSdk::Install(nullptr);
    platform::MessagingSdk::Install(nullptr);
    sdk::AdMediation::Install(nullptr);
    StartBackend();
    Init();
    ASSERT_TRUE(DriveUntilAnswered());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    EXPECT_FALSE(answers[0].user->Uk.empty());
    // The desktop attribution reports an organic install.
    EXPECT_EQ(sdk::QueltAppsflyerAdapter::conversionInfo().channel, "Organic");
    EXPECT_TRUE(sdk::QueltFirebaseAdapter::isFirebaseInitialized);
    bool failed = false;
    // The failure callback runs before ShowRewardVideo returns, so `failed` can be checked without
    // stepping frames.
    QueltSDK::Instance().ShowRewardVideo("pass_video", nullptr, [&] { failed = true; });
    EXPECT_TRUE(failed);
}

TEST_F(StartupChain, PauseSendsTheSessionEndWithItsStartAndResumeASessionStart) {
    StartBackend();
    KnownAttribution();
    Init();
    ASSERT_TRUE(DriveUntilAnswered());
    // Read before the pause, because resuming begins another session while the end event must
    // carry the start of the one that ended.
    const std::string start = QueltSDKMgr::SessionStartMs();
    ASSERT_FALSE(start.empty());
    engine.SetPaused(true);
    engine.SetPaused(false);

    engine.StepSeconds(30, 0.5);  // the queue's next flush
    // Both conditions are needed: an empty queue alone could mean that the last batch is still on
    // its way, and an idle client alone that events are still waiting.
    ASSERT_TRUE(Drive([&] { return client.InFlight() == 0 && sdk::BigDataManager::getInstance()->pendingLogs.empty(); }));
    std::vector<nlohmann::json> ends;
    std::vector<std::string> names;
    for (auto& request : ReceivedOn(backend::kPathStat)) {
        std::string content = request["json"]["logContent"];
        for (auto line : sdk::BigDataFormat::Split(content, sdk::BigDataFormat::kLineSeparator)) {
            auto fields = sdk::BigDataFormat::Split(line, sdk::BigDataFormat::kFieldSeparator);
            names.emplace_back(fields[14]);
            if (fields[14] == sdk::Analytics::kSessionEndEvent) ends.push_back(nlohmann::json::parse(fields[15]));
        }
    }
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0][sdk::Analytics::kStartTimeKey], start);
    // One from the launch and one from the resume.
    EXPECT_EQ(std::count(names.begin(), names.end(), sdk::Analytics::kSessionStartEvent), 2);
    auto end = std::find(names.begin(), names.end(), sdk::Analytics::kSessionEndEvent);
    // The search begins at the session end. If there were none, `end` would equal names.end() and
    // the search would find nothing, so the check would fail as well.
    EXPECT_NE(std::find(end, names.end(), sdk::Analytics::kSessionStartEvent), names.end());  // one after the end
}
