/*
 * Checks the dispatch rules of Signal, above all what happens when a listener changes the listener
 * list or dispatches again while a dispatch is running. Listeners append to a shared record, whose
 * order shows who ran and when. Each Connection is kept in a variable for as long as its listener
 * should stay, since dropping it ends the link.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inject/Signal.h"

using engine::Connection;
using engine::inject::Signal;

namespace {

struct SignalTest : ::testing::Test {
    Signal<int> signal;
    std::vector<std::string> calls;
};

TEST(SignalArguments, ZeroToFourArgumentsArriveInOrder) {
    std::string seen;
    Signal<> none;
    Signal<int, float, std::string, bool> four;
    Connection a = none.AddListener([&] { seen += "none;"; });
    Connection b = four.AddListener([&](int i, float f, const std::string& s, bool flag) {
        // Scaling by ten and cutting to int prints 1.5 as 15 and avoids the trailing decimals of
        // to_string.
        seen += std::to_string(i) + "," + std::to_string(static_cast<int>(f * 10)) + "," + s + "," +
                (flag ? "true" : "false");
    });
    none.Dispatch();
    four.Dispatch(3, 1.5f, "gold", true);
    EXPECT_EQ(seen, "none;3,15,gold,true");
}

TEST_F(SignalTest, NestedDispatch_RunsInnerDispatchCompletelyInsideOuterListener) {
    Connection first = signal.AddListener([&](int depth) {
        calls.push_back("first" + std::to_string(depth));
        // Only the outer call dispatches again, which ends the recursion. Dispatch(1) reaches both
        // listeners before the outer dispatch goes on to second0.
        if (depth == 0) {
            signal.Dispatch(1);
        }
    });
    Connection second =
        signal.AddListener([&](int depth) { calls.push_back("second" + std::to_string(depth)); });

    signal.Dispatch(0);

    EXPECT_EQ(calls, (std::vector<std::string>{"first0", "first1", "second1", "second0"}));
}

TEST_F(SignalTest, ListenerRemovedDuringDispatch_IsNotCalledThenOrLater) {
    // Declared before first so that its listener can capture it by reference; it is assigned
    // below, before any dispatch.
    Connection second;
    Connection first = signal.AddListener([&](int) {
        calls.push_back("first");
        Signal<int>::RemoveListener(second);
    });
    second = signal.AddListener([&](int) { calls.push_back("second"); });

    signal.Dispatch(0);
    signal.Dispatch(0);

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST_F(SignalTest, ListenerAddedDuringDispatch_IsFirstCalledByTheNextDispatch) {
    // Empty until the first dispatch, so the listener is added once; afterwards it keeps that link
    // alive.
    std::optional<Connection> late;
    Connection first = signal.AddListener([&](int) {
        calls.push_back("first");
        if (!late) {
            late = signal.AddListener([&](int) { calls.push_back("late"); });
        }
    });
    signal.Dispatch(0);
    signal.Dispatch(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(SignalTest, AddOnce_CalledByOneDispatchOnly_EvenWhenItDispatchesAgain) {
    Connection once = signal.AddOnce([&](int value) {
        calls.push_back("once" + std::to_string(value));
        // The listener is already off the list when it runs, so this inner dispatch finds nobody
        // and does not recurse.
        signal.Dispatch(value + 1);
    });
    signal.Dispatch(0);
    signal.Dispatch(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"once0"}));
    EXPECT_FALSE(once.Connected());
}

TEST_F(SignalTest, RemoveAllDuringDispatch_StopsTheRest_AndDroppedConnectionEndsTheLink) {
    Connection first = signal.AddListener([&](int) {
        calls.push_back("first");
        signal.RemoveAllListeners();
    });
    Connection second = signal.AddListener([&](int) { calls.push_back("second"); });
    signal.Dispatch(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(signal.ListenerCount(), 0u);

    calls.clear();
    {
        // The Connection dies with this block, so the dispatch after it adds nothing.
        Connection scoped = signal.AddListener([&](int) { calls.push_back("scoped"); });
        signal.Dispatch(0);
    }
    signal.Dispatch(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"scoped"}));
}

}  // namespace
