// Pointer events through the event system: hit tests nearest first, clicks,
// drags, groups and masks, selection and typing, and the frame's input state.

#include <vector>

#include "platform/core/Log.h"
#include "platform/render/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace platform::ui::testing_ui {
namespace {

// A 200 x 100 button centred at (x, y) from its parent's bottom-left corner (or
// another corner), with a label on it.
std::string ButtonAt(const std::string& name, float x, float y,
                     const std::string& anchor = "[0, 0]") {
    // The one anchor serves as both min and max, so the box keeps its size and covers x - 100 to x
    // + 100 and y - 50 to y + 50. The label stretches over the whole button and is hit before it.
    // The name goes into the JSON unescaped and must hold no quotes.
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "anchorMin": )" +
           anchor + R"(, "anchorMax": )" + anchor + R"(, "sizeDelta": [200, 100],
         "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(]},
        {"type": "Image", "sprite": "ui/button"}, {"type": "Button"}],
      "children": [{"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "OK"}]}]})";
}

using EventSystemTest = UiFixture;

TEST_F(EventSystemTest, HitsComeNearestFirstAcrossCanvasesAndSiblings) {
    GameObject* a = Make(ButtonAt("A", 500, 500));
    GameObject* b = Make(ButtonAt("B", 550, 500));  // later sibling: drawn over A
    // Made after A and B, with its own canvas sorted at 5. The panel spans the screen but has no
    // graphic, so the panel itself is not among the hits; C is.
    GameObject* top =
        Make(R"({"name": "Top", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Canvas", "overrideSorting": true, "sortingOrder": 5}],
        "children": [)" +
             ButtonAt("C", 500, 500) + "]}");
    // The point lies in all three buttons: A and C span x 400 to 600, B spans 450 to 650. Canvas
    // order decides first, then later siblings go before earlier ones, and a child goes before its
    // parent.
    auto hits = events->RaycastAll({520, 500});
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Label", "C", "Label", "B", "Label", "A"}));
    EXPECT_EQ(hits.front().gameObject->parent(), top->Find("C"));
    EXPECT_EQ(hits[2].gameObject->parent(), b);
    EXPECT_EQ(hits[5].gameObject.get(), a);
    EXPECT_GT(hits.front().depth, hits.back().depth);
    EXPECT_EQ(hits.front().sortingOrder, 5);

    // A lower canvas order puts it under the others.
    top->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(events->RaycastAll({520, 500}).front().gameObject->parent(), b);
    EXPECT_TRUE(events->RaycastAll({100, 100}).empty());
}

TEST_F(EventSystemTest, ManyPointsAtOnceAgreeWithOneRaycastEach) {
    Make(ButtonAt("A", 500, 500));
    GameObject* hidden = Make(ButtonAt("Hidden", 200, 200));
    // The image and the label are separate ray targets, so both must be switched off. With the
    // label left on, (200, 200) would still be hit.
    hidden->GetComponent<Image>()->SetRaycastTarget(false);
    hidden->Find("Label")->GetComponent<Text>()->SetRaycastTarget(false);
    // In turn: inside A; below Hidden, whose lower edge is y = 150; on Hidden's centre, where
    // nothing takes rays; near A's top-right corner at (600, 550); and 50 past A's right edge.
    const std::vector<Vector2> points{{520, 500}, {100, 100}, {200, 200}, {590, 540}, {650, 500}};
    const std::vector<bool> under = events->AnyUnder(points);
    ASSERT_EQ(under.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(under[i], !events->RaycastAll(points[i]).empty()) << points[i].x << "," << points[i].y;
    EXPECT_EQ(under, (std::vector<bool>{true, false, false, true, false}));
    EXPECT_TRUE(events->AnyUnder({}).empty());
}

TEST_F(EventSystemTest, AClickRunsEveryHandlerOnceAndOnlyWhenInteractable) {
    GameObject* o = Make(ButtonAt("Play", 500, 500));
    Button* button = o->GetComponent<Button>();
    std::vector<int> calls;
    button->onClick.AddListener([&] { calls.push_back(1); });
    button->onClick.AddListener([&] { calls.push_back(2); });
    Tap(510, 490);  // on the label: the click goes up to the button
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    // Down on the button, up elsewhere: no click.
    Down(500, 500);
    Up(900, 900);
    EXPECT_EQ(calls.size(), 2u);

    button->SetInteractable(false);
    Tap(500, 500);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(o->GetComponent<Image>()->stateTint(), button->disabledColor);

    // A group above that is not interactable stops it too; one that lets rays through hides it.
    button->SetInteractable(true);
    auto* group = root->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(500, 500);
    EXPECT_EQ(calls.size(), 2u);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(false);
    // Interactable is true again here, so the empty list comes from the blocking flag alone. It
    // covers the label and the image, though neither had its own raycast flag changed.
    EXPECT_TRUE(events->RaycastAll({500, 500}).empty());
    group->SetBlocksRaycasts(true);
    Tap(500, 500);
    // Two handlers run per click: of the five presses so far, the first and this last one count, 2
    // + 2 = 4.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    Button* button = Make(ButtonAt("Play", 500, 500))->GetComponent<Button>();
    int after = 0;
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    button->onClick.AddListener([&] { ++after; });
    LogCapture log;
    Tap(500, 500);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
}

TEST_F(EventSystemTest, DraggingAListMovesItAndCancelsTheClickBeneath) {
    // The view covers 100 to 500 on both axes. The content hangs from its top edge and is 1000
    // high, which leaves 1000 - 400 = 600 to scroll. The view's own image gives a press beside the
    // item something to hit.
    GameObject* view = Make(R"({"name": "Scroll", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [400, 400],
         "anchoredPosition": [100, 100]},
        {"type": "Image"}, {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": {"ref": "Content", "component": "RectTransform"}, "horizontal": false}],
      "children": [{"name": "Content", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 1000]}],
        "children": [)" + ButtonAt("Item", 200, -50, "[0, 1]") +
                            "]}]}");
    ScrollRect* scroll = view->GetComponent<ScrollRect>();
    ASSERT_NE(scroll->content(), nullptr);
    // A drag begun on the label must find its handler by climbing past the button, which takes
    // clicks but no drags, up to the scroll view. The rest of the test rests on this, hence the
    // assert.
    ASSERT_EQ(ExecuteEvents::GetEventHandler<IDragHandler>(view->Find("Content/Item/Label")), view);
    Button* item = view->Find("Content/Item")->GetComponent<Button>();
    int clicks = 0;
    item->onClick.AddListener([&] { ++clicks; });
    std::vector<Vector2> positions;
    scroll->onValueChanged.AddListener([&](Vector2 p) { positions.push_back(p); });
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);

    // The item sits at (300, 450) on the screen; drag it up by 200.
    Down(300, 450);
    Move(300, 455);  // below the threshold: still a press
    // The pointer leaves the view here, whose top is at 500, and the drag goes on. The content
    // must move by the full 200 from the press, with no part lost to the threshold.
    Move(300, 650);
    Up(300, 650);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(positions.empty());
    EXPECT_NEAR(RectTransform::Of(*view->Find("Content")).anchoredPosition().y, 200, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 600.0f, 1e-4f);

    // Clamped: the content cannot be dragged past its end.
    Down(300, 300);
    // Unclamped, this would take the content from 200 to 1200; it stops at 600, where the
    // content's lower edge meets the view's.
    Move(300, 1300);
    Up(300, 1300);
    EXPECT_NEAR(RectTransform::Of(*view->Find("Content")).anchoredPosition().y, 600, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);

    // The viewport clips hits: the item is now scrolled out of it.
    EXPECT_TRUE(events->RaycastAll({300, 1050}).empty());
    // The item went up by 600, from 450 to 1050. Back at the top it is under (300, 450) again, and
    // the tap shows that the cancelled click did not leave the button stuck.
    scroll->SetVerticalNormalizedPosition(1);
    Tap(300, 450);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TogglesFlipAndAGroupKeepsOneOn) {
    GameObject* panel =
        Make(R"({"name": "Types", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "ToggleGroup"}]})");
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // Centres are at x = 100, 200 and 300. With a width of 80 there is a gap of 20 between
        // neighbours, so a tap hits one toggle.
        GameObject* t = Make(R"({"name": "T", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [80, 80],
             "anchoredPosition": [)" +
                                 std::to_string(100 + 100 * i) + R"(, 100]},
            {"type": "Image"}, {"type": "Toggle", "isOn": false, "graphic": {"ref": "Check", "component": "Image"}}],
            "children": [{"name": "Check", "components": [{"type": "Image", "sprite": "ui/check"}]}]})",
                             panel);
        toggles.push_back(t->GetComponent<Toggle>());
        toggles.back()->SetGroup(panel->GetComponent<ToggleGroup>());
    }
    std::vector<bool> changes;
    // Just the first toggle is listened to. It reports true from its own tap and false when the
    // group turns it off, so a change made by the group raises the event too.
    toggles[0]->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Tap(100, 100);
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(toggles[0]->graphic()->fadeAlpha(), 1);
    Tap(300, 100);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(toggles[0]->graphic()->fadeAlpha(), 0);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // The one that is on stays on when clicked (switching off is not allowed).
    Tap(300, 100);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(panel->GetComponent<ToggleGroup>()->ActiveToggles(),
              (std::vector<Toggle*>{toggles[2]}));
}

TEST_F(EventSystemTest, ASliderFollowsThePointerAndMovesItsFillAndHandle) {
    // The track runs from x = 100 to 500, so a pointer at x stands for (x - 100) / 400 of the
    // range 0 to 10. A press jumps straight there, without a drag.
    GameObject* o = Make(R"({"name": "Slider", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0.5], "sizeDelta": [400, 40],
         "anchoredPosition": [100, 300]},
        {"type": "Image"},
        {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true,
         "fillRect": {"ref": "Fill", "component": "RectTransform"},
         "handleRect": {"ref": "Handle", "component": "RectTransform"}}],
      "children": [
        {"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]}, {"type": "Image"}]},
        {"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [30, 30]}, {"type": "Image"}]}]})");
    Slider* slider = o->GetComponent<Slider>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Down(100 + 130, 300);  // 32.5 %: rounds to 3
    EXPECT_EQ(slider->value(), 3);
    Move(100 + 400 * 0.8f, 300);
    Move(100 + 900, 300);  // past the end
    Up(100 + 900, 300);
    // Three entries for four events: the release at the same place leaves the value at 10 and
    // reports nothing.
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10}));
    EXPECT_EQ(RectTransform::Of(*o->Find("Fill")).anchorMax().x, 1);
    slider->SetValue(5);
    // 5 of 10 puts the handle's centre at 100 + 200 = 300. Corner 0 is the bottom-left one, half
    // the handle's width of 30 further left, at 285.
    EXPECT_FLOAT_EQ(RectTransform::Of(*o->Find("Handle")).GetWorldCorners()[0].x, 100 + 200 - 15);
}

TEST_F(EventSystemTest, AnInputFieldTakesFilteredTypingUntilAnotherPressEndsTheEdit) {
    GameObject* o = Make(R"({"name": "InputField_Code", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [400, 80],
         "anchoredPosition": [300, 800]},
        {"type": "Image"},
        {"type": "InputField", "contentType": "IntegerNumber", "characterLimit": 4,
         "textComponent": {"ref": "Text", "component": "Text"},
         "placeholder": {"ref": "Placeholder", "component": "Text"}}],
      "children": [
        {"name": "Text", "components": [{"type": "Text"}]},
        {"name": "Placeholder", "components": [{"type": "Text", "text": "Code"}]}]})");
    Make(ButtonAt("Submit", 300, 300));
    InputField* field = o->GetComponent<InputField>();
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    using Type = render::InputEvent::Type;
    render::InputEvent typed;
    typed.type = Type::Text;
    typed.text = "12a3";
    events->Process(typed);  // not selected yet: ignored
    EXPECT_TRUE(field->text().empty());

    Tap(300, 800);
    EXPECT_TRUE(field->isFocused());
    events->Process(typed);
    typed.text = "456";
    events->Process(typed);
    EXPECT_EQ(field->text(), "1234");  // letters refused, cut at four
    EXPECT_EQ(field->textComponent()->text(), "1234");
    EXPECT_EQ(field->placeholder()->fadeAlpha(), 0);
    render::InputEvent back;
    back.type = Type::KeyDown;
    back.key = "Backspace";
    events->Process(back);
    // One report per event, not per character: "12a3" becomes "123", of "456" one digit still
    // fits, and Backspace takes it away again. The text ignored before the tap left no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"123", "1234", "123"}));

    Tap(300, 300);  // pressing the button ends the edit
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"123"}));
    field->SetContentType(InputField::ContentType::Password);
    EXPECT_EQ(field->textComponent()->text(), "***");
}

TEST_F(EventSystemTest, TheFrameInputReportsThePrimaryPointerAndWhetherItIsOverTheInterface) {
    Make(ButtonAt("Play", 500, 500));
    // Queued events wait for the next frame, unlike the ones given to Process, so each Frame below
    // has at most one event to report.
    events->Queue(At(render::InputEvent::Type::PointerDown, 500, 500));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), (Vector3{500, 500, 0}));
    EXPECT_TRUE(events->IsPointerOverGameObject());
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    events->Queue(At(render::InputEvent::Type::PointerUp, 100, 100));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(events->IsPointerOverGameObject());

    // A touch is the primary pointer as well, and is listed with its phase.
    events->Queue(At(render::InputEvent::Type::PointerDown, 510, 490, 1));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, EventSystem::Touch::Phase::Began);
    // This takes the pointer's id, 1 as queued above, while GetTouch takes a place in the list, so
    // touch 0 is the pointer with id 1.
    EXPECT_TRUE(events->IsPointerOverGameObject(1));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, EventSystem::Touch::Phase::Stationary);
}

TEST_F(EventSystemTest, AScriptOfTapsPressesAtItsFrames) {
    Button* button = Make(ButtonAt("Play", 500, 500))->GetComponent<Button>();
    std::vector<std::int64_t> clickedAt;
    button->onClick.AddListener([&] { clickedAt.push_back(engine.time().frameCount); });
    // Renderer coordinates: y down from the top.
    auto script = render::ScriptedInput::FromText("3 500 1420\n6 100 100\n");
    // Each line holds a frame, x and y. On a screen 1920 high, y 1420 from the top is 1920 - 1420
    // = 500 from the bottom, the button's centre; the second tap lands at (100, 1820), away from
    // it.
    events->SetInputSource(&script);
    for (int i = 0; i < 8; ++i) Frame();
    // The script is a local, and the event system belongs to the fixture and outlives it, so the
    // pointer is dropped before the test returns.
    events->SetInputSource(nullptr);
    EXPECT_EQ(clickedAt, (std::vector<std::int64_t>{4}));  // down at 3, up at 4
}

}  // namespace
}  // namespace platform::ui::testing_ui
