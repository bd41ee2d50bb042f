// The SDK test scene, headless against the local back-end: the start-up it runs and its
// answer, each button's facade call with the test values, a refused start-up, and the
// scene beside the game's own start-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/ViewComponents.h"
#include "game/economy/CurrencyManager.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "platform/vendors/FakeAttributionSdk.h"
#include "platform/vendors/FakeMessagingSdk.h"
#include "sdk/attribution/QueltAppsflyerAdapter.h"
#include "sdk/core/QueltSDK.h"
#include "sdk/events/Events.h"
#include "sdk/messaging/QueltFirebaseAdapter.h"
#include "sdk/stats/BigDataFormat.h"
#include "sdk/stats/BigDataManager.h"
#include "sdk/time/ServerTimeMgr.h"
#include "standalone/sdktest/SdkTestComponents.h"
#include "standalone/sdktest/Demo.h"
#include "tests/devserver/BackendFixture.h"
#include "tests/support/FakeAdMediation.h"
#include "tests/support/ForgetSdkRun.h"

using namespace testing_support;
namespace backend = sdk::backend;
using sdk::QueltSDK;
using sdk::QueltSDKMgr;
using standalone::Demo;

namespace {

constexpr double kFrame = 1.0 / 45.0;

// Each test picks its own start: StartBackend writes the configuration, KnownAttribution lets
// login go ahead, then OpenScene brings in the component that starts the SDK. The first two must
// run before the first frame after OpenScene, because that frame is when the component reads them.
class DemoTest : public BackendFixture {
  protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The SDK and the currency manager keep static state, so it is cleared here as well as in
        // TearDown. That way a test does not depend on how the one before it ended.
        ForgetTheRun();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // installed slot owns the fake, so the pointer is good until TearDown installs nullptr in
        // its place. The other two fakes follow the same pattern.
        auto attribution = std::make_unique<platform::FakeAttributionSdk>();
        this->attribution = attribution.get();
        platform::AttributionSdk::Install(std::move(attribution));
        auto messaging = std::make_unique<platform::FakeMessagingSdk>();
        this->messaging = messaging.get();
        platform::MessagingSdk::Install(std::move(messaging));
        auto ads = std::make_unique<FakeAdMediation>();
        this->ads = ads.get();
        sdk::AdMediation::Install(std::move(ads));
        // These values only fill the fixture's own struct. The SDK sees them once SetInstance is
        // given a copy, in StartBackend or in the test itself.
        config.afDevKey = "test-af-dev-key";
        config.useLocalValueConfig = true;
        config.oneLinkID = "TestOneLink";
        // Click turns layout coordinates into pointer coordinates with this height, so the size
        // has to be set before the scene is laid out.
        platform::Screen::SetSize(1080, 1920);
        // The scene template names its components by type, so the types must be registered before
        // anything is instantiated.
        platform::ui::RegisterUiComponents();
        framework::RegisterViewComponents(platform::ComponentRegistry::Global());  // the scene's view roots
        standalone::RegisterSdkTestComponents();
    }
    void TearDown() override {
        // The scene's objects go first, while the fakes and the SDK state they may still use are
        // in place. The engine itself is a member and outlives TearDown.
        for (auto* root : engine.roots()) engine.DestroyImmediate(root);
        ForgetTheRun();
        sdk::AdMediation::Install(nullptr);
        platform::AttributionSdk::Install(nullptr);
        platform::MessagingSdk::Install(nullptr);
        // The log filter is shared by the whole process, so a level changed during a test is put
        // back for the next one.
        platform::Log::SetFilter(platform::LogLevel::Info);
        BackendFixture::TearDown();
    }
    static void ForgetTheRun() {
        ForgetSdkRun();
        game::CurrencyManager::Reset();
    }

    // The port is known only once the server process exists, so the address is built after it. The
    // SDK gets a copy of config: a field changed after this call does not reach it unless
    // SetInstance is called again.
    void StartBackend() {
        server = std::make_unique<DevServerProcess>();
        config.serverUrl = "127.0.0.1:" + std::to_string(server->Port());
        config.statUrl = "";
        sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));
    }
    // Attribution known from an earlier run: the chain logs in at once.
    void KnownAttribution() {
        // Setting the information and then forgetting the cached copy leaves what a new run would
        // find from the previous one, so login need not wait for a conversion notice.
        sdk::AFConversionInfo info;
        info.success = true;
        info.channel = "fb_ads";
        sdk::QueltAppsflyerAdapter::SetConversionInfo(info);
        sdk::QueltAppsflyerAdapter::ForgetCachedConversionInfo();
    }

    // The packaged scene; its component starts on the next frame.
    void OpenScene() {
        // Nothing has started when this returns, so a test can still look at the state before the
        // first frame. A failed ASSERT returns from this helper, not from the test that called it.
        auto scene =
            platform::AssetStore::Of(engine).LoadByPath<platform::Template>("SdkTestScene");
        root = platform::Templates::Instantiate(scene);
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->GetComponentInChildren<Demo>(), nullptr);
        ASSERT_FALSE(
            log.Contains(platform::LogLevel::Error, "SdkTestScene"));  // every button bound
    }
    // The engine steps before done is asked, so at least one frame runs even when the condition
    // already holds. A request that a component sends in that frame is therefore seen by a check
    // on the client.
    bool Drive(const std::function<bool()>& done) {
        return Pump([&] {
            engine.Step(kFrame);
            return done();
        });
    }
    // Until the requests under way have answered, and a few frames more.
    void DriveUntilQuiet() {
        // No request in flight does not mean that its answer has been acted on. The extra frames
        // let callbacks run and lets what they start show up before the test counts anything.
        EXPECT_TRUE(Drive([&] { return client.InFlight() == 0; }));
        engine.StepFrames(3, kFrame);
        Settle();
        engine.StepFrames(3, kFrame);
    }
    bool StartedAndLogged(const char* line) {
        return Drive([&] { return LinesExactly(line) > 0; });
    }

    // A tap on the middle of the operation's button, through the event system.
    void Click(const std::string& operation) {
        platform::GameObject* button = root->Find("DemoPage/Buttons/Button_" + operation);
        ASSERT_NE(button, nullptr) << operation;
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre. With corners
        // (100, 200) and (300, 260) the centre is (200, 230), and on a screen 1920 high the
        // pointer goes to y = 1920 - 230 = 1690.
        auto corners = platform::ui::RectTransform::Of(*button).GetWorldCorners();
        const float x = (corners[0].x + corners[2].x) / 2;
        const float y = (corners[0].y + corners[2].y) / 2;
        // Events come as the renderer gives them: from the top left, y down.
        const platform::render::Vec2 at{x, static_cast<float>(platform::Screen::height()) - y};
        using platform::render::InputEvent;
        auto& events = platform::ui::EventSystem::Of(engine);
        // Press and release are handled in separate frames, as in a real tap. Both land on the
        // same point, so the release still belongs to the button that was pressed.
        events.Queue(InputEvent::Pointer(InputEvent::Type::PointerDown, at));
        engine.Step(kFrame);
        events.Queue(InputEvent::Pointer(InputEvent::Type::PointerUp, at));
        engine.Step(kFrame);
    }

    // Both the whole text and the level must match: the same words at another level, or with
    // anything added, count as zero.
    int LinesExactly(const std::string& text,
                     platform::LogLevel level = platform::LogLevel::Info) const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.level == level && line.text == text;
        return n;
    }
    // Collects, in log order and at any level, the lines that start with the answer prefix or with
    // "test ". rfind with position 0 can match only at the start of the line, so a prefix further
    // along does not count.
    std::vector<std::string> Answers() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.text.rfind(Demo::kAnswerPrefix, 0) == 0 || line.text.rfind("test ", 0) == 0)
                out.push_back(line.text);
        return out;
    }
    // The statistics lines the back-end received, as (event name, event info).
    std::vector<std::pair<std::string, std::string>> SentEvents() {
        // One request can carry several log lines. Name and info are fields 14 and 15 counted from
        // zero, so a line needs at least 16 fields; shorter ones are passed over.
        std::vector<std::pair<std::string, std::string>> out;
        for (auto& request : ReceivedOn(backend::kPathStat)) {
            std::string content = request["json"]["logContent"];
            for (auto line :
                 sdk::BigDataFormat::Split(content, sdk::BigDataFormat::kLineSeparator)) {
                auto fields = sdk::BigDataFormat::Split(line, sdk::BigDataFormat::kFieldSeparator);
                if (fields.size() > 15) out.emplace_back(fields[14], fields[15]);
            }
        }
        return out;
    }
    // Reads the entries still waiting in the manager, with the same field positions as SentEvents.
    // Here at() throws on a short entry, so a malformed one fails the test instead of being
    // skipped.
    std::vector<std::pair<std::string, std::string>> QueuedEvents() {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto& entry : sdk::BigDataManager::getInstance()->pendingLogs) {
            auto fields =
                sdk::BigDataFormat::Split(entry.logs, sdk::BigDataFormat::kFieldSeparator);
            out.emplace_back(fields.at(14), fields.at(15));
        }
        return out;
    }

    // Declared before the engine and so destroyed after it: lines logged while the engine is torn
    // down still have a capture to go to.
    platform::LogCapture log;
    platform::Engine engine;
    platform::GameObject* root = nullptr;
    platform::FakeAttributionSdk* attribution = nullptr;
    platform::FakeMessagingSdk* messaging = nullptr;
    FakeAdMediation* ads = nullptr;
};

// Follows the start-up from the first frame to the answer. The done line comes at the end of the
// chain, so once it is logged the login and the ad steps can be checked without further waiting.
TEST_F(DemoTest, TheSceneStartsTheSdkAndItsAnswerInitialisesTheCurrencyManager) {
    StartBackend();
    KnownAttribution();
    OpenScene();
    EXPECT_EQ(engine.Find(QueltSDKMgr::kObjectName), nullptr);  // nothing before the first frame
    ASSERT_TRUE(StartedAndLogged(QueltSDK::kInitDoneLog));
    EXPECT_EQ(LinesExactly(Demo::kInitFailedLog), 0);
    EXPECT_EQ(ReceivedOn(backend::kPathLogin).size(), 1u);
    // The whole list is compared, so an extra, missing or reordered ad step fails the test.
    EXPECT_EQ(ads->Steps(),
              (std::vector<std::string>{"Ad.Init", "Ad.StartThrottle", "Waterfall.GetInstance"}));
    // The currency module's exchange for the user's country.
    EXPECT_EQ(game::CurrencyManager::GetCurrencySymbol(), "$");
}

TEST_F(DemoTest, TheAdButtonsAskTheAdFacadeWithTheTestScenesAndLogTheAnswers) {
    StartBackend();
    KnownAttribution();
    OpenScene();
    ASSERT_TRUE(StartedAndLogged(QueltSDK::kInitDoneLog));
    // Seven buttons give eight calls, because ShowH5 first fetches the waterfall instance and then
    // shows it. The other six make one call each, in the order they are listed.
    const std::vector<std::string> buttons = {"CheckVideo", "CheckIns", "CheckOpen", "ShowVideo",
                                              "ShowIns",    "ShowOpen", "ShowH5"};
    const std::vector<std::string> calls = {
        "Ad.IsVideoAvailable",   "Ad.IsInterstitialAvailable",    "Ad.IsOpenAdAvailable",
        "Ad.ShowVideo(TEST)",    "Ad.ShowInterstitial(TEST_INS)", "Ad.ShowOpenAd(TEST_INS)",
        "Waterfall.GetInstance", "Waterfall.Show(Test,,none)"};
    struct Case {
        const char* name;
        bool ready, showsSucceed;
        std::vector<std::string> answers;
    };
    // Only the three checks and the web ad write answer lines; the video, interstitial and open-ad
    // buttons write none. That makes 3 + 2 = 5 lines when the web ad succeeds and closes, and 3 +
    // 1 = 4 when it fails.
    const Case cases[] = {
        {"ready, and the web ad rewards",
         true,
         true,
         {"SDK :True", "SDK :True", "SDK :True", "test success", "test close"}},
        {"nothing ready, and the web ad does not open",
         false,
         false,
         {"SDK :False", "SDK :False", "SDK :False", "test fail"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Start-up has already recorded ad calls, and the first case leaves its own, so the record
        // and the log are emptied before each round. The expected calls are the same in both: the
        // show buttons call the facade even when nothing is ready.
        ads->calls.clear();
        ads->ready = c.ready;
        ads->showsSucceed = c.showsSucceed;
        log.Clear();
        for (const auto& b : buttons) Click(b);
        EXPECT_EQ(ads->calls, calls);
        EXPECT_EQ(Answers(), c.answers);
    }
}

TEST_F(DemoTest, TheServiceButtonsSendTheTestValuesToTheirBackEnds) {
    StartBackend();
    KnownAttribution();
    OpenScene();
    ASSERT_TRUE(StartedAndLogged(QueltSDK::kInitDoneLog));
    messaging->DeliverToken("test-fcm-token");  // a notification needs the messaging token
    DriveUntilQuiet();
    // Forgets the requests of the start-up, so the exact counts below belong to the buttons alone.
    // It has to wait until those requests have been answered, or a late one would be counted too.
    server->Reset();
    // The scripted answer serves a single request. The first GetGameConfig receives this list and
    // the second falls through to the server's ordinary answer, so one test covers both outcomes.
    server->Script(
        {{"path", backend::kPathGameConfig},
         {"times", 1},
         {"data", {{"list", {{{"bCode", "LocalValueConfig"}, {"configContent", {{"x", 1}}}}}}}}});
    log.Clear();

    for (const char* b : {"AddNotify", "RemoveNotify", "GetStrategy", "GetGameConfig"}) Click(b);
    DriveUntilQuiet();
    Click("GetGameConfig");  // the scripted answer is used up
    DriveUntilQuiet();

    // The id sent is derived from the button's value. Add and cancel must carry the same one,
    // since it is what ties the cancellation to the notification.
    const std::string id = sdk::HttpFYR::NotificationId("TEST_ID");
    auto added = ReceivedOn(backend::kPathFbAdd);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]["json"]["uniqueID"], id);
    EXPECT_EQ(added[0]["json"]["delayTime"], 10);
    EXPECT_EQ(added[0]["json"]["pushTitle"], "TITLE");
    EXPECT_EQ(added[0]["json"]["pushContent"], "TEST CONTENT");
    EXPECT_EQ(added[0]["json"]["pushData"], "");
    EXPECT_EQ(added[0]["json"]["fbToken"], "test-fcm-token");
    auto cancelled = ReceivedOn(backend::kPathFbCancel);
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0]["json"]["fbTaskUniqueID"], id);
    auto strategies = ReceivedOn(backend::kPathStrategy);
    ASSERT_EQ(strategies.size(), 1u);
    EXPECT_EQ(strategies[0]["json"]["bizCode"], "LocalValueConfig");
    auto configs = ReceivedOn(backend::kPathGameConfig);
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs[1]["json"]["bizCode"], "LocalValueConfig");
    // The scripted list, then the back-end's own answer, which has no document for the code.
    EXPECT_EQ(Answers(), (std::vector<std::string>{
                             R"(SDK :True [{"bCode":"LocalValueConfig","configContent":{"x":1}}])",
                             "SDK :False null"}));
    // Answers() ignores levels, so this checks separately that the successful answer is logged as
    // a warning, and once.
    EXPECT_EQ(LinesExactly(R"(SDK :True [{"bCode":"LocalValueConfig","configContent":{"x":1}}])",
                           platform::LogLevel::Warning),
              1);
}

TEST_F(DemoTest, TheTrackButtonsSendTheTestEventAndTheInviteButtonLogsTheLink) {
    StartBackend();
    KnownAttribution();
    OpenScene();
    ASSERT_TRUE(StartedAndLogged(QueltSDK::kInitDoneLog));
    DriveUntilQuiet();
    server->Reset();
    log.Clear();

    // TrackImmediately should reach the back-end while Track stays in the pending queue. The test
    // event is therefore looked for once in each place, and a count of two in either would mean
    // that the buttons do the same thing.
    for (const char* b : {"TrackImmediately", "Track", "GetInviteLink"}) Click(b);
    DriveUntilQuiet();

    // The pair travels in the event's info, its value in text form.
    auto isTestEvent = [](const std::pair<std::string, std::string>& e) {
        // The name is compared first, so the info of other events is not parsed. The value must be
        // the string "222": for a JSON number, value() with a string default would throw.
        return e.first == "test" && nlohmann::json::parse(e.second).value("testKey", "") == "222";
    };
    auto sent = SentEvents();
    // Counts matching events instead of comparing the whole list, because the SDK may send events
    // of its own beside the test event.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), isTestEvent), 1);
    auto queued = QueuedEvents();
    EXPECT_EQ(std::count_if(queued.begin(), queued.end(), isTestEvent), 1);
    EXPECT_EQ(attribution->CountCalls("setAppInviteOneLinkID(TestOneLink)"), 1);
    EXPECT_EQ(attribution->CountCalls("generateUserInviteLink({})"), 1);
    EXPECT_EQ(Answers(), std::vector<std::string>{"SDK :https://fake.link/1"});
}

TEST_F(DemoTest, ARefusedStartUpIsLoggedAsAFailureAfterTheCurrencyManagerIsInitialised) {
    config.appKey = "1234567";  // seven characters are refused
    // The instance is set here because no back-end is started: the refusal comes before any
    // request is needed.
    sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));
    // A currency set up before; the answer's initialisation finds no module and clears it.
    framework::CurrencyConfig currency;
    // Language "pt" and country "BR" select this entry, so the symbol is "R$" before the scene
    // opens. An empty symbol afterwards then proves that the manager was initialised again, and
    // not merely that it had never been set up.
    currency.countryExchanges.push_back({"pt,br", 5.0f, "R$"});
    game::CurrencyManager::Init(currency, "pt", "BR");
    ASSERT_EQ(game::CurrencyManager::GetCurrencySymbol(), "R$");

    OpenScene();
    // Two frames are enough: the component starts in the first, and the refusal needs no answer
    // from a server.
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(LinesExactly(Demo::kInitFailedLog), 1);
    EXPECT_EQ(LinesExactly(QueltSDK::kInitDoneLog), 0);
    EXPECT_EQ(game::CurrencyManager::GetCurrencySymbol(), "");
    EXPECT_EQ(engine.Find(QueltSDKMgr::kObjectName), nullptr);
    EXPECT_TRUE(ads->calls.empty());
}

TEST_F(DemoTest, AButtonBoundToNoOperationIsLoggedAndLeftUnbound) {
    // Each binding is wrong in its own way. Nope points at a real button but names no operation,
    // while Track is a real operation but points at an object without a Button.
    auto* o =
        platform::Templates::Instantiate(nlohmann::json::parse(R"({"name": "Scene", "components": [
        {"type": "Demo", "buttons": {"Nope": {"ref": "B", "component": "Button"}, "Track": "Label"}}],
      "children": [{"name": "B", "components": [{"type": "Button"}]}, {"name": "Label"}]})"),
                                         "Scene", nullptr);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Demo has no operation Nope"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Track"));  // not a button
    // The button itself exists and works, yet nothing listens to it, so a tap on it would do
    // nothing.
    EXPECT_EQ(o->Find("B")->GetComponent<platform::ui::Button>()->onClick.listenerCount(), 0u);
}

TEST_F(DemoTest, BesideTheGamesOwnStartUpTheSecondInitFindsTheManagerAlreadyThere) {
    StartBackend();
    KnownAttribution();
    int gameAnswers = 0;
    // The game's Init runs before the scene is even instantiated, so its subscription is in place
    // for the conversion notice that the scene's later Init misses.
    QueltSDK::Instance().Init(
        [&](bool, const std::shared_ptr<sdk::QueltUserInfo>&) { ++gameAnswers; });
    OpenScene();
    ASSERT_TRUE(Drive([&] { return gameAnswers == 1; }));
    DriveUntilQuiet();
    // The scene's own start-up subscribed after the conversion notice: it waits for the next.
    EXPECT_EQ(LinesExactly(QueltSDK::kInitDoneLog), 0);

    // Raises the notice once more by hand. Both subscriptions answer it: the scene logs its first
    // done line, and the game's count goes from 1 to 2.
    sdk::Events::OnConversionDataFinish(sdk::QueltAppsflyerAdapter::conversionInfo());
    ASSERT_TRUE(StartedAndLogged(QueltSDK::kInitDoneLog));
    DriveUntilQuiet();
    EXPECT_EQ(LinesExactly(QueltSDK::kInitDoneLog), 1);
    EXPECT_EQ(gameAnswers, 2);  // the game's subscription answers the notice too
    // Counts the root objects with the manager's name, since a lookup by name would not reveal a
    // second one.
    int managers = 0;
    for (auto* r : engine.roots()) managers += r->name() == QueltSDKMgr::kObjectName;
    EXPECT_EQ(managers, 1);
    // The second start-up reuses the manager and the login of the first, but the ad facade is
    // initialised twice.
    EXPECT_EQ(ReceivedOn(backend::kPathLogin).size(), 1u);
    EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(), "Ad.Init"), 2);
}

}  // namespace
