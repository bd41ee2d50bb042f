/*
 * Checks that work queued from other threads runs on the main thread, and that delayed calls
 * follow engine time. Enqueue is static and puts an action in a queue, which the dispatcher
 * component drains when the engine steps a frame. An action that throws ends that frame's drain
 * and leaves the rest for the next. Singletion is tested alongside for its delayed Wait and for
 * handing every thread one instance.
 */
#include "sdk/core/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "sdk/core/Singletion.h"

using namespace sdk;

namespace {
class DispatcherTest : public ::testing::Test {
protected:
    platform::Engine engine;
    // Initialised from engine, so it has to stay declared after it.
    MainThreadDispatcher* dispatcher =
        engine.CreateObject("dispatcher")->AddComponent<MainThreadDispatcher>();
    void TearDown() override { engine.StepFrames(2, 0.01); }  // nothing left for the next test
};
}  // namespace

TEST_F(DispatcherTest, ThreadsEnqueueAndEverythingRunsOnTheMainThreadInOrder) {
    const auto mainThread = std::this_thread::get_id();
    constexpr int kThreads = 4, kEach = 1000;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                MainThreadDispatcher::Enqueue([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    // No lock guards seen: the actions that write to it are expected on the main
                    // thread alone, which is also where it is read.
                    seen[t].push_back(i);
                });
        });
    // Drain while they are still enqueueing.
    for (int frame = 0; frame < 5; ++frame) engine.Step(0.01);
    for (auto& t : threads) t.join();
    // With the threads joined nothing more can arrive, so this one frame has to empty whatever is
    // left in the queue.
    engine.Step(0.01);
    EXPECT_EQ(offMain.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
        // Order is promised per enqueueing thread; how the four threads interleave is not checked.
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i);
    }
}

TEST_F(DispatcherTest, FailingActionEndsTheDrainAndTheRestRunNextFrameInOrder) {
    platform::LogCapture log;
    std::vector<int> ran;
    MainThreadDispatcher::Enqueue([&] { ran.push_back(1); });
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("ad callback failed"); });
    // An empty action is skipped without ending the drain: the second frame passes it and still
    // reaches 2 and 3.
    MainThreadDispatcher::Enqueue(nullptr);
    MainThreadDispatcher::Enqueue([&] { ran.push_back(2); });
    MainThreadDispatcher::Enqueue([&] { ran.push_back(3); });
    engine.Step(0.01);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains("ad callback failed"));
    engine.Step(0.01);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(DispatcherTest, ActionEnqueuedDuringTheDrainRunsInTheSameFrame) {
    std::vector<int> ran;
    MainThreadDispatcher::Enqueue([&] {
        ran.push_back(1);
        // The drain goes on until the queue is empty instead of taking a fixed count at its start,
        // so an action that keeps enqueueing itself would never let the frame end.
        MainThreadDispatcher::Enqueue([&] { ran.push_back(2); });
    });
    engine.Step(0.01);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainThreadDispatcher::Instance(), dispatcher);
}

namespace {
struct Thing {};
}  // namespace

TEST_F(DispatcherTest, SingletionWaitCutsToMillisecondsAndSkipsAfterQuit) {
    int calls = 0;
    // 0.0005 s is 0.5 ms, cut to 0, so the call comes after a step of only 0.0001 s.
    Singletion<Thing>::Wait(0.0005f, [&] { ++calls; });  // zero milliseconds: next frame
    engine.Step(0.0001);
    EXPECT_EQ(calls, 1);
    Singletion<Thing>::Wait(1.0f, [&] { ++calls; });
    // 0.9 s is short of the 1 s wait; the further 0.2 s below carry it past.
    engine.StepSeconds(0.9, 0.1);
    EXPECT_EQ(calls, 1);
    engine.StepSeconds(0.2, 0.1);
    EXPECT_EQ(calls, 2);
    Singletion<Thing>::Wait(0.1f, [] { throw std::runtime_error("contained"); });
    EXPECT_NO_THROW(engine.StepSeconds(0.2, 0.1));
    Singletion<Thing>::Wait(0.1f, [&] { ++calls; });
    // The wait would be over well within the next 0.3 s, but after Quit its callback is dropped
    // and calls stays at 2.
    engine.Quit();
    engine.StepSeconds(0.3, 0.1);
    EXPECT_EQ(calls, 2);
}

TEST(Singletion, ThreadsGetTheSameInstance) {
    std::vector<Thing*> got(8);
    std::vector<std::thread> threads;
    // Each thread writes its own slot of got, so the vector needs no lock.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { got[i] = Singletion<Thing>::getInstance(); });
    for (auto& t : threads) t.join();
    for (auto* g : got) EXPECT_EQ(g, got[0]);
}
