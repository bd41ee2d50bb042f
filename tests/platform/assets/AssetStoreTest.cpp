/*
 * Runs an engine's asset store against a temporary folder of small JSON and text files. The
 * fixture writes the files and then points the store at the folder, so each test starts from the
 * same content and may rewrite it. Asynchronous loads settle when a frame is stepped or when they
 * are waited for, while loads by path have their result at once. The tests use both to pin down
 * when handles, callbacks and hold counts change.
 */
#include "platform/assets/AssetStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/support/TempDir.h"

using namespace platform;

namespace {

class AssetStoreTest : public ::testing::Test {
protected:
    AssetStoreTest() {
        // The file lies in a ui subfolder, yet the tests load it as WinView and as
        // templates/WinView.json, so the subfolder is no part of its address.
        Write("templates/ui/WinView.json", R"({"name": "WinView"})");
        // Cut off after the colon, so parsing fails; the test of failed loads depends on that.
        Write("templates/Broken.json", R"({"name": )");
        Write("text/Emails.txt", "a@b.c");
        Write("sprites/Card_PayPal.json", R"({"width": 120, "height": 80})");
        Write("sprites/Card_Pix.json", R"({"width": 100, "height": 80})");
        // The label mixes two sprites with a text, which gives a load of one kind something to
        // leave out.
        Write("labels.json", R"({"withdraw": ["Card_PayPal", "Card_Pix", "Emails"]})");
        store.SetRoot(dir.path());
    }
    void Write(const std::string& relative, const std::string& text) {
        auto file = dir / relative;
        // An ofstream does not create missing folders, so without this the write would silently
        // produce no file.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // load reads it. Writing the same path again replaces the old content.
        std::ofstream(file) << text;
    }
    void Frame() { engine.Step(1.0 / 45); }

    testing_support::TempDir dir;
    Engine engine;
    // Initialised from engine, so it has to stay declared after it.
    AssetStore& store = AssetStore::Of(engine);
};

}  // namespace

TEST_F(AssetStoreTest, AsyncLoadCompletesOnALaterFrameOnly) {
    auto h = store.LoadAsync<Template>("WinView");
    bool called = false;
    h.Completed([&](const AssetHandle<Template>& done) {
        called = true;
        EXPECT_EQ(done.Result()->root().at("name"), "WinView");
    });
    EXPECT_EQ(h.status(), AssetStatus::Pending);
    EXPECT_EQ(h.Result(), nullptr);
    EXPECT_FALSE(called);

    Frame();
    EXPECT_TRUE(called);
    EXPECT_EQ(h.status(), AssetStatus::Succeeded);

    // A load begun inside a frame still waits for the next one, and a callback
    // added after completion runs at once.
    AssetHandle<Template> inner;
    engine.AddFrameHook(FramePhase::Update, [&] {
        // The hook runs in every later frame too. The check stops it from starting another load,
        // which would swap the settled handle for a pending one.
        if (!inner.state()) inner = store.LoadAsync<Template>("WinView");
    });
    Frame();
    EXPECT_EQ(inner.status(), AssetStatus::Pending);
    Frame();
    EXPECT_EQ(inner.status(), AssetStatus::Succeeded);
    int late = 0;
    inner.Completed([&](const AssetHandle<Template>&) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(AssetStoreTest, FailedLoadsReportFailureAndWhy) {
    LogCapture log;
    struct Case {
        const char* address;
        const char* why;
    };
    for (Case c : {Case{"NoSuchView", "no asset at address NoSuchView"}, Case{"Broken", "is not valid"},
                   Case{"Emails", "is a text, not a template"}}) {
        auto h = store.LoadAsync<Template>(c.address);
        AssetStatus seen = AssetStatus::None;
        h.Completed([&](const AssetHandle<Template>& done) { seen = done.status(); });
        Frame();
        EXPECT_EQ(seen, AssetStatus::Failed) << c.address;
        EXPECT_EQ(h.Result(), nullptr) << c.address;
        EXPECT_NE(h.error().find(c.why), std::string::npos) << h.error();
        // One capture spans all three cases, so each needs its own wording; otherwise an earlier
        // warning could satisfy a later case.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.why)) << c.address;
    }
}

TEST_F(AssetStoreTest, AReleasedTemplateNoLongerServesAndIsReadAgainLater) {
    auto a = store.LoadByPath<Template>("templates/WinView.json");  // by path, at once
    ASSERT_NE(a.Result(), nullptr);
    auto b = store.LoadByPath<Template>("WinView");
    // The path and the bare address lead to the same asset, so the two handles add up to 2 holds
    // on it.
    EXPECT_EQ(store.HoldCount("WinView"), 2);
    EXPECT_EQ(a.Result(), b.Result());  // one document while it is held

    a.Release();
    EXPECT_EQ(a.Result(), nullptr);
    EXPECT_FALSE(a.IsValid());
    EXPECT_NE(b.Result(), nullptr);  // the other holder still has it
    a.Release();                     // a second release changes nothing
    EXPECT_EQ(store.HoldCount("WinView"), 1);

    auto kept = b.Share();
    b.Release();
    EXPECT_EQ(store.HoldCount("WinView"), 0);
    EXPECT_EQ(b.Result(), nullptr);
    EXPECT_EQ(kept->root().at("name"), "WinView");  // a shared copy outlives the release

    Write("templates/ui/WinView.json", R"({"name": "WinView2"})");
    auto c = store.LoadByPath<Template>("WinView");
    // The count had dropped to 0, so this load reads the rewritten file instead of serving the
    // earlier document.
    EXPECT_EQ(c.Result()->root().at("name"), "WinView2");

    // Released while pending: never serves, and its callbacks do not run.
    auto d = store.LoadAsync<Template>("WinView");
    bool ran = false;
    d.Completed([&](const AssetHandle<Template>&) { ran = true; });
    d.Release();
    Frame();
    EXPECT_EQ(d.Result(), nullptr);
    EXPECT_FALSE(ran);
    // The one hold left belongs to c; d gave its own back although its load never finished.
    EXPECT_EQ(store.HoldCount("WinView"), 1);
}

TEST_F(AssetStoreTest, LabelLoadsBringEveryAssetOfTheKind) {
    std::vector<std::string> seen;
    auto h = store.LoadAllByLabel<Sprite>("withdraw", [&](Sprite& s) { seen.push_back(s.name()); });
    EXPECT_TRUE(seen.empty());
    // Waiting finishes the load without a frame being stepped, and the per-sprite callbacks have
    // run by the time it returns.
    auto sprites = h.WaitForCompletion() ? h.Results() : std::vector<Sprite*>{};
    EXPECT_EQ(seen, (std::vector<std::string>{"Card_PayPal", "Card_Pix"}));  // the text asset is not a sprite
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->pixelSize().x, 120);

    // Registered from memory with no file behind it, this sprite joins the two that labels.json
    // lists: 2 + 1 = 3.
    store.Register(std::make_shared<Sprite>("Card_Visa", Vector2{1, 1}), {"withdraw"});
    auto again = store.LoadAllByLabel<Sprite>("withdraw");
    Frame();
    EXPECT_EQ(again.Results().size(), 3u);

    auto none = store.LoadAllByLabel<Sprite>("nothing");
    Frame();
    // A label that matches nothing counts as a failure, not as a success with an empty list.
    EXPECT_EQ(none.status(), AssetStatus::Failed);
}
