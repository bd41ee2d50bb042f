/*
 * Checks how listeners are added, triggered and removed by event id, and that an id keeps one
 * parameter signature for as long as it has listeners. The bus is static and shared by all tests,
 * so the fixture resets it before each one. Without that, listeners left by an earlier test would
 * still point at its destroyed locals and fixture.
 */
#include "framework/events/EventBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace framework;

namespace {

struct Position {
    float x, y, z;
};
enum class Level { One = 1 };

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override { EventBus::ResetForTests(); }
    std::vector<std::string> calls;
};

// Gives the text of the EventException that f throws, or an empty text if it throws nothing.
// Exceptions of other types pass through and fail the test.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EventException& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST_F(EventBusTest, ListenersRunInOrderAndAFailingOneDoesNotStopTheNext) {
    EventBus::AddListener<>(GameEventId::TilesMatched, [this] {
        calls.push_back("first");
        throw std::runtime_error("listener failed");
    });
    EventBus::AddListener<>(GameEventId::TilesMatched, [this] { calls.push_back("second"); });
    EXPECT_NO_THROW(EventBus::TriggerEvent(GameEventId::TilesMatched));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_NO_THROW(EventBus::TriggerEvent(42));  // nobody listens
}

TEST_F(EventBusTest, SignatureMismatchesRaiseTheirTexts) {
    EventBus::AddListener<>(3000, [this] { calls.push_back("plain"); });
    std::string add = MessageOf([] {
        EventBus::AddListener<Level, Position, double>(3000, [](Level, Position, double) {});
    });
    // Only the fixed parts of the message are compared, because the type names in it depend on the
    // compiler.
    EXPECT_EQ(add.rfind("Try to add not correct event 3000. Current type is ", 0), 0u) << add;
    EXPECT_NE(add.find(", adding type is "), std::string::npos);
    // The refused add must leave the entry as it was: the plain listener still runs, exactly once.
    EventBus::TriggerEvent(3000);
    EXPECT_EQ(calls.size(), 1u);  // the first listener stayed

    std::string remove = MessageOf([] { EventBus::RemoveListener<int>(3000, [](int) {}); });
    EXPECT_EQ(remove.rfind("Remove listener 3000\" failed, Current type is ", 0), 0u) << remove;

    bool heard = false;
    EventBus::AddListener<Level, Position, double>(5000, [&](Level, Position, double) { heard = true; });
    // A trigger with the wrong parameters throws, unlike a failing listener, whose exception is
    // swallowed.
    std::string trigger = MessageOf([] { EventBus::TriggerEvent(5000); });
    EXPECT_EQ(trigger, "TriggerEvent 5000 error: types of parameters are not match.");
    EXPECT_FALSE(heard);
    EventBus::TriggerEvent(5000, Level::One, Position{1, 2, 3}, 2.5);
    EXPECT_TRUE(heard);
}

TEST_F(EventBusTest, RemovingTheLastListenerFreesTheIdForAnotherSignature) {
    EventCenter::Listener<> only = [] {};
    EventBus::AddListener<>(7, only);
    EventBus::RemoveListener<>(7, only);
    // The entry has to go with its last listener; if an empty one stayed, it would still hold the
    // old signature and refuse the int listener below.
    EXPECT_FALSE(EventBus::Center().HasEntry(7));
    EXPECT_NO_THROW(EventBus::AddListener<int>(7, [](int) {}));
    // Removing something never added, or from an id nobody uses, is accepted.
    EXPECT_NO_THROW(EventBus::RemoveListener<int>(7, [](int) {}));
    EXPECT_NO_THROW(EventBus::RemoveListener<>(99, only));
}

TEST_F(EventBusTest, ListenerAddedDuringATriggerRunsFromTheNextOne) {
    int late = 0;
    EventBus::AddListener<>(3001, [&] {
        calls.push_back("early");
        // The size check adds the second listener on the first trigger only. That trigger keeps to
        // the listeners it started with, so late is still 0 after it and 1 after the next.
        if (calls.size() == 1) EventBus::AddListener<>(3001, [&] { ++late; });
    });
    EventBus::TriggerEvent(3001);
    EXPECT_EQ(late, 0);
    EventBus::TriggerEvent(3001);
    EXPECT_EQ(late, 1);
}

TEST_F(EventBusTest, SameListenerTwiceRunsTwiceAndRemovesOneAtATime) {
    struct Counter {
        int n = 0;
        void Hit() { ++n; }
    } counter;
    auto listener = EventCenter::Listener<>::Bind(&counter, &Counter::Hit);
    EventBus::AddListener<>(1, listener);
    EventBus::AddListener<>(1, listener);
    EventBus::TriggerEvent(1);
    EXPECT_EQ(counter.n, 2);
    // A newly bound listener equals the stored ones because object and method match. One of the
    // two is removed, so the count goes from 2 to 3, not to 4.
    EventBus::RemoveListener<>(1, EventCenter::Listener<>::Bind(&counter, &Counter::Hit));
    EventBus::TriggerEvent(1);
    EXPECT_EQ(counter.n, 3);
}
