/*
 * Steps an engine by hand and checks the order and timing of what it runs: component lifecycles,
 * destruction, reparenting, scene loads, posted work, pausing and delayed destroys. Traced
 * components write each call they receive into one shared list, which tests compare with the exact
 * order expected and clear between stages. Nothing advances unless a test steps the engine, so
 * what happens at once can be told apart from what waits for a frame.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// Shared by all tests in this file, so the fixture empties it before each one; lines from an
// earlier test would break the exact comparisons.
std::vector<std::string> gTrace;

struct Traced : Component {
    std::string id;
    explicit Traced(std::string i) : id(std::move(i)) {}
    void Awake() override { gTrace.push_back(id + ".Awake"); }
    void OnEnable() override { gTrace.push_back(id + ".OnEnable"); }
    void Start() override { gTrace.push_back(id + ".Start"); }
    void Update() override { gTrace.push_back(id + ".Update"); }
    void OnDisable() override { gTrace.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gTrace.push_back(id + ".OnDestroy"); }
};

// Makes a child object with a Traced component during its first update.
struct Spawner : Traced {
    using Traced::Traced;
    // Without this flag every update would create another object.
    bool spawned = false;
    void Update() override {
        // Recorded before the new object is made, so a.Update comes ahead of late.Awake in the
        // trace.
        Traced::Update();
        if (spawned) return;
        spawned = true;
        engine().CreateObject("late")->AddComponent<Traced>("late");
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { gTrace.clear(); }
    Engine engine;
};

}  // namespace

TEST_F(EngineTest, LifecycleOrderIncludingObjectsMadeDuringAnUpdate) {
    auto* a = engine.CreateObject("a");
    a->AddComponent<Spawner>("a");
    // Both calls happen inside AddComponent, before any frame.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    gTrace.clear();

    engine.Step(0.1);
    // The object made during the update is awoken at once but starts next frame.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"a.Start", "a.Update", "late.Awake", "late.OnEnable"}));
    gTrace.clear();

    engine.Step(0.1);
    // In a frame the pending Start calls come before the updates, so late.Start precedes even the
    // update of the older object.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"late.Start", "a.Update", "late.Update"}));
    gTrace.clear();

    Handle<GameObject> handle(a);
    engine.Destroy(a);
    EXPECT_TRUE(handle);  // gone only at the end of the frame
    engine.Step(0.1);
    EXPECT_FALSE(handle);
    // A destroyed object still gets its update in its last frame, then OnDisable and OnDestroy.
    // The late object was created as a root of its own, so it lives on.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"a.Update", "late.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(EngineTest, InactiveObjectsAwakeOnFirstActivationAndDoNotUpdate) {
    auto* parent = engine.CreateObject("p");
    // Switched off before the child is added, so that adding the component cannot wake it.
    parent->SetActive(false);
    auto* child = parent->CreateChild("c");
    child->AddComponent<Traced>("c");
    engine.Step(0.1);
    EXPECT_TRUE(gTrace.empty());
    parent->SetActive(true);
    engine.Step(0.1);
    // Activating the parent reaches the child: Awake and OnEnable come from SetActive, Start and
    // Update from the step.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
    gTrace.clear();
    parent->SetActive(false);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"c.OnDisable"}));
    // A search from the engine passes over inactive objects, while a search from the parent still
    // finds them.
    EXPECT_EQ(engine.Find("c"), nullptr);
    EXPECT_EQ(parent->Find("c"), child);
}

TEST_F(EngineTest, DestroyedParentTakesChildrenAndTheirHandles) {
    auto* root = engine.CreateObject("root");
    auto* kid = root->CreateChild("kid");
    auto* comp = kid->AddComponent<Traced>("kid");
    Handle<Traced> h(comp);
    engine.DestroyImmediate(root);
    // DestroyImmediate empties handles without waiting for a frame, even one to a component on a
    // child.
    EXPECT_FALSE(h);
    EXPECT_TRUE(engine.roots().empty());
    engine.Step(0.1);  // frees the memory; nothing else happens
}

TEST_F(EngineTest, ReparentingMovesOwnershipAndSiblingOrder) {
    auto* a = engine.CreateObject("a");
    auto* b = engine.CreateObject("b");
    auto* c = a->CreateChild("c");
    auto* d = a->CreateChild("d");
    c->SetParent(b);
    EXPECT_EQ(c->parent(), b);
    EXPECT_EQ(a->childCount(), 1u);
    d->SetParent(b);
    d->SetAsFirstSibling();
    EXPECT_EQ(b->child(0), d);
    // The children of b were c, then d; moving d to the front pushes c from index 0 to 1.
    EXPECT_EQ(c->siblingIndex(), 1);
    b->SetParent(c);  // would make a cycle: refused
    EXPECT_EQ(b->parent(), nullptr);
    // The leading slash starts the path at the roots, where b still is because the move was
    // refused.
    EXPECT_EQ(engine.Find("/b/c"), c);
}

TEST_F(EngineTest, LoadSceneKeepsOnlyMarkedRoots) {
    auto* keep = engine.CreateObject("keep");
    keep->DontDestroyOnLoad();
    engine.CreateObject("drop");
    engine.LoadScene();
    engine.Step(0.1);
    ASSERT_EQ(engine.roots().size(), 1u);
    EXPECT_EQ(engine.roots()[0]->name(), "keep");
}

TEST_F(EngineTest, ThrowingUpdateIsLoggedAndOthersStillRun) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    LogCapture log;
    // Created before the traced object, so an exception that escaped would keep the later update
    // from running.
    engine.CreateObject("t")->AddComponent<Thrower>();
    engine.CreateObject("ok")->AddComponent<Traced>("ok");
    engine.Step(0.1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
    EXPECT_NE(std::find(gTrace.begin(), gTrace.end(), "ok.Update"), gTrace.end());
}

TEST_F(EngineTest, PostedActionsRunOnTheNextFrameInOrder) {
    std::vector<int> order;
    engine.Post([&] { order.push_back(1); });
    engine.Post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    engine.Step(0.01);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(EngineTest, PostedWorkBeyondTheFramesBudgetRunsInTheNextFramesInOrder) {
    // The frame budget is measured on this clock, which moves only when an action advances it, so
    // the outcome does not depend on the machine's speed.
    ManualClock clock;
    std::vector<int> order;
    // Each action takes 5 ms of the 8 ms budget: two fit in a frame.
    for (int i = 1; i <= 5; ++i)
        engine.Post([&, i] {
            order.push_back(i);
            clock.Advance(0.005);
        });
    // The budget is checked between actions. After the first, 5 ms of 8 are used, so the second
    // may start; it ends at 10 ms and the third has to wait.
    engine.Step(0.01);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    engine.Post([&] { order.push_back(6); });
    // A delay of zero does not jump the queue: 7 still runs behind the work posted before it.
    engine.InvokeAfterRealSeconds(0, [&] { order.push_back(7); });
    engine.Step(0.01);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4})) << "what waited goes first";
    // 5 takes 5 ms while 6 and 7 do not move the clock, so two frames are enough for all three.
    engine.StepFrames(2, 0.01);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    // One action longer than the whole budget still runs, alone.
    order.clear();
    engine.Post([&] { order.push_back(1), clock.Advance(1); });
    engine.Post([&] { order.push_back(2); });
    engine.Step(0.01);
    EXPECT_EQ(order, (std::vector<int>{1}));
    engine.Step(0.01);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

struct PauseListener : Component {
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

TEST_F(EngineTest, PauseIsHeardOncePerChangeAndStopsScaledTimeOnly) {
    auto* listener = engine.CreateObject("l")->AddComponent<PauseListener>();
    engine.Step(0.1);
    engine.SetPaused(true);
    engine.SetPaused(true);  // a minimised window that also loses the focus
    EXPECT_TRUE(engine.paused());
    // Taken after the pause began, so both serve as the baseline for the paused step and for the
    // one after it.
    const double time = engine.time().time, real = engine.time().unscaledTime;
    engine.Step(0.1);
    EXPECT_EQ(engine.time().time, time);
    EXPECT_EQ(engine.time().deltaTime, 0);
    EXPECT_NEAR(engine.time().unscaledTime, real + 0.1, 1e-9);
    engine.SetPaused(false);
    engine.SetPaused(false);
    engine.Step(0.1);
    // Scaled time goes on from where it stopped; the 0.1 s spent paused is not made up.
    EXPECT_NEAR(engine.time().time, time + 0.1, 1e-9);
    // Four calls to SetPaused gave two notices, because repeating the current state is not
    // reported.
    EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
}

TEST_F(EngineTest, DelayedDestroyWaitsForScaledTime) {
    auto* o = engine.CreateObject("o");
    Handle<GameObject> h(o);
    // Due when scaled time has moved on by 1.0: at 0.9 the object is still there, and the next 0.2
    // carries the time past the mark to 1.1.
    engine.Destroy(o, 1.0);
    engine.StepSeconds(0.9, 0.1);
    EXPECT_TRUE(h);
    engine.StepSeconds(0.2, 0.1);
    EXPECT_FALSE(h);
}
