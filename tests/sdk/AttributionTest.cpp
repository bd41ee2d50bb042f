// The attribution adapter: the channel rules, the stored record, the conversion notice,
// and invite links with one callback and one cache key per request.

#include <gtest/gtest.h>

#include "tests/sdk/StatsTestBed.h"

using namespace sdk;
using testing_support::StatsTestBed;
using Adapter = QueltAppsflyerAdapter;

namespace {

class AttributionTest : public StatsTestBed {
protected:
    void SetUp() override {
        // The base must be set up first, since the adapter is a component on an object of its
        // engine.
        StatsTestBed::SetUp();
        adapter = engine.CreateObject("af")->AddComponent<Adapter>();
        // Keeps a copy of every notice in the order raised, so tests can check how many came as
        // well as what they held.
        Events::onConversionDataFinish().Add([this](const AFConversionInfo& info) { raised.push_back(info); });
    }
    platform::KeyValueStore& Store() { return platform::KeyValueStore::Default(); }
    // Names in queue order, so one comparison covers which events were queued, how many and in
    // what order.
    std::vector<std::string> QueuedNames() {
        std::vector<std::string> names;
        for (auto& entry : Queue().pendingLogs) names.push_back(EventName(entry.logs));
        return names;
    }

    // Not owned here: it goes with its engine object, and the pointer must not be used after a
    // test destroys that object.
    Adapter* adapter = nullptr;
    std::vector<AFConversionInfo> raised;
};

}  // namespace

TEST_F(AttributionTest, ConversionDataGivesTheChannelByTheRules) {
    struct Case {
        const char* name;
        const char* json;
        const char* channel;
        const char* detail;
        const char* group;
        const char* special;
    };
    // An empty source and a missing one are treated differently. Empty gives "organic" or
    // "unattributed" depending on af_status, with the detail "none". With no source key the
    // channel is af_status as written, "Organic", and the detail stays empty even though a
    // campaign is given. The special channel is read for googleadwords_int alone.
    const Case cases[] = {
        {"a source with details", R"({"media_source":"fb","campaign":"c1","af_adset":"g1"})", "fb", "c1", "g1", ""},
        {"an empty source, organic", R"({"media_source":"","af_status":"Organic"})", "organic", "none", "", ""},
        {"an empty source otherwise", R"({"media_source":"","af_status":"Non-organic"})", "unattributed", "none", "",
         ""},
        {"an empty detail and group", R"({"media_source":"x","campaign":"","af_adset":""})", "x", "none", "", ""},
        {"the special channel", R"({"media_source":"googleadwords_int","af_channel":"YouTube"})",
         "googleadwords_int", "none", "", "YouTube"},
        {"another channel ignores the special key", R"({"media_source":"x","af_channel":"YouTube"})", "x", "none",
         "", ""},
        {"no source key", R"({"af_status":"Organic","campaign":"c"})", "Organic", "", "", ""},
        {"not a value of text", R"({"media_source":17})", "17", "none", "", ""},
        {"not JSON", "nonsense", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = Adapter::RecordFromConversionData(c.json);
        // Success means that the SDK answered, not that the answer could be read: even "nonsense"
        // counts, with its text kept and the channel fields empty.
        EXPECT_TRUE(info.success);
        EXPECT_EQ(info.conversionData, c.json);
        EXPECT_EQ(info.channel, c.channel);
        EXPECT_EQ(info.channelDetail, c.detail);
        EXPECT_EQ(info.channelGroup, c.group);
        EXPECT_EQ(info.channelSpecial, c.special);
    }
}

TEST_F(AttributionTest, TheFirstSuccessIsStoredAndRaisedAndALaterOneChangesNothing) {
    EXPECT_TRUE(Adapter::conversionInfo().NeedsConversionData());
    adapter->onConversionDataSuccess(R"({"media_source":"fb","campaign":"c1"})");
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].channel, "fb");
    EXPECT_EQ(Store().GetString(Adapter::kChannelKey), "fb");
    // Reads the stored text back into a record, so a field lost in writing or reading would show
    // here.
    EXPECT_EQ(AFConversionInfo::FromJson(Store().GetString(Adapter::kInfoKey)), raised[0]);
    EXPECT_EQ(HttpService::ConversionInfo().channel, "fb");
    // Both events wait in the queue, while the device line below is uploaded at once.
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{Adapter::kConversionEvent, Adapter::kChannelEvent}));
    ASSERT_EQ(uploads.size(), 1u);  // the device line
    EXPECT_EQ(uploads[0].body.tableName, BigDataFormat::kUserTable);
    EXPECT_EQ(Fields(uploads[0].body.logContent).at(14), "fb");  // channel_code

    adapter->onConversionDataSuccess(R"({"media_source":"tiktok"})");
    // An empty answer after a known channel must not wipe it either.
    adapter->onConversionDataSuccess("");
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(Adapter::conversionInfo().channel, "fb");
    EXPECT_EQ(Store().GetString(Adapter::kChannelKey), "fb");
    EXPECT_EQ(uploads.size(), 1u);

    // The next run knows the channel from the store before any notice.
    Adapter::ForgetCachedConversionInfo();
    EXPECT_FALSE(Adapter::conversionInfo().NeedsConversionData());
    EXPECT_EQ(Adapter::conversionInfo().channelDetail, "c1");
}

TEST_F(AttributionTest, AFailureIsRaisedForThisRunOnlyAndLeavesTheStoreAsItWas) {
    adapter->onConversionDataFail("timeout");
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_FALSE(raised[0].success);
    EXPECT_EQ(raised[0].errorMessage, "timeout");
    // Neither key may be written: a stored failure would look like a known attribution in the next
    // run.
    EXPECT_FALSE(Store().HasKey(Adapter::kInfoKey));
    EXPECT_FALSE(Store().HasKey(Adapter::kChannelKey));
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{Adapter::kFailureEvent}));
    EXPECT_EQ(uploads.size(), 1u);
    // Conversion data is still wanted after a failure, which is why the success below is accepted.
    EXPECT_TRUE(Adapter::conversionInfo().NeedsConversionData());

    // Known attribution: a failure is not raised at all.
    adapter->onConversionDataSuccess(R"({"media_source":"fb"})");
    adapter->onConversionDataFail("late");
    // The first failure and the success make two; the late failure adds nothing.
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(Store().GetString(Adapter::kChannelKey), "fb");
}

TEST_F(AttributionTest, AStoredRecordThatDoesNotReadCountsAsUnattributed) {
    Store().SetString(Adapter::kInfoKey, "{broken");
    // A broken record neither throws nor blocks attribution. It falls back to the pending channel
    // and leaves an error in the log.
    EXPECT_TRUE(Adapter::conversionInfo().NeedsConversionData());
    EXPECT_EQ(Adapter::conversionInfo().channel, AFConversionInfo::kPendingChannel);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "conversion"));
}

TEST_F(AttributionTest, NoticesFromTheSdkReachTheAdapterOnTheMainThread) {
    attribution->ScriptConversionData(platform::VendorReply::Result(R"({"media_source":"ads"})"));
    platform::AttributionSdk::Current().getConversionData(adapter);
    EXPECT_TRUE(raised.empty());  // never inside the call
    // The reply is delivered by an engine step and not from within the request.
    engine.Step(0.02);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].channel, "ads");

    // A destroyed adapter hears nothing more.
    engine.DestroyImmediate(&adapter->gameObject());
    attribution->DeliverConversionSuccess(R"({"media_source":"late"})");
    engine.Step(0.02);
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(Adapter::instance(), nullptr);
}

TEST_F(AttributionTest, InviteLinksAreCachedPerKeyAndEveryRequestIsAnsweredOnce) {
    // Same parameter name, different values: the values must be part of the cache key, or b would
    // be given a's link.
    const std::map<std::string, std::string> a = {{"ref", "A"}}, b = {{"ref", "B"}};
    std::vector<std::string> answers;
    auto keep = [&answers](const std::string& link) { answers.push_back(link); };

    // Two requests under way at once, each with its own key and callback.
    attribution->ScriptInviteLink(platform::VendorReply::Result("https://l/a").After(1));
    attribution->ScriptInviteLink(platform::VendorReply::Result("https://l/b"));
    std::string first, second;
    Adapter::GenerateInviteLink("one", a, [&](const std::string& link) { first = link; });
    Adapter::GenerateInviteLink("one", b, [&](const std::string& link) { second = link; });
    Run(2);
    EXPECT_EQ(first, "https://l/a");
    EXPECT_EQ(second, "https://l/b");
    EXPECT_EQ(Store().GetString(Adapter::InviteLinkCacheKey("one", a)), "https://l/a");
    EXPECT_EQ(Store().GetString(Adapter::InviteLinkCacheKey("one", b)), "https://l/b");

    // The same id and parameters again: answered from the store at once.
    Adapter::GenerateInviteLink("one", a, keep);
    // No time has run since the call, so the answer was given inside it; the count of two SDK
    // calls confirms that the link came from the store.
    EXPECT_EQ(answers, std::vector<std::string>{"https://l/a"});
    EXPECT_EQ(attribution->CountCalls("generateUserInviteLink"), 2);

    // A failure answers with no link and caches nothing; the next call asks again.
    const std::map<std::string, std::string> c = {{"ref", "C"}};
    attribution->ScriptInviteLink(platform::VendorReply::Failure("quota"));
    Adapter::GenerateInviteLink("one", c, keep);
    Run(0.5);
    EXPECT_EQ(answers, (std::vector<std::string>{"https://l/a", ""}));
    EXPECT_FALSE(Store().HasKey(Adapter::InviteLinkCacheKey("one", c)));
    Adapter::GenerateInviteLink("one", c, keep);
    Run(0.5);
    // Nothing is scripted for this request, so the fake answers with a link of its own.
    EXPECT_EQ(answers.back(), "https://fake.link/1");
    // Two for a and b, one that failed and one retry. The cached answer adds none.
    EXPECT_EQ(attribution->CountCalls("generateUserInviteLink"), 4);

    // No one-link id: no link, at once, without asking the SDK.
    Adapter::GenerateInviteLink("", a, keep);
    EXPECT_EQ(answers.back(), "");
    // The cached link, the empty answer to the failure, the retried link and the empty answer to
    // the missing id: one answer for each call that used keep.
    EXPECT_EQ(answers.size(), 4u);
    EXPECT_EQ(attribution->CountCalls("generateUserInviteLink"), 4);
}
