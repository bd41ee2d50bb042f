/*
 * Drives coroutines through an engine stepped by hand, so each test decides how many frames and
 * how much time pass. A routine starts on a component, runs to its first wait inside StartRoutine
 * and goes on during later steps. It ends by returning, by being stopped, with its owner or by an
 * exception. Routines report through pointers to test locals, which must outlive the last step
 * that resumes them.
 */
#include "platform/core/Routine.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

struct Owner : Component {};

// The flag is set once the wait is over, so reading it between steps tells whether the routine has
// resumed.
Routine WaitThenMark(bool* flag, double seconds, bool realTime) {
    if (realTime)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    *flag = true;
}

Routine Counter(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

Routine Child(int* steps) {
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

Routine Parent(int* steps, bool* done) {
    co_await Child(steps);
    *done = true;
}

class RoutineTest : public ::testing::Test {
protected:
    // Declared before owner, whose initializer already uses it.
    Engine engine;
    Owner* owner = engine.CreateObject("owner")->AddComponent<Owner>();
};

}  // namespace

TEST_F(RoutineTest, ScaledWaitFollowsTimeScaleWhileRealWaitIgnoresIt) {
    bool scaled = false, real = false;
    // At scale 0.5, 1 s of steps gives 0.5 s of scaled time, so the 1 s scaled wait needs 2 s of
    // steps. The checks at 1.0, 1.95 and 2.0 s pin its end to the last 0.05 s step.
    engine.SetTimeScale(0.5);
    owner->StartRoutine(WaitThenMark(&scaled, 1.0, false));
    owner->StartRoutine(WaitThenMark(&real, 1.0, true));
    engine.StepSeconds(1.0, 0.05);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    engine.StepSeconds(0.95, 0.05);
    EXPECT_FALSE(scaled);
    engine.StepSeconds(0.05, 0.05);
    EXPECT_TRUE(scaled);  // after 2 s of real time
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaits) {
    bool scaled = false;
    engine.SetTimeScale(0);
    owner->StartRoutine(WaitThenMark(&scaled, 0.1, false));
    engine.StepSeconds(5, 0.1);
    EXPECT_FALSE(scaled);
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
    int count = 0;
    owner->StartRoutine(Counter(&count));
    EXPECT_EQ(count, 1);
    engine.StepFrames(3, 0.01);
    // One run at the start plus one for each of the three frames.
    EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, DestroyedOwnerNeverResumes) {
    int count = 0;
    auto routine = owner->StartRoutine(Counter(&count));
    engine.Destroy(&owner->gameObject());
    engine.Step(0.01);  // the routine still runs this frame; the destroy comes at its end
    int atDestroy = count;
    engine.StepFrames(5, 0.01);
    EXPECT_EQ(count, atDestroy);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, StoppedRoutineNeverResumesEvenFromInside) {
    int count = 0;
    auto routine = owner->StartRoutine(Counter(&count));
    routine.Stop();
    engine.StepFrames(3, 0.01);
    EXPECT_EQ(count, 1);

    struct SelfStopper : Component {
        RoutineHandle self;
        int runs = 0;
        Routine Body() {
            for (;;) {
                ++runs;
                // Stops the routine while its own body is executing: run 1 is the start, run 2 the
                // first frame. The body still reaches its co_await, and the three remaining frames
                // must not resume it.
                if (runs == 2) StopAllRoutines();
                co_await NextFrame();
            }
        }
    };
    auto* s = engine.CreateObject("s")->AddComponent<SelfStopper>();
    s->self = s->StartRoutine(s->Body());
    engine.StepFrames(4, 0.01);
    EXPECT_EQ(s->runs, 2);
    EXPECT_FALSE(s->self.IsRunning());
}

TEST_F(RoutineTest, AwaitedChildRunsToItsEndBeforeTheParentGoesOn) {
    int steps = 0;
    bool done = false;
    owner->StartRoutine(Parent(&steps, &done));
    // The child's first part runs inside StartRoutine, through the parent's co_await, before a
    // frame has passed.
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(done);
    engine.StepFrames(3, 0.01);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitUntilAndCompletion) {
    Completion c;
    bool after = false;
    // The completion goes in by value, yet completing c in the test wakes the routine, so copies
    // share their state. The lambda captures nothing, because captures live in the closure and not
    // in the coroutine's frame.
    auto body = [](Completion c, bool* after) -> Routine {
        co_await c.Wait();
        *after = true;
    };
    owner->StartRoutine(body(c, &after));
    engine.StepFrames(3, 0.01);
    EXPECT_FALSE(after);
    c.Complete();
    engine.Step(0.01);
    EXPECT_TRUE(after);
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
    LogCapture log;
    auto body = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    };
    auto r = owner->StartRoutine(body());
    // The throw comes while a step resumes the body; it must end in the log and not leave
    // StepFrames.
    engine.StepFrames(2, 0.01);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "routine failed"));
    EXPECT_FALSE(r.IsRunning());
}
