// Lookups of components by class answer as dynamic_cast would, through second bases,
// shared bases and repeated asking, and a lookup made while a component is torn down
// leaves no wrong answer behind for the components of its class that come later.

#include "platform/core/ComponentType.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"

using namespace platform;

namespace {

struct Listener {
    virtual ~Listener() = default;
    virtual int Heard() const = 0;
};

struct Base : Component {
    int id = 0;
};
struct Plain : Base {};
// The listener sits behind the component's own bases, at an offset from it.
struct Hearing : Base, Listener {
    int heard = 7;
    int Heard() const override { return heard; }
};

struct Shape : Component {
    ~Shape() override;
};
struct Circle : Shape {};
Circle* gCircleSeenInTeardown = nullptr;
bool gTeardownAsked = false;
// By the time the base's destructor runs, the object is no longer a Circle.
Shape::~Shape() {
    gTeardownAsked = true;
    gCircleSeenInTeardown = ComponentType::Cast<Circle>(this);
}

}  // namespace

TEST(ComponentTypeTest, LookupsAnswerAsDynamicCastThroughSecondAndSharedBases) {
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    auto* plain = o->AddComponent<Plain>();
    auto* hearing = o->AddComponent<Hearing>();
    plain->id = 1;
    hearing->id = 2;
    // Twice: the first asking finds each answer, the second reads what was kept.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(o->GetComponent<Base>(), plain);
        EXPECT_EQ(o->GetComponent<Hearing>(), hearing);
        Listener* listener = o->GetComponent<Listener>();
        ASSERT_NE(listener, nullptr);
        EXPECT_EQ(listener, dynamic_cast<Listener*>(static_cast<Component*>(hearing)));
        EXPECT_EQ(listener->Heard(), 7);
        EXPECT_EQ((o->GetComponents<Base>()), (std::vector<Base*>{plain, hearing}));
        EXPECT_EQ(o->GetComponents<Listener>().size(), 1u);
        EXPECT_EQ(o->GetComponent<Circle>(), nullptr);
        EXPECT_EQ(o->GetComponent<Component>(), plain);
    }
    // A second object of the same classes shares the kept answers.
    GameObject* p = engine.CreateObject("p");
    auto* other = p->AddComponent<Hearing>();
    other->heard = 9;
    EXPECT_EQ(p->GetComponent<Listener>()->Heard(), 9);
    EXPECT_EQ(p->GetComponent<Plain>(), nullptr);
}

TEST(ComponentTypeTest, ALookupDuringTeardownKeepsNoWrongAnswer) {
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    // The first time anyone asks for a Circle is inside a Circle's teardown.
    engine.DestroyImmediate(o->AddComponent<Circle>());
    engine.Step(0.02);  // the graveyard is emptied at the end of the frame
    ASSERT_TRUE(gTeardownAsked);
    EXPECT_EQ(gCircleSeenInTeardown, nullptr);
    Circle* later = o->AddComponent<Circle>();
    EXPECT_EQ(o->GetComponent<Circle>(), later);
    EXPECT_EQ(o->GetComponent<Shape>(), later);
}
