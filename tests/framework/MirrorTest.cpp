// The mirror effect's geometry: halves and quarters of simple images, sliced borders,
// tiled texture flips, the natural size, when it asks for a rebuild, and texts mirrored
// on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "framework/ui/Mirror.h"
#include "platform/core/Engine.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

using framework::Mirror;
using framework::MirrorType;
using platform::Vector3;
using platform::ui::UIVertex;
using platform::ui::VertexHelper;

namespace {

UIVertex V(float x, float y, float u = 0, float v = 0) {
    UIVertex vert;
    vert.position = Vector3(x, y, 0);
    vert.uv0 = {u, v, 0.5f, 0.5f};
    return vert;
}

class MirrorTest : public ::testing::Test {
  protected:
    MirrorTest() : sprites(fonts) {
        sprites.Register("test/plain", Solid(40, 20));
        sprites.Register("test/sliced", Solid(100, 100), {20, 0, 20, 0});
        sprites.Register("test/tile", Solid(100, 100));
        auto* o = engine.CreateObject("Picture");
        rect = &platform::ui::RectTransform::Of(*o);
        rect->SetSizeDelta({200, 100});  // local rect (-100, -50, 200, 100)
        image = o->AddComponent<platform::ui::Image>();
        image->SetSprite("test/plain");
        mirror = o->AddComponent<Mirror>();
    }
    static platform::render::SpriteLibrary::Generator Solid(int w, int h) {
        return [w, h](std::string_view, platform::render::Fonts&) {
            return std::optional<platform::render::Image>(platform::render::Image(w, h, {255, 255, 255, 255}));
        };
    }
    std::vector<UIVertex> Run(std::vector<UIVertex> in) {
        VertexHelper vh(&sprites);
        vh.AddUIVertexTriangleStream(in);
        mirror->ModifyMesh(vh);
        return vh.stream();
    }
    static std::vector<float> Xs(const std::vector<UIVertex>& v) {
        std::vector<float> out;
        for (auto& p : v) out.push_back(p.position.x);
        return out;
    }

    platform::Engine engine;
    platform::render::Fonts fonts;
    platform::render::SpriteLibrary sprites;
    platform::ui::RectTransform* rect = nullptr;
    platform::ui::Image* image = nullptr;
    Mirror* mirror = nullptr;
};

}  // namespace

TEST_F(MirrorTest, HorizontalSqueezesIntoTheLeftHalfAndMirrorsIntoTheRight) {
    auto out = Run({V(100, -50, 1, 0), V(-100, -50, 0, 0), V(-100, 50, 0, 1)});
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(Xs(out), (std::vector<float>{0, -100, -100, 0, 100, 100}));
    // Copies keep colour and texture coordinates; y is untouched.
    EXPECT_EQ(out[4].uv0, out[1].uv0);
    EXPECT_EQ(out[5].position.y, 50);
}

TEST_F(MirrorTest, VerticalAndQuarterCoverTheirHalvesAndAllFourQuarters) {
    mirror->m_MirrorType = MirrorType::Vertical;
    auto out = Run({V(-100, -50), V(-100, 50), V(100, 50)});
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[1].position.y, 0);    // (50 - 50) / 2
    EXPECT_EQ(out[0].position.y, -50);  // stays
    EXPECT_EQ(out[3].position.y, 50);   // its copy
    EXPECT_EQ(out[1].position.x, -100);

    mirror->m_MirrorType = MirrorType::Quarter;
    const std::vector<UIVertex> quad = {V(-100, -50), V(-100, 50), V(100, 50),
                                        V(100, 50),   V(100, -50), V(-100, -50)};
    out = Run(quad);
    ASSERT_EQ(out.size(), 24u);
    int quarters[2][2] = {};
    for (std::size_t t = 0; t < out.size(); t += 3) {
        float cx = (out[t].position.x + out[t + 1].position.x + out[t + 2].position.x) / 3;
        float cy = (out[t].position.y + out[t + 1].position.y + out[t + 2].position.y) / 3;
        ++quarters[cx > 0][cy > 0];
    }
    EXPECT_EQ(quarters[0][0], 2);
    EXPECT_EQ(quarters[0][1], 2);
    EXPECT_EQ(quarters[1][0], 2);
    EXPECT_EQ(quarters[1][1], 2);
    for (auto& v : out) {
        EXPECT_GE(v.position.x, -100);
        EXPECT_LE(v.position.x, 100);
        EXPECT_GE(v.position.y, -50);
        EXPECT_LE(v.position.y, 50);
    }
}

TEST_F(MirrorTest, FilledImagesAreLeftAlone) {
    image->SetType(platform::ui::Image::Type::Filled);
    auto out = Run({V(100, -50), V(-100, -50), V(-100, 50)});
    EXPECT_EQ(Xs(out), (std::vector<float>{100, -100, -100}));
}

// Only a sprite has a natural size: an image without one (drawn plain white) keeps its own.
TEST_F(MirrorTest, NativeSizeIsTheSpriteTimesTheMirroringAndNeedsASprite) {
    struct Case {
        MirrorType type;
        const char* sprite;
        platform::Vector2 size;
    };
    const float ppu = image->pixelsPerUnit(sprites);
    const Case cases[] = {
        {MirrorType::Horizontal, "test/plain", {80 / ppu, 20 / ppu}},
        {MirrorType::Vertical, "test/plain", {40 / ppu, 40 / ppu}},
        {MirrorType::Quarter, "test/plain", {80 / ppu, 40 / ppu}},
        {MirrorType::Horizontal, "", {200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta({200, 100});
        image->SetSprite(c.sprite);
        mirror->m_MirrorType = c.type;
        const int requests = mirror->rebuildRequests();
        mirror->SetNativeSize(sprites);
        EXPECT_EQ(rect->sizeDelta(), c.size);
        EXPECT_EQ(mirror->rebuildRequests(), requests + (*c.sprite ? 1 : 0));
    }
}

TEST_F(MirrorTest, SlicedKeepsTheLeftBorderAndDropsTrianglesSqueezedFlat) {
    image->SetType(platform::ui::Image::Type::Sliced);
    image->SetSprite("test/sliced");  // border 20 left and right
    // x = -90 lies inside the left border (-100..-80 is not >= 20, so it stays);
    // a sliver between x = 100 and 100 collapses.
    auto out = Run({V(-90, -50), V(-90, 50), V(60, 50), V(100, -50), V(100, 50), V(100, -50)});
    ASSERT_EQ(out.size(), 6u);  // one triangle left, then its mirror copy
    EXPECT_EQ(out[0].position.x, -90);
    EXPECT_EQ(out[2].position.x, -20);  // (60 - 100) / 2
    EXPECT_EQ(out[5].position.x, 20);
    // Without a border it is a simple image.
    image->SetSprite("test/plain");
    EXPECT_EQ(Run({V(100, -50), V(-100, -50), V(-100, 50)})[0].position.x, 0);
}

TEST_F(MirrorTest, TiledFlipsTheTextureOfEveryOtherColumn) {
    image->SetType(platform::ui::Image::Type::Tiled);
    image->SetSprite("test/tile");  // 100 x 100, tiles of 100 units
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({300, 100});  // local rect (0, 0, 300, 100)
    std::vector<UIVertex> in;
    for (int col = 0; col < 3; ++col) {
        const float x0 = col * 100.0f;
        in.push_back(V(x0, 0, 0, 0));
        in.push_back(V(x0, 100, 0, 1));
        in.push_back(V(x0 + 100, 100, 1, 1));
    }
    auto out = Run(in);
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[0].uv0[0], 0);  // first column as it was
    EXPECT_EQ(out[2].uv0[0], 1);
    EXPECT_EQ(out[3].uv0[0], 1);  // the middle one flipped left to right
    EXPECT_EQ(out[5].uv0[0], 0);
    EXPECT_EQ(out[3].uv0[2], 0);  // a flipped coordinate keeps only u and v
    EXPECT_EQ(out[6].uv0[0], 0);  // the third as it was
    EXPECT_EQ(out[6].uv0[2], 0.5f);
}

TEST_F(MirrorTest, OnlyAChangeOfTheMirroringAsksForARebuild) {
    const int version = image->verticesVersion();
    mirror->SetMirrorType(MirrorType::Horizontal);
    EXPECT_EQ(mirror->rebuildRequests(), 0);
    EXPECT_EQ(image->verticesVersion(), version);
    mirror->SetMirrorType(MirrorType::Quarter);
    EXPECT_EQ(mirror->rebuildRequests(), 1);
    EXPECT_EQ(image->verticesVersion(), version + 1);
    // Switched off, it leaves the geometry alone.
    mirror->SetEnabled(false);
    const std::vector<UIVertex> quad = {V(-100, -50), V(-100, 50), V(100, 50)};
    EXPECT_EQ(Run(quad).size(), 3u);
}

// The four cases on screen, through the graphic's geometry hook: a 20 x 20 sprite
// whose left half is red and right half blue, and a 30 x 30 red frame 10 pixels wide
// round a blue centre.
TEST(MirrorOnScreenTest, SimpleSlicedTiledAndFilledImagesDrawTheirMirroredGeometry) {
    using platform::render::Color;
    using platform::ui::Image;
    constexpr Color kRed{220, 0, 0, 255}, kBlue{0, 0, 220, 255};
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto renderer = platform::render::SdlRenderer::Create({.window = {200, 200}, .hidden = true});
    ASSERT_TRUE(renderer);
    platform::render::Image halves(20, 20, kRed), frame(30, 30, kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) halves.SetPixel(x, y, kBlue);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) frame.SetPixel(x, y, kBlue);
    auto fixed = [](platform::render::Image image) {
        return [image](std::string_view, platform::render::Fonts&) {
            return std::optional<platform::render::Image>(image);
        };
    };
    renderer->Sprites().Register("test/halves", fixed(halves));
    renderer->Sprites().Register("test/frame", fixed(frame), {10, 10, 10, 10});

    platform::Engine engine;
    platform::ui::SceneRenderer scene(engine, *renderer);
    auto* root = engine.CreateObject("Canvas");
    root->AddComponent<platform::ui::Canvas>();
    // Centred at (100, y) of the canvas (y up).
    auto make = [&](const char* sprite, Image::Type type, float y, float w, float h) {
        auto* o = engine.CreateObject(sprite, root);
        auto& rt = platform::ui::RectTransform::Of(*o);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetAnchoredPosition({100, y});
        rt.SetSizeDelta({w, h});
        auto* image = o->AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetType(type);
        o->AddComponent<Mirror>();
        return image;
    };
    make("test/halves", Image::Type::Simple, 175, 100, 40);
    make("test/frame", Image::Type::Sliced, 120, 100, 40);
    make("test/halves", Image::Type::Tiled, 70, 60, 20);
    make("test/halves", Image::Type::Filled, 25, 100, 40);
    engine.Step(1.0 / 45);
    platform::render::Image shot = renderer->ReadPixels();
    auto at = [&](int x, int y) { return shot.Pixel(100 + x, 199 - y); };
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) <= 24 && std::abs(a.g - b.g) <= 24 && std::abs(a.b - b.b) <= 24;
    };
    struct Case {
        const char* what;
        int y;
        std::vector<std::pair<int, Color>> samples;  // x from the centre, colour
    };
    const Case cases[] = {
        // The whole sprite squeezed into the left half, mirrored into the right.
        {"simple", 175, {{-45, kRed}, {-5, kBlue}, {5, kBlue}, {45, kRed}}},
        // The left border stays 10 wide; the right one lands at the middle, both mirrored.
        {"sliced", 120, {{-45, kRed}, {-20, kBlue}, {-2, kRed}, {2, kRed}, {20, kBlue}, {45, kRed}}},
        // Three tiles; the middle one's texture flipped left to right.
        {"tiled", 70, {{-25, kRed}, {-15, kBlue}, {-5, kBlue}, {5, kRed}, {15, kRed}, {25, kBlue}}},
        // Left alone.
        {"filled", 25, {{-45, kRed}, {-5, kRed}, {5, kBlue}, {45, kBlue}}},
    };
    for (const Case& c : cases)
        for (auto [x, colour] : c.samples)
            EXPECT_TRUE(near(at(x, c.y), colour)) << c.what << " at x " << x;
}

// Texts are graphics too: a mirror on one draws its glyphs squeezed into one half and
// mirrored into the other, as the screen shows them. "L" is lopsided, so what is drawn
// is symmetric only when mirrored; a still frame makes no new pictures.
TEST(MirrorOnScreenTest, TextsDrawMirrored) {
    using platform::ui::RectTransform;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto renderer = platform::render::SdlRenderer::Create({.window = {200, 200}, .hidden = true});
    ASSERT_TRUE(renderer);
    if (!renderer->GetFonts().Available()) GTEST_SKIP() << "no fonts";
    struct Case {
        const char* what;
        bool rich;
        std::optional<MirrorType> mirror;
        bool symmetric;  // about the box's vertical middle (Horizontal) or horizontal one (Vertical)
    };
    const Case cases[] = {
        {"plain text", false, std::nullopt, false},
        {"text, horizontal", false, MirrorType::Horizontal, true},
        {"rich text, horizontal", true, MirrorType::Horizontal, true},
        {"text, vertical", false, MirrorType::Vertical, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Engine engine;
        platform::ui::SceneRenderer scene(engine, *renderer);
        auto* root = engine.CreateObject("Canvas");
        root->AddComponent<platform::ui::Canvas>();
        auto* o = engine.CreateObject("Text", root);
        auto& rt = RectTransform::Of(*o);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetAnchoredPosition({100, 100});
        rt.SetSizeDelta({160, 120});
        platform::ui::Label* label = nullptr;
        if (c.rich)
            label = o->AddComponent<platform::ui::RichText>();
        else
            label = o->AddComponent<platform::ui::Text>();
        label->SetText(c.rich ? "<color=#FFFFFF>L</color>" : "L");
        label->SetFontSize(100);
        label->SetAlignment(platform::ui::TextAnchor::MiddleLeft);
        if (c.mirror) o->AddComponent<Mirror>()->m_MirrorType = *c.mirror;
        engine.Step(1.0 / 45);
        const platform::render::Image shot = renderer->ReadPixels();
        auto ink = [&](int x, int y) { return shot.Pixel(x, y).r > 128; };
        // The box spans x 20..180 and y 40..160 on screen.
        const bool vertical = c.mirror == MirrorType::Vertical;
        int inked = 0, inkedFar = 0, mismatched = 0;
        for (int y = 40; y < 160; ++y)
            for (int x = 20; x < 180; ++x) {
                const bool here = ink(x, y);
                const int mx = vertical ? x : 199 - x, my = vertical ? 199 - y : y;
                inked += here;
                inkedFar += here && (vertical ? y < 100 : x >= 100);
                mismatched += here != ink(mx, my);
            }
        ASSERT_GT(inked, 200) << "the text is drawn";
        if (c.symmetric) {
            EXPECT_GT(inkedFar, inked / 3) << "the mirrored copy fills the other half";
            EXPECT_LT(mismatched, inked / 4);  // edge pixels may round either way
        } else {
            EXPECT_GT(mismatched, inked);
        }
        const platform::render::TextureStats before = renderer->Stats();
        engine.Step(1.0 / 45);
        EXPECT_EQ(renderer->Stats().created, before.created);
    }
}
