// The touch ring's writer: positions and wrap-around, the 99-entry limit per fetch, coalesced moves,
// the queue's reserve for ends, and the packed coordinates.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/touch_ring.h"
#include "tests/engine/ring_reader.h"

namespace {

using engine::TouchRing;
using engine::TouchRingEvent;
using input_test::ReadRing;
using input_test::RingEntry;

constexpr int kHeight = 720;
constexpr int kBegin = 0;
constexpr int kEnd = 1;
constexpr int kMove = 2;

// A point given from the bottom, as the reader returns it, pushed from the top as the writer takes it.
bool Push(TouchRing& ring, TouchRingEvent event, int pointer, float x, float yFromBottom, int time = 0) {
    // Turns the row round: 22 from the bottom becomes 720 - 1 - 22 = 697 from the top. ReadRing is
    // given the same height and turns it back, so tests can compare the values they pushed.
    return ring.Push(event, pointer, x, static_cast<float>(kHeight) - 1.0f - yFromBottom, time);
}

TEST(TouchRingTest, AFetchWithNothingNewHasEqualPositions) {
    TouchRing ring;
    const auto& arrays = ring.Fetch();
    EXPECT_EQ(arrays.readWrite[0], arrays.readWrite[1]);
    EXPECT_TRUE(ReadRing(arrays, kHeight).empty());
}

TEST(TouchRingTest, EntriesWrapFromTheEndOfTheRingToItsStart) {
    TouchRing ring;
    // The 98 begins stay under the limit of 99 per fetch, so a single fetch brings the write
    // position to 98, just short of the wrap.
    for (int i = 0; i < 98; ++i) Push(ring, TouchRingEvent::Begin, 1 + i % 30, 0.0f, 0.0f, i);
    EXPECT_EQ(ring.Fetch().readWrite[1], 98);
    Push(ring, TouchRingEvent::Begin, 5, 10.0f, 20.0f, 1000);
    Push(ring, TouchRingEvent::Move, 5, 11.0f, 21.0f, 1001);
    Push(ring, TouchRingEvent::End, 5, 12.0f, 22.0f, 1002);
    const auto& arrays = ring.Fetch();
    // A position names the last slot used, not the next free one. With read at 98 and write at 1,
    // the new entries lie in slots 99, 0 and 1, which is where the time stamps are looked for
    // below.
    EXPECT_EQ(arrays.readWrite[0], 98);
    EXPECT_EQ(arrays.readWrite[1], 1);
    const std::vector<RingEntry> entries = ReadRing(arrays, kHeight);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(arrays.times[99], 1000);
    EXPECT_EQ(arrays.times[0], 1001);
    EXPECT_EQ(arrays.times[1], 1002);
    EXPECT_EQ(entries[0].type, kBegin);
    EXPECT_EQ(entries[1].type, kMove);
    EXPECT_EQ(entries[2].type, kEnd);
    EXPECT_FLOAT_EQ(entries[2].x, 12.0f);
    EXPECT_FLOAT_EQ(entries[2].y, 22.0f);
}

TEST(TouchRingTest, AFetchCarriesAtMost99EntriesAndTheRestComeNextInOrder) {
    TouchRing ring;
    // 60 taps of the mouse: 120 entries that cannot be merged.
    for (int i = 0; i < 60; ++i) {
        // The time stamps 2i and 2i + 1 number the entries from 0 to 119, so order can be checked
        // across the two fetches.
        Push(ring, TouchRingEvent::Begin, 0, static_cast<float>(i), 0.0f, 2 * i);
        Push(ring, TouchRingEvent::End, 0, static_cast<float>(i), 0.0f, 2 * i + 1);
    }
    const std::vector<RingEntry> first = ReadRing(ring.Fetch(), kHeight);
    const std::vector<RingEntry> second = ReadRing(ring.Fetch(), kHeight);
    const std::vector<RingEntry> third = ReadRing(ring.Fetch(), kHeight);
    // The limit is one less than the ring's 100 slots: a hundredth entry would bring the write
    // position back to the read position, which means nothing new. The remaining 120 - 99 = 21
    // wait for the next fetch.
    ASSERT_EQ(first.size(), 99u);
    ASSERT_EQ(second.size(), 21u);
    EXPECT_TRUE(third.empty());
    for (int i = 0; i < 120; ++i) {
        const RingEntry& entry = i < 99 ? first[i] : second[i - 99];
        EXPECT_EQ(entry.time, i);
        EXPECT_EQ(entry.type, i % 2 == 0 ? kBegin : kEnd);
    }
}

TEST(TouchRingTest, MovesOfAPointerBetweenFetchesBecomeOneEntryAtTheLastPosition) {
    TouchRing ring;
    Push(ring, TouchRingEvent::Begin, 3, 100.0f, 100.0f, 1);
    // Takes the begin out of the queue, so the next fetch holds nothing but the moves.
    ring.Fetch();
    for (int i = 0; i < 150; ++i) Push(ring, TouchRingEvent::Move, 3, 100.0f + i, 200.0f, 10 + i);
    const std::vector<RingEntry> entries = ReadRing(ring.Fetch(), kHeight);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, kMove);
    EXPECT_EQ(entries[0].pointer, 3);
    // The last of the 150 moves has i = 149, which gives x = 100 + 149 = 249 and time = 10 + 149 =
    // 159. The merged entry takes over the time as well as the position.
    EXPECT_FLOAT_EQ(entries[0].x, 249.0f);
    EXPECT_FLOAT_EQ(entries[0].y, 200.0f);
    EXPECT_EQ(entries[0].time, 159);
}

TEST(TouchRingTest, CoalescingKeepsEachPointersOrderOfBeginsAndEnds) {
    TouchRing ring;
    Push(ring, TouchRingEvent::Move, 1, 1.0f, 0.0f);
    Push(ring, TouchRingEvent::Move, 2, 2.0f, 0.0f);
    Push(ring, TouchRingEvent::Move, 1, 3.0f, 0.0f);  // merges into pointer 1's move
    Push(ring, TouchRingEvent::End, 1, 4.0f, 0.0f);
    Push(ring, TouchRingEvent::Begin, 1, 5.0f, 0.0f);
    Push(ring, TouchRingEvent::Move, 1, 6.0f, 0.0f);  // after an end and a begin: a new entry
    const std::vector<RingEntry> entries = ReadRing(ring.Fetch(), kHeight);
    // Six pushes give five entries. The merged move keeps its old place ahead of pointer 2's, with
    // the new x of 3. The final move may not join it, as it would then appear to happen before the
    // end and the begin.
    ASSERT_EQ(entries.size(), 5u);
    const int pointers[] = {1, 2, 1, 1, 1};
    const int types[] = {kMove, kMove, kEnd, kBegin, kMove};
    const float xs[] = {3.0f, 2.0f, 4.0f, 5.0f, 6.0f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(entries[i].pointer, pointers[i]) << i;
        EXPECT_EQ(entries[i].type, types[i]) << i;
        EXPECT_FLOAT_EQ(entries[i].x, xs[i]) << i;
    }
}

TEST(TouchRingTest, AMoveAfterAFetchIsNotMergedIntoAnEntryAlreadyDelivered) {
    TouchRing ring;
    Push(ring, TouchRingEvent::Move, 4, 1.0f, 0.0f);
    // The first fetch has handed this move over, so the second one needs an entry of its own;
    // changing the old entry would lose the new position for a reader that has gone past it.
    ASSERT_EQ(ReadRing(ring.Fetch(), kHeight).size(), 1u);
    Push(ring, TouchRingEvent::Move, 4, 2.0f, 0.0f);
    const std::vector<RingEntry> entries = ReadRing(ring.Fetch(), kHeight);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FLOAT_EQ(entries[0].x, 2.0f);
}

TEST(TouchRingTest, AFullQueueRefusesBeginsButKeepsRoomForEnds) {
    TouchRing ring;
    int accepted = 0;
    for (int i = 0; i < TouchRing::kQueueCapacity; ++i) {
        // Begins are refused once only the reserve is left, so accepted stops at the capacity less
        // kEndReserve while the loop goes on trying.
        if (Push(ring, TouchRingEvent::Begin, i % 32, 0.0f, 0.0f)) ++accepted;
    }
    EXPECT_EQ(accepted, TouchRing::kQueueCapacity - TouchRing::kEndReserve);
    // Pointer 40 has no queued move to merge with, so this would need a new entry, and the reserve
    // is closed to moves too.
    EXPECT_FALSE(Push(ring, TouchRingEvent::Move, 40, 0.0f, 0.0f));
    for (int i = 0; i < TouchRing::kEndReserve; ++i)
        EXPECT_TRUE(Push(ring, TouchRingEvent::End, i % 32, 0.0f, 0.0f));
    // The reserve is finite: when it is used up, even an end is refused and the queue does not
    // grow past its capacity.
    EXPECT_FALSE(Push(ring, TouchRingEvent::End, 1, 0.0f, 0.0f));
    EXPECT_EQ(ring.queuedCount(), TouchRing::kQueueCapacity);
}

TEST(TouchRingTest, PointerIdsOutsideAByteAreRefused) {
    TouchRing ring;
    // Ids from 0 to 255 fit the field. Both neighbours of that range are refused outright, not cut
    // down to a byte, which would turn 256 into pointer 0.
    EXPECT_FALSE(Push(ring, TouchRingEvent::Begin, -1, 0.0f, 0.0f));
    EXPECT_FALSE(Push(ring, TouchRingEvent::Begin, 256, 0.0f, 0.0f));
    EXPECT_TRUE(Push(ring, TouchRingEvent::Begin, 255, 0.0f, 0.0f));
    EXPECT_EQ(ReadRing(ring.Fetch(), kHeight)[0].pointer, 255);
}

TEST(TouchRingTest, CoordinatesPackIntoQuarterPixelsWithinTheirFields) {
    struct Case {
        float x, yFromTop;
        float xBack, yBackFromTop;
    };
    // Values are stored as rounded quarters: 100.3 * 4 = 401.2 becomes 401, which reads back as
    // 100.25. The signed 16-bit x spans -32768 / 4 = -8192 to 32767 / 4 = 8191.75, and the
    // unsigned y reaches 65535 / 4 = 16383.75. Values beyond these limits are clamped and do not
    // wrap.
    const Case cases[] = {
        {-2.0f, 0.0f, -2.0f, 0.0f},          // x keeps its sign
        {100.3f, 50.6f, 100.25f, 50.5f},     // nearest quarter
        {1279.0f, 719.0f, 1279.0f, 719.0f},  // the far corner
        {9000.0f, -5.0f, 8191.75f, 0.0f},    // x at its field's top, y never negative
        {-9000.0f, 20000.0f, -8192.0f, 16383.75f},
    };
    for (const Case& c : cases) {
        const std::int32_t word = TouchRing::PackPosition(c.x, c.yFromTop);
        // The word is signed, so shifting it right brings the sign of x down with it. The lower
        // half is masked instead, which keeps y unsigned.
        EXPECT_FLOAT_EQ(static_cast<float>(word >> 16) / 4.0f, c.xBack) << c.x;
        EXPECT_FLOAT_EQ(static_cast<float>(word & 0xFFFF) / 4.0f, c.yBackFromTop) << c.yFromTop;
    }
}

TEST(TouchRingTest, TimeStampsAreNeverNegative) {
    TouchRing ring;
    Push(ring, TouchRingEvent::Begin, 1, 0.0f, 0.0f, -1200);
    // A time before zero is raised to 0, and the entry itself is still delivered.
    EXPECT_EQ(ReadRing(ring.Fetch(), kHeight)[0].time, 0);
}

}  // namespace
