/*
 * Drives timers by stepping an engine and checks on which frames their callbacks run. A timer is
 * created with a period in seconds, a repeat count, a callback, a flag for following the time
 * scale and optionally an owner, and it stays idle until Begin. TimerManager, a component that
 * survives scene loads, holds the started ones. Most steps run slightly past a whole period, such
 * as 1.02 s, so that rounding can't decide a result.
 */
#include "framework/timers/Timer.h"

#include <gtest/gtest.h>

#include "framework/timers/TimerManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace framework;
using platform::Engine;

namespace {
class TimerTest : public ::testing::Test {
protected:
    Engine engine;
};
}  // namespace

TEST_F(TimerTest, RepeatCountsAndCatchUp) {
    struct Case {
        int repeat;
        double seconds;
        int expectedRuns;
        bool finished;
    };
    // With a period of 1 s, repeat 2 stops at two runs although 3.05 s pass, repeat 0 finishes
    // without running, and -1 goes on: five runs in 5.05 s and still not finished.
    for (Case c : {Case{2, 3.05, 2, true}, Case{0, 1.05, 0, true}, Case{-1, 5.05, 5, false}}) {
        Engine e;
        int runs = 0;
        auto t = Timer::Create(1, c.repeat, [&] { ++runs; }, true);
        t->Begin();
        e.StepSeconds(c.seconds, 0.05);
        EXPECT_EQ(runs, c.expectedRuns) << "repeat " << c.repeat;
        EXPECT_EQ(t->isFinished(), c.finished) << "repeat " << c.repeat;
    }
}

TEST_F(TimerTest, LongFrameFiresOnePeriodPerFrame) {
    int runs = 0;
    auto t = Timer::Create(1, -1, [&] { ++runs; }, true);
    t->Begin();
    // 2.5 s fires once and leaves 1.5. The next frame makes 1.51, fires again and leaves 0.51;
    // another 0.01 gives 0.52, short of a period. The last 0.5 s reaches 1.02 and fires the third
    // run.
    engine.Step(2.5);
    EXPECT_EQ(runs, 1);
    engine.Step(0.01);  // the surplus period fires on the next frame
    EXPECT_EQ(runs, 2);
    engine.Step(0.01);
    EXPECT_EQ(runs, 2);
    EXPECT_NEAR(t->elapsed(), 0.52, 1e-4);
    engine.Step(0.5);
    EXPECT_EQ(runs, 3);
}

TEST_F(TimerTest, ScaledTimersStopAtTimeScaleZeroRealOnesDoNot) {
    int scaled = 0, real = 0;
    auto a = Timer::Create(1, -1, [&] { ++scaled; }, true);
    auto b = Timer::Create(1, -1, [&] { ++real; }, false);
    a->Begin();
    b->Begin();
    engine.SetTimeScale(0);
    engine.StepSeconds(3.05, 0.05);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 3);
}

TEST_F(TimerTest, BeginPauseAndUnstartedTimers) {
    int runs = 0;
    auto idle = Timer::Create(0.5, -1, [&] { runs += 100; }, true);  // never begun
    auto t = Timer::Create(1, -1, [&] { ++runs; }, true);
    t->Begin();
    engine.StepSeconds(0.8, 0.1);
    t->Begin();  // running: no change
    EXPECT_NEAR(t->elapsed(), 0.8, 1e-4);
    t->Pause();
    // After a pause Begin starts over: 0.8 s brings no run, and 0.25 s more makes 1.05. Had the
    // earlier 0.8 s been kept, the run would have come within the first stretch.
    t->Begin();  // from zero again
    engine.StepSeconds(0.8, 0.1);
    EXPECT_EQ(runs, 0);
    engine.StepSeconds(0.25, 0.05);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, ThrowingCallbackIsLoggedOnceAndLaterTimersStillTick) {
    platform::LogCapture log;
    int failures = 0, others = 0;
    auto bad = Timer::Create(1, -1, [&] {
        ++failures;
        throw std::runtime_error("bad timer");
    }, true);
    auto good = Timer::Create(1, -1, [&] { ++others; }, true);
    bad->Begin();
    good->Begin();
    engine.StepSeconds(1.02, 0.02);
    // These frames add 0.1 s, too little for a second period. A timer that kept its full elapsed
    // time after throwing would fire on each of them.
    engine.StepFrames(5, 0.02);
    EXPECT_EQ(failures, 1);  // not again on every frame
    EXPECT_EQ(others, 1);
    EXPECT_TRUE(log.Contains("bad timer"));
}

TEST_F(TimerTest, StopInsideACallbackDoesNotSkipTheNextTimer) {
    int second = 0;
    // Declared apart from its creation because the callback captures the variable by reference and
    // stops the timer through it.
    std::shared_ptr<Timer> first;
    first = Timer::Create(1, -1, [&] { first->Stop(); }, true);
    auto next = Timer::Create(1, -1, [&] { ++second; }, true);
    first->Begin();
    next->Begin();
    // Both timers fall due on the same frame, so the first leaves the manager while that frame's
    // timers are being worked through.
    engine.StepSeconds(1.02, 0.02);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(TimerManager::Instance()->Contains(first.get()));
}

TEST_F(TimerTest, DestroyedOwnerIsNeverCalled) {
    struct Owner : platform::Component {
        int runs = 0;
    };
    auto* owner = engine.CreateObject("owner")->AddComponent<Owner>();
    // The callback holds a bare pointer; passing the owner as the last argument is what ties the
    // timer to its life.
    auto t = Timer::Create(1, -1, [owner] { ++owner->runs; }, true, owner);
    t->Begin();
    engine.StepSeconds(1.02, 0.02);
    EXPECT_EQ(owner->runs, 1);
    engine.Destroy(&owner->gameObject());
    engine.StepSeconds(3, 0.02);  // would crash under the sanitizer if it called back
    EXPECT_FALSE(TimerManager::Instance()->Contains(t.get()));
}

TEST_F(TimerTest, ManagerSurvivesSceneLoads) {
    auto* manager = TimerManager::Instance();
    EXPECT_EQ(manager->gameObject().name(), "TimerManager");
    engine.LoadScene();
    engine.Step(0.01);
    EXPECT_EQ(TimerManager::Instance(), manager);
}
