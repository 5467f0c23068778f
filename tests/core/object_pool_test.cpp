/*
 * Exercises the object pools, the reference-counted records and the queue pool built around them.
 * Elements move between a pool's spare queue and the test through Get and Release, with optional
 * callbacks on each move. Callback counters, construction counts and captured log lines reveal
 * what the pools did. The plain and the _SAFE pool share several expectations, and only the latter
 * is used from several threads.
 */
#include "core/memory/object_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/memory/queue_pool.h"
#include "core/memory/recyclable.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/log_capture.h"

using namespace QORCore;

namespace {

struct Counted {
    // Shared by the tests in this program and never reset, so tests compare differences rather
    // than absolute values.
    static inline int constructed = 0;
    int id = ++constructed;
};

struct SharedRecord : Recyclable {
    int recycled = 0;
    void Recycle() override { ++recycled; }
};

}  // namespace

TEST(ObjectPool, GetsNewWhenEmptyAndReturnsReleasedInFifoOrder) {
    int gets = 0;
    ObjectPool<Counted> pool([&](Counted*) { ++gets; });
    Counted* a = pool.Get();
    Counted* b = pool.Get();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    // The get callback also runs for elements that were just constructed, not only for reused
    // ones.
    EXPECT_EQ(gets, 2);
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
    pool.Release(a);
    pool.Release(b);
}

// Records handed out past the queue's first size come back at arbitrary times during play: their
// release must find room already made when they were constructed.
template <class Pool>
void ReleasingEveryElementEverMadeAllocatesNothing() {
    Pool pool;
    std::vector<Counted*> taken;
    taken.reserve(1000);
    for (int i = 0; i < 1000; ++i) taken.push_back(pool.Get());
    // Opened after the last Get, so it counts only what Release allocates. Get has to reserve
    // queue space for each element it constructs, or a release here would grow the queue.
    helixor::testing::AllocationScope scope;
    for (Counted* element : taken) pool.Release(element);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(pool.CountSpare(), 1000);
}

TEST(ObjectPool, ReleasingEveryElementEverMadeAllocatesNothing) {
    ReleasingEveryElementEverMadeAllocatesNothing<ObjectPool<Counted>>();
    ReleasingEveryElementEverMadeAllocatesNothing<ObjectPool_SAFE<Counted>>();
}

TEST(ObjectPool, WarmupConstructsOnlyTheShortfall) {
    int releases = 0;
    ObjectPool<Counted> pool(nullptr, [&](Counted*) { ++releases; });
    pool.Release(new Counted);
    pool.Release(new Counted);
    // Drops the two releases made by the setup, so that the count below belongs to Warmup alone.
    releases = 0;
    int before = Counted::constructed;
    pool.Warmup(5);
    EXPECT_EQ(Counted::constructed - before, 3);
    EXPECT_EQ(pool.CountSpare(), 5);
    // Two spares plus three new elements make five. The callback runs five times, so the elements
    // that were already spare pass through it again.
    EXPECT_EQ(releases, 5);
    before = Counted::constructed;
    pool.Warmup(2);
    EXPECT_EQ(Counted::constructed - before, 0);
    EXPECT_EQ(pool.CountSpare(), 5);
    // Zero and negative targets leave the spares as they are.
    pool.Warmup(0);
    pool.Warmup(-3);
    EXPECT_EQ(pool.CountSpare(), 5);
}

TEST(ObjectPool, ThrowingCallbacksLoseNothingAndAreLogged) {
    helixor::testing::LogCapture log(engine::LogChannel::Core, engine::LogLevel::Error);
    ObjectPool<Counted> pool([](Counted*) { throw std::runtime_error("get broke"); },
                             [](Counted*) { throw std::runtime_error("release broke"); });
    // The callback throws inside Get, yet the caller still receives the element; likewise a
    // throwing release callback must not keep the element out of the pool.
    Counted* a = pool.Get();
    ASSERT_NE(a, nullptr);
    pool.Release(a);
    EXPECT_EQ(pool.CountSpare(), 1);
    EXPECT_EQ(pool.Get(), a);
    pool.Release(a);
    const std::vector<std::string> lines = log.Lines();
    // Two gets and two releases, each with one failing callback, make four lines in call order.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("get callback failed (get broke)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("release callback failed (release broke)"), std::string::npos) << lines[1];

    // The locked pool reports the same way, also for a throw that is not an exception object.
    ObjectPool_SAFE<Counted> safe(nullptr, [](Counted*) { throw 3; });
    safe.Release(safe.Get());
    EXPECT_EQ(safe.CountSpare(), 1);
    ASSERT_EQ(log.Lines().size(), 5u);
    // A thrown int carries no message, so only the fixed part of the text is checked.
    EXPECT_NE(log.Lines()[4].find("release callback failed"), std::string::npos);
}

TEST(ObjectPool, NullIsIgnoredAndNothingIsDiscarded) {
    ObjectPool_SAFE<Counted> pool;
    pool.Release(nullptr);
    EXPECT_EQ(pool.CountSpare(), 0);
    // The pool has no upper limit on spares: it keeps 1000 elements, though it made none of them
    // itself.
    for (int i = 0; i < 1000; ++i) pool.Release(new Counted);
    EXPECT_EQ(pool.CountSpare(), 1000);
}

TEST(ObjectPool, SafePoolNeverHandsOneElementToTwoThreads) {
    struct Tracked {
        std::atomic<int> users{0};
    };
    ObjectPool_SAFE<Tracked> pool;
    std::atomic<bool> shared{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 5000; ++i) {
                Tracked* e = pool.Get();
                // fetch_add returns the earlier value, so anything but zero means another thread
                // holds this element right now.
                if (e->users.fetch_add(1) != 0) shared = true;
                e->users.fetch_sub(1);
                pool.Release(e);
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_FALSE(shared.load());
    // Each thread holds at most one element at a time, so eight threads never need more than
    // eight.
    EXPECT_LE(pool.CountSpare(), 8);
}

TEST(Recyclable, ReferenceCountRecyclesAtExactlyZero) {
    SharedRecord r;
    r.AddReference();
    r.FreeReference();
    EXPECT_EQ(r.recycled, 1);
    // Going from 0 to -1 does not recycle again, and neither does climbing back from -1 to 0. Only
    // a decrement that lands on zero triggers Recycle.
    r.FreeReference();
    EXPECT_EQ(r.ReferenceCount, -1);
    EXPECT_EQ(r.recycled, 1);
    r.AddReference();
    EXPECT_EQ(r.ReferenceCount, 0);
    EXPECT_EQ(r.recycled, 1);
}

TEST(Recyclable, StoringTheSameSharedRecordAgainKeepsItAlive) {
    SharedRecord r;
    SharedRecord* field = nullptr;
    SetSharedRecyclable(field, &r);
    EXPECT_EQ(r.ReferenceCount, 1);
    // The field already holds the sole reference. If the old value were freed before the new one
    // was counted, the count would touch zero and recycle a record still in use.
    SetSharedRecyclable(field, &r);
    EXPECT_EQ(r.ReferenceCount, 1);
    EXPECT_EQ(r.recycled, 0);
    // The cast gives the null pointer a record type. Storing null drops the last reference, so the
    // record is recycled once.
    SetSharedRecyclable(field, static_cast<SharedRecord*>(nullptr));
    EXPECT_EQ(r.recycled, 1);
    EXPECT_EQ(field, nullptr);
}

TEST(Recyclable, RecycleElementsRecyclesAllFirstToLast) {
    RecycleElements<SharedRecord>(nullptr);
    SharedRecord a, b, c;
    // A count of 5 would block recycling by reference; the list form ignores it and recycles the
    // record anyway.
    a.ReferenceCount = 5;  // counts play no part
    std::vector<SharedRecord*> list{&a, &b, &c};
    RecycleElements(&list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(a.recycled + b.recycled + c.recycled, 3);
}

TEST(QueuePool, AlwaysHandsOutAnEmptyQueue) {
    FifoQueue<int>* q = QueuePool<int>::Get();
    q->Enqueue(1);
    q->Enqueue(2);
    QueuePool<int>::Release(q);
    FifoQueue<int>* again = QueuePool<int>::Get();
    // Getting the same queue back shows that its two leftover items were cleared rather than the
    // queue replaced.
    EXPECT_EQ(again, q);
    EXPECT_TRUE(again->Empty());
    QueuePool<int>::Release(again);
    EXPECT_FALSE(ObjectPool_Tools::GlobalPoolWarmingMode());
}

TEST(FifoQueue, WrapsAndGrowsKeepingOrder) {
    // Seven items in a queue opened for three force it to grow. The values round * 10 + i are
    // distinct, so a lost, repeated or reordered item shows.
    FifoQueue<int> q(3);
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 7; ++i) q.Enqueue(round * 10 + i);
        for (int i = 0; i < 7; ++i) ASSERT_EQ(q.Dequeue(), round * 10 + i);
    }
    EXPECT_TRUE(q.Empty());
}
