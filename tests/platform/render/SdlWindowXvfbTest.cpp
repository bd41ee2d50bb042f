// The real window path: an X server of the test's own, SDL's x11 driver, a shown
// window, a screenshot and a click that goes through the X server.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/SdlInput.h"
#include "platform/render/SdlRenderer.h"
#include "tests/platform/render/XvfbServer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Last: it brings X11's headers.
#include "tests/platform/render/FakeX11Input.h"

namespace platform::render {
namespace {

TEST(SdlWindowXvfbTest, DrawsInAShownWindowAndReportsAClickAtItsScreenPosition) {
    std::string program = testing_support::XvfbServer::Find();
    if (program.empty()) GTEST_SKIP() << "Xvfb is not installed";
    testing_support::XvfbServer server;
    ASSERT_TRUE(server.Start(program)) << "Xvfb did not start";
    setenv("DISPLAY", server.DisplayName().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);

    {
#if defined(__SANITIZE_ADDRESS__)
        // The X client libraries and the GL driver SDL loads keep a few allocations for
        // the process's life; they are not ours to free.
        __lsan::ScopedDisabler notOurLeaks;
#endif
        // The window is half the screen's size, so positions must be mapped.
        auto renderer = SdlRenderer::Create({.title = "xvfb test", .window = {320, 240}, .screen = {640, 480}});
        ASSERT_TRUE(renderer) << SDL_GetError();
        SdlInput input(*renderer);
        input.Poll(0);  // the window's own start-up events

        Rect button{200, 160, 240, 96};
        renderer->BeginFrame({30, 30, 60, 255});
        renderer->DrawSprite({.sprite = "ui/button", .dest = button, .tint = {60, 180, 80, 255}});
        renderer->DrawText({.text = "Play", .box = button, .size = 40, .color = Color::White(), .bold = true});
        renderer->EndFrame();

        Image shot = renderer->ReadPixels();
        ASSERT_EQ(shot.GetSize(), (Size{640, 480}));
        Color background = shot.Pixel(20, 20), edge = shot.Pixel(215, 200);
        EXPECT_EQ(background.r, 30);
        EXPECT_EQ(background.b, 60);
        EXPECT_NEAR(edge.r, 60, 12);
        EXPECT_NEAR(edge.g, 180, 12);
        EXPECT_NEAR(edge.b, 80, 12);
        int white = 0;
        for (int y = 180; y < 236; ++y)
            for (int x = 260; x < 380; ++x)
                if (shot.Pixel(x, y).r > 230 && shot.Pixel(x, y).b > 230) ++white;
        EXPECT_GT(white, 150) << "the label is missing from the button's middle";
        EXPECT_TRUE(renderer->SaveScreenshot(std::string(TT_BINARY_DIR) + "/sdl_window_xvfb_test.png"));

        // Click the button's middle: (320, 208) on the screen is (160, 104) in the window.
        SDL_WarpMouseInWindow(renderer->Window(), 160, 104);
        testing_support::FakeX11Input fake(renderer->Window());
        RecordProperty("click", fake.Available() ? "XTest" : "SDL_PushEvent");
        if (fake.Available()) {
            fake.Click();
        } else {
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button = {SDL_MOUSEBUTTONDOWN, 0, renderer->WindowId(), 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 160, 104};
            SDL_PushEvent(&e);
            e.type = SDL_MOUSEBUTTONUP;
            e.button.type = SDL_MOUSEBUTTONUP;
            e.button.state = SDL_RELEASED;
            SDL_PushEvent(&e);
        }
        std::vector<InputEvent> seen;
        bool down = false, up = false;
        // The X server delivers on its own time; wait on SDL's queue, not on a clock.
        for (int i = 0; i < 200 && !(down && up); ++i) {
            SDL_Event event;
            if (!SDL_WaitEventTimeout(&event, 25)) continue;
            InputEvent out;
            if (!input.Translate(event, out)) continue;
            if (out.type == InputEvent::Type::PointerDown) down = true, seen.push_back(out);
            if (out.type == InputEvent::Type::PointerUp) up = true, seen.push_back(out);
        }
        ASSERT_TRUE(down && up) << (fake.Available() ? "XTest" : "SDL_PushEvent") << " click not reported";
        for (auto& e : seen) {
            EXPECT_NEAR(e.position.x, 320, 2);
            EXPECT_NEAR(e.position.y, 208, 2);
            EXPECT_EQ(e.pointerId, 0);
            EXPECT_TRUE(button.Contains(e.position));
        }
    }
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace platform::render
