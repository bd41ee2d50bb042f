// Drawing the scene: world sprites by layer, order and depth as the main camera
// sees them, then canvases by sorting order, with group opacity, masks, text and
// inline pictures of rich text.

#include "platform/render/NullRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SceneRenderer.h"
#include "tests/platform/ui/UiFixture.h"

namespace platform::ui::testing_ui {
namespace {

using Draw = render::NullRenderer::Draw;

// Compares field by field within a thousandth of a pixel, since the rectangles come out of float
// arithmetic on world units and anchors.
void ExpectRect(const render::Rect& a, const render::Rect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.w, b.w, 1e-3f);
    EXPECT_NEAR(a.h, b.h, 1e-3f);
}

class SceneRendererTest : public UiFixture {
  protected:
    // The base fixture has already set the 1080 x 1920 screen when this runs. An orthographic size
    // is half the view's height, so 1920 pixels show 19.2 units: 1920 / 19.2 = 100.
    SceneRendererTest() : renderer({kWidth, kHeight}), scene(engine, renderer) {
        GameObject* cam = engine.CreateObject("Main Camera");
        cam->SetTag(Camera::kMainCameraTag);
        // Ten units back from the plane z = 0, so the sprites at z = 0 and z = 5 both lie in
        // front, at distances 10 and 15.
        Transform::Of(*cam).SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(9.6f);  // 100 pixels a unit
        camera->SetBackgroundColor({0.2f, 0.4f, 0.6f, 1});
    }
    // The name serves both as the object's name and as the sprite's, which is how Names() can tell
    // the draws apart. Size, colour and scale keep their defaults; the tests count on a default of
    // one unit by one.
    SpriteRenderer* Sprite(const std::string& name, Vector3 at, const char* layer, int order) {
        GameObject* o = engine.CreateObject(name);
        Transform::Of(*o).SetPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(name);
        s->SetSortingLayerName(layer);
        s->SetSortingOrder(order);
        return s;
    }
    // Lists the last frame in the order it was drawn. Texts get a "text:" prefix so that they
    // cannot be mistaken for a sprite of the same name.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Draw& d : renderer.LastFrame())
            out.push_back(d.kind == Draw::Kind::Sprite ? d.sprite.sprite : "text:" + d.text.text);
        return out;
    }

    // Must stay declared before scene: members are built in this order, and scene is constructed
    // from the renderer.
    render::NullRenderer renderer;
    SceneRenderer scene;
    Camera* camera = nullptr;
};

// The nodes are made in an order unlike the expected one, so creation order alone cannot satisfy
// the list.
TEST_F(SceneRendererTest, TheWorldDrawsByLayerOrderAndDepthThenTheCanvasesByOrder) {
    Sprite("glyph/3", {0, 0, 0}, "Default", 2);
    Sprite("glyph/1", {0, 0, 0}, "Default", 1);
    Sprite("ui/tray", {0, -5, 0}, "Effects", 0);
    // Order 50 is the highest here and still draws first: the layer is compared before the order,
    // and orders count within one layer.
    Sprite("bg/1", {0, 0, 0}, "Background", 50);
    Sprite("glyph/2", {1, 0, 5}, "Default", 1);  // same order, farther: first
    // Made before "Low" under the same root, yet drawn after it, because its own canvas overrides
    // the sorting with order 3.
    Make(
        R"({"name": "Top", "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 3}, {"type": "Image", "sprite": "ui/star"}]})");
    Make(R"({"name": "Low", "components": [{"type": "Image", "sprite": "ui/coin"}]})");
    Frame();
    EXPECT_EQ(Names(), (std::vector<std::string>{"bg/1", "glyph/2", "glyph/1", "glyph/3", "ui/tray",
                                                 "ui/coin", "ui/star"}));
    // The camera's background in bytes: 0.2 * 255 = 51, 0.4 * 255 = 102, 0.6 * 255 = 153.
    EXPECT_EQ(renderer.LastClearColor(), (render::Color{51, 102, 153, 255}));
    // A unit-sized sprite at the origin covers 100 pixels around the screen's centre.
    const Draw& tile = renderer.LastFrame()[2];
    // Index 2 is glyph/1 at the origin. The screen's centre is (540, 960), and half of 100 pixels
    // off both gives (490, 910).
    ExpectRect(tile.sprite.dest, {490, 910, 100, 100});
}

// The request keeps the upright rectangle and carries turn and mirroring apart from it. A size of
// 1 x 2 stays 100 x 200 pixels despite the 90 degree turn, and the scale of -1 becomes flipX
// instead of a negative width.
TEST_F(SceneRendererTest, SpritesTurnFlipAndTint) {
    SpriteRenderer* s = Sprite("glyph/4", {2, 1, 0}, "Default", 0);
    s->SetSize({1, 2});
    s->SetColor({0.5f, 0.5f, 0.5f, 1});
    Transform::Of(*s).SetEulerAngles({0, 0, 90});
    Transform::Of(*s).SetLocalScale({-1, 1, 1});
    Frame();
    ASSERT_EQ(renderer.LastFrame().size(), 1u);
    const render::SpriteRequest& r = renderer.LastFrame()[0].sprite;
    // One world unit up is 100 pixels less in y, as the renderer counts y downwards. The centre is
    // compared because it is the point that carries the sprite's position.
    EXPECT_NEAR(r.dest.x + r.dest.w / 2, 540 + 200, 1e-3f);
    EXPECT_NEAR(r.dest.y + r.dest.h / 2, 960 - 100, 1e-3f);
    EXPECT_NEAR(r.dest.w, 100, 1e-3f);
    EXPECT_NEAR(r.dest.h, 200, 1e-3f);
    EXPECT_TRUE(r.flipX);
    // Either sign passes, so this pins the size of the turn and leaves its direction open.
    EXPECT_NEAR(std::fabs(r.rotation), 90, 1e-3f);
    // 0.5 * 255 = 127.5, which rounds up to 128.
    EXPECT_EQ(r.tint, (render::Color{128, 128, 128, 255}));
}

// The panel sits 100 pixels from the left and bottom edges. Its top is at 100 + 200 = 300 with y
// up, so the renderer's rectangle starts at y = 1920 - 300 = 1620.
TEST_F(SceneRendererTest, GroupsFadeAndMasksClipWhatIsBelowThem) {
    Make(R"({"name": "Panel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [300, 200],
         "anchoredPosition": [100, 100]},
        {"type": "CanvasGroup", "alpha": 0.5}, {"type": "RectMask2D"}, {"type": "Image", "color": "#FF0000"}],
      "children": [{"name": "Icon", "components": [{"type": "Image", "sprite": "ui/coin", "color": [1, 1, 1, 0.5]}]}]})");
    Frame();
    ASSERT_EQ(renderer.LastFrame().size(), 2u);
    const Draw& panel = renderer.LastFrame()[0];
    // The group on the same node fades its own image too: 1 * 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(panel.sprite.tint, (render::Color{255, 0, 0, 128}));
    ExpectRect(panel.sprite.dest, {100, 1920 - 300, 300, 200});
    // The mask's rectangle is already in force for the image on the mask's own node.
    ExpectRect(panel.clip, {100, 1920 - 300, 300, 200});
    // The child's own alpha multiplies with its parent's group: 0.5 * 0.5 * 255 = 63.75, rounded
    // to 64.
    EXPECT_EQ(renderer.LastFrame()[1].sprite.tint.a, 64);
}

TEST_F(SceneRendererTest, RichTextPutsItsPicturesInlineAndSizesItsRuns) {
    // The app names the pictures a new rich text starts with.
    RichText::SetDefaultSprites({"ui/cash"});
    // Made after the default pictures are named, so that sprite 0 has something to stand for. The
    // box is 800 wide around the centre at 540, so its left edge is 540 - 400 = 140.
    GameObject* o = Make(R"({"name": "TMP_Cash", "components": [
        {"type": "RectTransform", "sizeDelta": [800, 100]},
        {"type": "RichText", "text": "<sprite=0><size=30>$</size>12.5 <color=#00FF00>win</color>", "fontSize": 40,
         "alignment": "MiddleLeft", "color": "#3A2A00"}]})");
    // The plain text drops the tags and leaves no character for the picture.
    EXPECT_EQ(o->GetComponent<RichText>()->plainText(), "$12.5 win");
    Frame();
    auto& frame = renderer.LastFrame();
    // A lower bound, because a run may be drawn in several pieces; the last run is therefore read
    // with back() and not by index.
    ASSERT_GE(frame.size(), 4u);
    EXPECT_EQ(frame[0].kind, Draw::Kind::Sprite);
    EXPECT_EQ(frame[0].sprite.sprite, "ui/cash");
    EXPECT_EQ(frame[0].sprite.dest.x, 140);  // the box's left edge
    // The picture is as wide as the font size, 40, so the "$" after it starts at 140 + 40 = 180.
    EXPECT_EQ(frame[0].sprite.dest.w, 40);
    // The picture keeps its own colours under a dark text.
    EXPECT_EQ(frame[0].sprite.tint, (render::Color{255, 255, 255, 255}));
    EXPECT_EQ(frame[1].text.text, "$");
    EXPECT_EQ(frame[1].text.color, (render::Color{0x3A, 0x2A, 0, 255}));
    EXPECT_EQ(frame[1].text.size, 30);
    EXPECT_EQ(frame[1].text.box.x, 180);
    EXPECT_EQ(frame[2].text.size, 40);
    EXPECT_GT(frame[2].text.box.x, frame[1].text.box.x);
    EXPECT_EQ(frame.back().text.text, "win");
    // A colour tag is tinted by the text's own colour.
    EXPECT_EQ(frame.back().text.color, (render::Color{0, 0x2A, 0, 255}));
}

// Parsing needs no canvas or screen, so this is a plain TEST with an engine just to hold the
// component.
TEST(RichTextParseTest, TagsBecomeRunsAndUnknownTagsStayText) {
    Engine engine;
    RichText::SetDefaultSprites({"ui/cash"});
    RichText& t = *engine.CreateObject("t")->AddComponent<RichText>();
    // The base for relative sizes and for text outside a size tag: 150% of 20 is 30.
    t.SetFontSize(20);
    using Run = RichText::Run;
    struct Case {
        const char* markup;
        std::vector<Run> runs;
    };
    Color white = Color::white(), red{1, 0, 0, 1};
    // A run lists text, size, colour, bold and picture. A closing tag brings back the former
    // style, placeholders such as {0} pass through, and a line break stays inside its run. Picture
    // 9 is beyond the one named picture and vanishes, while a size that is no number stays as
    // text.
    const Case cases[] = {
        {"plain", {{"plain", 20, white, false, ""}}},
        {"<size=30>{0}</size>{1}", {{"{0}", 30, white, false, ""}, {"{1}", 20, white, false, ""}}},
        {"<size=150%>a</size>", {{"a", 30, white, false, ""}}},
        {"<color=#FF0000>x</color>y<b>z</b>",
         {{"x", 20, red, false, ""}, {"y", 20, white, false, ""}, {"z", 20, white, true, ""}}},
        {"<sprite=0>5", {{"", 20, white, false, "ui/cash"}, {"5", 20, white, false, ""}}},
        {"<sprite=9>5", {{"5", 20, white, false, ""}}},
        {"a<br>b", {{"a\nb", 20, white, false, ""}}},
        {"1 < 2 <wave>", {{"1 < 2 <wave>", 20, white, false, ""}}},
        {"<size=x>a", {{"<size=x>a", 20, white, false, ""}}},
    };
    // One component parses the whole table, so a result may depend on nothing but the markup and
    // the component's own settings.
    for (const Case& c : cases) EXPECT_EQ(t.Parse(c.markup), c.runs) << c.markup;
}

}  // namespace
}  // namespace platform::ui::testing_ui
