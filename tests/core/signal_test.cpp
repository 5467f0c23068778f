/*
 * Fixes the rules by which a list of listeners may change while it is being called. In the
 * table-driven tests the listeners append a number to a vector over two calls: the first shows
 * what the change does to the running call, the second what is left in the list. Removal, by token
 * or by owner's address, counts at once, while an added listener waits for the next call. The last
 * tests cover listeners that throw and the allocations made by a call.
 */
#include "core/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/log.h"
#include "tests/support/allocation_counter.h"

namespace {

using QORCore::Signal;

// Captures the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        // SetSink returns the sink it replaces, which the destructor puts back. The new sink holds
        // this, so the object must stay where it is while installed.
        previous_ = engine::Log::SetSink([this](engine::LogLevel, engine::LogChannel, std::string_view line) {
            // Makes a string of its own, since the view need not outlive the callback.
            lines.emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

TEST(Signal, CallsListenersInTheOrderTheyWereAddedAndRemoveTakesTheToken) {
    Signal<int> signal;
    std::vector<int> heard;
    const auto a = signal.Add([&](int v) { heard.push_back(10 + v); });
    signal.Add([&](int v) { heard.push_back(20 + v); });
    EXPECT_NE(a, 0u);
    EXPECT_EQ(signal.Add(nullptr), 0u) << "an empty function is not added";
    EXPECT_EQ(signal.Count(), 2u);
    signal.Call(1);
    signal.Remove(a);
    // 0 is what Add returns for a refused function, so a caller may pass it on unchecked. The
    // second listener is still heard, as 22.
    signal.Remove(0);
    signal.Call(2);
    EXPECT_EQ(heard, (std::vector<int>{11, 21, 22}));
    signal.Clear();
    EXPECT_TRUE(signal.Empty());
}

// What a listener does to the list during a call, and who is heard in that call and the next.
struct DuringCallCase {
    const char* name;
    // RemoveNext needs a listener after this one and RemovePrevious one before it; the actions
    // index tokens without a check.
    int acting;  // the listener (0..2) that acts
    enum Action { RemoveSelf, RemoveNext, RemovePrevious, AddOne, ClearAll } action;
    // 0 to 2 are the original listeners and 9 is the one added during the call.
    std::vector<int> firstCall;
    // Its length is also the number of listeners expected to remain.
    std::vector<int> secondCall;
};

TEST(Signal, ChangesDuringACallCallEachListenerPresentAtMostOnceAndAddsWaitForTheNextCall) {
    const std::vector<DuringCallCase> cases = {
        {"self removal", 1, DuringCallCase::RemoveSelf, {0, 1, 2}, {0, 2}},
        {"removing a later one skips it", 0, DuringCallCase::RemoveNext, {0, 2}, {0, 2}},
        {"removing an earlier one", 2, DuringCallCase::RemovePrevious, {0, 1, 2}, {0, 2}},
        {"adding", 0, DuringCallCase::AddOne, {0, 1, 2}, {0, 1, 2, 9}},
        {"clearing", 0, DuringCallCase::ClearAll, {0}, {}},
    };
    for (const DuringCallCase& c : cases) {
        Signal<> signal;
        std::vector<int> heard;
        // Full size from the start and captured by reference, so a listener can look up the token
        // of one added after it.
        std::vector<Signal<>::Token> tokens(3);
        // Limits each case to one change; otherwise the second call would, for example, add
        // another listener.
        bool acted = false;
        for (int i = 0; i < 3; ++i) {
            // The capture outlives the call only if the signal keeps a removed function until it returns.
            auto alive = std::make_shared<int>(i);
            // i and alive are captured by value because both end with the loop pass. The function
            // then holds the last reference to the number.
            tokens[static_cast<std::size_t>(i)] = signal.Add([&, i, alive] {
                heard.push_back(*alive);
                if (i != c.acting || acted) return;
                acted = true;
                switch (c.action) {
                    case DuringCallCase::RemoveSelf:
                        // The list drops the function that is running at this moment, yet the
                        // check after the switch still reads its captures.
                        signal.Remove(tokens[static_cast<std::size_t>(i)]);
                        break;
                    case DuringCallCase::RemoveNext:
                        signal.Remove(tokens[static_cast<std::size_t>(i + 1)]);
                        break;
                    case DuringCallCase::RemovePrevious:
                        signal.Remove(tokens[static_cast<std::size_t>(i - 1)]);
                        break;
                    case DuringCallCase::AddOne:
                        signal.Add([&heard] { heard.push_back(9); });
                        break;
                    case DuringCallCase::ClearAll:
                        // Listeners 1 and 2 have not had their turn yet, so they are skipped and
                        // only 0 is heard.
                        signal.Clear();
                        break;
                }
                EXPECT_EQ(*alive, i) << c.name << ": a listener's own state stays alive while it runs";
            });
        }
        signal.Call();
        EXPECT_EQ(heard, c.firstCall) << c.name;
        heard.clear();
        signal.Call();
        EXPECT_EQ(heard, c.secondCall) << c.name;
        EXPECT_EQ(signal.Count(), c.secondCall.size()) << c.name;
    }
}

// Removal by owner key: which listeners of [a1, b, a2] (a1 and a2 added under the key a) are heard
// afterwards, whether the removal comes before the call or from inside it.
TEST(Signal, AnOwnersListenersAreRemovedByItsKeyTheLatestOrAll) {
    struct Case {
        const char* name;
        bool all;         // RemoveAllOf rather than RemoveLatestOf
        bool duringCall;  // b removes, in the first call
        const void* key;  // the owner removed
        std::vector<int> first;
        std::vector<int> second;
    };
    // The key is the address and never the value: all three hold 0 and still count as different
    // owners.
    const int ownerA = 0;
    const int ownerB = 0;
    const int stranger = 0;
    // In the expected lists 1 is a1, 2 is b and 3 is a2. Removing the latest of a therefore takes
    // out 3 and leaves 1.
    const Case cases[] = {
        {"the latest of a", false, false, &ownerA, {1, 2}, {1, 2}},
        {"all of a", true, false, &ownerA, {2}, {2}},
        {"the only one of b", false, false, &ownerB, {1, 3}, {1, 3}},
        {"a key with no listener", true, false, &stranger, {1, 2, 3}, {1, 2, 3}},
        {"the latest of a, from b's call: a2 is skipped", false, true, &ownerA, {1, 2}, {1, 2}},
        {"all of a, from b's call: a1 was heard already", true, true, &ownerA, {1, 2}, {2}},
    };
    for (const Case& c : cases) {
        Signal<> signal;
        std::vector<int> heard;
        bool acted = false;
        signal.Add([&] { heard.push_back(1); }, &ownerA);
        signal.Add(
            [&] {
                heard.push_back(2);
                // Without the acted check, b would remove again in the second call, and the latest
                // of a would then be a1.
                if (!c.duringCall || acted) return;
                acted = true;
                if (c.all)
                    signal.RemoveAllOf(c.key);
                else
                    signal.RemoveLatestOf(c.key);
            },
            &ownerB);
        signal.Add([&] { heard.push_back(3); }, &ownerA);
        if (!c.duringCall) {
            if (c.all)
                signal.RemoveAllOf(c.key);
            else
                signal.RemoveLatestOf(c.key);
        }
        signal.Call();
        EXPECT_EQ(heard, c.first) << c.name;
        heard.clear();
        signal.Call();
        EXPECT_EQ(heard, c.second) << c.name;
    }
}

// A listener added under a key during a call is taken out by that key before it is ever heard.
TEST(Signal, APendingListenerIsTheLatestOfItsOwner) {
    Signal<> signal;
    const int owner = 0;
    int early = 0;
    int late = 0;
    signal.Add([&] { ++early; }, &owner);
    signal.Add([&] {
        // The first listener has already run, so early is 1 here in the first call and 2 in the
        // second: the branch is taken once.
        if (late == 0 && early == 1) {
            signal.Add([&] { ++late; }, &owner);
            signal.RemoveLatestOf(&owner);
        }
    });
    signal.Call();
    signal.Call();
    // Had the removal taken the older listener instead of the pending one, early would have
    // stopped at 1.
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(signal.Count(), 2u);
}

TEST(Signal, AListenerAddedAndRemovedDuringOneCallIsNeverHeard) {
    Signal<> signal;
    int late = 0;
    signal.Add([&] {
        const auto token = signal.Add([&] { ++late; });
        signal.Remove(token);
    });
    signal.Call();
    // A second call is needed, because an addition made in the first could not be heard before it.
    signal.Call();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(signal.Count(), 1u);
}

TEST(Signal, AThrowingListenerIsLoggedAndTheOthersAreStillCalled) {
    LogCapture log;
    // The channel and the name are used to report listeners that throw.
    Signal<> signal(engine::LogChannel::Persistence, "a record listener");
    int heard = 0;
    signal.Add([&] { ++heard; });
    signal.Add([] { throw std::runtime_error("disk full"); });
    // Not derived from std::exception, so there is no message to add and the log line ends after
    // "threw".
    signal.Add([] { throw 7; });
    signal.Add([&] { ++heard; });
    signal.Call();
    // The second counting listener comes after both throwing ones, so 2 means that neither ended
    // the call.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"a record listener threw: disk full", "a record listener threw"}));
    // The call ended properly: a removal afterwards takes effect at once.
    signal.Clear();
    EXPECT_TRUE(signal.Empty());
    heard = 0;
    signal.Call();
    EXPECT_EQ(heard, 0);
}

TEST(Signal, CallingAllocatesNothingOnceTheListenersAreIn) {
    Signal<int&> signal;
    std::vector<Signal<int&>::Token> tokens;
    for (int i = 0; i < 8; ++i) tokens.push_back(signal.Add([](int& sum) { ++sum; }));
    // Warm-up: a round of removal and re-adding mid-call sizes the pending list once.
    Signal<int&>::Token readded = 0;
    const auto churn = signal.Add([&](int&) {
        // Each call takes out the listener added by the previous one and adds a replacement, so
        // the list stays the same length. The removed one stands later in the order, so its 100 is
        // never added to sum. In the first call readded is 0 and the removal does nothing.
        signal.Remove(readded);
        readded = signal.Add([](int& sum) { sum += 100; });
    });
    int sum = 0;
    signal.Call(sum);
    // The second warm-up call is the first that both removes and adds, so it must come before the
    // counting starts.
    signal.Call(sum);
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 100; ++i) signal.Call(sum);
    // The last hundred calls run over the eight plain listeners alone, with no changes in between.
    signal.Remove(churn);
    signal.Remove(readded);
    for (int i = 0; i < 100; ++i) signal.Call(sum);
    EXPECT_EQ(scope.Count(), 0u);
    (void)tokens;
}

}  // namespace
