// The SDK test scene as the program opens it (--scene), with the desktop stand-ins,
// against the local back-end: it starts the SDK, its service buttons reach the
// back-end and its ad buttons the desktop ad networks.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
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
    testing_support::DevServerProcess server;
};

TEST_F(SdkTestSceneRun, TheProgramOpensTheSceneAndItsButtonsReachTheBackEndAndTheAdNetworks) {
    platform::LogCapture log;
    app::AppOptions options = Headless();
    options.scene = "SdkTestScene";
    options.serverUrl = options.statUrl = "127.0.0.1:" + std::to_string(server.Port());
    Launch(options);
    auto* demo = app->engine().FindObjectOfType<standalone::Demo>();
    ASSERT_NE(demo, nullptr);
    ASSERT_TRUE(RunUntilAnswered([&] { return log.Contains(sdk::QueltSDK::kInitDoneLog); }));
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

}  // namespace
}  // namespace app_test
