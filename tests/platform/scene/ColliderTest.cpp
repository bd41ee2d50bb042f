/*
 * Checks which enter and exit events 2D trigger boxes report, in what order, and what a point
 * query finds. Box() puts a collider and a Recorder on one new object, and the Recorder writes
 * callbacks into the fixture's log, the listener's name first: "a+b" for enter, "a-b" for exit.
 * Frame() steps the engine once and returns what was written. The tests change a pose, a flag or
 * the hierarchy between frames and compare the whole log, so the order of events counts too.
 */
#include "platform/scene/Collider2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/Physics2D.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace {

// The log is borrowed from the fixture. Recorders of different objects share it, which is what
// makes the order between objects visible.
struct Recorder : Component, TriggerListener {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        log->push_back(gameObject().name() + "+" + other.gameObject().name());
    }
    void OnTriggerExit2D(Collider2D& other) override {
        log->push_back(gameObject().name() + "-" + other.gameObject().name());
    }
};

class ColliderTest : public ::testing::Test {
protected:
    // The tests rely on the box being one unit wide and centred on its object. A box made with
    // trigger false gets a Recorder as well, because it still hears about an overlap with a box
    // that is a trigger.
    BoxCollider2D* Box(const std::string& name, Vector3 at, bool trigger = true) {
        GameObject* o = engine.CreateObject(name);
        Transform::Of(*o).SetPosition(at);
        auto* c = o->AddComponent<BoxCollider2D>();
        c->SetIsTrigger(trigger);
        o->AddComponent<Recorder>(&log);
        return c;
    }
    // Clearing first limits the result to this one step; whatever was logged between two frames is
    // dropped.
    std::vector<std::string> Frame() {
        log.clear();
        engine.Step(1.0 / 45);
        return log;
    }
    Engine engine;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(ColliderTest, StackedBoxesReportBeginAndEndWhenSwitchedOffAndOn) {
    auto* a = Box("a", {0, 0, 0});
    // The boxes are one unit apart in z and still overlap, so depth plays no part.
    auto* b = Box("b", {0.5f, 0.5f, -1});
    EXPECT_EQ(Frame(), (Log{"a+b", "b+a"}));
    EXPECT_EQ(Frame(), Log{});  // nothing new while they stay

    b->SetEnabled(false);
    // The box that was changed reports first, here and in the later checks; when both were new, a
    // came first.
    EXPECT_EQ(Frame(), (Log{"b-a", "a-b"}));
    EXPECT_FALSE(a->IsTouching(*b));
    b->SetEnabled(true);
    EXPECT_EQ(Frame(), (Log{"b+a", "a+b"}));

    // Off and on within one frame changes nothing.
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_EQ(Frame(), Log{});

    // Deactivating the object ends the overlap as well.
    b->gameObject().SetActive(false);
    EXPECT_EQ(Frame(), (Log{"b-a", "a-b"}));
    b->gameObject().SetActive(true);
    EXPECT_EQ(Frame(), (Log{"b+a", "a+b"}));
}

TEST_F(ColliderTest, MovingAwayEndsTheOverlapAndTouchingEdgesDoNotCount) {
    Box("a", {0, 0, 0});
    auto* b = Box("b", {0.5f, 0, 0});
    Frame();
    Transform::Of(*b).SetPosition({1, 0, 0});  // edges touch
    EXPECT_EQ(Frame(), (Log{"b-a", "a-b"}));
    Transform::Of(*b).SetPosition({0.9f, 0, 0});
    EXPECT_EQ(Frame(), (Log{"b+a", "a+b"}));
    // A move of the parent moves the collider.
    GameObject* parent = engine.CreateObject("parent");
    // The second argument keeps the world pose, so b stays at x 0.9 and no event is due.
    Transform::Of(*b).SetParent(parent, true);
    EXPECT_EQ(Frame(), Log{});
    Transform::Of(*parent).SetPosition({5, 0, 0});
    EXPECT_EQ(Frame(), (Log{"b-a", "a-b"}));
}

TEST_F(ColliderTest, RotationTurnsTheBoxAndTriggersAreNeeded) {
    Box("a", {0, 0, 0});
    auto* b = Box("b", {1.1f, 0, 0}, false);
    auto* c = Box("c", {0, 1.1f, 0}, false);
    Frame();
    // Turned by 45 degrees, b reaches 0.707 to each side: now it overlaps a.
    Transform::Of(*b).SetEulerAngles({0, 0, 45});
    EXPECT_EQ(Frame(), (Log{"b+a", "a+b"}));
    // b and c overlap once turned, but neither is a trigger.
    Transform::Of(*c).SetEulerAngles({0, 0, 45});
    // The turned c reaches a's corner (0.5, 0.5): the distances 0.3 and 0.3 add up to 0.6, below
    // the half diagonal of 0.707.
    Transform::Of(*c).SetPosition({0.8f, 0.8f, 0});
    EXPECT_EQ(Frame(), (Log{"c+a", "a+c"}));
    EXPECT_FALSE(b->IsTouching(*c));
    // Turning off the trigger of the one that carried the overlap ends it.
    auto* a = engine.Find("a")->GetComponent<BoxCollider2D>();
    a->SetIsTrigger(false);
    EXPECT_EQ(Frame(), (Log{"a-b", "b-a", "a-c", "c-a"}));
}

TEST_F(ColliderTest, DestroyedColliderEndsItsOverlapsAtOnce) {
    Box("a", {0, 0, 0});
    auto* b = Box("b", {0.2f, 0, 0});
    Frame();
    log.clear();
    // The step is called directly because Frame() would wipe an event logged during Destroy. Only
    // a reports, as b's own Recorder goes with its object.
    engine.Destroy(&b->gameObject());
    engine.Step(1.0 / 45);
    EXPECT_EQ(log, Log{"a-b"});
    EXPECT_EQ(Frame(), Log{});
}

TEST_F(ColliderTest, PointQueryFindsEveryColliderAtAPointOnAnyLayer) {
    auto* a = Box("a", {0, 0, 0});
    auto* b = Box("b", {0.4f, 0, 0}, false);
    auto* c = Box("c", {3, 0, 0});
    b->gameObject().SetLayer(5);
    a->gameObject().SetLayer(31);
    auto& world = Physics2D::Of(engine);
    // No physics step needed: the query reads poses as they stand.
    EXPECT_EQ(world.OverlapPointAll({0.2f, 0.2f}), (std::vector<Collider2D*>{a, b}));
    // The mask has one bit per layer, so bit 5 selects b and leaves out a on layer 31. That b is
    // no trigger does not matter to the query.
    EXPECT_EQ(world.OverlapPointAll({0.2f, 0.2f}, 1u << 5), (std::vector<Collider2D*>{b}));
    EXPECT_EQ(world.OverlapPointAll({3.5f, 0.5f}), (std::vector<Collider2D*>{c}));  // edge counts
    EXPECT_TRUE(world.OverlapPointAll({10, 10}).empty());
    b->SetEnabled(false);
    EXPECT_EQ(world.OverlapPointAll({0.2f, 0.2f}), (std::vector<Collider2D*>{a}));
    Transform::Of(*c).SetLocalScale({0, 0, 1});  // a shrunk tile covers nothing
    EXPECT_TRUE(world.OverlapPointAll({3, 0}).empty());
    Transform::Of(*c).SetLocalScale({1, 1, 1});
    c->SetOffset({1, 0});
    // The offset moves the box centre from x 3 to 4, so it spans 3.5 to 4.5 and holds 4.2.
    EXPECT_EQ(world.OverlapPointAll({4.2f, 0}), (std::vector<Collider2D*>{c}));
}
