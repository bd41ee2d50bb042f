// Rectangle layout inside canvases: anchors, offsets, pivots, corners, the
// canvas's fit to the screen and its scale, and the camera mode's mapping.

#include <cmath>

#include "platform/scene/Camera.h"
#include "tests/platform/ui/UiFixture.h"

namespace platform::ui::testing_ui {
namespace {

// z is left out of the comparison; a test that cares about depth checks it by itself.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

using LayoutTest = UiFixture;

TEST_F(LayoutTest, TheRootCanvasCoversTheScreenInPixels) {
    RectTransform& box = RectTransform::Of(*root);
    // The rect is relative to the pivot, which is at the centre: 1080 / 2 = 540 and 1920 / 2 =
    // 960. The corners are world positions, counted from the screen's bottom-left; index 0 is
    // bottom-left and 2 top-right.
    EXPECT_EQ(box.rect(), (Rect{-540, -960, 1080, 1920}));
    auto corners = box.GetWorldCorners();
    ExpectNear(corners[0], {0, 0, 0});
    ExpectNear(corners[2], {1080, 1920, 0});
    // A change of screen size is followed on the next refresh.
    Screen::SetSize(720, 1280);
    canvas->Refresh();
    ExpectNear(box.GetWorldCorners()[2], {720, 1280, 0});
    // The screen size is set through a static call, not on this fixture's canvas, so it is put
    // back for whatever runs next.
    Screen::SetSize(kWidth, kHeight);
}

TEST_F(LayoutTest, AnchorsOffsetsAndPivotPlaceABox) {
    GameObject* panel = Make(R"({"name": "Panel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [40, 100], "offsetMax": [-40, -200]}],
        "children": [
          {"name": "TopLeft", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                                               "pivot": [0, 1], "sizeDelta": [200, 80], "anchoredPosition": [10, -10]}]},
          {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
                                           "pivot": [0.5, 0], "sizeDelta": [-20, 50]}]}]})");
    RectTransform& p = RectTransform::Of(*panel);
    // 1080 - 40 - 40 = 1000 wide and 1920 - 100 - 200 = 1620 high: with stretched anchors the
    // offsets are measured from the parent's edges.
    EXPECT_EQ(p.size(), (Vector2{1000, 1620}));
    EXPECT_EQ(p.offsetMin(), (Vector2{40, 100}));
    EXPECT_EQ(p.offsetMax(), (Vector2{-40, -200}));
    auto pc = p.GetWorldCorners();
    ExpectNear(pc[0], {40, 100, 0});
    ExpectNear(pc[2], {1040, 1720, 0});

    RectTransform& topLeft = *Find<RectTransform>(panel, "TopLeft");
    auto tl = topLeft.GetWorldCorners();
    ExpectNear(tl[1], {50, 1710, 0});  // the top-left corner, 10 in from the panel's
    ExpectNear(tl[3], {250, 1630, 0});

    RectTransform& bar = *Find<RectTransform>(panel, "Bar");
    // The negative sizeDelta is taken off the stretched width, 1000 - 20 = 980. The centred pivot
    // splits the 20 evenly, so the left edge is at 40 + 10 = 50.
    EXPECT_EQ(bar.size(), (Vector2{980, 50}));
    ExpectNear(bar.GetWorldCorners()[0], {50, 100, 0});

    // The parent grows: anchored positions and offsets stay, stretched sizes follow.
    p.SetOffsetMax({-40, 0});
    // The panel's top edge moves from 1720 to 1920. The bar stretches in width alone, so nothing
    // changes for it, while the box tied to the top goes up by 200.
    EXPECT_EQ(bar.size(), (Vector2{980, 50}));
    ExpectNear(topLeft.GetWorldCorners()[1], {50, 1910, 0});
    EXPECT_EQ(topLeft.anchoredPosition(), (Vector2{10, -10}));
}

TEST_F(LayoutTest, MovingAsAPlainTransformMovesTheAnchoredPosition) {
    GameObject* o =
        Make(R"({"components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
                                              "sizeDelta": [100, 100], "anchoredPosition": [-60, 60]}]})");
    RectTransform& box = RectTransform::Of(*o);
    ExpectNear(box.position(), {1020, 60, 0});
    box.SetLocalPosition(box.localPosition() + Vector3{0, 40, 0});
    EXPECT_EQ(box.anchoredPosition(), (Vector2{-60, 100}));
    box.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_EQ(box.rect().width, 300);
    EXPECT_TRUE(box.ContainsWorldPoint({1020 + 149, 100, 0}));
    EXPECT_FALSE(box.ContainsWorldPoint({1020 + 151, 100, 0}));
}

TEST_F(LayoutTest, ScaleFactorFollowsTheReferenceResolution) {
    canvas->SetReferenceResolution({540, 960});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    RectTransform& box = RectTransform::Of(*root);
    EXPECT_EQ(box.size(), (Vector2{540, 960}));
    // Canvas units are two pixels: a 100-unit box covers 200 pixels.
    GameObject* o = Make(R"({"components": [{"type": "RectTransform", "sizeDelta": [100, 100]}]})");
    auto c = RectTransform::Of(*o).GetWorldCorners();
    ExpectNear(c[0], {440, 860, 0});
    ExpectNear(c[2], {640, 1060, 0});
    // Matching the height on a wider screen.
    Screen::SetSize(2160, 1920);
    canvas->SetMatchWidthOrHeight(1);
    // The ratios now differ: 2160 / 540 = 4 by width, 1920 / 960 = 2 by height. A match of 1 takes
    // the height's. Halfway is the geometric mean, sqrt(4 * 2) = 2.83, and not the average 3.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    canvas->SetMatchWidthOrHeight(0.5f);
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(8.0f), 1e-4f);
    Screen::SetSize(kWidth, kHeight);
}

// Expand fits the whole reference area on every phone shape: the width decides on a
// tall screen, the height on a wide one, and the canvas grows along the other side.
TEST_F(LayoutTest, ExpandFitsTheReferenceAreaWhateverTheScreensShape) {
    canvas->SetReferenceResolution({720, 1280});
    canvas->SetScreenMatchMode(ScreenMatchMode::Expand);
    struct Case {
        int width, height;
        float scale;
        Vector2 canvasSize;
    };
    for (const Case& c : {Case{720, 1280, 1, {720, 1280}}, Case{1080, 1920, 1.5f, {720, 1280}},
                          Case{720, 1600, 1, {720, 1600}}, Case{1080, 2400, 1.5f, {720, 1600}},
                          Case{1536, 2048, 1.6f, {960, 1280}}}) {
        Screen::SetSize(c.width, c.height);
        canvas->Refresh();
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The smaller ratio wins. For 1080 x 2400 they are 1.5 and 1.875, so the scale is 1.5 and
        // the canvas 720 x 1600; for 1536 x 2048 they are 2.13 and 1.6, which gives 960 x 1280.
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        Vector2 size = RectTransform::Of(*root).size();
        EXPECT_NEAR(size.x, c.canvasSize.x, 1e-3f);
        EXPECT_NEAR(size.y, c.canvasSize.y, 1e-3f);
    }
    // Shrink takes the other ratio.
    Screen::SetSize(1080, 2400);
    canvas->SetScreenMatchMode(ScreenMatchMode::Shrink);
    // The larger ratio, 2400 / 1280; the canvas is then narrower than the reference, 1080 / 1.875
    // = 576.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.875f);
    Screen::SetSize(kWidth, kHeight);
}

TEST_F(LayoutTest, ACameraCanvasMapsThroughItsCamera) {
    GameObject* camObject = engine.CreateObject("UICamera");
    Transform::Of(*camObject).SetPosition({0, 0, -10});
    Camera* cam = camObject->AddComponent<Camera>();
    // The size is half the height in view, so 100 pixels make one unit and the 100 x 200 box below
    // measures 1 x 2 units.
    cam->SetOrthographicSize(9.6f);  // 1920 pixels are 19.2 units
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    GameObject* o = Make(R"({"components": [{"type": "RectTransform", "sizeDelta": [100, 200]}]})");
    auto c = RectTransform::Of(*o).GetWorldCorners();
    ExpectNear(c[0], {-0.5f, -1, 0});
    ExpectNear(c[2], {0.5f, 1, 0});
    EXPECT_NEAR(c[0].z, 90, 1e-3f);  // the plane distance in front of the camera
    // The box's top-right corner is 50 right and 100 up from the screen's centre at (540, 960).
    // The last check maps it back to the same world point.
    Vector2 screen = canvas->WorldToScreen(c[2]);
    EXPECT_NEAR(screen.x, 590, 1e-2f);
    EXPECT_NEAR(screen.y, 1060, 1e-2f);
    ExpectNear(canvas->ScreenToWorld({590, 1060}), c[2]);
}

TEST_F(LayoutTest, AnObjectWithAPlainTransformGetsARectangleOneInItsPlace) {
    GameObject* o = root->CreateChild("Plain");
    Transform::Of(*o).SetLocalPosition({5, 6, 7});
    Transform::Of(*o).SetLocalScale({2, 2, 1});
    RectTransform& box = RectTransform::Of(*o);
    // The rectangle takes over position and scale and becomes the object's one transform, so a
    // reference to the plain one must not be kept across the call above.
    EXPECT_EQ(&Transform::Of(*o), &box);
    EXPECT_EQ(box.localPosition(), (Vector3{5, 6, 7}));
    EXPECT_EQ(box.localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(o->GetComponents<Transform>().size(), 1u);
}

}  // namespace
}  // namespace platform::ui::testing_ui
