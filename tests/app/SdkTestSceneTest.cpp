// The SDK test scene as the program opens it (--scene), with the desktop stand-ins,
// against the local back-end: it starts the SDK, its service buttons reach the
// back-end and its ad buttons the desktop ad networks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "ads/desktop/TestAdView.h"
#include "platform/core/Log.h"
#include "platform/render/Image.h"
#include "platform/vendors/MessagingSdk.h"
#include "sdk/messaging/QueltFirebaseAdapter.h"
#include "sdk/core/QueltSDK.h"
#include "sdk/http/BackendValues.h"
#include "standalone/sdktest/Demo.h"
#include "tests/app/GameFixture.h"
#include "tests/support/DevServerProcess.h"

namespace app_test {
namespace {

class SdkTestSceneRun : public GameFixture {
protected:
    int ReceivedOn(const std::string& path) {
        int n = 0;
        for (const auto& request : server.Received()) n += request["path"] == path;
        return n;
    }
    // What the app sent on that path the last time, as the back-end read it.
    std::string Sent(const std::string& path) {
        std::string sent;
        for (const auto& request : server.Received())
            if (request["path"] == path) sent = request.dump();
        return sent;
    }
    // The scene against the local back-end, once the SDK has started; none if it did not.
    standalone::Demo* LaunchTheScene(const platform::LogCapture& log) {
        app::AppOptions options = Headless();
        options.scene = "SdkTestScene";
        options.serverUrl = options.statUrl = "127.0.0.1:" + std::to_string(server.Port());
        Launch(options);
        auto* demo = app->engine().FindObjectOfType<standalone::Demo>();
        if (!demo || !RunUntilAnswered([&] { return log.Contains(sdk::QueltSDK::kInitDoneLog); })) return nullptr;
        return demo;
    }
    testing_support::DevServerProcess server;
};

TEST_F(SdkTestSceneRun, TheProgramOpensTheSceneAndItsButtonsReachTheBackEndAndTheAdNetworks) {
    platform::LogCapture log;
    standalone::Demo* demo = LaunchTheScene(log);
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(ReceivedOn(sdk::backend::kPathLogin), 1);

    struct Case {
        const char* button;
        const char* path;
    };
    for (const Case& c : {Case{"Button_GetGameConfig", sdk::backend::kPathGameConfig},
                          Case{"Button_GetStrategy", sdk::backend::kPathStrategy},
                          Case{"Button_TrackImmediately", sdk::backend::kPathStat}}) {
        const int before = ReceivedOn(c.path);
        ASSERT_TRUE(Press(demo->gameObject(), c.button, [] { return true; })) << c.button;
        EXPECT_TRUE(RunUntilAnswered([&] { return ReceivedOn(c.path) > before; })) << c.button;
    }

    // An ad button asks the desktop ad layer and logs its answer.
    log.Clear();
    EXPECT_TRUE(Press(demo->gameObject(), "Button_CheckVideo",
                      [&] { return log.Contains(standalone::Demo::kAnswerPrefix); }));
}

TEST_F(SdkTestSceneRun, TheDesktopTestTokenIsUploadedMaskedAndAddNotifyReachesTheBackEnd) {
    platform::LogCapture log;
    standalone::Demo* demo = LaunchTheScene(log);
    ASSERT_NE(demo, nullptr);

    // The desktop messaging stand-in issued its test token after its start; the login
    // uploaded it.
    const std::string token = platform::DesktopMessagingSdk::kTestToken;
    ASSERT_TRUE(RunUntilAnswered([&] { return ReceivedOn(sdk::backend::kPathFbRefresh) == 1; }));
    EXPECT_NE(Sent(sdk::backend::kPathFbRefresh).find(token), std::string::npos);

    ASSERT_TRUE(Press(demo->gameObject(), "Button_AddNotify", [] { return true; }));
    ASSERT_TRUE(RunUntilAnswered([&] { return ReceivedOn(sdk::backend::kPathFbAdd) == 1; }));
    const std::string notification = Sent(sdk::backend::kPathFbAdd);
    for (const char* part : {"TEST CONTENT", "TITLE", token.c_str()})
        EXPECT_NE(notification.find(part), std::string::npos) << part << " in " << notification;
    EXPECT_FALSE(log.Contains("notification not scheduled"));

    // The log shows the token masked, never whole.
    EXPECT_TRUE(log.Contains(sdk::QueltFirebaseAdapter::Masked(token)));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(SdkTestSceneRun, EachTestAdShowsOnScreenOverTheScene) {
    platform::LogCapture log;
    app::AppOptions options = Headless();
    options.scene = "SdkTestScene";
    options.serverUrl = options.statUrl = "127.0.0.1:" + std::to_string(server.Port());
    // A picture to read back: SDL's software renderer, no display needed.
    options.screenshot = (data.path() / "last.png").string();
    Launch(options);
    auto* demo = app->engine().FindObjectOfType<standalone::Demo>();
    ASSERT_NE(demo, nullptr);
    ASSERT_TRUE(RunUntilAnswered([&] { return log.Contains(sdk::QueltSDK::kInitDoneLog); }));

    // The page's backdrop, and the test ad's darker one over it.
    const platform::render::Color page{0x2B, 0x3A, 0x4A, 255};
    const platform::render::Color ad{0x11, 0x15, 0x19, 255};
    auto corner = [&] {
        app->Redraw();
        return app->renderer().ReadPixels().Pixel(12, 12);
    };
    auto near = [](platform::render::Color a, platform::render::Color b) {
        return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
    };
    EXPECT_TRUE(near(corner(), page));

    struct Case {
        const char* button;
        const char* format;
        std::function<bool()> ready;
    };
    auto& sdk = sdk::QueltSDK::Instance();
    for (const Case& c : {Case{"Button_ShowVideo", "rewarded", [&] { return sdk.IsRewardVideoReady(); }},
                          Case{"Button_ShowIns", "interstitial", [&] { return sdk.IsInterstitialReady(); }},
                          Case{"Button_ShowOpen", "app-open", [&] { return sdk.IsOpenAdReady(); }}}) {
        ASSERT_TRUE(RunUntilAnswered(c.ready)) << c.format << " never ready";
        ASSERT_TRUE(Press(demo->gameObject(), c.button, [&] { return Find<ads::TestAdView>() != nullptr; }))
            << c.button;
        Frames(3);
        ads::TestAdView* view = Find<ads::TestAdView>();
        EXPECT_EQ(view->ad().format, c.format);
        EXPECT_TRUE(near(corner(), ad)) << c.format << " is not on the screen";
        app->renderer().SaveScreenshot(std::string(TT_BINARY_DIR) + "/sdk_test_scene_" + c.format + ".png");
        ASSERT_TRUE(Press(view->gameObject(), "Button_Close", [&] { return Find<ads::TestAdView>() == nullptr; }))
            << c.format;
        Frames(3);
        EXPECT_TRUE(near(corner(), page)) << c.format << " stays on the screen";
    }
    EXPECT_FALSE(log.Contains("test ad view cannot open"));
}

}  // namespace
}  // namespace app_test
