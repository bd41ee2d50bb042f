#include "framework/ui/PrefabBinder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;
using framework::PrefabBinder;
using nlohmann::json;

namespace {

// Stand-ins with the shape the binder expects of the user interface's widgets.
template <class... Args>
struct Listeners {
    std::vector<std::function<void(Args...)>> handlers;
    // Handlers are only appended, so two registrations on one widget both stay.
    void AddListener(std::function<void(Args...)> f) { handlers.push_back(std::move(f)); }
    void Invoke(Args... args) {
        // The arguments are passed as plain values instead of being forwarded, so that an early
        // handler can't move one away from a later one.
        for (auto& h : handlers) h(args...);
    }
};
struct FakeButton : Component {
    Listeners<> onClick;
};
struct FakeText : Component {
    std::string text;
    void SetText(std::string t) { text = std::move(t); }
};
struct FakeToggle : Component {
    Listeners<bool> onValueChanged;
};

// Each item ref is a path from the card's root, hence Panel/Text_Amount for the nested text. A ref
// with a component binds that component, while a bare string binds the object itself.
// GameObj_Panel is listed twice with different targets so that a test can tell which entry won.
const json kCard = json::parse(R"({
  "name": "Card",
  "components": [{"type": "PrefabBinder", "items": [
      {"name": "Button_Claim", "obj": {"ref": "Button_Claim", "component": "FakeButton"}},
      {"name": "Text_Amount", "obj": {"ref": "Panel/Text_Amount", "component": "FakeText"}},
      {"name": "Toggle_Music", "obj": {"ref": "Toggle_Music", "component": "FakeToggle"}},
      {"name": "GameObj_Panel", "obj": "Panel", "select": false},
      {"name": "GameObj_Panel", "obj": "Button_Claim"}]}],
  "children": [
    {"name": "Button_Claim", "components": [{"type": "FakeButton"}]},
    {"name": "Toggle_Music", "components": [{"type": "FakeToggle"}]},
    {"name": "Panel", "children": [{"name": "Text_Amount", "components": [{"type": "FakeText"}]}]}
  ]
})");

class PrefabBinderTest : public ::testing::Test {
protected:
    PrefabBinderTest() {
        auto& r = ComponentRegistry::Global();
        PrefabBinder::Register(r);
        r.Register<FakeButton>("FakeButton");
        r.Register<FakeText>("FakeText");
        r.Register<FakeToggle>("FakeToggle");
    }
    // A function that returns a value can't use ASSERT_NE, so the check is an EXPECT; the object
    // passed in must carry a PrefabBinder.
    PrefabBinder& BinderOf(GameObject* o) {
        auto* b = o->GetComponent<PrefabBinder>();
        EXPECT_NE(b, nullptr);
        return *b;
    }
    Engine engine;
};

}  // namespace

TEST_F(PrefabBinderTest, EachCopyOfTheTemplateFindsItsOwnObjectsAfterInit) {
    LogCapture log;
    GameObject* first = Templates::Instantiate(kCard, "Card", nullptr);
    GameObject* second = Templates::Instantiate(kCard, "Card", nullptr);
    // The binder under test sits on the second card, so a lookup by name across the whole scene
    // would find the first card's objects and fail.
    PrefabBinder& binder = BinderOf(second);
    EXPECT_EQ(binder.GetObj("Button_Claim"), nullptr);  // nothing before Init

    binder.Init();
    // Init uses the item list up; later answers come from what it resolved, not from the list.
    EXPECT_TRUE(binder.items.empty());
    EXPECT_EQ(binder.GetObj("Button_Claim"), second->Find("Button_Claim")->GetComponent<FakeButton>());
    EXPECT_EQ(binder.GetObj<FakeText>("Text_Amount"), second->Find("Panel/Text_Amount")->GetComponent<FakeText>());
    EXPECT_EQ(binder.GetObj<GameObject>("GameObj_Panel"), second->Find("Panel"));  // the first of a doubled name
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the name GameObj_Panel is listed twice"));
    EXPECT_NE(binder.GetObj("Button_Claim"), first->Find("Button_Claim")->GetComponent<FakeButton>());

    // A live card copied (as the withdraw screen copies its item template) binds into the copy.
    GameObject* copy = Templates::Copy(*first);
    // The first card was never initialised, so its item list was still full when it was copied,
    // and the copy's own Init has something to resolve.
    PrefabBinder& copied = BinderOf(copy);
    copied.Init();
    EXPECT_EQ(copied.GetObj<GameObject>("GameObj_Panel"), copy->Find("Panel"));
    EXPECT_EQ(copied.GetObj("Toggle_Music"), copy->Find("Toggle_Music")->GetComponent<FakeToggle>());

    // A bound object that is gone is not served.
    engine.DestroyImmediate(second->Find("Panel"));
    // Text_Amount is a child of Panel and went with it. The name is still known to the binder, yet
    // the answer is null and not a stale pointer.
    EXPECT_EQ(binder.GetObj("Text_Amount"), nullptr);
}

TEST_F(PrefabBinderTest, WrongKindsAndAbsentNamesLogTheirTexts) {
    PrefabBinder& binder = BinderOf(Templates::Instantiate(kCard, "Card", nullptr));
    binder.Init();
    // Capturing starts after Init because Init itself warns about the doubled GameObj_Panel.
    LogCapture log;

    // The name is bound, but to a FakeButton; asking for another kind gives null and an error.
    EXPECT_EQ(binder.GetObj<FakeText>("Button_Claim"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PrefabBinder GetObj name = Button_Claim"));

    log.Clear();
    EXPECT_EQ(binder.GetObj(""), nullptr);
    EXPECT_EQ(binder.GetObj<FakeText>("Text_Missing"), nullptr);
    EXPECT_TRUE(log.Lines().empty());  // absent names are quiet

    // GetObj is silent about an absent name, but a setter has work it could not do and logs an
    // error of its own.
    EXPECT_EQ(binder.SetText<FakeText>("Text_Missing", "x"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PrefabSlot SetText Error, obj is null: Text_Missing"));
    log.Clear();
    // A wrong kind met through a setter logs twice: once from the lookup and once from the setter.
    EXPECT_EQ(binder.SetButton<FakeButton>("Text_Amount", [] {}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PrefabBinder GetObj name = Text_Amount"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PrefabSlot SetButton Error, obj is null: Text_Amount"));
    EXPECT_EQ(binder.SetToggle<FakeToggle>("", [](bool) {}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PrefabSlot SetToggle Error, obj is null: "));
}

TEST_F(PrefabBinderTest, SettersWireTheWidgetsAndHandlersAddUp) {
    PrefabBinder& binder = BinderOf(Templates::Instantiate(kCard, "Card", nullptr));
    binder.Init();
    int clicks = 0;
    FakeButton* button = binder.SetButton<FakeButton>("Button_Claim", [&] { ++clicks; });
    binder.SetButton<FakeButton>("Button_Claim", [&] { clicks += 10; });
    ASSERT_NE(button, nullptr);
    // One click adds 1 and 10. A result of 10 would mean the second handler replaced the first,
    // and 1 that it was dropped.
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 11);

    // A setter returns the widget it found, so the result can be used directly; it is null when
    // the lookup fails.
    EXPECT_EQ(binder.SetText<FakeText>("Text_Amount", "$1.00")->text, "$1.00");
    bool music = false;
    binder.SetToggle<FakeToggle>("Toggle_Music", [&](bool on) { music = on; })->onValueChanged.Invoke(true);
    EXPECT_TRUE(music);
}
