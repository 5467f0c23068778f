/*
 * Checks which vector an array pool hands out for a requested size and how many it keeps.
 * Recycler's pools are static and outlast a test, so the exact counts of the warm-up test need
 * pools that nothing has used before. The trimming tests build local pools, which start empty.
 */
#include "core/jobs/recycler.h"

#include <gtest/gtest.h>

using QORCore::QORMemory::LockedArrayPool;
using QORCore::QORMemory::Recycler;

namespace {
struct FakeRimVertex {
    float a = 0, b = 0;
};
}  // namespace

TEST(Recycler, WarmupFillsEachPoolOnce) {
    Recycler::Warmup<FakeRimVertex>();
    EXPECT_EQ(Recycler::Pool<engine::Vector2>().PooledCount(), 140);
    EXPECT_EQ(Recycler::Pool<FakeRimVertex>().PooledCount(), 140);
    auto ten = Recycler::GetVector2Array_Small(10);
    EXPECT_EQ(ten.size(), 10u);
    EXPECT_EQ(Recycler::Pool<engine::Vector2>().PooledCount(), 139);
    // A repeated warm-up does not top the pool up: the count stays at 139 until the borrowed array
    // is given back.
    Recycler::Warmup();
    EXPECT_EQ(Recycler::Pool<engine::Vector2>().PooledCount(), 139);
    Recycler::Recycle_Small(std::move(ten));
    EXPECT_EQ(Recycler::Pool<engine::Vector2>().PooledCount(), 140);
}

TEST(LockedArrayPool, ExactRequestsReuseTheLastFitAndTrimAbove20) {
    LockedArrayPool<int> pool(500);
    // The different fill values tell the two vectors of equal length apart.
    std::vector<int> first(4, 1), second(4, 2);
    pool.Recycle(std::move(first));
    pool.Recycle(std::move(second));
    auto got = pool.GetExact(4, 20);
    EXPECT_EQ(got[0], 2);  // given back last, returned first; contents kept
    pool.Recycle(std::move(got));

    LockedArrayPool<int> trim(500);
    for (int i = 0; i < 21; ++i) trim.Recycle(std::vector<int>(3, i));
    // None of the 21 arrays has length 7, so a zeroed one is made, and the miss drops one pooled
    // array because 21 is above 20.
    auto fresh = trim.GetExact(7, 20);
    EXPECT_EQ(fresh, std::vector<int>(7, 0));
    EXPECT_EQ(trim.PooledCount(), 20);
    fresh = trim.GetExact(7, 20);
    EXPECT_EQ(trim.PooledCount(), 20);
    // An empty vector is not pooled.
    trim.Recycle(std::vector<int>());
    EXPECT_EQ(trim.PooledCount(), 20);
}

TEST(LockedArrayPool, FloatCapacityRequestsHaveAFloorOf500AndTrimAbove6) {
    auto small = Recycler::GetFloatArray_Small_Capacity(10);
    EXPECT_GE(small.size(), 500u);
    LockedArrayPool<float> pool(500);
    pool.Recycle(std::vector<float>(800, 1.0f));
    auto big = pool.GetAtLeast(500, 6);
    // A larger array is handed out at its own length, so callers must not take size() for the
    // length they asked for.
    EXPECT_EQ(big.size(), 800u);
    for (int i = 0; i < 7; ++i) pool.Recycle(std::vector<float>(10, 0.0f));
    // All seven arrays are too short for 600, so this request allocates and trims the pool from 7
    // to 6.
    auto fresh = pool.GetAtLeast(600, 6);
    EXPECT_EQ(fresh.size(), 600u);
    EXPECT_EQ(pool.PooledCount(), 6);
    fresh = pool.GetAtLeast(600, 6);
    EXPECT_EQ(pool.PooledCount(), 6);
}

TEST(LockedArrayPool, ColourRequestsNeverTrim) {
    LockedArrayPool<engine::Color> pool(500);
    for (int i = 0; i < 30; ++i) pool.Recycle(std::vector<engine::Color>(2));
    auto fresh = pool.GetExactNoTrim(5);
    EXPECT_EQ(fresh.size(), 5u);
    EXPECT_EQ(pool.PooledCount(), 30);
    std::vector<engine::Color> twice(3);
    pool.Recycle(std::vector<engine::Color>(twice));
    pool.Recycle(std::vector<engine::Color>(twice));
    EXPECT_EQ(pool.PooledCount(), 32);
}
