/*
 * Runs the renderer that records draw requests, then the text layout and rectangle helpers it
 * works with. Draws go between BeginFrame and EndFrame, and EndFrame publishes the collected list
 * as the last frame. A record keeps the request, its picture's size and the clip in force at that
 * moment. Wrong orders of frame or clip calls are logged, and the tests read them through a log
 * capture. Screen and window sizes are separate, so pointer positions are mapped through the
 * viewport.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/NullRenderer.h"

namespace platform::render {
namespace {

using Kind = NullRenderer::Draw::Kind;

TEST(NullRendererTest, KeepsTheRequestsOfTheLastFinishedFrame) {
    NullRenderer renderer({400, 300});
    EXPECT_EQ(renderer.ScreenSize(), (Size{400, 300}));
    renderer.BeginFrame({10, 20, 30, 255});
    SpriteRequest sprite{.sprite = "ui/panel", .dest = {10, 10, 48, 53}, .tint = Color::CoveredGrey()};
    renderer.DrawSprite(sprite);
    renderer.PushClip({0, 0, 100, 100});
    // Clips nest by intersection: 0 to 100 and 50 to 150 share 50 to 100 on each axis, which is
    // the 50 x 50 clip expected for the text.
    renderer.PushClip({50, 50, 100, 100});
    renderer.DrawText({.text = "Level 3", .box = {0, 0, 200, 40}, .size = 20});
    renderer.PopClip();
    renderer.PopClip();
    renderer.DrawSprite({.sprite = "ui/none", .dest = {0, 0, 5, 5}});
    // Until the frame ends the previous (empty) frame stands.
    EXPECT_TRUE(renderer.LastFrame().empty());
    renderer.EndFrame();

    const auto& frame = renderer.LastFrame();
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame[0].kind, Kind::Sprite);
    EXPECT_EQ(frame[0].sprite.sprite, "ui/panel");
    EXPECT_EQ(frame[0].sprite.tint, Color::CoveredGrey());
    EXPECT_EQ(frame[0].spriteSize, (Size{96, 96}));
    // Drawn before the first PushClip, so its clip is the whole screen.
    EXPECT_EQ(frame[0].clip, (Rect{0, 0, 400, 300}));
    EXPECT_EQ(frame[1].kind, Kind::Text);
    EXPECT_EQ(frame[1].text.text, "Level 3");
    EXPECT_EQ(frame[1].clip, (Rect{50, 50, 50, 50}));
    EXPECT_EQ(frame[2].spriteSize, (Size{32, 32}));  // the placeholder
    EXPECT_EQ(renderer.LastClearColor(), (Color{10, 20, 30, 255}));
    EXPECT_EQ(renderer.FramesDrawn(), 1);

    Image shot = renderer.ReadPixels();
    EXPECT_EQ(shot.GetSize(), (Size{400, 300}));
    // The far corner lies outside the draws above, so it must hold the clear colour.
    EXPECT_EQ(shot.Pixel(399, 299), (Color{10, 20, 30, 255}));

    renderer.BeginFrame(Color::Black());
    renderer.EndFrame();
    // An empty frame replaces the one before it; old draws do not linger.
    EXPECT_TRUE(renderer.LastFrame().empty());
}

TEST(NullRendererTest, RecordsRunTimeTexturesAndBooksTheirUploadsAsAWindowWould) {
    NullRenderer renderer({100, 100});
    auto texture = std::make_shared<Texture>();
    texture->pixels = std::make_shared<Image>(30, 20, Color::White());
    // Each frame uses the texture twice, as a sprite and as a mesh, and the counts below still
    // show one creation and one upload.
    auto frame = [&] {
        renderer.BeginFrame(Color::Black());
        renderer.DrawSprite({.texture = texture, .dest = {0, 0, 10, 10}});
        renderer.DrawMesh({.texture = texture, .vertices = std::vector<MeshVertex>(3)});
        renderer.EndFrame();
    };
    frame();
    ASSERT_EQ(renderer.LastFrame().size(), 2u);
    EXPECT_EQ(renderer.LastFrame()[0].sprite.texture, texture);
    EXPECT_EQ(renderer.LastFrame()[0].spriteSize, (Size{30, 20}));
    EXPECT_EQ(renderer.LastFrame()[1].kind, NullRenderer::Draw::Kind::Mesh);
    EXPECT_EQ(renderer.Stats().created, 1u);
    frame();
    EXPECT_EQ(renderer.Stats().uploaded, 1u);
    // The revision is how a change of pixels is announced. The second frame left it alone and
    // uploaded nothing; raising it from 0 to 1 brings the upload count from 1 to 2.
    ++texture->revision;
    frame();
    EXPECT_EQ(renderer.Stats().uploaded, 2u);
    EXPECT_EQ(renderer.LastFrame()[0].textureRevision, 1u);
}

TEST(NullRendererTest, ClipStackMistakesAreLoggedAndRepaired) {
    NullRenderer renderer({100, 100});
    LogCapture log;
    renderer.BeginFrame(Color::Black());
    renderer.PopClip();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PopClip without a matching PushClip"));
    renderer.PushClip({10, 10, 20, 20});
    renderer.PushClip({200, 200, 5, 5});  // outside the first: nothing may be drawn
    EXPECT_TRUE(renderer.CurrentClip().Empty());
    // Both clips are left on the stack on purpose: EndFrame must count and drop them, so that the
    // full screen is the clip again.
    renderer.EndFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "2 clip(s) not popped"));
    EXPECT_EQ(renderer.CurrentClip(), (Rect{0, 0, 100, 100}));
}

TEST(NullRendererTest, FrameOrderMistakesAreLogged) {
    NullRenderer renderer;
    LogCapture log;
    renderer.EndFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "EndFrame without BeginFrame"));
    // An EndFrame with no frame open does not count as a drawn frame.
    EXPECT_EQ(renderer.FramesDrawn(), 0);
    renderer.BeginFrame(Color::Black());
    renderer.BeginFrame(Color::Black());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BeginFrame inside a frame"));
}

TEST(NullRendererTest, WindowResizeFitsTheScreenAndMapsPointerPositions) {
    NullRenderer renderer({720, 1280});
    // Until a resize the window has the screen's size, so positions map one to one.
    EXPECT_EQ(renderer.ScreenFromWindow({100, 200}), (Vec2{100, 200}));
    // A landscape window: the portrait screen is centred with bars left and right.
    renderer.ResizeWindow({1280, 640});
    EXPECT_EQ(renderer.ScreenSize(), (Size{720, 1280}));
    Rect view = renderer.Viewport();
    // The height decides the scale: 640 / 1280 = 0.5. The view is then 720 * 0.5 = 360 wide, and
    // (1280 - 360) / 2 = 460 is left on each side.
    EXPECT_FLOAT_EQ(view.w, 360);
    EXPECT_FLOAT_EQ(view.h, 640);
    EXPECT_FLOAT_EQ(view.x, 460);
    EXPECT_FLOAT_EQ(view.y, 0);
    // The point lies 180 inside the view, and 180 / 0.5 = 360; likewise 320 / 0.5 = 640, the
    // middle of the screen.
    Vec2 p = renderer.ScreenFromWindow({460 + 180, 320});
    EXPECT_FLOAT_EQ(p.x, 360);
    EXPECT_FLOAT_EQ(p.y, 640);
}

TEST(NullRendererTest, MeasuresTextWithTheRealFont) {
    NullRenderer renderer;
    ASSERT_TRUE(renderer.GetFonts().Available());
    Size one = renderer.MeasureText("Hello", 24);
    EXPECT_GT(one.width, 40);
    EXPECT_LT(one.width, 80);
    EXPECT_GT(renderer.MeasureText("Hello", 24, true).width, one.width);
    Size two = renderer.MeasureText("Hello\nworld!", 24);
    // Height depends on the number of lines and not on their letters, with no extra gap between
    // them.
    EXPECT_EQ(two.height, 2 * one.height);
}

TEST(FontsTest, WrapsWordsToTheWidthAndBreaksLongWords) {
    Fonts fonts;
    ASSERT_TRUE(fonts.Available());
    TextLayout layout = fonts.Layout("Watch five more ads to withdraw", 20, false, 120);
    ASSERT_GE(layout.lines.size(), 3u);
    for (auto& line : layout.lines) {
        EXPECT_LE(line.width, 120) << line.text;
        EXPECT_FALSE(line.text.empty());
        EXPECT_NE(line.text.front(), ' ');
    }
    std::string joined;
    // Joining with one space gives the text back, so wrapping drops just the space at each break.
    for (auto& line : layout.lines) joined += (joined.empty() ? "" : " ") + line.text;
    EXPECT_EQ(joined, "Watch five more ads to withdraw");

    TextLayout longWord = fonts.Layout("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 20, false, 60);
    ASSERT_GT(longWord.lines.size(), 1u);
    std::string rejoined;
    for (auto& line : longWord.lines) {
        EXPECT_LE(line.width, 60);
        // A word broken inside gets neither space nor hyphen, so plain joining restores it.
        rejoined += line.text;
    }
    EXPECT_EQ(rejoined, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");

    // Multi-byte characters are never split.
    TextLayout utf8 = fonts.Layout("\u2605\u2605\u2605\u2605\u2605\u2605\u2605\u2605", 20, false, 30);
    // U+2605 takes three bytes in UTF-8, so a length that is not a multiple of 3 would mean a cut
    // character.
    for (auto& line : utf8.lines) EXPECT_EQ(line.text.size() % 3, 0u);

    // An empty text still has one line, and the blank line between two newlines counts as one too.
    EXPECT_EQ(fonts.Layout("", 20).lines.size(), 1u);
    EXPECT_EQ(fonts.Layout("a\n\nb", 20).lines.size(), 3u);
}

TEST(RenderTypesTest, RectIntersection) {
    // The rectangles share 5 to 10 on both axes, hence a 5 x 5 result at (5,5).
    EXPECT_EQ((Rect{0, 0, 10, 10}.Intersect({5, 5, 10, 10})), (Rect{5, 5, 5, 5}));
    EXPECT_TRUE((Rect{0, 0, 10, 10}.Intersect({20, 0, 5, 5})).Empty());
    EXPECT_TRUE((Rect{0, 0, 10, 10}.Contains({0, 0})));
    // The left and top edges belong to a rectangle and the right edge does not, so x = 10 is
    // already outside. Two rectangles side by side thus do not both contain their common edge.
    EXPECT_FALSE((Rect{0, 0, 10, 10}.Contains({10, 5})));
}

}  // namespace
}  // namespace platform::render
