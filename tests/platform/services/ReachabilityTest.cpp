#include "platform/services/Reachability.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Reachability;

TEST(ReachabilityTest, ListenersHearEachChangeOnceAndNotAfterRemoval) {
    Reachability::SetReachable(true);
    std::vector<bool> heard;
    int id = Reachability::AddListener([&](bool reachable) { heard.push_back(reachable); });
    Reachability::SetReachable(true);  // no change, no notice
    Reachability::SetReachable(false);
    Reachability::SetReachable(false);
    Reachability::SetReachable(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    // A listener may remove itself while it is told.
    int self = 0;
    int selfCalls = 0;
    self = Reachability::AddListener([&](bool) {
        ++selfCalls;
        Reachability::RemoveListener(self);
    });
    Reachability::SetReachable(false);
    Reachability::RemoveListener(id);
    Reachability::SetReachable(true);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_TRUE(Reachability::IsReachable());
}
