/*
 * Checks the SDK's static events: each keeps a list of handlers that is added to, removed from and
 * counted, and an On... call runs them in the order they were added. Handlers run inside the
 * raising call, which is why an exception in one comes out at the raiser. The lists outlive a
 * single test, so the fixture empties them before and after.
 */
#include "sdk/events/Events.h"

#include <gtest/gtest.h>

using namespace sdk;

namespace {
struct Listener {
    int shows = 0;
    void OnShow(bool) { ++shows; }
};
class EventsTest : public ::testing::Test {
protected:
    void SetUp() override { Events::ResetForTests(); }
    void TearDown() override { Events::ResetForTests(); }
};
}  // namespace

TEST_F(EventsTest, SameMethodOnSameObjectIsAddedOnce) {
    Listener l;
    auto h = HandlerList<bool>::Handler::Bind(&l, &Listener::OnShow);
    Events::onAdShowEvent().Add(h);
    // A second Bind of the same object and method compares equal to the first, so Add drops it and
    // one Remove empties the list.
    Events::onAdShowEvent().Add(HandlerList<bool>::Handler::Bind(&l, &Listener::OnShow));
    Events::OnAdShow(true);
    EXPECT_EQ(l.shows, 1);
    Events::onAdShowEvent().Remove(h);
    EXPECT_EQ(Events::onAdShowEvent().Count(), 0u);
    Events::OnAdShow(true);  // no subscribers: nothing
    EXPECT_EQ(l.shows, 1);
}

TEST_F(EventsTest, TwoClosuresAreTwoHandlersAndUnknownRemovalChangesNothing) {
    int calls = 0;
    Events::onRevenuePaid().Add([&](double) { ++calls; });
    Events::onRevenuePaid().Add([&](double) { ++calls; });
    // Closures carry nothing to compare them by, so this fresh one matches neither subscriber and
    // both still run.
    Events::onRevenuePaid().Remove([](double) {});
    Events::OnRevenuePaid(0.5);
    EXPECT_EQ(calls, 2);
}

TEST_F(EventsTest, HandlerExceptionReachesTheRaiserAndStopsTheRest) {
    int later = 0;
    Events::onAdShowEvent().Add([](bool) { throw std::runtime_error("handler"); });
    Events::onAdShowEvent().Add([&](bool) { ++later; });
    EXPECT_THROW(Events::OnAdShow(false), std::runtime_error);
    EXPECT_EQ(later, 0);
}

TEST_F(EventsTest, ThreadsSubscribingAtOnceLoseNoOne) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) Events::onRevenuePaid().Add([](double) {});
        });
    for (auto& t : threads) t.join();
    // 4 threads with 200 additions each; an unguarded list would come up short.
    EXPECT_EQ(Events::onRevenuePaid().Count(), 800u);
}
