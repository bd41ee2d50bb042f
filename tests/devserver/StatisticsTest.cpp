// The statistics queue, attribution and messaging against the local back-end: batches as
// they arrive, the device line, the channel in later requests, and when a messaging token
// reaches the account service.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/vendors/FakeAttributionSdk.h"
#include "platform/vendors/FakeMessagingSdk.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/attribution/QueltAppsflyerAdapter.h"
#include "sdk/events/Events.h"
#include "sdk/messaging/QueltFirebaseAdapter.h"
#include "sdk/stats/BigDataFormat.h"
#include "sdk/stats/BigDataManager.h"
#include "tests/devserver/BackendFixture.h"

using namespace testing_support;
namespace backend = sdk::backend;
using sdk::BigDataFormat;

namespace {

// Checks what the statistics queue, attribution adapter and messaging adapter actually deliver to
// a running back-end. Tests feed them directly through Track, the adapter's callbacks or the fake
// messaging SDK, then use Drive to step frames and poll the client, and read the requests back
// from the server. The queue, the cached conversion record and the adapters' flags are static, so
// they are reset on both sides of every test, and SetUp does so before its server starts.
class Statistics : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // An earlier test of another fixture may have left a queue behind, with its own
        // back-end and schedule.
        sdk::BigDataManager::Dispose();
        sdk::Events::ResetForTests();
        sdk::QueltAppsflyerAdapter::ForgetCachedConversionInfo();
        sdk::QueltFirebaseAdapter::ResetForTests();
        auto messaging = std::make_unique<platform::FakeMessagingSdk>();
        // Kept so that tests can deliver tokens; the installed unique_ptr owns the fake.
        this->messaging = messaging.get();
        platform::MessagingSdk::Install(std::move(messaging));
        platform::AttributionSdk::Install(std::make_unique<platform::FakeAttributionSdk>());
        StartServer();
    }
    void TearDown() override {
        for (auto* root : engine.roots()) engine.DestroyImmediate(root);
        sdk::BigDataManager::Dispose();
        sdk::QueltAppsflyerAdapter::ForgetCachedConversionInfo();
        sdk::QueltFirebaseAdapter::ResetForTests();
        sdk::Events::ResetForTests();
        platform::MessagingSdk::Install(nullptr);
        platform::AttributionSdk::Install(nullptr);
        BackendFixture::TearDown();
    }

    // Frames of the engine and polls of the client until done (or 15 s of real time).
    bool Drive(const std::function<bool()>& done) {
        return Pump([&] {
            engine.Step(1.0 / 45.0);
            return done();
        });
    }
    // Copies every piece into a string of its own, so the result stays valid after `text` is gone.
    // Callers pass temporaries taken out of the JSON.
    static std::vector<std::string> Split(const std::string& text, std::string_view separator) {
        std::vector<std::string> out;
        for (auto piece : BigDataFormat::Split(text, separator)) out.emplace_back(piece);
        return out;
    }
    // Gives an empty string both when no request was sent to `path` and when the last one had no
    // channel header, so either case fails a comparison with a real channel.
    std::string ChannelOfLast(const std::string& path) {
        auto headers = SentHeaders(path);
        return headers.empty() ? "" : HeaderIn(headers.back(), backend::kHeaderChannel).value_or("");
    }

    platform::LogCapture log;  // one line per tracked event stays off the test output
    platform::Engine engine;
    platform::FakeMessagingSdk* messaging = nullptr;
};

}  // namespace

TEST_F(Statistics, TwoHundredFiftyEventsArriveAsBatchesOf100And100And50) {
    for (int i = 0; i < 250; ++i) sdk::Analytics::Track("event_" + std::to_string(i), sdk::TrackArgs{"n", i});
    // Three flush intervals carry off 250 events as 100, 100 and 50. Waiting for each request to
    // finish before the next interval keeps the batches apart and in order.
    for (int cycle = 0; cycle < 3; ++cycle) {
        engine.StepSeconds(30, 0.5);  // the next flush
        ASSERT_TRUE(Drive([&] { return client.InFlight() == 0; }));
    }
    EXPECT_TRUE(sdk::BigDataManager::getInstance()->pendingLogs.empty());

    auto received = ReceivedOn(backend::kPathStat);
    ASSERT_EQ(received.size(), 3u);
    const std::size_t sizes[] = {100, 100, 50};
    // Runs on across the batches, so a lost, repeated or reordered event shows up: the second
    // batch must begin with event_100 and the third with event_200.
    int next = 0;
    for (int i = 0; i < 3; ++i) {
        const auto& body = received[i]["json"];
        EXPECT_TRUE(received[i]["signOk"].get<bool>());
        EXPECT_EQ(body["tableName"], BigDataFormat::kEventTable);
        EXPECT_EQ(body["versioncode"], 13);
        auto lines = Split(body["logContent"].get<std::string>(), BigDataFormat::kLineSeparator);
        ASSERT_EQ(lines.size(), sizes[i]);
        for (const auto& line : lines) {
            auto fields = Split(line, BigDataFormat::kFieldSeparator);
            ASSERT_EQ(fields.size(), 29u);
            EXPECT_EQ(fields[14], "event_" + std::to_string(next));
            // The argument was tracked as an integer but arrives as text, so event 7 carries "7".
            EXPECT_EQ(nlohmann::json::parse(fields[15])["n"], std::to_string(next));
            ++next;
        }
    }
}

TEST_F(Statistics, TheDeviceLineArrivesWithItsFortyFiveFields) {
    sdk::AFConversionInfo info;
    info.channel = "fb_ads";
    info.channelDetail = "spring";
    info.conversionData = R"({"media_source":"fb_ads"})";
    // Set before the device line is sent, because three of its fields are taken from this record.
    sdk::QueltAppsflyerAdapter::SetConversionInfo(info);
    sdk::BigDataManager::getInstance()->SendUserInfo("");
    ASSERT_TRUE(Drive([&] { return !ReceivedOn(backend::kPathStat).empty() && client.InFlight() == 0; }));
    auto received = ReceivedOn(backend::kPathStat);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["json"]["tableName"], BigDataFormat::kUserTable);
    EXPECT_EQ(received[0]["json"]["versioncode"], 15);
    auto fields = Split(received[0]["json"]["logContent"].get<std::string>(), BigDataFormat::kFieldSeparator);
    ASSERT_EQ(fields.size(), 45u);
    EXPECT_EQ(fields[14], "fb_ads");
    EXPECT_EQ(fields[39], "spring");
    EXPECT_EQ(fields[40], info.conversionData);
    // Gives a failed send time to be logged; checking at once could miss the message.
    Settle();
    EXPECT_FALSE(log.Contains("device line not sent"));  // the back-end took it: no retry
}

TEST_F(Statistics, TheFirstConversionChannelTravelsInEveryLaterRequest) {
    auto* adapter = engine.CreateObject("af")->AddComponent<sdk::QueltAppsflyerAdapter>();
    // Runs one login to its end, whatever its outcome. Its only purpose is to produce a request
    // whose channel header can be read.
    auto login = [&] {
        bool done = false;
        fyr->Login([&](bool, const std::string&, const sdk::FYRLoginResponse*) { done = true; });
        EXPECT_TRUE(Drive([&] { return done; }));
    };
    adapter->onConversionDataSuccess(R"({"media_source":"fb_ads","campaign":"c"})");
    login();
    EXPECT_EQ(ChannelOfLast(backend::kPathLogin), "fb_ads");

    // Neither a second success nor a later failure may replace the channel that was recorded
    // first.
    adapter->onConversionDataSuccess(R"({"media_source":"other"})");
    adapter->onConversionDataFail("network");
    login();
    EXPECT_EQ(ChannelOfLast(backend::kPathLogin), "fb_ads");

    // The next run reads it from the store.
    sdk::QueltAppsflyerAdapter::ForgetCachedConversionInfo();
    sdk::HttpService::SetConversionInfoSource(nullptr);
    // Called for its effect, not its result: with the cache dropped and the source cleared, this
    // is what loads the stored record and makes its channel available to requests again.
    sdk::QueltAppsflyerAdapter::conversionInfo();
    login();
    EXPECT_EQ(ChannelOfLast(backend::kPathLogin), "fb_ads");
}

TEST_F(Statistics, AMessagingTokenReachesTheAccountServiceRightAfterLoginOrAtOnce) {
    // Hides the fixture's `log` inside this test, so the lines examined at the end are those
    // captured here.
    platform::LogCapture log;
    engine.CreateObject("manager")->AddComponent<sdk::QueltFirebaseAdapter>();
    engine.StepFrames(3, 0.02);
    ASSERT_TRUE(sdk::QueltFirebaseAdapter::isFirebaseInitialized);

    messaging->DeliverToken("token-before-login");
    engine.StepFrames(2, 0.02);
    // Time for an upload that should not happen to show itself: without a login the token has to
    // be held back.
    Settle();
    EXPECT_TRUE(ReceivedOn(backend::kPathFbRefresh).empty());

    bool loggedIn = false;
    fyr->Login([&](bool success, const std::string&, const sdk::FYRLoginResponse*) { loggedIn = success; });
    // Waits for the upload, not for the login callback, since the held token is sent as a
    // consequence of the login.
    ASSERT_TRUE(Drive([&] { return !ReceivedOn(backend::kPathFbRefresh).empty(); }));
    EXPECT_TRUE(loggedIn);
    auto refresh = ReceivedOn(backend::kPathFbRefresh);
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_EQ(refresh[0]["json"]["fbToken"], "token-before-login");
    EXPECT_EQ(refresh[0]["json"]["fbappID"], "fake-app-instance-id");

    messaging->DeliverToken("token-after-login");
    ASSERT_TRUE(Drive([&] { return ReceivedOn(backend::kPathFbRefresh).size() == 2; }));
    EXPECT_EQ(ReceivedOn(backend::kPathFbRefresh)[1]["json"]["fbToken"], "token-after-login");

    // The uploads were logged with their member names, never with the tokens themselves.
    const std::string accessToken = sdk::HttpFYR::Token;
    // An empty string is found in any text, so the search below would be meaningless without a
    // real token.
    ASSERT_FALSE(accessToken.empty());
    bool uploadLogged = false;
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("token-before-login"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("token-after-login"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(accessToken), std::string::npos) << line.text;
        // Path and member name must stand in the same line. Without an upload line in the log, the
        // checks that no token appears would prove nothing.
        uploadLogged |= line.text.find(backend::kPathFbRefresh) != std::string::npos &&
                        line.text.find("fbToken") != std::string::npos;
    }
    EXPECT_TRUE(uploadLogged);
}
