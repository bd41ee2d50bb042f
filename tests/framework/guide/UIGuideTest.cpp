// The tutorial guide over a screen-sized canvas: the hole that shrinks onto its
// target, touches blocked outside it, the finger, the dialog, the closing paths, the
// mask as drawn, and the first level's board tutorial.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/guide/GuideComponents.h"
#include "framework/guide/GuideController.h"
#include "framework/guide/GuideMask.h"
#include "framework/guide/GuideMaskImage.h"
#include "framework/guide/UIGuide.h"
#include "framework/ui/PrefabBinder.h"
#include "framework/ui/ViewComponents.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/UiComponents.h"
#include "sdk/stats/BigDataManager.h"

namespace framework {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using platform::ui::Button;
using platform::ui::Canvas;
using platform::ui::RectTransform;
using Type = platform::render::InputEvent::Type;

// Sets up a portrait screen with one canvas and two buttons, far enough apart that the guide's
// hole never reaches the second: even at its widest it spans y 150 to 450, while the other button
// lies between -550 and -450. The tests add canvas distances to screen positions, which relies on
// one canvas unit being one pixel.
class UIGuideTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 1080, kHeight = 1920;

    UIGuideTest() {
        platform::Screen::SetSize(kWidth, kHeight);
        platform::Screen::SetSafeArea({0, 0, kWidth, kHeight});
        // The component types must be registered before Make or ShowGuide, since the templates
        // refer to them by name.
        auto& registry = platform::ComponentRegistry::Global();
        platform::ui::RegisterUiComponents(registry);
        RegisterViewComponents(registry);
        PrefabBinder::Register(registry);
        RegisterGuideComponents(registry);
        root = engine.CreateObject("RewardUIRoot");
        canvas = root->AddComponent<Canvas>();
        // A button the guide points at (200 x 100, above the centre) and one elsewhere.
        target = Make("Button_Target", 200, 100, {0, 300});
        other = Make("Button_Other", 200, 100, {0, -500});
        // This listener is the one that must be left on the target after a guide has removed its
        // own.
        target->GetComponent<Button>()->onClick.AddListener([this] { ++targetClicks; });
        other->GetComponent<Button>()->onClick.AddListener([this] { ++otherClicks; });
    }

    GameObject* Make(const std::string& name, float w, float h, Vector2 at) {
        // In these nested braces the JSON library turns a list made up of string-and-value pairs
        // into an object and any other list into an array. The brace levels therefore decide the
        // shape: components is an array of three objects, sizeDelta an array of two numbers.
        nlohmann::json node = {{"name", name},
                               {"components",
                                {{{"type", "RectTransform"}, {"sizeDelta", {w, h}}, {"anchoredPosition", {at.x, at.y}}},
                                 {{"type", "Image"}, {"sprite", "ui/button"}},
                                 {{"type", "Button"}}}}};
        return platform::Templates::Instantiate(node, name, root);
    }
    RectTransform& Rect(GameObject* o) { return RectTransform::Of(*o); }
    Vector2 ScreenOf(GameObject* o) { return canvas->WorldToScreen(Rect(o).position()); }

    // The common starting point: a masked, rectangular guide that ends when its target is clicked.
    // Each test changes only the fields it is about.
    UIGuideData Data() {
        UIGuideData d;
        d.canvas = canvas;
        d.showMask = true;
        d.maskShape = GuideShape::Rect;
        d.finishAction = GuideFinishAction::ButtonClick;
        return d;
    }
    GameObject* Show(UIGuideData d) { return UIGuide::ShowGuide(Rect(root), Rect(target), std::move(d)); }
    // The reference belongs to the guide's mask image, so it must not be used once the guide is
    // destroyed.
    MaskMaterial& Material(GameObject* guide) {
        return *guide->Find("Image_GuideMask")->GetComponent<GuideMaskImage>()->material();
    }

    // A tap in screen pixels (y up); the event system takes renderer coordinates.
    void Tap(Vector2 p) {
        auto& events = platform::ui::EventSystem::Of(engine);
        // With the target 300 above the centre, its screen y of 960 + 300 = 1260 becomes 660
        // counted from the top.
        const platform::render::Vec2 at{p.x, static_cast<float>(kHeight) - p.y};
        // Press and release at the same point make a click; no frame is needed between them, so
        // its effects can be checked straight after the call.
        events.Process(platform::render::InputEvent::Pointer(Type::PointerDown, at));
        events.Process(platform::render::InputEvent::Pointer(Type::PointerUp, at));
    }
    void Frame(double seconds = 1.0 / 45) { engine.Step(seconds); }

    platform::Engine engine;
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    GameObject* target = nullptr;
    GameObject* other = nullptr;
    int targetClicks = 0, otherClicks = 0;
};

TEST_F(UIGuideTest, TheHoleShrinksOntoTheTargetAndOnlyTheTargetTakesTouches) {
    UIGuideData d = Data();
    d.showFinger = true;
    d.fingerOffset = {0, -50, 0};
    int finished = 0;
    d.onFinish = [&] { ++finished; };
    GameObject* guide = Show(d);
    ASSERT_NE(guide, nullptr);
    MaskMaterial& m = Material(guide);

    // The centre in the canvas's local units; the hole starts at three times the target.
    EXPECT_EQ(m.GetVector(MaskMaterial::kCenter), (std::array<float, 4>{0, 300, 0, 0}));
    // The sliders hold half sizes: a 200 x 100 target has halves of 100 and 50, and three times
    // those are 300 and 150.
    EXPECT_FLOAT_EQ(m.GetFloat(MaskMaterial::kSliderX), 300);
    EXPECT_FLOAT_EQ(m.GetFloat(MaskMaterial::kSliderY), 150);
    engine.SetTimeScale(0);  // the shrink counts real time
    Frame(0.25);
    // 200 is midway between the starting 300 and the final 100. The two frames after this carry
    // the shrink past its end, where the values must match the target exactly.
    EXPECT_NEAR(m.GetFloat(MaskMaterial::kSliderX), 200, 1);
    Frame(0.25);
    Frame(0.05);
    EXPECT_FLOAT_EQ(m.GetFloat(MaskMaterial::kSliderX), 100);
    EXPECT_FLOAT_EQ(m.GetFloat(MaskMaterial::kSliderY), 50);
    engine.SetTimeScale(1);

    auto* finger = guide->Find("Image_Finger");
    ASSERT_TRUE(finger->activeInHierarchy());
    EXPECT_EQ(RectTransform::Of(*finger).position(), Rect(target).position() + Vector3(0, -50, 0));
    EXPECT_FALSE(guide->Find("TMP_Dialog")->activeSelf());
    EXPECT_FALSE(guide->Find("Image_DialogBox")->activeSelf());

    // Outside the hole the mask takes the touch: the other button hears nothing.
    Tap(ScreenOf(other));
    // 80 above the target's centre is outside the hole, whose half height is 50, though still
    // close to the button.
    Tap(ScreenOf(target) + Vector2(0, 80));
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(targetClicks, 0);
    EXPECT_EQ(finished, 0);

    // The target does what it always does, and the guide goes.
    platform::Handle<GameObject> alive(guide);
    Tap(ScreenOf(target));
    EXPECT_EQ(targetClicks, 1);
    // The callback runs within the tap itself, while the guide's object goes only with the next
    // frame.
    EXPECT_EQ(finished, 1);
    Frame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(target->GetComponent<Button>()->onClick.listenerCount(), 1u);  // the guide's hook is gone
    // With the mask gone the other button hears its tap, and the finish count must not move again.
    Tap(ScreenOf(other));
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(UIGuideTest, ACircularHolePassesThroughTheTargetsCorners) {
    UIGuideData d = Data();
    d.maskShape = GuideShape::Circle;
    GameObject* guide = Show(d);
    MaskMaterial& m = Material(guide);
    EXPECT_EQ(m.shader(), MaskMaterial::Shader::Circle);
    // The radius is half the target's diagonal, the root of 100² + 50², about 111.8, and it too
    // starts at three times that, about 335.4.
    EXPECT_NEAR(m.GetFloat(MaskMaterial::kSlider), 3 * std::sqrt(100.0f * 100 + 50 * 50), 1e-3);
    // Long enough for the shrink to have ended.
    engine.StepSeconds(0.6);
    EXPECT_NEAR(m.GetFloat(MaskMaterial::kSlider), 111.8034f, 1e-3);
}

TEST_F(UIGuideTest, TheDialogShowsAsTheDataSays) {
    struct Case {
        const char* name;
        std::string text;
        bool box;
        bool labelShown, boxShown;
    };
    // Text decides whether anything shows at all, and the box flag only picks where: the plain
    // label or the framed box, never both. Asking for a box without text shows neither.
    const Case cases[] = {
        {"no text, box asked", "", true, false, false},
        {"no text", "", false, false, false},
        {"plain label", "Tap here", false, true, false},
        {"framed box", "Tap here", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIGuideData d = Data();
        d.text = c.text;
        d.useDialogBox = c.box;
        d.dialogBoxSize = {500, 180};
        d.boxOffset = {0, 120, 0};
        GameObject* guide = Show(d);
        GameObject* label = guide->Find("TMP_Dialog");
        GameObject* box = guide->Find("Image_DialogBox");
        EXPECT_EQ(label->activeSelf(), c.labelShown);
        EXPECT_EQ(box->activeSelf(), c.boxShown);
        if (c.boxShown) {
            // The box has a label of its own inside it, separate from the plain one.
            EXPECT_EQ(box->Find("TMP_DialogWithBox")->GetComponent<platform::ui::Label>()->text(), c.text);
            EXPECT_EQ(RectTransform::Of(*box).sizeDelta(), (Vector2{500, 180}));
            EXPECT_EQ(RectTransform::Of(*box).position(), Rect(target).position() + Vector3(0, 120, 0));
        }
        if (c.labelShown) {
            EXPECT_EQ(label->GetComponent<platform::ui::Label>()->text(), c.text);
            // The box offset set above moves only the framed box; the plain label stays on the
            // target.
            EXPECT_EQ(RectTransform::Of(*label).position(), Rect(target).position());
        }
        // Destruction waits for a frame, so one is run here to keep this guide from overlapping
        // the next case's.
        engine.Destroy(guide);
        Frame();
    }
}

TEST_F(UIGuideTest, AutoCloseRunsInRealTimeAndFinishesOnce) {
    UIGuideData d = Data();
    d.autoCloseSeconds = 2;
    int finished = 0;
    d.onFinish = [&] { ++finished; };
    platform::Handle<GameObject> guide(Show(d));
    // With scaled time stopped, only a countdown in real time can reach the 2 s: 1.9 s is still
    // short of it, and 0.2 s more passes it.
    engine.SetTimeScale(0);
    engine.StepSeconds(1.9);
    EXPECT_TRUE(guide);
    EXPECT_EQ(finished, 0);
    engine.StepSeconds(0.2);
    EXPECT_EQ(finished, 1);
    Frame();
    EXPECT_FALSE(guide);
    // Its hook left with it: a later click on the target finishes nothing.
    Tap(ScreenOf(target));
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(UIGuideTest, AClickOnTheMaskClosesTheGuideWhenAsked) {
    UIGuideData d = Data();
    d.closeOnMaskClick = true;
    // Clicking the target no longer ends the guide, which leaves the mask as the only thing here
    // that can finish it.
    d.finishAction = GuideFinishAction::None;
    int finished = 0;
    d.onFinish = [&] { ++finished; };
    platform::Handle<GameObject> guide(Show(d));
    // The tap lands on the mask in front of the other button: it closes the guide and does not
    // reach the button behind.
    Tap(ScreenOf(other));
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(finished, 1);
    Frame();
    EXPECT_FALSE(guide);
}

TEST_F(UIGuideTest, TheFingerBobsFromItsStartEveryCycle) {
    UIGuideData d = Data();
    d.showMask = false;
    d.showFinger = true;
    d.fingerMotion = FingerMotion::Up;
    d.fingerMoveDistance = 40;
    GameObject* guide = Show(d);
    auto& finger = RectTransform::Of(*guide->Find("Image_Finger"));
    // Read before any frame has run, so it is the resting height that the later positions are
    // measured from.
    const float start = finger.localPosition().y;
    EXPECT_FALSE(guide->Find("Image_GuideMask")->activeSelf());
    float highest = start;
    // 45 frames of 1/45 s make one second, in which the finger must reach its full 40 units and
    // never dip below its start.
    for (int i = 0; i < 45; ++i) {
        Frame();
        highest = std::max(highest, finger.localPosition().y);
        EXPECT_GE(finger.localPosition().y, start - 1e-3f);
    }
    EXPECT_NEAR(highest, start + 40, 1);
    // A new cycle starts again from the bottom.
    Frame();
    Frame();
    // A second cycle begun from the height already reached would put the finger near start + 40
    // here.
    EXPECT_LT(finger.localPosition().y, start + 10);
    // Without the mask every touch goes through.
    Tap(ScreenOf(other));
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(UIGuideTest, TheMaskDarkensEverythingButTheHole) {
    platform::render::NullRenderer renderer({kWidth, kHeight});
    // The scene renderer has to exist before the frames below, since it is what draws them into
    // the recording renderer.
    platform::ui::SceneRenderer scene(engine, renderer);
    GameObject* guide = Show(Data());
    engine.StepSeconds(0.6);
    auto* mask = guide->Find("Image_GuideMask")->GetComponent<GuideMaskImage>();
    int darkened = 0;
    // Tells whether a mask piece in the last recorded frame covers a screen point. The point's y
    // is flipped to count from the top, as the recorded rectangles do.
    auto covered = [&](Vector2 screen) {
        const float x = screen.x, y = static_cast<float>(kHeight) - screen.y;
        for (const auto& draw : renderer.LastFrame()) {
            if (draw.kind != platform::render::NullRenderer::Draw::Kind::Sprite) continue;
            const auto& r = draw.sprite.dest;
            // The buttons are recorded as sprites too, so mask pieces are picked out by their
            // opacity. The mask's alpha is a fraction and the tint's a byte, hence the scaling by
            // 255 and the rounding.
            if (draw.sprite.tint.a != static_cast<std::uint8_t>(std::lround(mask->color().a * 255))) continue;
            if (x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h) return true;
        }
        return false;
    };
    for (const auto& draw : renderer.LastFrame())
        if (draw.kind == platform::render::NullRenderer::Draw::Kind::Sprite &&
            draw.sprite.sprite == platform::ui::Image::kWhiteSprite)
            ++darkened;
    // The mask is drawn as four plain white pieces that leave the hole free between them.
    EXPECT_EQ(darkened, 4);
    const Vector2 centre = ScreenOf(target);
    EXPECT_FALSE(covered(centre));
    // The finished hole reaches 100 sideways and 50 up and down. This point is 5 inside both
    // limits, and the next two are 5 beyond one of them.
    EXPECT_FALSE(covered(centre + Vector2(95, 45)));
    EXPECT_TRUE(covered(centre + Vector2(105, 0)));
    EXPECT_TRUE(covered(centre + Vector2(0, 55)));
    EXPECT_TRUE(covered(ScreenOf(other)));
    // A point by the bottom left corner shows that the dark area extends to the screen's edge.
    EXPECT_TRUE(covered({5, 5}));
}

TEST_F(UIGuideTest, AMaskWithoutItsMaterialsGuidesNothing) {
    platform::LogCapture log;
    // The template names no materials, and the error is logged while it is being instantiated, so
    // the capture has to be in place before this.
    GameObject* mask = platform::Templates::Instantiate(
        nlohmann::json::parse(R"({"name": "Mask", "components": [
            {"type": "RectTransform"}, {"type": "GuideMaskImage"}, {"type": "GuideController"}, {"type": "RectGuide"}]})"),
        "Mask", root);
    auto* controller = mask->GetComponent<GuideController>();
    EXPECT_TRUE(log.Contains(GuideController::kNoMaterialError));
    EXPECT_FALSE(controller->ready());
    // A controller that isn't ready must ignore the call: no material appears on the image, and
    // nothing is dereferenced.
    controller->Guide(*canvas, Rect(target), GuideShape::Rect);
    EXPECT_FALSE(mask->GetComponent<GuideMaskImage>()->material());
}

// Adds control over two pieces of static state: where taps come from and where statistics go. Taps
// are delivered by calling the captured handler, and reported events are read back from the
// offline queue.
class GuideMaskTest : public UIGuideTest {
protected:
    void SetUp() override {
        // Disposing first gives the test a fresh manager, so events queued by earlier tests can't
        // be counted.
        sdk::BigDataManager::Dispose();
        // Every send reports failure, which leaves a reported event in the offline queue for the
        // test to inspect.
        sdk::BigDataManager::SetTransport({[](const sdk::BigData&, std::function<void(bool)> done) { done(false); },
                                           [] { return false; }});
        // The source receives the tutorial's handler and returns the function that unsubscribes
        // it. Clearing the handler there lets a test see that the tutorial let go.
        GuideMask::SetTapSource([this](GuideMask::TapHandler h) {
            handler = std::move(h);
            return [this] { handler = nullptr; };
        });
    }
    void TearDown() override {
        // The tap source captures this fixture, so it must be removed before the fixture is
        // destroyed; the transport is put back for the tests that follow.
        GuideMask::SetTapSource(nullptr);
        sdk::BigDataManager::Dispose();
        sdk::BigDataManager::SetTransport(sdk::BigDataManager::DefaultTransport());
    }
    GuideMask::TapHandler handler;
};

TEST_F(GuideMaskTest, TheFingerFollowsTheTilesLeftAndTheThirdTapEndsTheTutorial) {
    GameObject* tutorial = platform::Templates::Instantiate(nlohmann::json::parse(R"({"name": "GuideMask",
        "components": [{"type": "GuideMask", "parent": "", "finger": {"ref": "Finger", "component": "Transform"},
          "fingerPos": [[0, 1, 0], [2, 1, 0], [4, 1, 0]], "tilePos": [[0, 0, 0], [2, 0, 0], [4, 0, 0]]}],
        "children": [{"name": "Finger"}]})"),
                                                                    "GuideMask", nullptr);
    platform::Handle<GameObject> alive(tutorial);
    auto* mask = tutorial->GetComponent<GuideMask>();
    auto& finger = platform::Transform::Of(*tutorial->Find("Finger"));
    // The tutorial subscribes to taps by the end of its first frame, so no tap can be sent before
    // it.
    Frame();
    ASSERT_TRUE(handler);

    // The tap needn't hit a tile exactly: the nearest one counts, here the tile at the origin. The
    // finger then moves to the place of the first tile still left, (2, 1, 0).
    handler({0.2f, 0.1f, 0});  // the first tile
    EXPECT_EQ(finger.position(), Vector3(2, 1, 0));
    handler({4.1f, 0, 0});  // the third tile, out of order
    // The second tile is still the first one left, so the finger has no reason to move.
    EXPECT_EQ(finger.position(), Vector3(2, 1, 0));
    EXPECT_EQ(mask->tileDone, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(sdk::BigDataManager::getInstance()->offlineQueue.empty());
    handler({2, 0, 0});
    Frame();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(handler);  // unsubscribed with the tutorial
    // The event is queued once, at the end; the check before the last tap found the queue empty.
    ASSERT_EQ(sdk::BigDataManager::getInstance()->offlineQueue.size(), 1u);
    EXPECT_EQ(sdk::BigDataManager::getInstance()->offlineQueue.front().name, "guide_tile_suc");
}

// The number of steps is the length of the shorter list. Three finger places with two tiles give
// two steps, so the first tap moves the finger to (2, 1, 0). One finger place gives a single step;
// after it none is left, and the finger stays at its template position (9, 9, 0).
TEST_F(GuideMaskTest, StepsAreTheEntriesBothListsHave) {
    struct Case {
        const char* name;
        const char* fingerPos;
        const char* tilePos;
        Vector3 afterFirstTap;
    } cases[] = {
        {"fewer tiles", "[[0, 1, 0], [2, 1, 0], [4, 1, 0]]", "[[0, 0, 0], [2, 0, 0]]", Vector3(2, 1, 0)},
        {"fewer finger places", "[[0, 1, 0]]", "[[0, 0, 0], [2, 0, 0], [4, 0, 0]]", Vector3(9, 9, 0)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two lists are spliced into the JSON as text, so each must be a valid array by
        // itself.
        GameObject* tutorial = platform::Templates::Instantiate(
            nlohmann::json::parse(std::string(R"({"name": "GuideMask", "components": [{"type": "GuideMask",
                "parent": "", "finger": {"ref": "Finger", "component": "Transform"}, "fingerPos": )") +
                                  c.fingerPos + R"(, "tilePos": )" + c.tilePos +
                                  R"(}], "children": [{"name": "Finger", "components": [
                {"type": "Transform", "localPosition": [9, 9, 0]}]}]})"),
            "GuideMask", nullptr);
        platform::Handle<GameObject> alive(tutorial);
        auto& finger = platform::Transform::Of(*tutorial->Find("Finger"));
        Frame();
        ASSERT_TRUE(handler);
        // Every tap finds its nearest tile among the steps and never reads past a list.
        handler({0, 0, 0});
        EXPECT_EQ(finger.position(), c.afterFirstTap);
        // No step has a tile at x = 4, so the nearest takes the tap: the one at 2 in the first
        // case, the one at 0 again in the second.
        handler({4, 0, 0});
        // In the first case both steps are done by now, yet the tutorial must still be there: it
        // is the count of taps that ends it.
        EXPECT_TRUE(alive);
        handler({4, 0, 0});
        Frame();
        EXPECT_FALSE(alive);  // the third tap ends it, whatever the lists hold
    }
}

}  // namespace
}  // namespace framework
