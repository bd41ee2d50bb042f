// The facade and the start-up chain without a back-end: the login answer's values, the
// strategy walk, session timing, the state before the unique id, and the forwards.

#include <gtest/gtest.h>

#include "platform/vendors/JavaDeviceBridge.h"

#include <cmath>

#include "sdk/core/QueltSDK.h"
#include "sdk/crypto/Utils.h"
#include "sdk/device/DevicePlatform.h"
#include "sdk/log/QueltLog.h"
#include "sdk/http/BackendValues.h"
#include "sdk/http/HttpFYR.h"
#include "sdk/http/HttpStat.h"
#include "sdk/messaging/QueltFirebaseAdapter.h"
#include "sdk/time/ServerTimeMgr.h"
#include "tests/sdk/StatsTestBed.h"
#include "tests/support/FakeAdMediation.h"

using namespace sdk;
using testing_support::FakeAdMediation;
using testing_support::StatsTestBed;
namespace backend = sdk::backend;

namespace {

// A device whose unique id comes only when the test gives it.
class SlowIdDevice : public EditorDeviceInfo {
public:
    IdCallback pending;
    // Only stores the callback, so start-up stays open until Answer. A second request before that
    // replaces the first.
    void getUniqueId(IdCallback callback) override { pending = std::move(callback); }
    void Answer() {
        // The callback is moved out and pending cleared before the base class gets it, so a new
        // request made while it runs is stored and not wiped afterwards. A moved-from callback
        // need not be empty, hence the explicit nullptr.
        auto callback = std::move(pending);
        pending = nullptr;
        EditorDeviceInfo::getUniqueId(std::move(callback));
    }
};

// Puts the process-wide SDK state back to a known start around each test: the manager, the server
// time, the ad mediation, the log filter and the platform. A test that changes another global has
// to restore it here as well.
class StartupTest : public StatsTestBed {
protected:
    void SetUp() override {
        StatsTestBed::SetUp();
        QueltSDKMgr::ResetForTests();
        ServerTimeMgr::Reset();
        auto ads = std::make_unique<FakeAdMediation>();
        // The local variable hides the member of the same name, hence this->. The member is a
        // borrowed pointer: AdMediation owns the fake from the next line on, and the pointer must
        // not be used once another mediation has been installed.
        this->ads = ads.get();
        AdMediation::Install(std::move(ads));
    }
    void TearDown() override {
        for (auto* root : engine.roots()) engine.DestroyImmediate(root);
        QueltSDKMgr::ResetForTests();
        QueltFirebaseAdapter::ResetForTests();
        ServerTimeMgr::Reset();
        AdMediation::Install(nullptr);
        // Login sets the log filter from the configuration and the attribution test switches the
        // platform. Both would carry over into the next test if they were not put back here.
        platform::Log::SetFilter(platform::LogLevel::Info);
        DevicePlatform::Set(DeviceOs::Android);
        StatsTestBed::TearDown();
    }
    // Call it before Init or Login, which ask for the unique id. The device manager owns the
    // device; the returned pointer serves to answer the request later.
    SlowIdDevice* UseSlowDevice() {
        auto device = std::make_unique<SlowIdDevice>();
        auto* raw = device.get();
        QueltDeviceMgr::SetImplementation(std::move(device));
        return raw;
    }
    // Names of the lines still waiting in the pending list, in list order. SentNames is the
    // counterpart for lines that were handed to an upload, so a test can tell a queued event from
    // one sent at once.
    std::vector<std::string> QueuedNames() {
        std::vector<std::string> names;
        for (auto& entry : Queue().pendingLogs) names.push_back(EventName(entry.logs));
        return names;
    }
    std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (auto& upload : uploads)
            for (auto& line : upload.Lines()) names.push_back(EventName(line));
        return names;
    }

    FakeAdMediation* ads = nullptr;
};

// Copies each member of extra into the answer. Calling it with {} passes a null JSON value, which
// has no items, so the answer then carries none of the optional numbers.
FYRLoginResponse LoginAnswer(nlohmann::json extra, std::string curTime = "2026-01-01 00:00:00") {
    FYRLoginResponse response;
    response.userID = "u-7";
    response.curTime = std::move(curTime);
    response.userCountry = "DE";
    response.userInviteCode = "INV7";
    for (auto& [key, value] : extra.items()) response.extra[key] = value;
    return response;
}

}  // namespace

TEST_F(StartupTest, LoginValuesAreReadAsNumbersAndAnUnreadableOneCountsAsZero) {
    struct Case {
        const char* name;
        nlohmann::json extra;
        int activeDays, registerDays;
        double createTime;
    };
    // The table fixes the reading rule. A whole number counts as a JSON number or as text, so 4.0
    // and "-2" are read, while 2.5, "+3" and a trailing space give 0. The day counts must also fit
    // an int, which 1e12 does not. The creation time may have a fraction or an exponent, so "1e3"
    // is 1000, but "nan" gives 0.
    const Case cases[] = {
        {"numbers", {{"activeDays", 3}, {"registerDays", 10}, {"createTime", 1767225600.5}}, 3, 10, 1767225600.5},
        {"texts", {{"activeDays", "3"}, {"registerDays", "-2"}, {"createTime", "1767225600"}}, 3, -2, 1767225600},
        {"whole numbers written with a point", {{"activeDays", 4.0}, {"registerDays", 1}, {"createTime", "1e3"}}, 4, 1,
         1000},
        {"missing", nlohmann::json::object(), 0, 0, 0},
        {"not numbers", {{"activeDays", "many"}, {"registerDays", true}, {"createTime", "soon"}}, 0, 0, 0},
        {"empty texts and nulls", {{"activeDays", ""}, {"registerDays", nullptr}, {"createTime", ""}}, 0, 0, 0},
        {"a fraction or a sign too many", {{"activeDays", 2.5}, {"registerDays", "+3"}, {"createTime", "12 "}}, 0, 0,
         0},
        {"out of range", {{"activeDays", "99999999999"}, {"registerDays", 1e12}, {"createTime", "nan"}}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case, so a value left over from the case before cannot pass for
        // one that was read.
        QueltUserInfo user;
        QueltSDKMgr::ApplyLogin(user, LoginAnswer(c.extra));
        EXPECT_EQ(user.ActiveDays, c.activeDays);
        EXPECT_EQ(user.RegisterDays, c.registerDays);
        EXPECT_EQ(user.CreateTimeStamp, c.createTime);
        EXPECT_EQ(user.Uk, "u-7");
        EXPECT_EQ(user.Country, "DE");
        EXPECT_EQ(user.InviteCode, "INV7");
    }
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "many"));
}

TEST_F(StartupTest, TheServerTimeAnchorsTheRecordToWholeSecondsAndABadTimeKeepsTheOldAnchor) {
    QueltUserInfo user;
    QueltSDKMgr::ApplyLogin(user, LoginAnswer({}, "not a time"));
    EXPECT_EQ(user.ServerTimeStamp, 0);  // never anchored
    // Now holds the answer's text as it came, even when that text could not be used as an anchor.
    EXPECT_EQ(user.Now, "not a time");

    clock.Advance(0.4);
    QueltSDKMgr::ApplyLogin(user, LoginAnswer({}, "2026-01-01 00:00:00"));
    EXPECT_EQ(user.ServerTimeStamp, 1767225600);
    clock.Advance(90.7);
    QueltSDKMgr::ApplyLogin(user, LoginAnswer({}, "yesterday"));
    // The record rounds 90.7 s up to 91, whereas ServerTimeMgr::GetRealDateTime cuts the fraction.
    // The two can therefore differ by a second for the same moment.
    EXPECT_EQ(user.ServerTimeStamp, 1767225600 + 91);  // the old anchor, moved on, rounded
    EXPECT_EQ(user.Now, "yesterday");
}

TEST_F(StartupTest, TheStrategyWalkSetsRewardModeSendsItsEventAndSwitchesTheThrottleOn) {
    // Builds one record whose fields keep the order given. The order matters because the walk acts
    // on the pairs one after another.
    auto pairs = [](std::vector<std::pair<std::string, std::string>> fields) {
        TolmData data;
        data.vid = "v";
        for (auto& [k, v] : fields) data.fields.push_back({k, v, 0});
        return std::vector<TolmData>{data};
    };
    struct Case {
        const char* name;
        std::vector<TolmData> list;
        bool reward, throttle;
        std::vector<std::string> sent;
    };
    const std::string R = backend::kRewardKey, T = backend::kThrottleKey;
    // A reward value other than kRewardOn counts as off and sends the off event, while a missing
    // key sends nothing. The event goes out per pair and not once at the end, so "0" followed by
    // "1" sends off and then on. In the last case the first record has already switched the
    // throttle on, so the reward event of the second is queued and not sent.
    const Case cases[] = {
        {"reward on", pairs({{R, backend::kRewardOn}}), true, false, {QueltSDKMgr::kRewardOnEvent}},
        {"reward off", pairs({{R, backend::kRewardOff}}), false, false, {QueltSDKMgr::kRewardOffEvent}},
        {"another value", pairs({{R, "yes"}}), false, false, {QueltSDKMgr::kRewardOffEvent}},
        {"no reward key", pairs({{"other", "1"}}), false, false, {}},
        {"throttle off", pairs({{T, "0"}}), false, false, {}},
        {"the last reward pair wins", pairs({{R, "0"}, {R, "1"}}), true, false,
         {QueltSDKMgr::kRewardOffEvent, QueltSDKMgr::kRewardOnEvent}},
        {"throttle on, across two records", {pairs({{T, "1"}})[0], pairs({{R, "1"}})[0]}, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QueltSDKMgr::ResetForTests();
        // Analytics asks this function whether an event has to wait in the queue. The test calls
        // ApplyStrategy without a Login, so it makes the connection itself.
        Analytics::SetTrackThrottleSource(&QueltSDKMgr::IsTrackThrottle);
        // Sent and queued names are compared as whole lists, so both have to start empty in each
        // case.
        uploads.clear();
        Queue().pendingLogs.clear();
        QueltUserInfo user;
        QueltSDKMgr::ApplyStrategy(user, c.list);
        EXPECT_EQ(user.Reward, c.reward);
        EXPECT_EQ(QueltSDKMgr::IsTrackThrottle(), c.throttle);
        EXPECT_EQ(SentNames(), c.sent);
        if (c.throttle) {
            EXPECT_EQ(QueuedNames(), std::vector<std::string>{QueltSDKMgr::kRewardOnEvent});
        }
    }
    // Once on, the throttle stays on.
    QueltUserInfo user;
    // This relies on the table's last case having left the throttle on, and on no reset since. A
    // case added at the end must leave it on too.
    QueltSDKMgr::ApplyStrategy(user, pairs({{T, "0"}}));
    EXPECT_TRUE(QueltSDKMgr::IsTrackThrottle());
}

TEST_F(StartupTest, SessionsAreTimedAcrossPauseAndResumeOnceTheUniqueIdIsKnown) {
    auto* device = UseSlowDevice();
    QueltSDKMgr::AutoInit();
    const std::string firstStart = QueltSDKMgr::SessionStartMs();
    // An exact comparison works because the manual clock stands still between the two readings.
    EXPECT_EQ(firstStart, std::to_string(Utils::ToMilliseconds(DateTime::Now())));
    QueltSDKMgr::Login(nullptr);
    ASSERT_TRUE(device->pending);
    EXPECT_FALSE(QueltSDK::Instance().GetUserInfo());

    // Before the unique id: no session events, but a resume still starts a new session.
    engine.SetPaused(true);
    clock.Advance(60);
    engine.SetPaused(false);
    EXPECT_TRUE(Queue().pendingLogs.empty());
    const std::string secondStart = QueltSDKMgr::SessionStartMs();
    // The first session began with AutoInit and the second with the resume, 60 s or 60000 ms
    // later.
    EXPECT_EQ(std::stoll(secondStart) - std::stoll(firstStart), 60000);

    device->Answer();
    ASSERT_TRUE(QueltSDK::Instance().GetUserInfo());
    EXPECT_TRUE(QueltSDKMgr::Initialised());
    // Answering the id completes the login within the call: the record exists and both events are
    // queued without a frame in between.
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{Analytics::kLaunchEvent, Analytics::kSessionStartEvent}));

    clock.Advance(30);
    engine.SetPaused(true);
    ASSERT_EQ(Queue().pendingLogs.size(), 3u);
    // Index 2 follows the launch and session start events queued when the id arrived.
    auto end = EventInfo(Queue().pendingLogs[2].logs);
    EXPECT_EQ(EventName(Queue().pendingLogs[2].logs), Analytics::kSessionEndEvent);
    // The session counts from the resume and not from the arrival of the id, so the end event
    // carries the start that was set while no id was known.
    EXPECT_EQ(end[Analytics::kStartTimeKey], secondStart);
    // The times travel as texts of milliseconds, so they are read as strings and then converted.
    // The difference is the 30 s in the foreground.
    EXPECT_EQ(std::stoll(end[Analytics::kEndTimeKey].get<std::string>()) - std::stoll(secondStart), 30000);

    clock.Advance(5);
    engine.SetPaused(false);
    ASSERT_EQ(Queue().pendingLogs.size(), 4u);
    EXPECT_EQ(EventName(Queue().pendingLogs[3].logs), Analytics::kSessionStartEvent);
    // The new session starts at the resume: 30 s of play plus 5 s of pause after the second start.
    EXPECT_EQ(std::stoll(QueltSDKMgr::SessionStartMs()) - std::stoll(secondStart), 35000);
}

TEST_F(StartupTest, BeforeTheUniqueIdThereIsNoRecordAndEveryoneCopes) {
    auto* device = UseSlowDevice();
    int answers = 0;
    QueltSDK::Instance().Init([&](bool, const std::shared_ptr<QueltUserInfo>&) { ++answers; });
    EXPECT_FALSE(QueltSDK::Instance().GetUserInfo());

    // A conversion notice now finds no record: it waits for the device id.
    Events::OnConversionDataFinish(AFConversionInfo{});
    // The messaging adapter's start-up notice and the strategy request read no record.
    Events::onInitCompleted().Raise();
    EXPECT_NO_THROW(HttpStrategy::Instance()->BuildStrategyRequest(backend::kStartupBizCode));
    // The active days come from the user record. Without one the request is still built, just
    // without that member, and the same request has it once the record exists.
    EXPECT_FALSE(HttpStrategy::Instance()->BuildStrategyRequest("x").extra.contains(HttpStrategy::kExtraActiveDays));
    // Frames alone must not produce an answer; the login callback depends on the device id.
    engine.StepFrames(3, 0.02);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "user record"));

    device->Answer();
    auto user = QueltSDK::Instance().GetUserInfo();
    ASSERT_TRUE(user);
    // Facade and manager hand out the same object and not equal copies, so a change made through
    // one is seen through the other.
    EXPECT_EQ(user, QueltSDKMgr::UserInfo());
    EXPECT_TRUE(HttpStrategy::Instance()->BuildStrategyRequest("x").extra.contains(HttpStrategy::kExtraActiveDays));
}

TEST_F(StartupTest, TheManagerIsMadeOnceAndCarriesTheServicesAndTheMessagingAdapter) {
    QueltSDKMgr::Login(nullptr);
    // The second call has to find the first manager and reuse it. The checks below would otherwise
    // see two objects or a repeated launch event.
    QueltSDKMgr::Login(nullptr);
    auto* object = engine.Find(QueltSDKMgr::kObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->persistent());
    auto* manager = object->GetComponent<QueltSDKMgr>();
    ASSERT_EQ(manager, QueltSDKMgr::Instance());
    // The manager's accessors and the static Instance functions must lead to the same service
    // objects.
    EXPECT_EQ(manager->fyr(), HttpFYR::Instance());
    EXPECT_EQ(manager->game(), HttpGame::Instance());
    EXPECT_EQ(manager->strategy(), HttpStrategy::Instance());
    EXPECT_EQ(manager->stat(), HttpStat::Instance());
    EXPECT_EQ(object->GetComponents<QueltFirebaseAdapter>().size(), 1u);
    int managers = 0;
    // Find returns a single object and would not show a duplicate, so the roots are counted by
    // name; each match adds 1.
    for (auto* root : engine.roots()) managers += root->name() == QueltSDKMgr::kObjectName;
    EXPECT_EQ(managers, 1);
    // Each Login subscribes one more conversion handler; the record is made once.
    EXPECT_EQ(Events::onConversionDataFinish().Count(), 3u);  // two logins and the messaging adapter
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{Analytics::kLaunchEvent, Analytics::kSessionStartEvent}));
    // No attribution key in this configuration: the SDK is not started.
    EXPECT_TRUE(attribution->Calls().empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, QueltSDKMgr::kNoAfKeyLog));
    // The log filter follows the configuration.
    EXPECT_EQ(platform::Log::Filter(), platform::LogLevel::Info);
}

TEST_F(StartupTest, TheFacadeForwardsEachCallToItsTarget) {
    std::vector<std::string> heard;
    // Makes a callback that writes its label into heard. The label is copied and the list is held
    // by reference, so heard must outlive the calls.
    auto note = [&heard](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    auto& sdk = QueltSDK::Instance();
    // With ready set, the fake runs the success callbacks during the call, so heard can be checked
    // without stepping frames.
    ads->ready = true;
    sdk.ShowRewardVideo("pass_video", note("reward"), note("fail"));
    sdk.ShowInterstitial("chest_ins", note("hide"), note("fail"));
    sdk.ShowOpenAd("open", note("hide"), note("fail"));
    EXPECT_TRUE(sdk.IsRewardVideoReady());
    EXPECT_TRUE(sdk.IsInterstitialReady());
    EXPECT_TRUE(sdk.IsOpenAdReady());
    H5TxtConfig texts;
    texts.code = "pt,br";
    sdk.ShowH5("h5_claim", note("openFail"), note("close"), note("h5reward"), "claim", &texts);
    // Without the last two arguments the placement part is recorded as empty and the texts as
    // "none".
    sdk.ShowH5("h5_bubble", note("openFail"), note("close"), note("h5reward"));
    ads->nextUrl = H5UrlConfig{7, "seven", "https://h5/7", {}, false, "p7", 30};
    auto next = sdk.GetNextUrl("h5_claim");
    ads->h5AdCount = 4;
    EXPECT_EQ(sdk.GetH5AdCount(), 4);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->rewardDelay, 30);
    // The log is compared in call order. Showing a web ad and asking for its next address each
    // fetch the waterfall instance first, while the count is read without that step. The comma in
    // "pt,br" belongs to the text code and does not separate arguments.
    EXPECT_EQ(ads->calls, (std::vector<std::string>{
                              "Ad.ShowVideo(pass_video)", "Ad.ShowInterstitial(chest_ins)", "Ad.ShowOpenAd(open)",
                              "Ad.IsVideoAvailable", "Ad.IsInterstitialAvailable", "Ad.IsOpenAdAvailable",
                              "Waterfall.GetInstance", "Waterfall.Show(h5_claim,claim,pt,br)", "Waterfall.GetInstance",
                              "Waterfall.Show(h5_bubble,,none)", "Waterfall.GetInstance",
                              "Waterfall.GetNextUrl(h5_claim)", "Waterfall.GetH5AdCount"}));
    // For a web ad the reward is heard before the close, although close comes first in the
    // parameter list.
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "hide", "hide", "h5reward", "close", "h5reward", "close"}));

    sdk.Track("level_start", {"level", 3});
    sdk.TrackImmediately("level_win");
    // Track leaves its event in the pending list, and TrackImmediately hands its own to an upload
    // without taking the waiting one along.
    EXPECT_EQ(QueuedNames(), std::vector<std::string>{"level_start"});
    EXPECT_EQ(SentNames(), std::vector<std::string>{"level_win"});
}

TEST_F(StartupTest, WithoutAdsOrServicesTheFacadeFailsAtOnceAndNeverCrashes) {
    AdMediation::Install(nullptr);  // the ad subsystem has not installed itself
    std::vector<std::string> heard;
    auto note = [&heard](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    auto& sdk = QueltSDK::Instance();
    sdk.ShowRewardVideo("pass_video", note("reward"), note("video failed"));
    sdk.ShowInterstitial("chest_ins", note("hide"), note("interstitial failed"));
    sdk.ShowOpenAd("open", note("hide"), note("open failed"));
    sdk.ShowH5("h5_claim", note("web ad failed"), note("close"), note("reward"));
    // Null callbacks are allowed: this call fails as well, but adds nothing to heard, which
    // therefore has four entries for five calls.
    sdk.ShowRewardVideo("no_callbacks", nullptr, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"video failed", "interstitial failed", "open failed", "web ad failed"}));
    EXPECT_FALSE(sdk.IsRewardVideoReady());
    EXPECT_FALSE(sdk.GetNextUrl("h5_claim"));
    EXPECT_EQ(sdk.GetH5AdCount(), 0);

    // No services before Init: calls answer failure or do nothing.
    ASSERT_EQ(HttpFYR::Instance(), nullptr);
    sdk.AddNotify("n1", 5, "t", "b", "");
    sdk.RemoteNotify("n1");
    int answers = 0;
    sdk.FetchGameConfig("codes", [&](bool success, const std::vector<GameConfig>* list) {
        EXPECT_FALSE(success);
        EXPECT_EQ(list, nullptr);
        ++answers;
    });
    sdk.FetchTolmConfig("codes", [&](bool success, const std::vector<TolmData>* list) {
        EXPECT_FALSE(success);
        EXPECT_EQ(list, nullptr);
        ++answers;
    });
    // A failure adds 1 and a success 100, so the total of 3 means that the two fetches and this
    // request each answered once, and that this one reported failure.
    QueltSDK::RequestMicroWithdraw(1, "PayPal", "a@b.c", "A B", 1.5, [&](bool ok) { answers += ok ? 100 : 1; }, "",
                                   "");
    EXPECT_EQ(answers, 3);
    EXPECT_FALSE(sdk.GetExtraJson("gameCommon"));
    EXPECT_EQ(QueltSDK::GetLanguage(), platform::JavaDeviceBridge::Current().LocaleLanguage());

    // The starting value tells a callback that delivered an empty link from a callback that did
    // not run.
    std::string link = "unset";
    sdk.GenerateInviteLink({{"ref", "x"}}, [&](const std::string& l) { link = l; });
    EXPECT_EQ(link, "");  // no one-link id configured
}

TEST_F(StartupTest, AttributionStartsAsThePlatformSays) {
    const std::string pkg = AppFacts::kPackageName;
    // The exact start sequence, which differs between platforms only in the app id passed to
    // initSDK. The debug flag has to be set before the SDK is initialised.
    auto started = [](const std::string& appId) {
        return std::vector<std::string>{"AppsFlyer.setIsDebug(true)", "AppsFlyer.initSDK(dev-key," + appId + ")",
                                        "AppsFlyer.startSDK()", "AppsFlyer.getConversionData()"};
    };
    struct Case {
        const char* name;
        DeviceOs os;
        std::string iosAppId;
        std::vector<std::string> calls;
        bool raisedAtOnce;  // the cached record, and with it the device line
        bool noAppIdError;
    };
    // Android passes the package name even though an App Store id is configured. An iPhone without
    // that id makes no SDK call and logs an error. The editor raises the conversion event during
    // Login and starts the SDK as well.
    const Case cases[] = {
        {"Android: the package's id", DeviceOs::Android, "id-42", started(pkg), false, false},
        {"iPhone: the App Store id", DeviceOs::IPhone, "id-42", started("id-42"), false, false},
        {"iPhone without an App Store id: not started", DeviceOs::IPhone, "", {}, false, true},
        {"editor: the cached record at once, then the SDK", DeviceOs::Editor, "id-42", started("id-42"), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Manager object, subscriptions, recorded calls and uploads from the previous case would
        // distort the counts, so all of them go before the next Login.
        for (auto* root : engine.roots()) engine.DestroyImmediate(root);
        QueltSDKMgr::ResetForTests();
        Events::ResetForTests();
        attribution->ClearCalls();
        uploads.clear();
        log.Clear();
        DevicePlatform::Set(c.os);
        // Changes a copy of the configuration and installs that, so holders of the old instance do
        // not see their values change.
        auto config = std::make_shared<QueltConfig>(*QueltConfig::Instance());
        config->afDevKey = "dev-key";
        config->iosAppId = c.iosAppId;
        QueltConfig::SetInstance(config);
        int raised = 0;
        // Subscribed before Login because the editor case raises the event inside that call.
        Events::onConversionDataFinish().Add([&raised](const AFConversionInfo& info) {
            EXPECT_TRUE(AFConversionInfo(info).NeedsConversionData());  // nothing cached: the record as it stands
            ++raised;
        });

        QueltSDKMgr::Login(nullptr);
        ASSERT_TRUE(QueltSDKMgr::UserInfo());
        EXPECT_EQ(attribution->Calls(), c.calls);
        EXPECT_EQ(raised, c.raisedAtOnce ? 1 : 0);
        const bool deviceLine =
            std::any_of(uploads.begin(), uploads.end(),
                        [](const Upload& u) { return u.body.tableName == BigDataFormat::kUserTable; });
        EXPECT_EQ(deviceLine, c.raisedAtOnce);
        EXPECT_EQ(log.Contains(platform::LogLevel::Error, QueltSDKMgr::kNoIosAppIdLog), c.noAppIdError);
        // The AppsFlyer object must exist exactly in those cases where the SDK was started.
        EXPECT_EQ(engine.Find(QueltSDKMgr::kAppsflyerObjectName) != nullptr, !c.calls.empty());
    }
}

TEST_F(StartupTest, WithPrintLogOffOnlyErrorsAndExceptionsPass) {
    auto config = std::make_shared<QueltConfig>(*QueltConfig::Instance());
    config->printLog = false;
    QueltConfig::SetInstance(config);
    // Drops the lines written during set-up, so the checks see only what Login logs with printLog
    // off.
    log.Clear();
    QueltSDKMgr::Login(nullptr);
    EXPECT_FALSE(log.Contains(QueltSDKMgr::kConfigLog));
    EXPECT_FALSE(log.Contains(QueltSDKMgr::kNoAfKeyLog));  // the SDK's own lines, at every level
    log.Clear();
    // The SDK's own log is silent at error level too, so this text must be missing from the list
    // compared at the end.
    QueltLog::LogError("sdk error");
    // What SDK code writes to the engine log itself passes the filter only as an error or
    // an exception.
    platform::Log::Info("engine info");
    platform::Log::Warning("engine warning");
    platform::Log::Error("engine error");
    platform::Log::Exception("engine exception");
    std::vector<std::string> lines;
    for (auto& line : log.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"engine error", "engine exception"}));
}
