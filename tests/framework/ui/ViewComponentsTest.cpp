// The small components of view templates: safe-area fitting, the sprite-frame
// animation, the double-tap guard, the custom toggle and slider, the click
// relay and the frame-rate readout.

#include <nlohmann/json.hpp>

#include "framework/ui/AvoidBtnDoubleClick.h"
#include "framework/ui/CustomPostProcessing.h"
#include "framework/ui/CustomSlider.h"
#include "framework/ui/CustomToggle.h"
#include "framework/ui/FPS.h"
#include "framework/ui/IgnoreUIAdapter.h"
#include "framework/ui/PointerClickListener.h"
#include "framework/ui/UGUIAnimation.h"
#include "framework/ui/UIAdapter.h"
#include "platform/assets/Templates.h"
#include "platform/render/NullRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Toggle.h"
#include "tests/framework/ui/ViewFixture.h"

namespace framework::testing_views {
namespace {

using platform::Vector2;
using platform::ui::RectTransform;

class ViewComponentsTest : public ViewFixture {
  protected:
    // Builds an object from template JSON as a child of the game object, so it lies under the
    // canvas the tests configure. A failed instantiation is reported but does not stop the test,
    // and the null pointer is still returned.
    platform::GameObject* Make(const std::string& json) {
        auto* o = platform::Templates::Instantiate(nlohmann::json::parse(json), "test",
                                                   &game->gameObject());
        EXPECT_NE(o, nullptr);
        return o;
    }
    // Calls the click handler directly, without hit testing or pointer events, so the button's
    // place on the screen does not matter.
    void Tap(platform::ui::Button& b) {
        platform::ui::PointerEventData d;
        b.OnPointerClick(d);
    }
};

TEST_F(ViewComponentsTest, TheSafeAreaSetsThePanelsAnchorsAndEdgeElementsReachBack) {
    platform::Screen::SetSize(1080, 2340);
    platform::Screen::SetSafeArea({0, 80, 1080, 2180});
    // The canvas has to take up the new screen size before the panel is made, because the panel's
    // anchors and corners are read without a frame in between.
    game->gameObject().GetComponent<platform::ui::Canvas>()->Refresh();
    platform::GameObject* panel = Make(R"({"name": "SafeArea", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "UIAdapter"}]})");
    auto* adapter = panel->GetComponent<UIAdapter>();
    EXPECT_EQ(adapter->anchorMin.x, 0);
    // The anchors are the safe area's edges as fractions of the screen: 80 / 2340 = 0.0342 at the
    // bottom and (80 + 2180) / 2340 = 0.9658 at the top.
    EXPECT_NEAR(adapter->anchorMin.y, 80.0f / 2340, 1e-6f);
    EXPECT_NEAR(adapter->anchorMin.y, 0.0342f, 1e-4f);
    EXPECT_EQ(adapter->anchorMax.x, 1);
    EXPECT_NEAR(adapter->anchorMax.y, 0.9658f, 1e-4f);
    // The adapter keeps the anchor the template gave, although it has overwritten the live one.
    EXPECT_EQ(adapter->oldAnchorMax, (Vector2{1, 1}));
    auto corners = RectTransform::Of(*panel).GetWorldCorners();
    EXPECT_NEAR(corners[0].y, 80, 1e-3f);
    EXPECT_NEAR(corners[2].y, 2260, 1e-3f);

    // Screen is global, so the fixture's usual size and safe area are put back for the tests that
    // follow.
    platform::Screen::SetSize(kWidth, kHeight);
    platform::Screen::SetSafeArea({0, 0, kWidth, kHeight});
}

// The insets are screen pixels; the offsets they stretch are canvas units and the corners
// world points. Whatever the canvas's scale and whether it draws in front of a camera, an
// element on an edge of the safe-area panel reaches the screen's edge, no further.
TEST_F(ViewComponentsTest, EdgeElementsReachTheScreensEdgesAtEveryScale) {
    struct Case {
        const char* name;
        int width, height;
        platform::Rect safe;
        Vector2 reference;  // zero: a canvas unit is a pixel
        bool camera;
    };
    // The cases differ in scale, aspect and camera so that a mix-up of pixels, canvas units and
    // world points shows up in at least one. In the first, all three agree; the last has its
    // insets at the sides, 100 pixels each (100 + 2140 = 2240 of 2340).
    const Case cases[] = {
        {"pixels 1080x2340", 1080, 2340, {0, 80, 1080, 2180}, {0, 0}, false},
        {"reference 540x960", 540, 960, {0, 80, 540, 800}, {720, 1280}, false},
        {"reference 1080x2340", 1080, 2340, {0, 80, 1080, 2180}, {720, 1280}, false},
        {"camera 1080x2340", 1080, 2340, {0, 80, 1080, 2180}, {720, 1280}, true},
        {"camera sides 2340x1080", 2340, 1080, {100, 0, 2140, 1080}, {720, 1280}, true},
    };
    platform::GameObject* cameraObject = engine.CreateObject("UICamera");
    // The camera stands away from the origin, so world points cannot be mistaken for screen pixels
    // in the camera cases.
    platform::Transform::Of(*cameraObject).SetPosition({3, -2, -100});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    auto* canvas = game->gameObject().GetComponent<platform::ui::Canvas>();
    canvas->SetScreenMatchMode(platform::ui::ScreenMatchMode::Expand);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Screen and canvas are set before the panel is made, so that its components meet this
        // case's values from the start.
        platform::Screen::SetSize(c.width, c.height);
        platform::Screen::SetSafeArea(c.safe);
        canvas->SetReferenceResolution(c.reference);
        canvas->SetRenderMode(c.camera ? platform::ui::RenderMode::ScreenSpaceCamera
                                       : platform::ui::RenderMode::ScreenSpaceOverlay);
        canvas->SetWorldCamera(c.camera ? camera : nullptr);
        // The children cover three situations: a backdrop touching all the panel's edges, a bar
        // touching the top and both sides, and a centred box touching none.
        platform::GameObject* panel = Make(R"({"name": "SafeArea", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "UIAdapter"}],
          "children": [
            {"name": "Backdrop", "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              {"type": "IgnoreUIAdapter"}]},
            {"name": "TopBar", "components": [
              {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 150]},
              {"type": "IgnoreUIAdapter"}]},
            {"name": "Middle", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "IgnoreUIAdapter"}]}]})");
        Frame();  // the ignoring elements start
        // Converts an element to screen pixels through the canvas, which lets the same
        // expectations serve overlay and camera modes.
        auto onScreen = [&](const char* name) { return canvas->ScreenRectOf(RectTransform::Of(*panel->Find(name))); };
        const platform::Rect safe = canvas->ScreenRectOf(RectTransform::Of(*panel));
        // The panel itself must still lie on the safe area; children that reach the edges because
        // the panel had grown would prove nothing.
        EXPECT_NEAR(safe.yMin(), c.safe.yMin(), 0.05f);
        EXPECT_NEAR(safe.xMin(), c.safe.xMin(), 0.05f);
        const platform::Rect backdrop = onScreen("Backdrop");
        EXPECT_NEAR(backdrop.xMin(), 0, 0.05f);
        EXPECT_NEAR(backdrop.yMin(), 0, 0.05f);
        EXPECT_NEAR(backdrop.xMax(), c.width, 0.05f);
        EXPECT_NEAR(backdrop.yMax(), c.height, 0.05f);
        // The top bar goes back over the top inset and keeps its own height below the panel's top.
        const platform::Rect top = onScreen("TopBar");
        const float pixelsPerUnit = canvas->scaleFactor();
        EXPECT_NEAR(top.yMax(), c.height, 0.05f);
        // Only the top edge moves, so the bar's bottom stays 150 units below the panel's top. At
        // 540x960 the scale is 540 / 720 = 0.75, the bar is 112.5 pixels tall and its bottom lies
        // at 880 - 112.5 = 767.5, while its top goes from 880 to 960.
        EXPECT_NEAR(top.yMin(), safe.yMax() - 150 * pixelsPerUnit, 0.05f);
        // Touching no edge: left as it is.
        const platform::Rect middle = onScreen("Middle");
        EXPECT_NEAR(middle.height, 100 * pixelsPerUnit, 0.05f);
        EXPECT_NEAR(middle.width, 100 * pixelsPerUnit, 0.05f);
        // Each case builds its own panel; the old one is removed and a frame run before the screen
        // changes again.
        engine.Destroy(panel);
        Frame();
    }
    platform::Screen::SetSize(kWidth, kHeight);
    platform::Screen::SetSafeArea({0, 0, kWidth, kHeight});
}

TEST_F(ViewComponentsTest, ASpriteAnimationStepsAtItsRateAndFinishesOnce) {
    platform::GameObject* o = Make(R"({"components": [{"type": "Image"},
        {"type": "UGUIAnimation", "SpriteFrames": ["glyph/0", "glyph/1", "glyph/2", "glyph/3"], "FPS": 5}]})");
    auto* anim = o->GetComponent<UGUIAnimation>();
    auto* image = o->GetComponent<platform::ui::Image>();
    EXPECT_FALSE(anim->IsPlaying);
    int done = 0;
    // Rewind starts playback and shows the first sprite at once, before any time has passed; the
    // callback is for the end of the run.
    anim->Rewind([&] { ++done; });
    EXPECT_EQ(image->overrideSprite(), "glyph/0");
    std::vector<std::string> seen{image->overrideSprite()};
    int frames = 0;
    // The limit of 60 steps, 3 seconds, keeps an animation that never ends from hanging the test.
    for (; frames < 60 && anim->IsPlaying; ++frames) {
        engine.Step(0.05);
        // Only changes are recorded, since at 5 frames a second each sprite stays up for several
        // steps of 0.05 s.
        if (seen.back() != image->overrideSprite()) seen.push_back(image->overrideSprite());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"glyph/0", "glyph/1", "glyph/2", "glyph/3"}));
    // Four steps of a little over 0.2 s: three frames shown, then the end.
    EXPECT_GE(frames * 0.05, 0.8 - 1e-9);
    // At 0.2 s a sprite, four of them take 0.8 s. A step that lands just short of the mark delays
    // the change by one more step, up to 0.25 s each, hence the upper bound of 1.0 s.
    EXPECT_LE(frames * 0.05, 1.0 + 1e-9);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(anim->IsPlaying);

    anim->Loop = true;
    anim->PlayReverse();
    seen.clear();
    // 30 steps make 1.5 s, enough for the five sprites compared below even at 0.25 s each. The
    // fifth is the wrap from glyph/0 back to glyph/3.
    for (int i = 0; i < 30; ++i) {
        engine.Step(0.05);
        if (seen.empty() || seen.back() != image->overrideSprite())
            seen.push_back(image->overrideSprite());
    }
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 5),
              (std::vector<std::string>{"glyph/3", "glyph/2", "glyph/1", "glyph/0", "glyph/3"}));
    // The looping run reaches its last sprite without calling the earlier callback again.
    EXPECT_EQ(done, 1);
}

TEST_F(ViewComponentsTest, ADoubleTapWithinTheDelayIsRefused) {
    platform::GameObject* o = Make(R"({"components": [{"type": "Image"}, {"type": "Button"},
        {"type": "AvoidBtnDoubleClick", "delayTime": 0.5}]})");
    auto* button = o->GetComponent<platform::ui::Button>();
    Frame();  // starts: the guard joins the button's handlers
    int clicks = 0;
    // The counter is an ordinary listener, so a refused tap has to be kept from the button's other
    // handlers too, not just from the guard's own.
    button->onClick.AddListener([&] { ++clicks; });
    Tap(*button);
    EXPECT_EQ(clicks, 1);
    engine.StepSeconds(0.3, 0.05);
    Tap(*button);
    EXPECT_EQ(clicks, 1);
    engine.StepSeconds(0.3, 0.05);
    // This tap comes 0.6 s after the accepted one but only 0.3 s after the refused one. It counts,
    // so a refused tap does not restart the 0.5 s delay.
    Tap(*button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ViewComponentsTest, TheCustomToggleShowsItsLookFromTheNextChange) {
    platform::GameObject* o = Make(R"({"name": "Toggle_Music", "components": [{"type": "Image"},
        {"type": "Toggle", "isOn": true},
        {"type": "CustomToggle", "on": "On", "off": "Off", "tg": {"ref": "", "component": "Toggle"}}],
      "children": [{"name": "On"}, {"name": "Off"}]})");
    auto* custom = o->GetComponent<CustomToggle>();
    std::vector<bool> heard;
    // Init only registers the callback: it neither calls it nor touches the two child objects,
    // which both stay active as the template made them.
    custom->Init([&](bool v) { heard.push_back(v); });
    EXPECT_TRUE(o->Find("On")->activeSelf());
    EXPECT_TRUE(o->Find("Off")->activeSelf());  // Init sets no look
    // One change of the underlying toggle does both jobs, telling the callback the new value and
    // leaving just the matching child active.
    o->GetComponent<platform::ui::Toggle>()->SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    EXPECT_FALSE(o->Find("On")->activeSelf());
    EXPECT_TRUE(o->Find("Off")->activeSelf());
}

TEST_F(ViewComponentsTest, TheCustomSliderClampsAndPutsTheKnobAtTheFill) {
    platform::GameObject* o = Make(R"({"components": [
        {"type": "RectTransform", "sizeDelta": [500, 40]},
        {"type": "CustomSlider", "knob": {"ref": "Knob", "component": "RectTransform"},
         "fill": {"ref": "Fill", "component": "Image"}}],
      "children": [
        {"name": "Fill", "components": [{"type": "Image", "imageType": "filled"}]},
        {"name": "Knob", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5]}]}]})");
    auto* slider = o->GetComponent<CustomSlider>();
    platform::LogCapture log;
    // 1.5 is clamped to 1, and the knob goes to fill times width, 1 * 500 = 500. Its anchor is on
    // the left edge, so that x is measured from there.
    slider->SetFill(1.5f);
    EXPECT_EQ(o->Find("Fill")->GetComponent<platform::ui::Image>()->fillAmount(), 1);
    EXPECT_EQ(RectTransform::Of(*o->Find("Knob")).anchoredPosition(), (Vector2{500, 0}));
    EXPECT_TRUE(log.Contains("500"));
    // Below the range the value becomes 0 and the knob returns to the left edge, instead of going
    // to -500.
    slider->SetFill(-1);
    EXPECT_EQ(RectTransform::Of(*o->Find("Knob")).anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(ViewComponentsTest, TheClickRelayIsOnePerObjectAndPassesTheObject) {
    platform::GameObject* o = Make(R"({"name": "Bubble", "components": [{"type": "Image"}]})");
    PointerClickListener& a = PointerClickListener::Get(*o);
    // Get adds the relay on first use and returns the same one afterwards, so callers need not
    // check whether it is there.
    EXPECT_EQ(&PointerClickListener::Get(*o), &a);
    std::vector<platform::GameObject*> clicked;
    ClickListenerUtil::AddClick(*o, [&](platform::GameObject* g) { clicked.push_back(g); });
    // A second AddClick adds to the first rather than replacing it, so one click must be heard
    // twice.
    ClickListenerUtil::AddClick(*o, [&](platform::GameObject* g) { clicked.push_back(g); });
    auto& events = platform::ui::EventSystem::Of(engine);
    // Unlike Tap, this goes through the event system: the object must be hit at this point, and
    // the click needs both the press and the release.
    events.Process(platform::render::InputEvent::Pointer(
        platform::render::InputEvent::Type::PointerDown, {360, 640}));
    events.Process(platform::render::InputEvent::Pointer(
        platform::render::InputEvent::Type::PointerUp, {360, 640}));
    EXPECT_EQ(clicked, (std::vector<platform::GameObject*>{o, o}));
}

TEST_F(ViewComponentsTest, TheFrameRateReadoutAveragesAndDrawsOverEverything) {
    platform::render::NullRenderer renderer({kWidth, kHeight});
    // Nothing calls this object again, but it is what draws the engine's frames into the renderer,
    // so it must exist before the stepping and outlive it.
    platform::ui::SceneRenderer scene(engine, renderer);
    platform::GameObject* o = engine.CreateObject("FPS");
    auto* fps = o->AddComponent<FPS>();
    engine.StepFrames(30, 1.0 / 30);  // the first frame starts it
    // The second run takes the readout past a full second of steady 1/30 s frames, which average
    // to 30.00.
    engine.StepFrames(31, 1.0 / 30);
    EXPECT_EQ(fps->text(), "30.00FPS");
    // The component asks for 60 frames a second, yet the text shows 30.00: the reading comes from
    // the time that passed, not from the target.
    EXPECT_EQ(engine.targetFrameRate(), 60);
    EXPECT_TRUE(o->persistent());
    ASSERT_FALSE(renderer.LastFrame().empty());
    // Later commands paint over earlier ones, so being last in the frame means the readout lies on
    // top.
    const auto& last = renderer.LastFrame().back();
    EXPECT_EQ(last.text.text, "30.00FPS");
    EXPECT_EQ(last.text.box, (platform::render::Rect{100, 100, 200, 200}));
    EXPECT_EQ(last.text.color, platform::render::Color::Black());
}

TEST_F(ViewComponentsTest, ThePostProcessingOnTheMainCameraRunsEachFrameWhileEnabled) {
    platform::render::NullRenderer renderer({kWidth, kHeight});
    platform::ui::SceneRenderer scene(engine, renderer);
    platform::GameObject* cam = engine.CreateObject("Main Camera");
    // The tag is what marks this camera as the main one; the object's name does not.
    cam->SetTag(platform::Camera::kMainCameraTag);
    cam->AddComponent<platform::Camera>();
    auto* effect = cam->AddComponent<CustomPostProcessing>();
    effect->material = "Vignette";
    // Passes are counted from here, so any made earlier do not disturb the result.
    const int before = renderer.PostProcessPasses();
    engine.StepFrames(3, 1.0 / 45);
    EXPECT_EQ(renderer.PostProcessPasses(), before + 3);
    // Disabling the effect alone stops the passes: the camera stays enabled through two more
    // frames and the count does not move.
    effect->SetEnabled(false);
    engine.StepFrames(2, 1.0 / 45);
    EXPECT_EQ(renderer.PostProcessPasses(), before + 3);
}

}  // namespace
}  // namespace framework::testing_views
