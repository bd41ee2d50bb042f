// The game in a real window under a private X server: the loading view, then the main
// view; a click on "Play" through the X server reveals the board, whose screenshot shows
// the tile kinds in their colours, covered tiles greyed, the tray, the level label and
// no prop buttons on level 1; a click on an uncovered tile moves it into the tray.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "framework/data/LocalData.h"
#include "game/board/TileArt.h"
#include "game//board/Piece.h"
#include "game/board/PieceSpawner.h"
#include "game/scene/GameScene.h"
#include "game/tray/Procession.h"
#include "game/views/CutScenesView.h"
#include "game/views/GameView.h"
#include "game/views/LoadingView.h"
#include "game/views/MainView.h"
#include "platform/render/BuiltinSprites.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QueltSDKMgr.h"
#include "tests/app/GameFixture.h"
#include "tests/app/ProgramRun.h"
#include "tests/platform/render/XvfbServer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Last: it brings X11's headers.
#include "tests/platform/render/FakeX11Input.h"

namespace app_test {
namespace {

using platform::render::Color;
using platform::render::Image;

bool Near(Color a, Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int CountNear(const Image& shot, int x0, int y0, int x1, int y1, Color c, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += Near(shot.Pixel(x, y), c, tolerance) ? 1 : 0;
    return n;
}

class WindowGame : public GameFixture {
protected:
    platform::render::SdlRenderer& Window() const {
        return dynamic_cast<platform::render::SdlRenderer&>(app->renderer());
    }
    // A screen point of the world (pixels, y down).
    platform::Vector2 ScreenOf(platform::Vector3 world) const {
        platform::Vector3 p = platform::Camera::main()->WorldToScreenPoint(world);
        return {p.x, static_cast<float>(app->renderer().ScreenSize().height) - p.y};
    }
    // A left click through the X server at a screen point; frames until `until` holds.
    bool Click(platform::Vector2 at, const std::function<bool()>& until) {
        SDL_WarpMouseInWindow(Window().Window(), static_cast<int>(at.x), static_cast<int>(at.y));
        testing_support::FakeX11Input fake(Window().Window());
        if (fake.Available()) {
            fake.Click();
        } else {
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button = {SDL_MOUSEBUTTONDOWN, 0, Window().WindowId(), 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0,
                        static_cast<int>(at.x), static_cast<int>(at.y)};
            SDL_PushEvent(&e);
            e.type = e.button.type = SDL_MOUSEBUTTONUP;
            e.button.state = SDL_RELEASED;
            SDL_PushEvent(&e);
        }
        // The X server delivers on its own time: wait on SDL's queue between frames.
        for (int i = 0; i < 400; ++i) {
            if (until()) return true;
            SDL_WaitEventTimeout(nullptr, 10);
            app->Frame();
        }
        return until();
    }
    // A private X server for the window; false when Xvfb is not installed.
    bool StartDisplay() {
        const std::string program = testing_support::XvfbServer::Find();
        if (program.empty()) return false;
        xvfb = std::make_unique<testing_support::XvfbServer>();
        displayStarted = xvfb->Start(program, "800x1400x24");
        if (!displayStarted) return true;
        setenv("DISPLAY", xvfb->DisplayName().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        return true;
    }
    // The game in a window on that display, with the window's own input.
    void LaunchWindow() {
        app::AppOptions options = Headless(11);
        options.headless = false;
        keepAppInput = true;
        Launch(options);
    }
    std::unique_ptr<testing_support::XvfbServer> xvfb;
    bool displayStarted = false;

    // A window event as the window system would send it.
    void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = Window().WindowId();
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    }
    platform::Vector2 Middle(const platform::GameObject& object) const {
        const platform::Rect r =
            platform::ui::Canvas::Of(object)->ScreenRectOf(*platform::ui::RectTransform::Find(object));
        return {r.center().x, static_cast<float>(app->renderer().ScreenSize().height) - r.center().y};
    }
};

TEST_F(WindowGame, PlayRevealsTheBoardAndAClickedTileFliesIntoTheTray) {
    if (!StartDisplay()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(displayStarted) << "Xvfb did not start";
    {
#if defined(__SANITIZE_ADDRESS__)
        // The X client libraries and the GL driver keep a few allocations for the process's life.
        __lsan::ScopedDisabler notOurLeaks;
#endif
        // A returning player: the first level's board tutorial would darken all but its target.
        framework::LocalData::SetGuideGame(false);
        LaunchWindow();
        RecordProperty("driver", Window().DriverName());

        // The loading view: its title over its backdrop.
        ASSERT_TRUE(RunUntil([&] { return Find<game::LoadingView>() != nullptr; }, 10));
        Frames(2);
        Image shot = app->renderer().ReadPixels();
        ASSERT_EQ(shot.GetSize(), (platform::render::Size{720, 1280}));
        EXPECT_GT(CountNear(shot, 160, 560, 560, 680, Color::White(), 30), 2000) << "no title on the loading view";

        // The main view, alone, with its green "Play".
        ASSERT_TRUE(RunUntil([&] {
            return Find<game::MainView>() && !Find<game::LoadingView>() && !Find<game::CutScenesView>();
        }));
        Frames(2);
        auto* play = ButtonIn(Find<game::MainView>()->gameObject(), "Button_Play");
        ASSERT_NE(play, nullptr);
        const platform::Vector2 playAt = Middle(play->gameObject());
        shot = app->renderer().ReadPixels();
        EXPECT_GT(CountNear(shot, static_cast<int>(playAt.x) - 150, static_cast<int>(playAt.y) - 30,
                            static_cast<int>(playAt.x) - 90, static_cast<int>(playAt.y) + 30, {30, 123, 52, 255}, 40),
                  2000)
            << "no Play button";

        ASSERT_TRUE(Click(playAt, [&] { return Find<game::MainView>() == nullptr; }));
        ASSERT_TRUE(RunUntilPlayable());
        Frames(2);
        shot = app->renderer().ReadPixels();
        EXPECT_TRUE(app->renderer().SaveScreenshot(std::string(TT_BINARY_DIR) + "/window_game_board.png"));

        // Uncovered tiles show their kind's colour in their disc; three kinds on level 1.
        auto* spawner = app->engine().FindObjectOfType<game::PieceSpawner>();
        std::set<int> kindsSeen;
        game::Piece* reference = nullptr;
        std::vector<game::Piece*> covered;
        for (auto& h : spawner->allPiece) {
            game::Piece* tile = h.get();
            if (!tile || !tile->OnBoard()) continue;
            if (tile->IsCovered()) {
                covered.push_back(tile);
                continue;
            }
            platform::Vector2 c = ScreenOf(platform::Transform::Of(*tile).position());
            Color disc = shot.Pixel(static_cast<int>(c.x) - 22, static_cast<int>(c.y) - 4);
            EXPECT_TRUE(Near(disc, game::TileFaceOf(tile->Kind()).color, 40))
                << "kind " << tile->Kind() << " shows " << int(disc.r) << "," << int(disc.g) << "," << int(disc.b);
            kindsSeen.insert(tile->Kind());
            reference = tile;
        }
        EXPECT_EQ(kindsSeen.size(), 3u);
        ASSERT_NE(reference, nullptr);
        ASSERT_FALSE(covered.empty());
        // A covered tile's face shows grey where nothing lies over it: the same face as an
        // uncovered tile's, at half the brightness.
        const platform::Vector2 rc = ScreenOf(platform::Transform::Of(*reference).position());
        const Color cream = shot.Pixel(static_cast<int>(rc.x) - 32, static_cast<int>(rc.y) - 32);
        int greyChecked = 0;
        for (game::Piece* tile : covered) {
            const platform::Vector3 centre = platform::Transform::Of(*tile).position();
            for (platform::Vector2 corner : {platform::Vector2(-0.4f, 0.4f), platform::Vector2(0.4f, 0.4f),
                                             platform::Vector2(-0.4f, -0.33f), platform::Vector2(0.4f, -0.33f)}) {
                platform::Vector3 at(centre.x + corner.x, centre.y + corner.y, centre.z);
                bool hidden = false;
                for (auto& over : tile->overlapSet) {
                    platform::Vector3 o = platform::Transform::Of(*over).position();
                    hidden |= std::abs(at.x - o.x) < 0.55f && std::abs(at.y - o.y) < 0.6f;
                }
                if (hidden) continue;
                platform::Vector2 p = ScreenOf(at);
                Color seen = shot.Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
                Color expected{static_cast<std::uint8_t>(cream.r / 2), static_cast<std::uint8_t>(cream.g / 2),
                               static_cast<std::uint8_t>(cream.b / 2), 255};
                EXPECT_TRUE(Near(seen, expected, 20)) << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
                ++greyChecked;
                break;
            }
        }
        EXPECT_GT(greyChecked, 0);

        // The tray: its dark board below the pile.
        auto* scene = app->engine().FindObjectOfType<game::GameScene>();
        const platform::Vector2 tray = ScreenOf(platform::Transform::Of(*scene->procession).position());
        EXPECT_GT(CountNear(shot, static_cast<int>(tray.x) - 150, static_cast<int>(tray.y) - 15,
                            static_cast<int>(tray.x) + 150, static_cast<int>(tray.y) + 15, {50, 26, 14, 255}, 30),
                  6000)
            << "no tray";
        // "Lv.1" in white on its badge; no prop button (their yellow) below the tray.
        auto* gameView = Find<game::GameView>();
        EXPECT_EQ(gameView->levelText()->text(), "Lv.1");
        const platform::Vector2 label = Middle(gameView->levelText()->gameObject());
        EXPECT_GT(CountNear(shot, static_cast<int>(label.x) - 60, static_cast<int>(label.y) - 25,
                            static_cast<int>(label.x) + 60, static_cast<int>(label.y) + 25, Color::White(), 40),
                  300)
            << "no level label";
        EXPECT_EQ(CountNear(shot, 0, static_cast<int>(tray.y) + 45, 720, 1280, {250, 199, 76, 255}, 30), 0)
            << "prop buttons show on level 1";

        // A click on an uncovered tile: it leaves its place and lands in the tray's first place.
        const platform::Vector2 from = ScreenOf(platform::Transform::Of(*reference).position());
        const int kind = reference->Kind();
        ASSERT_TRUE(Click(from, [&] { return !TrayKinds().empty(); }));
        ASSERT_TRUE(RunUntilPlayable());
        Frames(2);
        shot = app->renderer().ReadPixels();
        EXPECT_TRUE(app->renderer().SaveScreenshot(std::string(TT_BINARY_DIR) + "/window_game_tapped.png"));
        EXPECT_EQ(TrayKinds(), std::vector<int>{kind});
        // Its disc, at the tray's smaller scale, where the first place is.
        const platform::Vector2 slot = ScreenOf(scene->procession->CrateList.front()->position());
        const float scale = platform::Transform::Of(*reference).localScale().x;
        Color inTray = shot.Pixel(static_cast<int>(slot.x - 24 * scale), static_cast<int>(slot.y - 4 * scale));
        Color faceColour = game::TileFaceOf(kind).color;
        EXPECT_TRUE(Near(inTray, faceColour, 45)) << int(inTray.r) << "," << int(inTray.g) << "," << int(inTray.b);
        Color left = shot.Pixel(static_cast<int>(from.x) - 22, static_cast<int>(from.y) - 4);
        EXPECT_FALSE(Near(left, faceColour, 40)) << "the tile is still on the board";
        Quit();
    }
    unsetenv("SDL_VIDEODRIVER");
}

TEST_F(WindowGame, MinimisingEndsTheSessionAndRestoringStartsANewOne) {
    if (!StartDisplay()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(displayStarted) << "Xvfb did not start";
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler notOurLeaks;
#endif
        LaunchWindow();
        ASSERT_TRUE(RunUntil([] { return sdk::QueltSDKMgr::Initialised(); }));
        Frames(2);
        ASSERT_FALSE(app->engine().paused());
        platform::LogCapture log;
        auto sent = [&](const char* event) {
            int n = 0;
            for (auto& line : log.Lines())
                n += line.text.find(std::string("\"event_name\":\"") + event + "\"") != std::string::npos;
            return n;
        };
        const std::string firstStart = sdk::QueltSDKMgr::SessionStartMs();

        // A minimise loses the focus too: one pause, one session end.
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        Frames(1);
        EXPECT_TRUE(app->engine().paused());
        const double gameTime = app->engine().time().time;
        Frames(3);
        EXPECT_EQ(sent(sdk::Analytics::kSessionEndEvent), 1);
        EXPECT_EQ(sent(sdk::Analytics::kSessionStartEvent), 0);
        EXPECT_EQ(app->engine().time().time, gameTime) << "the game's time stands while it is away";

        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        Frames(2);
        EXPECT_FALSE(app->engine().paused());
        EXPECT_EQ(sent(sdk::Analytics::kSessionEndEvent), 1);
        EXPECT_EQ(sent(sdk::Analytics::kSessionStartEvent), 1);
        EXPECT_GE(std::stoll(sdk::QueltSDKMgr::SessionStartMs()), std::stoll(firstStart));
        EXPECT_GT(app->engine().time().time, gameTime);
        Quit();
    }
    unsetenv("SDL_VIDEODRIVER");
}

TEST_F(WindowGame, TheSdkTestSceneInAWindowKeepsTheGamesPace) {
    if (!StartDisplay()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(displayStarted) << "Xvfb did not start";
    // The program itself in a window on that display: the scene sets no frame rate of its
    // own, so it runs at the game's 45 frames a second, 90 frames in two seconds.
    const std::string closed = "127.0.0.1:" + std::to_string(ClosedPort());
    const std::string out = testing_support::RunCommand(
        "env -u TT_ASSET_DIR XDG_DATA_HOME=" + data.path().string() + " " + kProgram +
        " --verbose --scene SdkTestScene --frames 90 --server " + closed + " --stat " + closed + " 2>&1");
    unsetenv("SDL_VIDEODRIVER");
    const auto ran = out.find("ran 90 frames in ");
    ASSERT_NE(ran, std::string::npos) << Tail(out);
    EXPECT_GE(std::stod(out.substr(ran + 17)), 1.9) << "the scene ran faster than its pace";
}

}  // namespace
}  // namespace app_test
