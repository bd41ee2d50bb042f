/*
 * Draws small scenes through SdlRenderer, reads the finished frame back and compares single pixels
 * with positions worked out by hand. A scene goes through BeginFrame, the draw calls and EndFrame
 * before ReadPixels or a screenshot looks at it. Other tests draw nearly the same frame several
 * times and watch the renderer's counters and repaint area, which show what was uploaded, kept or
 * drawn again. The fixture makes a new renderer for each test, and counters are mostly compared
 * with a snapshot taken after the first frame.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"

namespace platform::render {
namespace {

// SDL's dummy video driver: a software renderer with no display at all.
class SdlRendererTest : public ::testing::Test {
protected:
    // The driver variable has to be set before Create, as SDL reads it when its video part starts;
    // the last argument 1 overrides a value already in the environment. A failed assertion here
    // keeps the test body from running with a null renderer.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        renderer = SdlRenderer::Create({.window = {240, 240}, .hidden = true});
        ASSERT_TRUE(renderer);
    }
    // The sprite is plain white, so the tint alone decides the colour that lands on the screen.
    void Fill(Rect r, Color c, FillMethod fill = FillMethod::None, float amount = 1, float rotation = 0) {
        renderer->DrawSprite({.sprite = "ui/white", .dest = r, .rotation = rotation, .tint = c, .fill = fill,
                              .fillAmount = amount});
    }
    // Compares red, green and blue one by one and ignores alpha. With the default tolerance a red
    // of 212 still passes for 220, while 211 does not.
    static bool Near(Color a, Color b, int tolerance = 8) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    std::unique_ptr<SdlRenderer> renderer;
};

constexpr Color kRed{220, 0, 0, 255}, kBlue{0, 0, 220, 255}, kGreen{0, 200, 0, 255}, kBlack{0, 0, 0, 255};

TEST_F(SdlRendererTest, DrawsSpritesWithFillRotationClipAndTint) {
    renderer->BeginFrame(kBlack);
    Fill({10, 10, 40, 40}, kRed);
    // Half of 40 is 20, so blue covers x 60 to 80: the probe at 65 hits it and the one at 95
    // misses.
    Fill({60, 60, 40, 20}, kBlue, FillMethod::Horizontal, 0.5f);
    // A quarter of 40 is 10, so blue covers y 130 to 140, around the probe at 135.
    Fill({60, 100, 20, 40}, kBlue, FillMethod::Vertical, 0.25f);
    // The centre is (218, 158). The filled quarter is x 218 to 236 and y 140 to 158, and the two
    // black probes lie in neighbouring quarters.
    Fill({200, 140, 36, 36}, kGreen, FillMethod::Radial, 0.25f);
    // Turned by 90 degrees the bar covers x 25 to 35 and y 165 to 205. The probe at (14, 185) is
    // inside the unturned bar, so it catches a lost rotation.
    Fill({10, 180, 40, 10}, Color::White(), FillMethod::None, 1, 90);
    renderer->PushClip({0, 0, 20, 240});
    Fill({0, 220, 60, 10}, kGreen);
    // Without this the clip would still hold, and the tiles drawn next from x = 100 would be cut
    // away entirely.
    renderer->PopClip();
    // A face over a darker edge, drawn plain, then covered and flipped.
    renderer->Sprites().Register("test/tile", [](std::string_view, Fonts&) {
        // Rows 0 to 95 are the face and rows 96 to 105 the darker edge, so a vertical flip can be
        // seen in the pixels.
        Image tile(96, 106, {240, 200, 120, 255});
        for (int y = 96; y < 106; ++y)
            for (int x = 0; x < 96; ++x) tile.SetPixel(x, y, {100, 80, 50, 255});
        return std::optional<Image>(tile);
    });
    renderer->DrawSprite({.sprite = "test/tile", .dest = {100, 0, 96, 106}});
    renderer->DrawSprite({.sprite = "test/tile", .dest = {100, 110, 96, 106}, .tint = Color::CoveredGrey(),
                          .flipY = true});
    renderer->EndFrame();
    Image shot = renderer->ReadPixels();
    ASSERT_EQ(shot.GetSize(), (Size{240, 240}));

    EXPECT_TRUE(Near(shot.Pixel(30, 30), kRed));
    EXPECT_TRUE(Near(shot.Pixel(5, 5), kBlack));
    // Half of the width from the left.
    EXPECT_TRUE(Near(shot.Pixel(65, 70), kBlue));
    EXPECT_TRUE(Near(shot.Pixel(95, 70), kBlack));
    // A quarter of the height from the bottom.
    EXPECT_TRUE(Near(shot.Pixel(70, 135), kBlue));
    EXPECT_TRUE(Near(shot.Pixel(70, 115), kBlack));
    // A quarter turn from 12 o'clock: the top-right quarter.
    EXPECT_TRUE(Near(shot.Pixel(230, 146), kGreen));
    EXPECT_TRUE(Near(shot.Pixel(206, 146), kBlack));
    EXPECT_TRUE(Near(shot.Pixel(230, 170), kBlack));
    // A 40 x 10 bar turned upright about its centre (30, 185).
    EXPECT_TRUE(Near(shot.Pixel(30, 170), Color::White()));
    EXPECT_TRUE(Near(shot.Pixel(14, 185), kBlack));
    // Clipped at x = 20.
    EXPECT_TRUE(Near(shot.Pixel(10, 225), kGreen));
    EXPECT_TRUE(Near(shot.Pixel(40, 225), kBlack));
    // The covered tile is the same face, darker (flipped: its face sits at the bottom).
    Color face = shot.Pixel(100 + 8, 50), covered = shot.Pixel(100 + 8, 110 + 106 - 50);
    // The covered tile spans y 110 to 216, so row 50 of the plain one is mirrored at 216 - 50 =
    // 166. Both probes therefore hit the same spot of the face.
    EXPECT_GT(face.r, 200);
    EXPECT_NEAR(covered.r, face.r / 2, 12);
    EXPECT_NEAR(covered.g, face.g / 2, 12);
    EXPECT_TRUE(Near(shot.Pixel(100 + 8, 100), {100, 80, 50, 255}));
    // Row 113 is the fourth row of the flipped tile, within its ten edge rows, and the grey tint
    // halves (100, 80, 50) to (50, 40, 25).
    EXPECT_TRUE(Near(shot.Pixel(100 + 8, 113), {50, 40, 25, 255})) << "the edge on top once flipped";
}

TEST_F(SdlRendererTest, TextLandsWhereItsBoxAndAlignmentPutIt) {
    TextRequest text{.text = "WWW", .box = {20, 100, 200, 60}, .size = 32, .color = {255, 255, 0, 255},
                     .hAlign = HAlign::Right, .vAlign = VAlign::Bottom, .bold = true};
    renderer->BeginFrame(kBlack);
    renderer->DrawText(text);
    renderer->EndFrame();
    Image shot = renderer->ReadPixels();

    Size measured = renderer->MeasureText(text.text, text.size, text.bold);
    NullRenderer headless;
    // Both renderers must measure alike, or a layout computed without a display would differ from
    // the one drawn.
    EXPECT_EQ(headless.MeasureText(text.text, text.size, text.bold), measured);
    // Every inked pixel lies inside the measured block at the box's bottom-right.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.Pixel(x, y).r > 128) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // The starting values lie outside the 240-pixel image, so maxX is still -1 if the scan met no
    // inked pixel.
    ASSERT_GE(maxX, 0) << "no text drawn";
    EXPECT_GE(minX, 220 - measured.width);
    EXPECT_LE(maxX, 220);
    // The box ends at x = 20 + 200 = 220. The upper bound alone would also accept text placed too
    // far left; this one demands ink within 10 pixels of the right edge.
    EXPECT_GE(maxX, 210);
    EXPECT_GE(minY, 160 - measured.height);
    EXPECT_LE(maxY, 160);
    // Yellow text: green and red on, blue off, wherever it is inked.
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x)
            if (shot.Pixel(x, y).r > 200) {
                EXPECT_LT(shot.Pixel(x, y).b, 40);
            }
}

TEST_F(SdlRendererTest, ScreenshotPngHoldsTheFrame) {
    renderer->BeginFrame({0, 40, 80, 255});
    Fill({100, 100, 50, 50}, kRed);
    renderer->EndFrame();
    std::string path = std::string(TT_BINARY_DIR) + "/sdl_renderer_test.png";
    // A picture left by an earlier run would otherwise be loaded and could hide a save that wrote
    // nothing.
    std::remove(path.c_str());
    ASSERT_TRUE(renderer->SaveScreenshot(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 means the bytes lie in memory as r, g, b, a on either byte order, which the indexing
    // in the lambda below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the next assertion, because a failing ASSERT returns from the test and would
    // leak the surface.
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 240);
    EXPECT_EQ(rgba->h, 240);
    auto at = [&](int x, int y) {
        // Rows are stepped by pitch, the row length in bytes, which may be more than 4 times the
        // width.
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(Near(at(120, 120), kRed));
    EXPECT_TRUE(Near(at(10, 10), {0, 40, 80, 255}));
    SDL_FreeSurface(rgba);
    // An image without pixels cannot be saved, and SavePng says so by returning false.
    EXPECT_FALSE(Image().SavePng(path));
}

TEST_F(SdlRendererTest, UnknownSpriteDrawsThePlaceholderAndLogsOnce) {
    LogCapture log;
    // Two frames ask for the same missing sprite, so a report made per draw or per frame would
    // give two log lines.
    for (int frame = 0; frame < 2; ++frame) {
        renderer->BeginFrame(kBlack);
        renderer->DrawSprite({.sprite = "ui/not_there", .dest = {0, 0, 64, 64}});
        renderer->EndFrame();
    }
    EXPECT_EQ(renderer->ReadPixels().Pixel(5, 20), SpriteLibrary::kPlaceholderColor);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"ui/not_there\""));
}

TEST_F(SdlRendererTest, TheScreenKeepsItsSizeInsideADifferentWindow) {
    auto wide = SdlRenderer::Create({.window = {400, 200}, .screen = {100, 100}, .hidden = true});
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->ScreenSize(), (Size{100, 100}));
    // The square screen is scaled by the smaller of 400 / 100 and 200 / 100, which is 2. That
    // gives 200 x 200, centred with (400 - 200) / 2 = 100 pixels free on either side.
    EXPECT_EQ(wide->Viewport(), (Rect{100, 0, 200, 200}));
    // The viewport's offset comes off first, then the scale: (300 - 100) / 2 = 100 and 100 / 2 =
    // 50.
    EXPECT_EQ(wide->ScreenFromWindow({300, 100}), (Vec2{100, 50}));
    wide->BeginFrame(kRed);
    wide->EndFrame();
    EXPECT_EQ(wide->ReadPixels().GetSize(), (Size{100, 100}));
}

// A run-time texture of two columns, left red and right blue.
std::shared_ptr<Texture> TwoColumns(int w, int h) {
    auto texture = std::make_shared<Texture>();
    // Filled red first, then overpainted from column w / 2 on; for a width of 8 that makes columns
    // 4 to 7 blue.
    texture->pixels = std::make_shared<Image>(w, h, kRed);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) texture->pixels->SetPixel(x, y, kBlue);
    return texture;
}

TEST_F(SdlRendererTest, RunTimeTexturesUploadOnlyWhenTheirRevisionMoves) {
    auto texture = TwoColumns(8, 8);
    auto frame = [&] {
        renderer->BeginFrame(kBlack);
        renderer->DrawSprite({.texture = texture, .dest = {0, 0, 80, 80}});
        // The right half of it alone, through a source rectangle.
        renderer->DrawSprite({.texture = texture, .source = {4, 0, 4, 8}, .dest = {100, 0, 40, 40}});
        renderer->EndFrame();
    };
    frame();
    // Snapshot after the first frame; the later checks count from here, so uploads the first frame
    // needed do not matter.
    TextureStats first = renderer->Stats();
    Image shot = renderer->ReadPixels();
    EXPECT_TRUE(Near(shot.Pixel(10, 40), kRed));
    EXPECT_TRUE(Near(shot.Pixel(70, 40), kBlue));
    // The source rectangle starts at column 4, so even the left edge of this copy is blue.
    EXPECT_TRUE(Near(shot.Pixel(105, 20), kBlue));

    frame();
    EXPECT_EQ(renderer->Stats(), first) << "a frame like the one before uploads nothing";

    // Redrawn in place: uploaded again into the same texture.
    *texture->pixels = Image(8, 8, kGreen);
    // The changed revision is the sign that the pixels differ. The texture is drawn twice in the
    // frame, yet one upload serves both draws.
    ++texture->revision;
    frame();
    EXPECT_EQ(renderer->Stats().uploaded, first.uploaded + 1);
    EXPECT_EQ(renderer->Stats().created, first.created);
    EXPECT_TRUE(Near(renderer->ReadPixels().Pixel(10, 40), kGreen));

    // A new size needs a new texture; the old one goes.
    texture->pixels = std::make_shared<Image>(16, 4, kRed);
    ++texture->revision;
    frame();
    EXPECT_EQ(renderer->Stats().created, first.created + 1);
    EXPECT_EQ(renderer->Stats().released, first.released + 1);

    // Gone: its texture is released at the end of the next frame.
    texture.reset();
    // The frame lambda refers to the pointer that was just emptied, so an empty frame is spelled
    // out here instead.
    renderer->BeginFrame(kBlack);
    renderer->EndFrame();
    // One release for the texture replaced at the size change and one for its successor.
    EXPECT_EQ(renderer->Stats().released, first.released + 2);
}

TEST_F(SdlRendererTest, AStillFrameOfSpritesAndTextMakesNoTexture) {
    static constexpr const char* kShapes[] = {"ui/panel", "ui/button", "ui/circle", "ui/ring", "ui/bar"};
    auto frame = [&](Color text) {
        renderer->BeginFrame(kBlack);
        // Twenty draws cycle through five names at one size, so a texture made per draw would show
        // up as 20 instead of 5.
        for (int i = 0; i < 20; ++i)
            renderer->DrawSprite({.sprite = kShapes[i % 5], .dest = {i * 10.0f, 0, 48, 53}});
        renderer->DrawText({.text = "Level 12\nCombo", .box = {0, 100, 240, 80}, .size = 20, .color = text});
        renderer->EndFrame();
    };
    frame(Color::White());
    TextureStats first = renderer->Stats();
    EXPECT_EQ(first.created, 5u + 2u) << "five sprites and two lines of text";
    frame(Color::White());
    frame({255, 255, 255, 90});  // a fade changes the opacity only
    EXPECT_EQ(renderer->Stats(), first);
    // Another colour is another texture per line, drawn in that colour.
    frame(kRed);
    // The text has two lines, so a new colour costs two textures, while the sprites cost none.
    EXPECT_EQ(renderer->Stats().created, first.created + 2);
    Image shot = renderer->ReadPixels();
    // One reddish pixel in the text box is enough. The tolerance of 40 leaves room for letter
    // edges blended with the black background.
    bool red = false;
    for (int y = 100; y < 180 && !red; ++y)
        for (int x = 0; x < 240 && !red; ++x) red = Near(shot.Pixel(x, y), kRed, 40);
    EXPECT_TRUE(red);
}

TEST_F(SdlRendererTest, MeshesDrawTrianglesOverTheirPicture) {
    auto texture = TwoColumns(8, 8);
    MeshRequest mesh{.texture = texture};
    // The picture's left half stretched over a square, as two triangles.
    auto v = [](float x, float y, float u, float w) { return MeshVertex{{x, y}, Color::White(), {u, w}}; };
    // Each three vertices form a triangle, and the two share the diagonal from (20, 20) to (120,
    // 120). The third number runs only to 0.5, so the blue half must stay out: at x = 110 it is
    // 0.45, still red, where the whole picture would give 0.9 and blue.
    mesh.vertices = {v(20, 20, 0, 0), v(120, 20, 0.5f, 0), v(120, 120, 0.5f, 1),
                     v(120, 120, 0.5f, 1), v(20, 120, 0, 1), v(20, 20, 0, 0)};
    renderer->BeginFrame(kBlack);
    renderer->DrawMesh(mesh);
    renderer->EndFrame();
    Image shot = renderer->ReadPixels();
    EXPECT_TRUE(Near(shot.Pixel(30, 70), kRed));
    EXPECT_TRUE(Near(shot.Pixel(110, 70), kRed));
    EXPECT_TRUE(Near(shot.Pixel(130, 70), kBlack));
}

// A board of scaled, tinted tiles under a panel with text, a rotated and a clipped
// picture, and a mesh; `moved` places one tile elsewhere and `label` changes the text.
void DrawBoard(Renderer& r, Vec2 moved, const std::string& label) {
    r.BeginFrame({20, 40, 60, 255});
    r.DrawSprite({.sprite = "ui/panel", .dest = {4, 4, 232, 232}, .tint = {200, 220, 255, 230}});
    for (int i = 0; i < 12; ++i) {
        // Four columns and three rows at fractional steps, so most tiles start between whole
        // pixels: tile 1 is at x = 55.5, tile 4 at y = 80.25.
        Rect at{10 + static_cast<float>(i % 4) * 45.5f, 30 + static_cast<float>(i / 4) * 50.25f, 44, 49};
        // Only tile 5 leaves the grid; its own place at (55.5, 80.25) stays free.
        if (i == 5) at.x = moved.x, at.y = moved.y;
        r.DrawSprite({.sprite = "test/tile", .dest = at, .tint = i % 3 ? Color::White() : Color::CoveredGrey()});
    }
    r.DrawSprite({.sprite = "ui/circle", .dest = {180, 170, 40, 40}, .rotation = 30, .tint = kGreen});
    // The button reaches from y 190 to 240, but just its part in x 0 to 120 and y 200 to 220 may
    // show.
    r.PushClip({0, 200, 120, 20});
    r.DrawSprite({.sprite = "ui/button", .dest = {0, 190, 240, 50}, .tint = kBlue});
    r.PopClip();
    r.DrawText({.text = label, .box = {0, 0, 240, 30}, .size = 18, .color = {255, 255, 255, 200}});
    MeshRequest mesh{.sprite = "ui/white"};
    mesh.vertices = {{{200, 10}, kRed, {0, 0}}, {{235, 10}, kRed, {1, 0}}, {{235, 40}, kRed, {1, 1}}};
    r.DrawMesh(mesh);
    r.EndFrame();
}

// Counts pixels that differ at all, with no tolerance. The loops run over the size of a, so b must
// be of the same size.
int PixelsApart(const Image& a, const Image& b) {
    int apart = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) apart += a.Pixel(x, y) == b.Pixel(x, y) ? 0 : 1;
    return apart;
}

void RegisterTile(Renderer& r, Color face) {
    // The face colour is captured by value because the generator can run after this function has
    // returned.
    r.Sprites().Register("test/tile", [face](std::string_view, Fonts&) {
        Image tile(96, 106, face);
        for (int y = 96; y < 106; ++y)
            for (int x = 0; x < 96; ++x) tile.SetPixel(x, y, {100, 80, 50, 255});
        return std::optional<Image>(tile);
    });
}

TEST_F(SdlRendererTest, AFrameIsDrawnAgainOnlyWhereItsDrawsChangedAndMatchesAWholeDrawing) {
    RegisterTile(*renderer, {240, 200, 120, 255});
    const Rect whole{0, 0, 240, 240};
    DrawBoard(*renderer, {101, 80}, "Level 12");
    EXPECT_EQ(renderer->LastRepaint(), whole);
    const TextureStats first = renderer->Stats();
    DrawBoard(*renderer, {101, 80}, "Level 12");
    EXPECT_TRUE(renderer->LastRepaint().Empty()) << "a still frame draws nothing again";
    EXPECT_EQ(renderer->Stats(), first);
    // The tiles are drawn at 44 x 49 from a 96 x 106 picture, and a size that repeats is worth a
    // scaled copy.
    EXPECT_GT(renderer->ScaledCopyCount(), 0u) << "the scaled tiles are kept at their size";

    // One tile moves and the text changes: the part around both, and the picture is the
    // one a renderer drawing the frame whole makes.
    DrawBoard(*renderer, {150, 120}, "Level 13");
    const Rect part = renderer->LastRepaint();
    EXPECT_FALSE(part.Empty());
    EXPECT_LT(part.w * part.h, whole.w * whole.h);
    // The corners are those of tile 5 before and after the move, (101 + 44, 80 + 49) = (145, 129)
    // and (150 + 44, 120 + 49) = (194, 169), and the middle of the label's box. The old place must
    // be included, or the tile would leave a trace there.
    for (Vec2 corner : {Vec2{101, 80}, Vec2{145, 129}, Vec2{150, 120}, Vec2{194, 169}, Vec2{120, 15}})
        EXPECT_TRUE(part.Contains(corner)) << corner.x << "," << corner.y;
    auto fresh = SdlRenderer::Create({.window = {240, 240}, .hidden = true});
    ASSERT_TRUE(fresh);
    // The second renderer has had no tile registered yet, and without it the board would be drawn
    // with placeholders.
    RegisterTile(*fresh, {240, 200, 120, 255});
    DrawBoard(*fresh, {150, 120}, "Level 13");
    // Exact equality is asked for, as even a faint seam at the border of the repainted part would
    // show as differing pixels.
    EXPECT_EQ(PixelsApart(renderer->ReadPixels(), fresh->ReadPixels()), 0);

    // A sprite made anew under the same name is drawn anew everywhere.
    RegisterTile(*renderer, {40, 90, 200, 255});
    // The draw calls equal those of the frame before, so the full repaint can come only from the
    // new registration.
    DrawBoard(*renderer, {150, 120}, "Level 13");
    EXPECT_EQ(renderer->LastRepaint(), whole);
    // The probe lies on the face of tile 1, which starts at (55.5, 30) and has a white tint, so
    // the new colour shows unchanged.
    EXPECT_TRUE(Near(renderer->ReadPixels().Pixel(70, 50), {40, 90, 200, 255}));
}

TEST_F(SdlRendererTest, APictureScaledAnewEachFrameKeepsNoCopy) {
    for (int i = 0; i < 6; ++i) {
        renderer->BeginFrame(kBlack);
        // The side grows from 40 to 75 in steps of 7, so no size comes twice and a kept copy would
        // never be used again.
        renderer->DrawSprite({.sprite = "ui/panel", .dest = {10, 10, 40.0f + 7 * i, 40.0f + 7 * i}});
        renderer->EndFrame();
    }
    EXPECT_EQ(renderer->ScaledCopyCount(), 0u);
    EXPECT_FALSE(Near(renderer->ReadPixels().Pixel(40, 40), kBlack)) << "each size is drawn all the same";
}

}  // namespace
}  // namespace platform::render
