/*
 * Drives the web-ad waterfall from a packed configuration to the calls it makes on the recorded
 * Java bridge. A scene's order of addresses, its stored cursor and the limits of each address
 * decide which placement opens; the tests then send the bridge's answers back and read the result
 * from the caller's callbacks, the SDK's ad-show event, the tracked events and the stored
 * counters. The key and the module have to be in place before the manager is first used, and a
 * test that tries several configurations resets the manager before each.
 */
#include "ads/waterfall/WaterfallH5Manager.h"

#include <gtest/gtest.h>

#include "ads/netmarvel/SdkMgr.h"
#include "ads/waterfall/WaterFallH5Helper.h"
#include "platform/services/Crypto.h"
#include "sdk/core/QueltSDK.h"
#include "tests/ads/AdsTestBed.h"
#include "tests/ads/FakeAdInstance.h"
#include "tests/support/ScopedEnvironment.h"

using namespace ads;

namespace {

// One entry with an empty country and -1 for both limits, which leaves an address open without a
// bound; Document gives address 5 a daily limit of 0 instead, and that shuts it.
constexpr const char* kAnyTime = R"([{"country":"","dailyH5Limit":-1,"lifeTimeH5Limit":-1}])";

// Each test loads a module, shows a scene through Show and plays the bridge through Message. What
// comes back is collected in heard and adShow.
class WaterfallTest : public testing_support::AdsTestBed {
protected:
    void SetUp() override {
        AdsTestBed::SetUp();
        environment.SetLocale("en_GB.UTF-8");  // the device language is "en"
        // The key comes first because the waterfall stays off without one.
        SetKey("nm-key");
        SdkMgr::Init("nm-key");
        sdk::Events::onAdShowEvent().Add([this](bool shown) { adShow.push_back(shown); });
    }
    testing_support::ScopedEnvironment environment;

    // The module configuration with the waterfall's document (addresses 3, 5, 7; 5 is
    // never available), as the back-end packs it.
    void LoadModule(nlohmann::json waterfall) {
        // The waterfall's document travels as a dumped string inside extraJson, not as a nested
        // object, so it is parsed a second time after unpacking.
        nlohmann::json document = {{"moduleConfigs", {{{"name", WaterfallH5Manager::kConfigModule},
                                                       {"extraJson", waterfall.dump()}}}}};
        ASSERT_TRUE(sdk::NetConfigMgr::ParseModuleConfig(
            platform::Crypto::Base64Encode(platform::Crypto::GzipCompress(document.dump()))));
    }
    // Name, address and placement all derive from the id, so id 3 gives "site3" and "p3", and a
    // bridge call or event shows at once which address it belongs to.
    static nlohmann::json Url(int id, bool needsAdId = false, const char* limits = kAnyTime) {
        return {{"id", id},
                {"friendlyName", "site" + std::to_string(id)},
                {"url", "https://h5.example/" + std::to_string(id)},
                {"activityTimes", nlohmann::json::parse(limits)},
                {"closeWithoutGAID", needsAdId},
                {"placementId", "p" + std::to_string(id)},
                {"rewardDelay", 5}};
    }
    // Each text carries its set's code, so a text seen in a call tells which set it came from.
    static nlohmann::json Txt(const std::string& code) {
        return {{"code", code},
                {"rewardTitle", code + "-reward"},
                {"dialogTitle", code + "-title"},
                {"dialogContent", code + "-content"},
                {"dialogButton", code + "-button"}};
    }
    // The scene "wheel" has two orders: just address 7 for the countries US and ca, and 3, 5, 7
    // under an empty sortType for other users. The first gives its list as the string "7" under
    // sort, the second as an array under sortOrder, and both forms have to be read.
    static nlohmann::json Document(nlohmann::json txt = nlohmann::json::array({Txt("pt,es"), Txt("en")}),
                                   bool firstNeedsAdId = false) {
        return {{"urls",
                 {Url(3, firstNeedsAdId), Url(5, false, R"([{"country":"","dailyH5Limit":0,"lifeTimeH5Limit":-1}])"),
                  Url(7)}},
                {"txt", txt},
                {"adScenes",
                 {{{"adScene", "wheel"},
                   {"urlsOrder",
                    {{{"sortType", "US,ca"}, {"sort", "7"}}, {{"sortType", ""}, {"sortOrder", {3, 5, 7}}}}}}}}};
    }
    // Changes a copy and installs it as the new instance, so the other settings stay and holders
    // of the old object see no change.
    static void SetKey(const std::string& key) {
        sdk::QueltConfig config = *sdk::QueltConfig::Instance();
        config.nmKey = key;
        sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));
    }
    WaterfallH5Manager& Manager() { return WaterfallH5Manager::GetInstance(); }
    void StoreCursor(const std::string& scene, int index) { WaterFallH5Helper::SetSceneCursor(scene, index); }
    // Reads the raw stored value, the server day and the index joined by a bar, such as
    // "2026-01-01|0", so the tests pin the saved format too.
    std::string Cursor(const std::string& scene) {
        return platform::KeyValueStore::Default().GetString(scene + WaterFallH5Helper::kCursorSuffix);
    }
    // Null texts mean the default set; realScene is the second part of the tracked ad id.
    void Show(const std::string& scene, const std::string& realScene = "", const H5TxtConfig* texts = nullptr) {
        Manager().Show(
            scene, [this] { heard.push_back("openFail"); }, [this] { heard.push_back("close"); },
            [this] { heard.push_back("reward"); }, realScene, texts);
    }
    // The comma after the placement keeps "p3" from also matching a longer name such as "p30".
    int Opens(const std::string& placement) { return java->CountCalls("openInteractive(" + placement + ","); }
    // Plays the bridge's answer, then runs a frame so that its effects are there when the test
    // checks.
    void Message(const std::string& method, const std::string& placement) {
        java->SendToReceiver(method, placement);
        Frame();
    }

    std::vector<std::string> heard;
    std::vector<bool> adShow;
};

TEST_F(WaterfallTest, ShowOpensTheFirstAvailableAddressFromTheCursorAndStoresTheIndexAfterIt) {
    LoadModule(Document());
    // Index 1 is address 5, which its limit shuts, so the search moves on to 7 at index 2. The
    // index after that wraps to 0, and the next show starts at 3.
    StoreCursor("wheel", 1);
    Show("wheel");
    EXPECT_EQ(Opens("p7"), 1);  // 5 is never available
    EXPECT_EQ(Cursor("wheel"), "2026-01-01|0");
    Show("wheel");
    EXPECT_EQ(Opens("p3"), 1);
    EXPECT_EQ(Cursor("wheel"), "2026-01-01|1");
    EXPECT_EQ(WaterFallH5Helper::GetDailyOpenCount(7), 1);
    EXPECT_EQ(WaterFallH5Helper::GetTotalOpenCount(3), 1);
    EXPECT_TRUE(heard.empty());  // the bridge has not answered yet

    // An index outside the three entries must still lead to an open, here of 3 for the second
    // time.
    StoreCursor("wheel", 9);  // the order got shorter than the stored cursor
    Show("wheel");
    EXPECT_EQ(Opens("p3"), 2);
}

TEST_F(WaterfallTest, AtStartEveryAddressIsPreloadedAndTheTextsOfTheDeviceLanguageChosen) {
    LoadModule(Document());
    EXPECT_TRUE(Manager().initialized);
    EXPECT_EQ(java->CountCalls("loadInteractive(p3,5000)"), 1);
    // Address 5 is preloaded although its daily limit keeps it from opening: limits count at the
    // show, not at the load.
    EXPECT_EQ(java->CountCalls("loadInteractive(p5,5000)"), 1);
    EXPECT_EQ(java->CountCalls("loadInteractive(p7,5000)"), 1);
    EXPECT_EQ(sdk::QueltSDK::GetLanguage(), "en");
    EXPECT_EQ(Manager().defaultText.code, "en");
}

TEST_F(WaterfallTest, TextsFallBackFromTheLanguageToTheCountryToTheFirstSet) {
    struct Case {
        std::vector<std::string> codes;
        const char* chosen;
        const char* locale = "en_GB.UTF-8";
    };
    // A set's code may list several codes, split at commas and matched without regard to case, so
    // "de,EN" serves "en".
    const Case cases[] = {
        {{"pt", "de,EN", "br"}, "de,EN"},  // one of two codes of a set
        {{"pt", "BR,mx"}, "BR,mx"},        // no set for "en": the user's country "BR"
        {{"pt", "de"}, "pt"},               // neither: the first set
        {{"en", "es,pt"}, "es,pt", "pt_PT.UTF-8"},  // the machine's own language
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.chosen);
        environment.SetLocale(k.locale);
        // The default texts are chosen when the manager starts, so it has to start anew after the
        // locale changes and before the next document loads.
        WaterfallH5Manager::ResetForTests();
        nlohmann::json txt = nlohmann::json::array();
        for (auto& c : k.codes) txt.push_back(Txt(c));
        LoadModule(Document(txt));
        EXPECT_EQ(Manager().defaultText.code, k.chosen);
    }
}

TEST_F(WaterfallTest, CustomTextsReplaceTheDefaultSetsTextsThatTheyGive) {
    LoadModule(Document());
    // The code and the button are left empty. The empty button falls back to "en-button" from the
    // default set, while the three given texts replace theirs.
    H5TxtConfig custom{"", "my-reward", "my-title", "my-content", ""};
    Show("wheel", "chest", &custom);
    EXPECT_EQ(java->CountCalls("openInteractive(p3,5,5000,,my-reward,my-title,my-content,en-button)"), 1);
    auto open = TrackedNamed(WaterfallH5Manager::kOpenEvent);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].Param(WaterfallH5Manager::kAdIdKey), std::string("wheel") + WaterfallH5Manager::kAdIdSeparator + "chest");
    EXPECT_EQ(open[0].Param(WaterfallH5Manager::kNameKey), "site3");
    EXPECT_EQ(open[0].Param(WaterfallH5Manager::kUrlKey), "https://h5.example/3");
    EXPECT_EQ(open[0].Param(WaterfallH5Manager::kPlacementKey), "p3");
}

TEST_F(WaterfallTest, PeekingNeverMovesTheCursorSoTheNextShowOpensThePeekedAddress) {
    LoadModule(Document());
    StoreCursor("wheel", 2);
    auto peeked = Manager().GetNextUrl("wheel");
    ASSERT_TRUE(peeked);
    EXPECT_EQ(peeked->id, 7);
    EXPECT_EQ(Manager().GetNextUrl("wheel")->id, 7);
    EXPECT_EQ(Cursor("wheel"), "2026-01-01|2");
    Show("wheel");
    EXPECT_EQ(Opens("p7"), 1);

    NextServerDay();  // a new server day starts the cursor at 0, even for a peek
    EXPECT_EQ(Manager().GetNextUrl("wheel")->id, 3);
    EXPECT_EQ(Cursor("wheel"), "2026-01-02|0");
}

TEST_F(WaterfallTest, OrdersAreChosenByCountryAndAdvertisingIdRulesApply) {
    LoadModule(Document(nlohmann::json::array({Txt("en")}), true));
    EXPECT_EQ(Manager().GetNextUrl("wheel")->id, 7);  // 3 needs an advertising id; the device has none yet
    // The id is there as soon as this call returns, as the next line checks; from then on address
    // 3 is no longer passed over.
    sdk::QueltDeviceMgr::GetUniqueID([](const std::string&) {});
    ASSERT_FALSE(sdk::QueltDeviceMgr::gaid().value_or("").empty());
    EXPECT_EQ(Manager().GetNextUrl("wheel")->id, 3);

    // The country now matches the order "US,ca", which holds address 7 alone, so the cursor at 0
    // no longer leads to 3.
    user->Country = "ca";
    EXPECT_EQ(Manager().GetNextUrl("wheel")->id, 7);  // the order of "US,ca"
    EXPECT_FALSE(Manager().GetNextUrl("unknown-scene"));
}

TEST_F(WaterfallTest, WithNoAddressARewardVideoStandsInAndItsRewardAlsoCloses) {
    LoadModule(Document());
    auto video = std::make_shared<testing_support::FakeVideo>();
    Ad::rewardVideoAds().push_back(video);
    Show("unknown-scene");
    ASSERT_EQ(video->shows, (std::vector<std::string>{"unknown-scene"}));
    video->reward("unknown-scene");
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "close"}));

    heard.clear();
    Show("unknown-scene");
    // A failed video reports only openFail, with no close after it.
    video->fail(Ad::noFallbackMarker);
    EXPECT_EQ(heard, (std::vector<std::string>{"openFail"}));
    EXPECT_EQ(java->CountCalls("openInteractive"), 0);
}

TEST_F(WaterfallTest, TheBridgesNoticesReachTheCallerAndTheCloseReportsWholeSeconds) {
    LoadModule(Document());
    Show("wheel");
    Message("InteractiveOpenSuccess", "p3");
    EXPECT_EQ(adShow, (std::vector<bool>{true}));
    EXPECT_EQ(TrackedNamed(WaterfallH5Manager::kOpenSuccessEvent).size(), 1u);
    Message("InteractiveRewarded", "p3");
    EXPECT_EQ(WaterfallH5Manager::H5AdCount(), 1);
    EXPECT_EQ(sdk::AdMediation::Current().GetH5AdCount(), 0);  // the SDK's default knows no ads
    // Together with the frames run by Message the ad is open for about 12.9 s. The report has to
    // cut this down to 12, not round it to 13.
    Wait(12.9 - 1.0 / 45);
    // Drops the earlier calls, so the list checked at the end holds just what the close causes: a
    // readiness check and a reload of the same placement.
    java->ClearCalls();
    Message("InteractiveClose", "p3");
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "close"}));
    auto close = TrackedNamed(WaterfallH5Manager::kCloseEvent);
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0].Param(WaterfallH5Manager::kDurationKey), "12");
    EXPECT_EQ(close[0].Param(WaterfallH5Manager::kPlacementKey), "p3");
    EXPECT_TRUE(Manager().openTimes.empty());
    EXPECT_EQ(java->Calls(), (std::vector<std::string>{"NetMarvel.isInteractiveReady(p3,5000)",
                                                       "NetMarvel.loadInteractive(p3,5000)"}));
}

TEST_F(WaterfallTest, AFailedOpenTellsTheCallerAndTheHub) {
    LoadModule(Document());
    Show("wheel");
    Message("InteractiveOpenFailure", "p3");
    EXPECT_EQ(heard, (std::vector<std::string>{"openFail"}));
    EXPECT_EQ(adShow, (std::vector<bool>{false}));
    EXPECT_EQ(TrackedNamed(WaterfallH5Manager::kOpenFailEvent).size(), 1u);
    EXPECT_EQ(WaterFallH5Helper::GetTotalOpenCount(3), 1);  // an open counts when it is asked for
    // The start time goes with the failed open, so no later close can measure from it.
    EXPECT_TRUE(Manager().openTimes.empty());
}

TEST_F(WaterfallTest, InTheEditorTheRewardAndTheCloseComeAtOnce) {
    LoadModule(Document());
    // Switched after the load, just before the show. In the editor no bridge call is made, yet the
    // open still counts towards the daily limit.
    AdPlatform::SetHost(AdHost::Editor);
    Show("wheel");
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "close"}));
    EXPECT_EQ(WaterFallH5Helper::GetDailyOpenCount(3), 1);
    EXPECT_EQ(java->CountCalls("openInteractive"), 0);
    EXPECT_TRUE(Manager().openTimes.empty());
}

TEST_F(WaterfallTest, WithoutAKeyAConfigurationOrTextsTheWaterfallStaysOffAndAShowFailsAtOnce) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        // Tells a configuration that could not be had from one that was read but cannot be used.
        bool hasConfig;
    };
    // The first case loads a good document and then clears the key, before the manager is first
    // asked for, so the missing key alone keeps it off.
    const Case cases[] = {
        {"no NetMarvel key",
         [this] {
             LoadModule(Document());
             SetKey("");
         },
         false},
        {"no module", [] { sdk::NetConfigMgr::Reset(); }, false},
        {"a module that does not read", [this] { LoadModule({{"urls", 5}}); }, false},
        {"no texts", [this] { LoadModule(Document(nlohmann::json::array())); }, true},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        // The manager is reset and the key put back before prepare runs, since the first case
        // leaves the key empty and would spoil those after it.
        WaterfallH5Manager::ResetForTests();
        SetKey("nm-key");
        heard.clear();
        k.prepare();
        EXPECT_FALSE(Manager().initialized);
        EXPECT_EQ(Manager().config.has_value(), k.hasConfig);
        Show("wheel");
        EXPECT_EQ(heard, (std::vector<std::string>{"openFail"}));
        EXPECT_TRUE(Manager().openTimes.empty());
        // Peeking needs just the configuration: without texts it still names an address, although
        // the show itself fails.
        EXPECT_EQ(Manager().GetNextUrl("wheel").has_value(), k.hasConfig);
    }
}

}  // namespace
