// Sliced and tiled images, and the mesh modifier hook, on SDL's software renderer:
// corners keep their size, tiles repeat at the sprite's size and are cut at the
// end, and a modifier's geometry is what lands on screen.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SceneRenderer.h"

namespace platform::ui {
namespace {

constexpr render::Color kRed{220, 0, 0, 255}, kBlue{0, 0, 220, 255}, kBlack{0, 0, 0, 255};

bool Near(render::Color a, render::Color b) {
    return std::abs(a.r - b.r) <= 24 && std::abs(a.g - b.g) <= 24 && std::abs(a.b - b.b) <= 24;
}

// A 30 x 30 frame: a red ring 10 pixels wide round a blue centre.
render::Image Frame() {
    render::Image image(30, 30, kRed);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) image.SetPixel(x, y, kBlue);
    return image;
}

// 20 x 20: the left half red, the right half blue.
render::Image Halves() {
    render::Image image(20, 20, kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) image.SetPixel(x, y, kBlue);
    return image;
}

render::SpriteLibrary::Generator Fixed(render::Image image) {
    return [image](std::string_view, render::Fonts&) { return std::optional<render::Image>(image); };
}

// Screen pixels are y down; the canvas is 200 x 200 with units of a pixel.
class ImageTypesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        renderer = render::SdlRenderer::Create({.window = {200, 200}, .hidden = true});
        ASSERT_TRUE(renderer);
        renderer->Sprites().Register("test/frame", Fixed(Frame()), {10, 10, 10, 10});
        renderer->Sprites().Register("test/halves", Fixed(Halves()));
        scene = std::make_unique<SceneRenderer>(engine, *renderer);
        root = engine.CreateObject("Canvas");
        root->AddComponent<Canvas>();
    }
    // An image with its bottom-left corner at (x, y) of the canvas (y up).
    Image* Make(const std::string& sprite, Image::Type type, float x, float y, float w, float h) {
        GameObject* o = engine.CreateObject(sprite, root);
        RectTransform& rt = RectTransform::Of(*o);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({x, y});
        rt.SetSizeDelta({w, h});
        auto* image = o->AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetType(type);
        return image;
    }
    render::Image Shot() {
        engine.Step(1.0 / 45);
        return renderer->ReadPixels();
    }
    // A pixel of the canvas (y up).
    static render::Color At(const render::Image& shot, int x, int y) { return shot.Pixel(x, 199 - y); }

    Engine engine;
    std::unique_ptr<render::SdlRenderer> renderer;
    std::unique_ptr<SceneRenderer> scene;
    GameObject* root = nullptr;
};

TEST_F(ImageTypesTest, SlicedCornersKeepTheirSizeWhileTheCentreStretches) {
    Make("test/frame", Image::Type::Sliced, 10, 10, 150, 90);
    Image* hollow = Make("test/frame", Image::Type::Sliced, 10, 120, 60, 60);
    hollow->SetFillCenter(false);
    Image* fine = Make("test/frame", Image::Type::Sliced, 100, 120, 60, 60);
    fine->SetPixelsPerUnitMultiplier(2);  // a border of 5 units
    render::Image shot = Shot();
    // The border stays 10 pixels wide: stretched it would be 50.
    EXPECT_TRUE(Near(At(shot, 15, 55), kRed));
    EXPECT_TRUE(Near(At(shot, 25, 55), kBlue));
    EXPECT_TRUE(Near(At(shot, 145, 55), kBlue));
    EXPECT_TRUE(Near(At(shot, 155, 55), kRed));
    EXPECT_TRUE(Near(At(shot, 85, 15), kRed));
    EXPECT_TRUE(Near(At(shot, 85, 30), kBlue));
    // No centre: the background shows through.
    EXPECT_TRUE(Near(At(shot, 15, 150), kRed));
    EXPECT_TRUE(Near(At(shot, 40, 150), kBlack));
    EXPECT_TRUE(Near(At(shot, 102, 150), kRed));
    EXPECT_TRUE(Near(At(shot, 108, 150), kBlue));
}

TEST_F(ImageTypesTest, TiledRepeatsAtTheSpritesSizeAndCutsTheLastTile) {
    Make("test/halves", Image::Type::Tiled, 0, 0, 50, 30);
    render::Image shot = Shot();
    for (auto [x, colour] : {std::pair{5, kRed}, {15, kBlue}, {25, kRed}, {35, kBlue}, {45, kRed}, {55, kBlack}})
        EXPECT_TRUE(Near(At(shot, x, 5), colour)) << "x " << x;
    // The second row is cut at 30: its lower half shows.
    EXPECT_TRUE(Near(At(shot, 5, 25), kRed));
    EXPECT_TRUE(Near(At(shot, 5, 35), kBlack));
}

TEST_F(ImageTypesTest, TooManyTilesAreDrawnStretchedAndLoggedOnce) {
    renderer->Sprites().Register("test/dot", Fixed(render::Image(1, 1, kRed)));
    Make("test/dot", Image::Type::Tiled, 0, 0, 200, 200);
    LogCapture log;
    Shot();
    Shot();
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "drawn stretched"));
    EXPECT_TRUE(Near(renderer->ReadPixels().Pixel(100, 100), kRed));
}

// Doubles the geometry into a copy moved right by its width: enough to see that the
// modified mesh is what is drawn, and when it is rebuilt.
class Doubler : public Component, public IMeshModifier {
  public:
    void ModifyMesh(VertexHelper& vh) override {
        ++calls;
        std::vector<UIVertex> verts;
        vh.GetUIVertexStream(verts);
        const std::size_t n = verts.size();
        for (std::size_t i = 0; i < n; ++i) {
            UIVertex v = verts[i];
            v.position.x += 50;
            verts.push_back(v);
        }
        vh.Clear();
        vh.AddUIVertexTriangleStream(verts);
    }
    int calls = 0;
};

TEST_F(ImageTypesTest, AMeshModifiersGeometryIsDrawnAndBuiltOnlyWhenItChanges) {
    Image* image = Make("test/halves", Image::Type::Simple, 0, 0, 50, 50);
    auto* doubler = image->gameObject().AddComponent<Doubler>();
    render::Image shot = Shot();
    EXPECT_TRUE(Near(At(shot, 10, 25), kRed));
    EXPECT_TRUE(Near(At(shot, 40, 25), kBlue));
    EXPECT_TRUE(Near(At(shot, 60, 25), kRed));
    EXPECT_TRUE(Near(At(shot, 90, 25), kBlue));
    EXPECT_EQ(doubler->calls, 1);
    auto stats = renderer->Stats();
    Shot();
    EXPECT_EQ(doubler->calls, 1) << "a still frame builds nothing";
    EXPECT_EQ(renderer->Stats(), stats) << "and uploads nothing";
    image->SetVerticesDirty();
    Shot();
    EXPECT_EQ(doubler->calls, 2);
    RectTransform::Of(image->gameObject()).SetSizeDelta({40, 50});
    Shot();
    EXPECT_EQ(doubler->calls, 3);
}

}  // namespace
}  // namespace platform::ui
