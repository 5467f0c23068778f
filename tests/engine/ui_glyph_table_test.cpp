// The font's glyph table: entries found by key, replaced in place, kept through growth, forgotten by
// Clear, which keeps the room.
#include "engine/ui/text/glyph_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/allocation_counter.h"

TEST(GlyphTable, FindsEveryKeyThroughGrowthAndReplacesInPlace) {
    engine::GlyphTable<int> table;
    EXPECT_EQ(table.Find(7), nullptr);
    // Keys as the font packs them: glyph low, size high, so many share their low or high half.
    std::vector<std::uint64_t> keys;
    for (std::uint64_t size = 1; size <= 8; ++size) {
        for (std::uint64_t glyph = 1; glyph <= 100; ++glyph) keys.push_back(glyph | (size << 32));
    }
    for (std::size_t i = 0; i < keys.size(); ++i) table.Insert(keys[i], static_cast<int>(i));
    EXPECT_EQ(table.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ASSERT_NE(table.Find(keys[i]), nullptr) << i;
        EXPECT_EQ(*table.Find(keys[i]), static_cast<int>(i));
    }
    EXPECT_FALSE(table.Contains(101 | (1ull << 32)));
    table.Insert(keys[5], -1);
    EXPECT_EQ(table.size(), keys.size());
    EXPECT_EQ(*table.Find(keys[5]), -1);
    std::vector<std::uint64_t> visited;
    table.ForEachKey([&](std::uint64_t key) { visited.push_back(key); });
    std::sort(visited.begin(), visited.end());
    std::vector<std::uint64_t> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(visited, sorted);
}

TEST(GlyphTable, AddsWithinItsReservedRoomAndAfterClearWithoutAllocating) {
    engine::GlyphTable<int> table;
    table.Reserve(500);
    helixor::testing::AllocationScope scope;
    for (std::uint64_t key = 1; key <= 500; ++key) table.Insert(key, 1);
    table.Clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.Find(3), nullptr);
    for (std::uint64_t key = 1; key <= 500; ++key) table.Insert(key << 32, 2);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(*table.Find(250ull << 32), 2);
}
