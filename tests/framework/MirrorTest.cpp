// The mirror effect's geometry: halves and quarters of simple images, sliced borders,
// tiled texture flips, and when it asks for a rebuild.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/ui/Mirror.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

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
    MirrorTest() {
        auto* o = engine.CreateObject("Picture");
        auto& rt = platform::ui::RectTransform::Of(*o);
        rt.SetSizeDelta({200, 100});
        image = o->AddComponent<platform::ui::Image>();
        mirror = o->AddComponent<Mirror>();
    }
    Mirror::Source Simple() const {
        Mirror::Source s;
        s.kind = Mirror::Source::Kind::Simple;
        s.rect = {-100, -50, 200, 100};
        return s;
    }
    std::vector<UIVertex> Run(std::vector<UIVertex> in, const Mirror::Source& s) {
        VertexHelper vh;
        vh.AddUIVertexTriangleStream(in);
        mirror->ModifyMesh(vh, s);
        return vh.stream();
    }
    static std::vector<float> Xs(const std::vector<UIVertex>& v) {
        std::vector<float> out;
        for (auto& p : v) out.push_back(p.position.x);
        return out;
    }

    platform::Engine engine;
    platform::ui::Image* image = nullptr;
    Mirror* mirror = nullptr;
};

}  // namespace

TEST_F(MirrorTest, HorizontalSqueezesIntoTheLeftHalfAndMirrorsIntoTheRight) {
    auto out = Run({V(100, -50, 1, 0), V(-100, -50, 0, 0), V(-100, 50, 0, 1)}, Simple());
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(Xs(out), (std::vector<float>{0, -100, -100, 0, 100, 100}));
    // Copies keep colour and texture coordinates; y is untouched.
    EXPECT_EQ(out[4].uv0, out[1].uv0);
    EXPECT_EQ(out[5].position.y, 50);
}

TEST_F(MirrorTest, VerticalAndQuarterCoverTheirHalvesAndAllFourQuarters) {
    mirror->m_MirrorType = MirrorType::Vertical;
    auto out = Run({V(-100, -50), V(-100, 50), V(100, 50)}, Simple());
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[1].position.y, 0);    // (50 - 50) / 2
    EXPECT_EQ(out[0].position.y, -50);  // stays
    EXPECT_EQ(out[3].position.y, 50);   // its copy
    EXPECT_EQ(out[1].position.x, -100);

    mirror->m_MirrorType = MirrorType::Quarter;
    const std::vector<UIVertex> quad = {V(-100, -50), V(-100, 50), V(100, 50),
                                        V(100, 50),   V(100, -50), V(-100, -50)};
    out = Run(quad, Simple());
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

TEST_F(MirrorTest, FilledImagesAreLeftAloneAndTextIsMirroredAsSimple) {
    auto s = Simple();
    s.kind = Mirror::Source::Kind::Filled;
    auto out = Run({V(100, -50), V(-100, -50), V(-100, 50)}, s);
    EXPECT_EQ(Xs(out), (std::vector<float>{100, -100, -100}));
    s.kind = Mirror::Source::Kind::NotImage;
    EXPECT_EQ(Run({V(100, -50), V(-100, -50), V(-100, 50)}, s).size(), 6u);
}

TEST_F(MirrorTest, SlicedKeepsTheLeftBorderAndDropsTrianglesSqueezedFlat) {
    auto s = Simple();
    s.kind = Mirror::Source::Kind::Sliced;
    s.hasSprite = true;
    s.border = {20, 0, 20, 0};
    // x = -90 lies inside the left border (-100..-80 is not >= 20, so it stays);
    // a sliver between x = 100 and 100 collapses.
    auto out = Run({V(-90, -50), V(-90, 50), V(60, 50), V(100, -50), V(100, 50), V(100, -50)}, s);
    ASSERT_EQ(out.size(), 6u);  // one triangle left, then its mirror copy
    EXPECT_EQ(out[0].position.x, -90);
    EXPECT_EQ(out[2].position.x, -20);  // (60 - 100) / 2
    EXPECT_EQ(out[5].position.x, 20);
    // Without a border it is a simple image.
    s.border = {0, 0, 0, 0};
    EXPECT_EQ(Run({V(100, -50), V(-100, -50), V(-100, 50)}, s)[0].position.x, 0);
}

TEST_F(MirrorTest, TiledFlipsTheTextureOfEveryOtherColumn) {
    auto s = Simple();
    s.kind = Mirror::Source::Kind::Tiled;
    s.rect = {0, 0, 300, 100};
    s.hasSprite = true;
    s.spriteSize = {100, 100};
    s.inner = {0, 0, 1, 1};
    std::vector<UIVertex> in;
    for (int col = 0; col < 3; ++col) {
        const float x0 = col * 100.0f;
        in.push_back(V(x0, 0, 0, 0));
        in.push_back(V(x0, 100, 0, 1));
        in.push_back(V(x0 + 100, 100, 1, 1));
    }
    auto out = Run(in, s);
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[0].uv0[0], 0);  // first column as it was
    EXPECT_EQ(out[2].uv0[0], 1);
    EXPECT_EQ(out[3].uv0[0], 1);  // the middle one flipped left to right
    EXPECT_EQ(out[5].uv0[0], 0);
    EXPECT_EQ(out[3].uv0[2], 0);  // a flipped coordinate keeps only u and v
    EXPECT_EQ(out[6].uv0[0], 0);  // the third as it was
    EXPECT_EQ(out[6].uv0[2], 0.5f);
}

TEST_F(MirrorTest, OnlyAChangeOfTheMirroringRebuildsAndTheHookShapesTheImage) {
    mirror->SetMirrorType(MirrorType::Horizontal);
    EXPECT_EQ(mirror->rebuildRequests(), 0);
    mirror->SetMirrorType(MirrorType::Quarter);
    EXPECT_EQ(mirror->rebuildRequests(), 1);
    EXPECT_EQ(mirror->lastMesh().size(), 24u);  // the image's quad, in four quarters
    image->SetType(platform::ui::Image::Type::Filled);
    mirror->SetMirrorType(MirrorType::Vertical);
    EXPECT_EQ(mirror->lastMesh().size(), 6u);
    // Switched off, it leaves the geometry alone.
    mirror->SetEnabled(false);
    image->SetType(platform::ui::Image::Type::Simple);
    VertexHelper vh;
    mirror->ModifyMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 6);
}
