// A web image placed by a template: the picture a loopback server serves is drawn
// over the image's rectangle, through the null renderer and on SDL's software one.

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/assets/Templates.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Screen.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/VertexHelper.h"
#include "standalone/webimage/WebImageComponents.h"
#include "standalone/webimage/WebImage.h"
#include "tests/standalone/WebImageFixture.h"

using namespace platform;
using namespace standalone;
using namespace webimage_test;

namespace {

// A 200 x 100 canvas with a web image of 80 x 40 at its centre.
nlohmann::json Scene(const std::string& url) {
    // The address is pasted into the JSON text as it is, so it must not contain a quote or a
    // backslash. No position is given, which leaves the image at the centre of the canvas.
    return nlohmann::json::parse(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Image_Web", "components": [
            {"type": "RectTransform", "sizeDelta": [80, 40]},
            {"type": "PictureImage"},
            {"type": "WebImage", "url": ")" + url + R"("}]}]})");
}

class WebImageTemplateTest : public WebImageTest {
  protected:
    void SetUp() override {
        WebImageTest::SetUp();
        Screen::SetSize(200, 100);
        ui::RegisterUiComponents();
        RegisterWebImageComponents();
        // Left half red, right half blue.
        render::Image picture(4, 2, {255, 0, 0, 255});
        // Repaints columns 2 and 3 of the red picture, so that a mirrored or shifted drawing can
        // be told from a right one.
        for (int y = 0; y < 2; ++y)
            for (int x = 2; x < 4; ++x) picture.SetPixel(x, y, {0, 0, 255, 255});
        server.Serve("/halves.png", {200, *render::ImageCodec::EncodePng(picture)});
    }
    // Returns a value, so it uses EXPECT and may give back null; callers check the result before
    // using it. The waiting condition tests image first, so a missing component ends in a timeout
    // and not in a null access.
    PictureImage* Open() {
        GameObject* root = Templates::Instantiate(Scene(server.Url("/halves.png")), "web", nullptr);
        EXPECT_NE(root, nullptr);
        auto* image = root ? root->Find("Image_Web")->GetComponent<PictureImage>() : nullptr;
        EXPECT_TRUE(RunUntil([&] { return image && image->picture(); }));
        return image;
    }
};

TEST_F(WebImageTemplateTest, TheServedPictureIsDrawnOverTheImagesRectangle) {
    // The scene renderer is attached to the engine before the template opens, and each engine step
    // then draws a frame into it.
    render::NullRenderer renderer({200, 100});
    ui::SceneRenderer scene(engine, renderer);
    PictureImage* image = Open();
    ASSERT_TRUE(image && image->picture());
    engine.Step(kFrame);
    const render::NullRenderer::Draw* drawn = nullptr;
    // Keeps the last sprite that has a texture, as plain fills carry none.
    for (const auto& d : renderer.LastFrame())
        if (d.kind == render::NullRenderer::Draw::Kind::Sprite && d.sprite.texture) drawn = &d;
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->sprite.texture, image->picture()->texture);
    // Centring 80 x 40 in 200 x 100 gives x = (200 - 80) / 2 = 60 and y = (100 - 40) / 2 = 30. The
    // 4 x 2 picture is stretched to fill that rectangle.
    EXPECT_EQ(drawn->sprite.dest, (render::Rect{60, 30, 80, 40}));
    EXPECT_EQ(drawn->spriteSize, (render::Size{4, 2}));
}

TEST_F(WebImageTemplateTest, OnScreenTheLeftHalfIsRedAndTheRightBlue) {
    // Selects SDL's driver without a display, and must be set before the renderer starts SDL's
    // video.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto renderer = render::SdlRenderer::Create({.window = {200, 100}, .hidden = true});
    ASSERT_TRUE(renderer);
    ui::SceneRenderer scene(engine, *renderer);
    ASSERT_TRUE(Open());
    engine.Step(kFrame);
    render::Image shot = renderer->ReadPixels();
    // Allows fewer than 8 steps of difference in each channel, so small rounding in blending or
    // scaling does not fail the test.
    auto near = [](render::Color a, render::Color b) {
        return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
    };
    // The rectangle covers x from 60 to 140 with its middle at 100. So 70 lies in the left half,
    // 130 in the right, and 50 outside.
    EXPECT_TRUE(near(shot.Pixel(70, 50), {255, 0, 0, 255}));
    EXPECT_TRUE(near(shot.Pixel(130, 50), {0, 0, 255, 255}));
    EXPECT_TRUE(near(shot.Pixel(50, 50), render::Color::Black())) << "nothing outside the rectangle";
    // A still picture is uploaded once.
    auto stats = renderer->Stats();
    engine.Step(kFrame);
    EXPECT_EQ(renderer->Stats(), stats);
}

// A mesh modifier that turns the geometry about the rectangle's vertical middle.
class FlipAcross : public Component, public ui::IMeshModifier {
  public:
    // Mirrors each vertex about local x = 0, which is the rectangle's middle when the pivot is
    // central: a vertex at -40 moves to 40. The old geometry must be cleared before the changed
    // triangles are added, or both would be drawn.
    void ModifyMesh(ui::VertexHelper& vh) override {
        std::vector<ui::UIVertex> vertices;
        vh.GetUIVertexStream(vertices);
        for (ui::UIVertex& v : vertices) v.position.x = -v.position.x;
        vh.Clear();
        vh.AddUIVertexTriangleStream(vertices);
        ++calls;
    }
    // Counts the rebuilds of the geometry, which lets a test tell a cached mesh from one built
    // again every frame.
    int calls = 0;
};

TEST_F(WebImageTemplateTest, MeshModifiersOnTheImageReshapeThePictureOnScreen) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto renderer = render::SdlRenderer::Create({.window = {200, 100}, .hidden = true});
    ASSERT_TRUE(renderer);
    ui::SceneRenderer scene(engine, *renderer);
    PictureImage* image = Open();
    ASSERT_TRUE(image);
    // Added after the picture has arrived, so the next frame has to rebuild geometry that may
    // already exist without the modifier.
    auto* flip = image->gameObject().AddComponent<FlipAcross>();
    engine.Step(kFrame);
    render::Image shot = renderer->ReadPixels();
    auto near = [](render::Color a, render::Color b) {
        return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
    };
    // Same points as in the unmodified case with the colours exchanged. The outline is symmetrical
    // about the middle, so the rectangle itself stays where it was.
    EXPECT_TRUE(near(shot.Pixel(70, 50), {0, 0, 255, 255}));
    EXPECT_TRUE(near(shot.Pixel(130, 50), {255, 0, 0, 255}));
    EXPECT_TRUE(near(shot.Pixel(50, 50), render::Color::Black())) << "nothing outside the rectangle";
    // The geometry is built once for a still picture, and the picture uploaded once.
    auto stats = renderer->Stats();
    engine.Step(kFrame);
    // Two frames have been drawn since the modifier was added, but it ran only in the first.
    EXPECT_EQ(flip->calls, 1);
    EXPECT_EQ(renderer->Stats(), stats);
}

TEST_F(WebImageTemplateTest, ThreadsGifFramesAreDrawnThroughOneTextureUploadedPerFrameShown) {
    // Red for 0.2 s, then green for 0.2 s, looping.
    server.Serve("/two.gif", {200, testing_support::WriteGif({2, 2, Palette(),
                                                              {testing_support::SolidFrame(2, 2, 1, 20),
                                                               testing_support::SolidFrame(2, 2, 2, 20)},
                                                              0})});
    render::NullRenderer renderer({200, 100});
    ui::SceneRenderer scene(engine, renderer);
    GameObject* root = Templates::Instantiate(Scene(server.Url("/two.gif")), "gif", nullptr);
    ASSERT_NE(root, nullptr);
    auto* web = root->Find("Image_Web")->GetComponent<WebImage>();
    // Having the bytes is not yet having the frames: they are decoded on the picture thread, and
    // FinishDecoding waits for that and steps the frame that hands them over.
    ASSERT_TRUE(RunUntil([&] { return web->hasGifBytes(); }));
    FinishDecoding();
    // Looks the draw up anew on each call, because the renderer's last frame is replaced with
    // every step.
    auto drawnTexture = [&]() -> const render::NullRenderer::Draw* {
        for (const auto& d : renderer.LastFrame())
            if (d.kind == render::NullRenderer::Draw::Kind::Sprite && d.sprite.texture) return &d;
        return nullptr;
    };
    // Until the first frame change the image holds no picture yet or the shared one.
    const int start = web->spriteIndex();
    while (web->spriteIndex() == start) engine.Step(kFrame);
    // One more step, so that the frame just chosen has been drawn before the figures are noted.
    engine.Step(kFrame);
    ASSERT_NE(drawnTexture(), nullptr);
    const auto first = renderer.Stats();
    const auto revision = drawnTexture()->textureRevision;
    while (web->spriteIndex() != start) engine.Step(kFrame);
    engine.Step(kFrame);
    ASSERT_NE(drawnTexture(), nullptr);
    // The texture is the same but its content has changed: the revision and the upload count rise,
    // while the number of textures created stays as it was.
    EXPECT_GT(drawnTexture()->textureRevision, revision);
    EXPECT_EQ(renderer.Stats().created, first.created) << "one shared texture";
    EXPECT_GT(renderer.Stats().uploaded, first.uploaded) << "uploaded again for the new frame";
}

}  // namespace
