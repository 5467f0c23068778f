/*
 * Pins down the two ways a ring moves: Get returns the current slot and then steps, while SetNext
 * steps first and then writes. A new ring therefore hands out slot 0 first but stores its first
 * history value in slot 1. Further tests cover who destroys the objects of a pointer ring, which
 * slots CopyTo reads, and the errors for bad slots and lengths.
 */
#include "core/memory/roller_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using QORCore::RollerPool;

TEST(RollerPool, GetCyclesThroughTheSameObjects) {
    RollerPool<std::string> ring(3);
    std::string* first = &ring.Get();
    std::string* second = &ring.Get();
    std::string* third = &ring.Get();
    EXPECT_EQ(&ring.Get(), first);
    EXPECT_EQ(&ring.Get(), second);
    EXPECT_EQ(&ring.Get(), third);
}

namespace {
// Counts its live objects, so that a leak or an early destruction shows up in alive.
struct Counted {
    static inline int alive = 0;
    int value = 7;  // set by the constructor: a slot holding a real object reads 7
    Counted() { ++alive; }
    ~Counted() { --alive; }
};
}  // namespace

TEST(RollerPool, ARingOfPointersStartsWithNewObjectsThatItOwns) {
    {
        RollerPool<Counted*> ring(3);
        EXPECT_EQ(Counted::alive, 3);
        Counted* slots[3] = {ring[0], ring[1], ring[2]};
        for (Counted* slot : slots) {
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->value, 7);
        }
        EXPECT_NE(slots[0], slots[1]);
        EXPECT_NE(slots[1], slots[2]);
        EXPECT_NE(slots[0], slots[2]);
        // Get hands them out in turn, each again every third call.
        for (int lap = 0; lap < 2; ++lap) {
            for (Counted* slot : slots) EXPECT_EQ(ring.Get(), slot);
        }
        EXPECT_EQ(ring.Peek(), slots[0]);
        // Six Get calls over three slots end at position 0, so the previous slot wraps round to 2.
        EXPECT_EQ(ring.Previous(), slots[2]);
        // Writing a slot or clearing the ring does not destroy the objects it started with.
        Counted outside;
        // outside lives on the stack, so the ring must never delete a pointer merely because a
        // slot holds it.
        ring.SetNext(&outside);
        EXPECT_EQ(ring[1], &outside);
        ring.Clear();
        EXPECT_EQ(ring.Peek(), nullptr);
        // The three objects made by the ring plus outside.
        EXPECT_EQ(Counted::alive, 4);
        // A copy of another ring's slots shares its objects.
        RollerPool<Counted*> other(2);
        ring.CopyFrom(other);
        EXPECT_EQ(ring.Length(), 2);
        EXPECT_EQ(ring[0], other[0]);
        // Two more from other. The ring's own three still live although no slot points to them
        // now.
        EXPECT_EQ(Counted::alive, 6);
    }
    // other is destroyed before ring, whose slots then point to dead objects; ring destroys just
    // the three it made.
    EXPECT_EQ(Counted::alive, 0);
    RollerPool<Counted*> none(0);
    EXPECT_EQ(none.Length(), 0);
    EXPECT_EQ(Counted::alive, 0);
}

TEST(RollerPool, HistoryWritesStartAtSlotOne) {
    RollerPool<int> ring(3);
    EXPECT_EQ(ring.Peek(), 0);
    ring.SetNext(10);
    EXPECT_EQ(ring.Peek(), 10);
    EXPECT_EQ(ring[1], 10);
    EXPECT_EQ(ring.Previous(), 0);
    // Set overwrites the current slot without stepping, so Previous still reads slot 0.
    ring.Set(11);
    EXPECT_EQ(ring[1], 11);
    EXPECT_EQ(ring.Previous(), 0);
    ring.SetNext(20);
    // The third step wraps: 10 or its replacement went to slot 1, 20 to slot 2 and 30 to slot 0.
    ring.SetNext(30);
    EXPECT_EQ(ring[0], 30);
    EXPECT_EQ(ring.Previous(), 20);
    ring.Clear();
    EXPECT_EQ(ring.Peek(), 0);
}

TEST(RollerPool, CopyToYieldsTheWritesSinceTheMarkOldestFirst) {
    // slots lists the slots CopyTo should read, in order. FilledCount is 0 both after no writes
    // and after a full lap of 30, yet the copy is empty in the first case and holds all 30 values
    // in the second. Write 31 begins a new lap, so just slot 1 is copied.
    struct Case {
        int writes, filled;
        std::vector<int> slots;
    } cases[] = {
        {0, 0, {}},
        {4, 4, {1, 2, 3, 4}},
        {30, 0, {}},  // filled below for the full lap
        {31, 1, {1}},
    };
    std::vector<int> fullLap;
    for (int i = 1; i < 30; ++i) fullLap.push_back(i);
    fullLap.push_back(0);
    cases[2].slots = fullLap;

    for (const Case& c : cases) {
        RollerPool<int> ring(30);
        // 100 is never written below, so an untouched slot in the copy would stand out.
        for (int i = 0; i < 30; ++i) ring[i] = 100;
        ring.ResetWritePos();
        for (int w = 0; w < c.writes; ++w) ring.SetNext(w);
        EXPECT_EQ(ring.FilledCount(), c.filled) << c.writes;
        int start = 0, end = 0;
        ring.GetLastFilledIndex(start, end);
        EXPECT_EQ(start, 1);
        // Starts with old content to show that CopyTo replaces it and does not append.
        std::vector<int> copied{-1, -2};
        ring.CopyTo(copied);
        std::vector<int> expectedValues;
        for (int slot : c.slots) expectedValues.push_back(ring[slot]);
        EXPECT_EQ(copied, expectedValues) << c.writes << " writes";
    }
}

TEST(RollerPool, OutOfRangeSlotsThrowAndChangeNothing) {
    RollerPool<int> ring(3);
    ring[2] = 5;
    EXPECT_THROW(ring[3] = 1, std::out_of_range);
    EXPECT_THROW(ring[-1], std::out_of_range);
    EXPECT_EQ(ring[2], 5);
    // A ring of length 0 can be built but has no slot to read or write; a negative length already
    // fails in the constructor.
    RollerPool<int> empty(0);
    EXPECT_THROW(empty.Get(), std::out_of_range);
    EXPECT_THROW(empty.SetNext(1), std::out_of_range);
    EXPECT_THROW(RollerPool<int>(-1), std::length_error);
}

TEST(RollerPool, CopyFromTakesTheOtherRingsLength) {
    RollerPool<int> a(2), b(5);
    b[4] = 9;
    a.CopyFrom(b);
    EXPECT_EQ(a.Length(), 5);
    EXPECT_EQ(a[4], 9);
}
