// The messaging adapter: set-up after the dependency check, the cached token, messages,
// notification opens, and the notices that arrive before the SDK is ready.

#include <gtest/gtest.h>

#include "sdk/http/HttpFYR.h"
#include "sdk/messaging/QueltFirebaseAdapter.h"
#include "tests/sdk/StatsTestBed.h"

using namespace sdk;
using testing_support::StatsTestBed;
using platform::DependencyStatus;
using platform::MessagingMessage;

namespace {

// Runs the adapter against the scripted messaging service of the base fixture. The adapter keeps
// static state, so it is reset on both sides of a test, and the events it raises are collected in
// pairs and notices.
class MessagingTest : public StatsTestBed {
protected:
    void SetUp() override {
        StatsTestBed::SetUp();
        QueltFirebaseAdapter::ResetForTests();
        HttpFYR::Token.clear();
        // Reads user at the time of the call, so a test can supply the record late; until then the
        // adapter gets null.
        QueltFirebaseAdapter::SetUserInfoSource([this] { return user.get(); });
        Events::_onFirebaseReceivedKV.Add(
            [this](const std::pair<std::string, std::string>& kv) { pairs.push_back(kv); });
        Events::_onFirebaseMessageReceived.Add(
            [this](const std::string& title, const std::string& body) { notices.push_back(title + "/" + body); });
    }
    void TearDown() override {
        // The component goes first, while the source and the static state it may use are still in
        // place.
        engine.DestroyImmediate(object);
        // The source captures this fixture and would dangle once the fixture is gone.
        QueltFirebaseAdapter::SetUserInfoSource(nullptr);
        QueltFirebaseAdapter::ResetForTests();
        StatsTestBed::TearDown();
    }
    QueltFirebaseAdapter* Start() {
        object = engine.CreateObject("manager");
        auto* adapter = object->AddComponent<QueltFirebaseAdapter>();
        engine.Step(0.02);  // Start: the dependency check
        engine.Step(0.02);  // its answer, and the set-up's own tasks
        engine.Step(0.02);
        return adapter;
    }

    // The tests never hand this object to the adapter, yet the ids the adapter obtains turn up in
    // its fields.
    HttpFYR fyr;
    std::shared_ptr<QueltUserInfo> user;
    platform::GameObject* object = nullptr;
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<std::string> notices;
};

}  // namespace

TEST_F(MessagingTest, SetUpHandsTheIdsToTheAccountServiceAndAsksForPermissionOncePerInstall) {
    // Stored before Start, so the account service has a token although none is delivered in this
    // run.
    QueltFirebaseAdapter::SaveCachedToken("cached-token-from-last-run");
    auto* adapter = Start();
    EXPECT_TRUE(QueltFirebaseAdapter::isFirebaseInitialized);
    EXPECT_EQ(adapter->dependencyStatus, DependencyStatus::Available);
    EXPECT_EQ(fyr.firebaseAppInstanceId, "fake-app-instance-id");
    EXPECT_EQ(fyr.firebaseToken, "cached-token-from-last-run");
    EXPECT_EQ(messaging->CountCalls("SubscribeToTopic(" + std::string(QueltFirebaseAdapter::kTopic) + ")"), 1);
    EXPECT_EQ(messaging->CountCalls("RequestPermission"), 1);
    EXPECT_TRUE(messaging->HasTokenHandler());
    EXPECT_TRUE(messaging->HasMessageHandler());

    // The next run: the marker is stored, so no second request.
    engine.DestroyImmediate(object);
    // Destroying the component must take its handlers off the service; otherwise a later token
    // would call into a dead object.
    EXPECT_FALSE(messaging->HasTokenHandler());
    // Resets the adapter's static state but not the stored marker, which is what makes the second
    // Start look like a new run of the same install.
    QueltFirebaseAdapter::ResetForTests();
    // Without this the first run's request would still be counted below.
    messaging->ClearCalls();
    Start();
    EXPECT_TRUE(QueltFirebaseAdapter::isFirebaseInitialized);
    EXPECT_EQ(messaging->CountCalls("RequestPermission"), 0);
}

TEST_F(MessagingTest, UnavailableDependenciesLeaveFirebaseOffForTheRun) {
    // Has to be scripted before Start, whose first frame already asks for the dependencies.
    messaging->ScriptDependencies(DependencyStatus::UnavailableUpdaterequired);
    auto* adapter = Start();
    EXPECT_FALSE(QueltFirebaseAdapter::isFirebaseInitialized);
    EXPECT_EQ(adapter->dependencyStatus, DependencyStatus::UnavailableUpdaterequired);
    // The set-up stops at the failed check: no id is fetched and no handler is installed, while
    // the status itself stays readable on the component.
    EXPECT_TRUE(fyr.firebaseAppInstanceId.empty());
    EXPECT_FALSE(messaging->HasTokenHandler());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "UnavailableUpdaterequired"));
}

TEST_F(MessagingTest, FailedTasksAreLoggedAndChangeNothingElse) {
    // Each of the three set-up tasks ends badly in its own way: a failure reply, a fault with two
    // inner errors of which just one has a code, and a cancellation.
    messaging->ScriptTask(platform::FakeMessagingSdk::kInstanceId, platform::VendorReply::Failure("no id"));
    messaging->ScriptTaskOutcome(platform::FakeMessagingSdk::kSubscribe,
                                 platform::TaskOutcome::Faulted({{"topic refused", 12}, {"plain", std::nullopt}}));
    messaging->ScriptTaskOutcome(platform::FakeMessagingSdk::kPermission, platform::TaskOutcome::Canceled());
    Start();
    // Initialised depends on the dependency check, not on the tasks that follow it, so their
    // failures leave it true.
    EXPECT_TRUE(QueltFirebaseAdapter::isFirebaseInitialized);
    EXPECT_TRUE(fyr.firebaseAppInstanceId.empty());
    // A fault is logged error by error: the code where there is one, and the text of both.
    EXPECT_TRUE(log.Contains("12"));
    EXPECT_TRUE(log.Contains("topic refused"));
    EXPECT_TRUE(log.Contains("plain"));
    EXPECT_TRUE(log.Contains(" cancelled"));
}

TEST_F(MessagingTest, ATokenIsCachedSetMaskedInTheLogAndRaised) {
    std::vector<std::string> raised;
    Events::_onFirebaseTokenReceived.Add([&](const std::string& token) { raised.push_back(token); });
    Start();
    messaging->DeliverToken("a-long-messaging-token-0123456789");
    engine.Step(0.02);
    // One delivery reaches four places: the event, the cache for the next run, the account service
    // and, in masked form, the log.
    EXPECT_EQ(raised, std::vector<std::string>{"a-long-messaging-token-0123456789"});
    EXPECT_EQ(QueltFirebaseAdapter::GetCachedToken(), "a-long-messaging-token-0123456789");
    EXPECT_EQ(fyr.firebaseToken, "a-long-messaging-token-0123456789");
    // A piece from the middle of the token, so a log line that merely shortened its ends would be
    // caught too.
    EXPECT_FALSE(log.Contains("messaging-token"));
    EXPECT_TRUE(log.Contains(QueltFirebaseAdapter::Masked("a-long-messaging-token-0123456789")));
}

TEST_F(MessagingTest, MessagesRaiseTheirNotificationAndEachDataPairInOrder) {
    Start();
    MessagingMessage data;
    data.data = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
    messaging->DeliverMessage(data);
    engine.Step(0.02);
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    // A message with data alone raises no notification event, and below, one with a notification
    // alone adds no pair: the count stays at 3.
    EXPECT_TRUE(notices.empty());

    MessagingMessage shown;
    shown.notification = platform::MessagingNotification{"Title", "Body"};
    messaging->DeliverMessage(shown);
    engine.Step(0.02);
    EXPECT_EQ(notices, std::vector<std::string>{"Title/Body"});
    EXPECT_EQ(pairs.size(), 3u);
}

TEST_F(MessagingTest, TheFirstAdAfterANotificationOpenIsCountedOnce) {
    Start();
    MessagingMessage opened;
    opened.notificationOpened = true;
    messaging->DeliverMessage(opened);
    engine.Step(0.02);
    // Opening a notification is itself recorded, as one entry in the statistics queue.
    ASSERT_EQ(Queue().pendingLogs.size(), 1u);
    EXPECT_EQ(EventName(Queue().pendingLogs[0].logs), QueltFirebaseAdapter::kNotificationOpenEvent);
    Events::OnAdShow(true);
    Events::OnAdShow(false);
    Events::OnAdShow(true);
    // The open arms a single count: the first of the three shows uses it up, whatever its flag,
    // and the other two add nothing. The text searched for is just the start of the call, so its
    // parameters do not matter.
    EXPECT_EQ(messaging->CountCalls("LogEvent(" + std::string(QueltFirebaseAdapter::kAdAfterNotificationEvent)), 1);
}

TEST_F(MessagingTest, NoticesBeforeSetUpAreReplayedWhenFirebaseIsReady) {
    // The answer is held back, so the conversion data and the end of initialisation below both
    // arrive while Firebase is not ready.
    messaging->ScriptDependencies(DependencyStatus::Available, 5);
    object = engine.CreateObject("manager");
    object->AddComponent<QueltFirebaseAdapter>();
    engine.Step(0.02);
    user = std::make_shared<QueltUserInfo>();
    user->CreateTimeStamp = 1767225600;
    user->Country = "BR";
    user->ActiveDays = 3;
    AFConversionInfo info;
    info.channel = "fb";
    QueltAppsflyerAdapter::SetConversionInfo(info);
    Events::OnConversionDataFinish(info);
    Events::onInitCompleted().Raise();
    // Nothing may be sent yet; the notices have to be remembered, not dropped.
    EXPECT_EQ(messaging->CountCalls("SetUserProperty"), 0);

    Run(6);
    EXPECT_TRUE(QueltFirebaseAdapter::isFirebaseInitialized);
    // After the delayed answer each property is set exactly once: the channel from the conversion
    // data, the other three from the user record.
    EXPECT_EQ(messaging->CountCalls("SetUserProperty(" + std::string(QueltFirebaseAdapter::kChannelProperty) + ",fb)"),
              1);
    EXPECT_EQ(messaging->CountCalls("SetUserProperty(" + std::string(QueltFirebaseAdapter::kCreateTimeProperty) +
                                    ",1767225600)"),
              1);
    EXPECT_EQ(messaging->CountCalls("SetUserProperty(" + std::string(QueltFirebaseAdapter::kCountryProperty) + ",BR)"),
              1);
    EXPECT_EQ(
        messaging->CountCalls("SetUserProperty(" + std::string(QueltFirebaseAdapter::kActiveDaysProperty) + ",3)"), 1);
}

TEST_F(MessagingTest, InitCompletedWithoutAUserRecordSetsNoProperties) {
    Start();
    // user is still null here, so the handler has to cope with a source that answers no record.
    Events::onInitCompleted().Raise();
    EXPECT_EQ(messaging->CountCalls("SetUserProperty"), 0);
}
