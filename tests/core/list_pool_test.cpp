/*
 * Checks three families of static list pools: the capacity a new list gets, the reuse of released
 * lists, warming up, and the separation between families and between threads. A pool belongs to a
 * family and an element type and outlives a single test, so the spare counts depend on which types
 * earlier tests used. Each list taken is released to the family it came from.
 */
#include "core/memory/list_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace QORCore;

namespace {
// Empty tag types give the tests pools of their own, so capacities and spare counts start from an
// untouched pool.
struct A {};
struct B {};
struct C {};
struct D {};
}  // namespace

TEST(ListPool, CapacitiesOnAFreshPool) {
    auto* safe = ListPool_SAFE<A>::Get(100);
    // A new list gets the next multiple of the step strictly above the size: 100 with step 20
    // gives 120, and below 100 with step 10 gives 110.
    EXPECT_EQ(safe->capacity(), 120u);
    auto* plain = ListPool<A>::Get(100, 10);
    EXPECT_EQ(plain->capacity(), 110u);
    auto* small = ListPool<A>::Get(5);
    EXPECT_EQ(small->capacity(), 10u);
    auto* safeDefault = ListPool_SAFE<A>::Get();
    EXPECT_EQ(safeDefault->capacity(), 20u);
    auto* zero = ListPool2<A>::Get(0);
    EXPECT_EQ(zero->capacity(), 0u);
    ListPool_SAFE<A>::Release(safe);
    ListPool_SAFE<A>::Release(safeDefault);
    ListPool<A>::Release(plain);
    ListPool<A>::Release(small);
    ListPool2<A>::Release(zero);
}

TEST(ListPool, ReleasedListsComeBackEmptyWithTheirCapacity) {
    auto* list = ListPool<int>::Get(195, 10);
    ASSERT_EQ(list->capacity(), 200u);
    list->assign(50, 7);
    ListPool<int>::Release(list);
    auto* again = ListPool<int>::Get(50);
    // The same list returns, emptied, and keeps its room for 200 although only 50 was asked for.
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), 200u);
    ListPool<int>::Release(again);
}

TEST(ListPool, WarmupLeavesSpareListsOfTheStepAboveTheSize) {
    ListPool<B>::Warmup2(2, 40);
    EXPECT_EQ(ListPool<B>::Pool().CountSpare(), 2);
    auto* first = ListPool<B>::Get(0);
    EXPECT_EQ(first->capacity(), 50u);
    ListPool<B>::Release(first);
    ListPool_SAFE<C>::Warmup2(100, 40);
    EXPECT_EQ(ListPool_SAFE<C>::Pool().CountSpare(), 100);
    auto* safe = ListPool_SAFE<C>::Get(0);
    EXPECT_EQ(safe->capacity(), 60u);
    ListPool_SAFE<C>::Release(safe);
}

TEST(ListPool, PoolClassesDoNotShareLists) {
    auto* plain = ListPool<D>::Get(10);
    ListPool<D>::Release(plain);
    auto* safe = ListPool_SAFE<D>::Get(10);
    // The plain list is still spare in its own pool, so its address cannot be reused by a new
    // allocation and the comparison is meaningful.
    EXPECT_NE(safe, plain);
    ListPool_SAFE<D>::Release(safe);
    auto* second = ListPool2<D>::Get(10);
    EXPECT_NE(second, plain);
    EXPECT_EQ(ListPool<D>::Pool().CountSpare(), 1);
    ListPool2<D>::Release(second);
    EXPECT_EQ(ListPool2<D>::Pool().CountSpare(), 1);
    EXPECT_EQ(ListPool<D>::Pool().CountSpare(), 1);
}

TEST(ListPool, SafePoolNeverHandsOneListToTwoThreads) {
    std::atomic<bool> shared{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&shared, t] {
            for (int i = 0; i < 3000; ++i) {
                std::vector<int>* list = ListPool_SAFE<int>::Get(8);
                list->push_back(t);
                list->push_back(i);
                // Yielding while the list is held gives other threads a chance to touch it, if
                // they were handed the same one.
                std::this_thread::yield();
                if (list->size() != 2 || (*list)[0] != t || (*list)[1] != i) shared = true;
                ListPool_SAFE<int>::Release(list);
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_FALSE(shared.load());
}
