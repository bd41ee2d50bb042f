// A view opened from its template, drawn in a real window under a private X
// server: the screenshot shows its panel, button and texts where the template
// puts them, and a click sent through the X server at the button runs the
// button's handler by way of SDL's events and the event system.

#include <cstdlib>

#include "platform/render/SdlInput.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SceneRenderer.h"
#include "tests/framework/ui/ViewFixture.h"
#include "tests/platform/render/XvfbServer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Last: it brings X11's headers.
#include "tests/platform/render/FakeX11Input.h"

namespace framework::testing_views {
namespace {

using platform::render::Color;
using platform::render::Image;

int CountNear(const Image& shot, int x0, int y0, int x1, int y1, Color c, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color p = shot.Pixel(x, y);
            if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                std::abs(p.b - c.b) <= tolerance)
                ++n;
        }
    return n;
}

class ViewXvfbTest : public ViewFixture {};

TEST_F(ViewXvfbTest, AViewFromItsTemplateDrawsWhereItSaysAndItsButtonTakesARealClick) {
    std::string program = testing_support::XvfbServer::Find();
    if (program.empty()) GTEST_SKIP() << "Xvfb is not installed";
    testing_support::XvfbServer server;
    ASSERT_TRUE(server.Start(program)) << "Xvfb did not start";
    setenv("DISPLAY", server.DisplayName().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    {
#if defined(__SANITIZE_ADDRESS__)
        // The X client libraries and the GL driver keep a few allocations for the process's life.
        __lsan::ScopedDisabler notOurLeaks;
#endif
        // The window is half the screen's size, so clicks are mapped back.
        auto renderer = platform::render::SdlRenderer::Create({.title = "view test",
                                                               .window = {kWidth / 2, kHeight / 2},
                                                               .screen = {kWidth, kHeight}});
        ASSERT_TRUE(renderer) << SDL_GetError();
        platform::ui::SceneRenderer scene(engine, *renderer);
        platform::render::SdlInput input(*renderer);
        platform::ui::EventSystem::Of(engine).SetInputSource(&input);

        DialogView* view = Open<DialogView>(*reward);
        ASSERT_NE(view, nullptr);
        int clicks = 0;
        auto* button =
            view->gameObject().Find("Button_Close")->GetComponent<platform::ui::Button>();
        button->onClick.AddListener([&] { ++clicks; });
        Frame();

        Image shot = renderer->ReadPixels();
        ASSERT_EQ(shot.GetSize(), (platform::render::Size{kWidth, kHeight}));
        EXPECT_TRUE(renderer->SaveScreenshot(std::string(TT_BINARY_DIR) + "/view_xvfb_test.png"));
        // No camera: a black frame.
        EXPECT_EQ(CountNear(shot, 0, 0, 40, 40, Color::Black(), 4), 1600);
        // The 600 x 400 panel in the middle (x 60..660, y 440..840), #3050C0 (its corners are
        // round).
        EXPECT_EQ(CountNear(shot, 200, 450, 520, 830, {48, 80, 192, 255}, 12), 320 * 380);
        EXPECT_EQ(CountNear(shot, 30, 440, 56, 840, {48, 80, 192, 255}, 40), 0);
        EXPECT_EQ(CountNear(shot, 200, 845, 520, 900, {48, 80, 192, 255}, 40), 0);
        // The 240 x 96 button centred 300 pixels above the bottom (x 240..480, y 932..1028),
        // #3CB450.
        EXPECT_GT(CountNear(shot, 250, 945, 290, 1005, {60, 180, 80, 255}, 30), 40 * 50);
        EXPECT_EQ(CountNear(shot, 250, 1040, 290, 1060, {60, 180, 80, 255}, 40), 0);
        EXPECT_EQ(CountNear(shot, 200, 945, 236, 1005, {60, 180, 80, 255}, 40), 0);
        // Its label, white, in the button's middle.
        EXPECT_GT(CountNear(shot, 300, 955, 420, 1005, Color::White(), 30), 200)
            << "no label on the button";
        EXPECT_EQ(CountNear(shot, 300, 1040, 420, 1080, Color::White(), 30), 0);
        // The title, white, 200 pixels below the top.
        EXPECT_GT(CountNear(shot, 160, 165, 560, 235, Color::White(), 30), 400) << "no title";

        // Click the button's middle: (360, 980) on the screen, (180, 490) in the window.
        SDL_WarpMouseInWindow(renderer->Window(), kWidth / 4, 490);
        testing_support::FakeX11Input fake(renderer->Window());
        RecordProperty("click", fake.Available() ? "XTest" : "SDL_PushEvent");
        if (fake.Available()) {
            fake.Click();
        } else {
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button = {SDL_MOUSEBUTTONDOWN,
                        0,
                        renderer->WindowId(),
                        0,
                        SDL_BUTTON_LEFT,
                        SDL_PRESSED,
                        1,
                        0,
                        kWidth / 4,
                        490};
            SDL_PushEvent(&e);
            e.type = e.button.type = SDL_MOUSEBUTTONUP;
            e.button.state = SDL_RELEASED;
            SDL_PushEvent(&e);
        }
        // The X server delivers on its own time: wait on SDL's queue, then run a frame.
        for (int i = 0; i < 200 && clicks == 0; ++i) {
            SDL_WaitEventTimeout(nullptr, 25);
            Frame();
        }
        EXPECT_EQ(clicks, 1);
        platform::ui::EventSystem::Of(engine).SetInputSource(nullptr);
        view->Close();
        Frame();
    }
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace framework::testing_views
