/*
 * Pins down how a list that keeps count, capacity and storage as three separate things behaves at
 * its edges. Capacity is rounded to threes and grows in steps of 102, usually as soon as the count
 * reaches it, so most cases fill a list to just below, at or past 12 and read the capacity
 * afterwards. Others read storage behind the count, where old values survive, or feed a list from
 * its own storage.
 */
#include "core/memory/array_list2.h"

#include <gtest/gtest.h>

#include <vector>

using QORCore::ArrayList2;

TEST(ArrayList2, ConstructionRoundsCapacityToThree) {
    struct Case {
        int requested, capacity, storage, afterFirstAdd;
    } cases[] = {{10, 12, 12, 12}, {32, 33, 33, 33}, {100, 102, 102, 102}, {0, 0, 0, 102}, {-5, -3, 0, 99}};
    // Requests round up to a multiple of three; -5 keeps a capacity of -3 over empty storage. The
    // first Add then puts 102 on top: 0 becomes 102, -3 becomes 99.
    for (const Case& c : cases) {
        ArrayList2<int> list(c.requested);
        EXPECT_EQ(list.Capacity(), c.capacity) << c.requested;
        EXPECT_EQ(static_cast<int>(list.GetRawArray().size()), c.storage) << c.requested;
        list.Add(1);
        EXPECT_EQ(list.Capacity(), c.afterFirstAdd) << c.requested;
    }
    ArrayList2<int> defaults;
    EXPECT_EQ(defaults.Count(), 0);
    EXPECT_EQ(defaults.Capacity(), 12);
}

TEST(ArrayList2, GrowsByOneStepOf102) {
    ArrayList2<int> list;
    for (int i = 0; i < 11; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 12);
    // The twelfth item makes the count equal to the capacity, and that already triggers the step
    // to 12 + 102 = 114.
    list.Add(11);
    EXPECT_EQ(list.Count(), 12);
    EXPECT_EQ(list.Capacity(), 114);
    std::vector<int> seen;
    for (int i = 12; i < 400; ++i) {
        list.Add(i);
        if (seen.empty() || seen.back() != list.Capacity()) seen.push_back(list.Capacity());
    }
    EXPECT_EQ(seen, (std::vector<int>{114, 216, 318, 420}));
    for (int i = 0; i < 400; ++i) ASSERT_EQ(list[i], i);
}

TEST(ArrayList2, SetPastCountGrowsOnceAndRefusesFurtherWithoutChange) {
    ArrayList2<int> list;
    // One step to 114 covers index 20, and the slots skipped over read 0.
    list.Set(20, 5);
    EXPECT_EQ(list.Count(), 21);
    EXPECT_EQ(list.Capacity(), 114);
    EXPECT_EQ(list[20], 5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list[i], 0);

    ArrayList2<int> fresh;
    // Index 200 lies beyond that single step, so the call throws and leaves count and storage as
    // they were. A negative index, further down, is ignored instead.
    EXPECT_THROW(fresh.Set(200, 1), std::out_of_range);
    EXPECT_EQ(fresh.Count(), 0);
    EXPECT_EQ(fresh.Capacity(), 12);
    EXPECT_EQ(fresh.GetRawArray().size(), 12u);

    fresh.Add(1);
    fresh.Set(-1, 9);
    EXPECT_EQ(fresh.Count(), 1);
    EXPECT_EQ(fresh.Capacity(), 12);
}

TEST(ArrayList2, ReadsAreCheckedAgainstStorageNotCount) {
    ArrayList2<char> list;
    list.Add('a');
    list.Add('b');
    list.Add('c');
    // Clear resets the count but leaves the items, so index 1 still reads 'b'. Reads past the 12
    // slots of storage give the default value.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list[1], 'b');
    EXPECT_EQ(list[12], '\0');
    EXPECT_EQ(list[1000], '\0');
    EXPECT_THROW(list.Get(-1), std::out_of_range);
}

TEST(ArrayList2, OverwritingInAnExactlyFullListGrowsFirst) {
    ArrayList2<int> source;
    for (int i = 0; i < 12; ++i) source.RawSet(i, i);
    std::vector<int> twelve(12, 3);
    ArrayList2<int> list;
    list.CopyFrom(twelve);
    EXPECT_EQ(list.Capacity(), 12);
    // The count equals the capacity here, so even overwriting an existing item grows the storage,
    // while the count stays at 12.
    list.Set(3, 7);
    EXPECT_EQ(list.Capacity(), 114);
    EXPECT_EQ(list.Count(), 12);
}

TEST(ArrayList2, ThreeItemAddTestsCapacityOnce) {
    ArrayList2<int> list;
    for (int i = 0; i < 8; ++i) list.Add(i);
    // 8 + 3 = 11 stays below the capacity of 12; 9 + 3 = 12 reaches it and grows.
    list.Add(8, 9, 10);
    EXPECT_EQ(list.Count(), 11);
    EXPECT_EQ(list.Capacity(), 12);
    ArrayList2<int> nine;
    for (int i = 0; i < 9; ++i) nine.Add(i);
    nine.Add(9, 10, 11);
    EXPECT_EQ(nine.Count(), 12);
    EXPECT_EQ(nine.Capacity(), 114);
}

TEST(ArrayList2, BulkAddsAndCopies) {
    ArrayList2<int> from;
    for (int i = 0; i < 12; ++i) from.Add(i);
    ArrayList2<int> block;
    // Adding another ArrayList2 may fill the storage exactly. The vector further down has the same
    // 12 items but grows the list to 114.
    block.Add(from);
    EXPECT_EQ(block.Count(), 12);
    EXPECT_EQ(block.Capacity(), 12);  // exactly full
    block.Add(12);
    EXPECT_EQ(block.Capacity(), 114);

    std::vector<int> arr(12, 1);
    ArrayList2<int> itemwise;
    itemwise.Add(arr);
    EXPECT_EQ(itemwise.Capacity(), 114);

    ArrayList2<int> copy;
    // RawSet writes storage without moving the count, so these values remain behind the five items
    // copied next. The later 13 items need new storage, sized 13 rounded up to 15 and not by a
    // step of 102.
    for (int i = 0; i < 12; ++i) copy.RawSet(i, 100 + i);
    copy.CopyFrom(std::vector<int>{1, 2, 3, 4, 5});
    EXPECT_EQ(copy.Count(), 5);
    EXPECT_EQ(copy.Capacity(), 12);
    EXPECT_EQ(copy[5], 105);  // tail kept
    copy.CopyFrom(std::vector<int>(13, 9));
    EXPECT_EQ(copy.Capacity(), 15);
    EXPECT_EQ(copy.Count(), 13);
    EXPECT_EQ(copy[13], 0);  // replaced storage is zeroed

    int small[3];
    EXPECT_THROW(copy.CopyTo(std::span<int>(small)), std::invalid_argument);
    ArrayList2<int> empty;
    EXPECT_NO_THROW(empty.CopyTo(std::span<int>()));
}

TEST(ArrayList2, StripFillAndRemovals) {
    ArrayList2<int> list;
    for (int i = 0; i < 7; ++i) list.Add(i);
    list.StripEndBuffer();
    EXPECT_EQ(list.GetRawArray().size(), 7u);
    EXPECT_EQ(list.Capacity(), 7);
    list.FillUnusedBuffer(-1);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(list[i], i);
    list.Add(7);
    // The stripped capacity of 7 counts as two whole threes: 6 + 102 = 108.
    EXPECT_EQ(list.Capacity(), 108);

    ArrayList2<int> fill;
    for (int i = 0; i < 4; ++i) fill.Add(9);
    fill.FillUnusedBuffer(0);
    EXPECT_EQ(fill.Count(), 4);
    EXPECT_EQ(fill[11], 0);

    auto letters = [] {
        ArrayList2<char> l;
        for (char c = 'a'; c <= 'j'; ++c) l.Add(c);
        return l;
    };
    auto text = [](const ArrayList2<char>& l) {
        std::string s;
        for (int i = 0; i < l.Count(); ++i) s += l[i];
        return s;
    };
    struct Case {
        int s, e;
        const char* expected;
    } ranges[] = {{2, 5, "abfghij"}, {-3, 2, "cdefghij"}, {4, 100, "abcd"}, {10, 12, "abcdefghij"}};
    // The end is exclusive and both ends are clamped: -3 acts as 0 and 100 as 10, while a start at
    // the count removes nothing.
    for (const Case& c : ranges) {
        auto l = letters();
        l.RemoveRange(c.s, c.e);
        EXPECT_EQ(text(l), c.expected) << c.s << ".." << c.e;
    }
    auto l = letters();
    l.RemoveAt(0);
    EXPECT_EQ(text(l), "bcdefghij");
    l = letters();
    // The item at the index goes too: index 4 is 'e'.
    l.RemoveAllAfterIndex(4);
    EXPECT_EQ(text(l), "abcd");

    ArrayList2<int> empty;
    empty.RemoveLast();
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Last(), 0);
    EXPECT_THROW(empty.RawSet(12, 1), std::out_of_range);
}

TEST(ArrayList2, CopyToRefCreatesOrReusesTheTarget) {
    std::unique_ptr<ArrayList2<int>> target = std::make_unique<ArrayList2<int>>();
    // A null source empties the target instead of leaving its old list in place.
    QORCore::CopyToRef<int>(nullptr, target);
    EXPECT_EQ(target, nullptr);
    ArrayList2<int> me;
    for (int i = 0; i < 5; ++i) me.Add(i);
    QORCore::CopyToRef(&me, target);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Capacity(), 6);
    EXPECT_EQ(target->Count(), 5);
    auto big = std::make_unique<ArrayList2<int>>(114);
    const int* storage = big->GetRawArray().data();
    QORCore::CopyToRef(&me, big);
    // 114 slots are room enough for five items, so the target keeps both its capacity and its
    // storage.
    EXPECT_EQ(big->Capacity(), 114);
    EXPECT_EQ(big->GetRawArray().data(), storage);
    EXPECT_EQ((*big)[4], 4);
}

TEST(ArrayList2, BulkOperationsFromItsOwnStorageReadTheOldValues) {
    ArrayList2<int> list(3);
    list.Add(1);
    list.Add(2);
    ASSERT_EQ(list.Capacity(), 3);
    const int* before = list.GetRawArray().data();
    list.Add(std::span<const int>(list.GetRawArray().data(), 2));  // reserving moves the source
    EXPECT_NE(list.GetRawArray().data(), before);
    ASSERT_EQ(list.Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list[i], i % 2 + 1);
    // Source and target overlap by one slot: from 1, 2, 1, 2 the items at 1 and 2 move to the
    // front as 2, 1.
    list.CopyFrom(std::span<const int>(list.GetRawArray().data() + 1, 2));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], 2);
    EXPECT_EQ(list[1], 1);
    // The list doubles to 2, 1, 2, 1: the items added are those it held before the call.
    list.Add(list);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list[3], 1);
}
