// The drain that replays in lockstep rely on: every vendor thread's tasks have run when it
// returns, tasks posted by tasks included; in lockstep nothing runs between drains and the
// threads take their turns in the order they were made; a thread ended from its own task
// holds nothing up.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/vendors/VendorThread.h"

namespace {

using platform::VendorThread;

TEST(VendorThreadThreads, DrainAllWaitsForEveryThreadAndForTasksTheirTasksPost) {
    VendorThread a("a"), b("b");
    std::atomic<int> ran{0};
    for (int i = 0; i < 100; ++i) {
        a.Post([&] { ++ran; });
        // A task that hands on to the other thread, as a notice does.
        b.Post([&] { a.Post([&] { ++ran; }); });
    }
    ASSERT_TRUE(VendorThread::DrainAll(30));
    EXPECT_EQ(ran.load(), 200);
}

TEST(VendorThreadThreads, InLockstepTasksRunOnlyInTheDrainAndThreadByThread) {
    VendorThread first("first"), second("second");
    VendorThread::SetLockstep(true);
    std::mutex mutex;
    std::vector<std::string> order;
    auto note = [&](std::string what) {
        return [&, what] {
            std::lock_guard lock(mutex);
            order.push_back(what);
        };
    };
    for (int round = 0; round < 20; ++round) {
        order.clear();
        second.Post(note("second 1"));
        first.Post(note("first 1"));
        second.Post(note("second 2"));
        first.Post([&, note] { second.Post(note("second from first")); });
        {
            std::lock_guard lock(mutex);
            EXPECT_TRUE(order.empty());  // held until the drain
        }
        ASSERT_TRUE(VendorThread::DrainAll(30));
        EXPECT_EQ(order, (std::vector<std::string>{"first 1", "second 1", "second 2", "second from first"}));
    }
    VendorThread::SetLockstep(false);
    std::atomic<bool> ran{false};
    first.Post([&] { ran = true; });
    first.Drain();
    EXPECT_TRUE(ran.load());
}

TEST(VendorThreadThreads, AThreadEndedFromItsOwnTaskDoesNotHoldTheDrain) {
    auto owned = std::make_shared<std::unique_ptr<VendorThread>>(std::make_unique<VendorThread>("self"));
    std::atomic<bool> ended{false};
    (*owned)->Post([owned, &ended] {
        ended = true;
        owned->reset();  // the last owner lets go from the thread's own task
    });
    ASSERT_TRUE(VendorThread::DrainAll(30));
    EXPECT_TRUE(ended.load());
}

}  // namespace
