// The list helpers: the shuffle is a permutation drawn from the given source, the swap
// checks its list and indexes, and short lists pass through.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/ListExtensions.h"
#include "platform/core/Log.h"

using game::ListExtensions;

TEST(ListExtensions, ShuffleIsASeededPermutationAndLeavesShortListsAlone) {
    // Two sources with one seed yield the same numbers, so equal results show that the shuffle
    // draws from nothing else.
    platform::Random a(7), b(7);
    std::vector<int> one{1, 2, 3, 4, 5, 6, 7, 8}, two = one;
    ListExtensions::ShuffleList(one, a);
    ListExtensions::ShuffleList(two, b);
    EXPECT_EQ(one, two) << "the same seed deals the same order";
    // Sorting removes the order and leaves the contents, so a lost or doubled item shows whatever
    // the seed dealt.
    std::vector<int> sorted = one;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    std::vector<int> single{9}, none;
    EXPECT_EQ(ListExtensions::ShuffleList(single, a), std::vector<int>{9});
    EXPECT_TRUE(ListExtensions::ShuffleList(none, a).empty());
}

TEST(ListExtensions, SwapChecksItsListAndIndexes) {
    struct Case {
        std::vector<int> list;
        std::size_t first, second;
        const char* error;  // none: swapped
    };
    // In the first case index 0 is within the list, yet the size error is expected: the size is
    // checked before the indexes. Equal indexes are allowed and leave the list as it was.
    const Case cases[] = {
        {{1}, 0, 0, "List count should be at least 2 for a swap."},
        {{1, 2}, 2, 0, "FirstIndex cannot be negative or out of range."},
        {{1, 2}, 0, 5, "SecondIndex cannot be negative or out of range."},
        {{1, 2, 3}, 0, 2, nullptr},
        {{1, 2, 3}, 1, 1, nullptr},
    };
    // Each case is copied because Swap changes the list it is given.
    for (Case c : cases) {
        std::vector<int> before = c.list;
        if (c.error) {
            try {
                ListExtensions::Swap(c.list, c.first, c.second);
                ADD_FAILURE() << "no error for " << c.first << ", " << c.second;
            } catch (const std::exception& e) {
                EXPECT_EQ(std::string(e.what()), c.error);
            }
            // A refused swap must leave the list untouched.
            EXPECT_EQ(c.list, before);
        } else {
            ListExtensions::Swap(c.list, c.first, c.second);
            std::swap(before[c.first], before[c.second]);
            EXPECT_EQ(c.list, before);
        }
    }
}

TEST(ListExtensions, RandomItemAndLogList) {
    platform::Random random(3);
    const std::vector<std::string> names{"a", "b", "c"};
    for (int i = 0; i < 20; ++i) {
        const std::string& pick = ListExtensions::RandomItem(names, random);
        // Only membership is checked, so the test does not depend on which items the seed picks.
        EXPECT_NE(std::find(names.begin(), names.end(), pick), names.end());
    }
    // An empty list has no item to return a reference to, so it throws.
    EXPECT_THROW(ListExtensions::RandomItem(std::vector<int>{}, random), std::out_of_range);

    platform::LogCapture log;
    ListExtensions::LogList(std::vector<int>{3, 1, 2});
    // The function turns each item into text before the dashes join them: a, b, c becomes
    // aa-bb-cc.
    ListExtensions::LogList(names, [](const std::string& s) { return s + s; });
    EXPECT_TRUE(log.Contains("3-1-2"));
    EXPECT_TRUE(log.Contains("aa-bb-cc"));
}
