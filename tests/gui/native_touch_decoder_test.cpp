// The native touch ring decoder on scripted rings: which entries a fetch delivers and in what order,
// the coordinate and time words, an End's position, and rings that break the layout.
#include <gtest/gtest.h>

#include <limits>

#include "tests/gui/touch_ring_fixture.h"

namespace gui_test {
namespace {

using QORCore::QORInput::AndroidNativeInput;
using Event = AndroidNativeInput::AndroidTouchEvent;

// Writes entries into a scripted ring of 100 slots, sets its read and write positions and compares
// the samples that Decode returns. The read position is the last entry already taken and the write
// position the last one written, so a fetch runs from read + 1 up to and including write, and
// wraps from 99 to 0. The decoder remembers a position for each finger id below 32 from one fetch
// to the next, which is why some tests decode twice. The last two tests follow the plugin through
// Init, Enable and Disable.
TEST_F(TouchRingTest, ReadAt98AndWriteAt1DecodeEntries99Then0Then1) {
    // The time is 1000 plus the slot number, so a sample's time tells which slot it came from. The
    // modulo keeps the finger ids below 32.
    for (int i = 0; i < 100; ++i) plugin.Put(i, kMove, i % 30, 1.0f, 1.0f, 1000 + i);
    plugin.Positions(98, 1);
    const auto samples = Decode();
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].sampleTime, 1099);
    EXPECT_EQ(samples[1].sampleTime, 1000);
    EXPECT_EQ(samples[2].sampleTime, 1001);
    EXPECT_EQ(samples[0].fingerId, 99 % 30);
    EXPECT_EQ(samples[1].fingerId, 0);
    EXPECT_EQ(samples[2].fingerId, 1);
}

TEST_F(TouchRingTest, EqualPositionsDeliverNothing) {
    plugin.Put(5, kBegin, 1, 10.0f, 10.0f, 1);
    // Slot 5 holds a valid Begin, so the empty result comes from the positions alone. Equal
    // positions mean an empty ring and never a full one, so a fetch can hold 99 entries at most.
    plugin.Positions(5, 5);
    EXPECT_TRUE(Decode().empty());
}

TEST_F(TouchRingTest, AFetchOfNinetyNineEntriesDeliversThemAll) {
    for (int i = 0; i < 100; ++i) plugin.Put(i, kMove, 2, static_cast<float>(i), 0.0f, i);
    // Slots 41 to 99 give 59 entries and slots 0 to 39 give 40, together 99; only slot 40, the one
    // already read, is left out.
    plugin.Positions(40, 39);
    const auto samples = Decode();
    ASSERT_EQ(samples.size(), 99u);
    EXPECT_EQ(samples.front().sampleTime, 41);
    EXPECT_EQ(samples.back().sampleTime, 39);
}

TEST_F(TouchRingTest, CoordinateWordsBecomePixelsFromTheBottomLeft) {
    struct Case {
        std::int32_t xQuarters;
        std::int32_t yQuarters;
        float x;
        float y;
    };
    // The raw words count quarter pixels: 400 becomes x = 100, and 800 becomes 200 pixels from the
    // top, which is kHeight - 200 - 1 from the bottom. As a signed word 0xFFFF would be -0.25;
    // read as unsigned it is 65535 / 4 = 16383.75.
    const Case cases[] = {
        {-8, 0, -2.0f, kHeight - 1.0f},                    // x keeps its sign
        {400, 800, 100.0f, kHeight - 200.0f - 1.0f},       // y counted down from the top
        {5119, 2879, 1279.75f, kHeight - 719.75f - 1.0f},  // quarter pixels stay
        {0, 0xFFFF, 0.0f, kHeight - 16383.75f - 1.0f},     // y is unsigned
        {-32768, 1, -8192.0f, kHeight - 0.25f - 1.0f},
    };
    for (const Case& c : cases) {
        plugin.PutRaw(1, kBegin, 4, c.xQuarters, c.yQuarters, 7);
        plugin.Positions(0, 1);
        const auto samples = Decode();
        ASSERT_EQ(samples.size(), 1u);
        // Exact comparison works here because quarters of this size have exact float values.
        EXPECT_EQ(samples[0].pos.x, c.x) << c.xQuarters;
        EXPECT_EQ(samples[0].pos.y, c.y) << c.yQuarters;
        EXPECT_EQ(samples[0].mode, Event::Begin);
        EXPECT_EQ(samples[0].fingerId, 4);
    }
}

TEST_F(TouchRingTest, ANegativeTimeMarksAHistoricalPointAndKeepsItsMagnitude) {
    struct Case {
        std::int32_t time;
        int sampleTime;
        bool historical;
    };
    // Zero counts as a current point. The smallest 32-bit value has no positive counterpart, so
    // its magnitude is capped at the largest one instead of overflowing.
    const Case cases[] = {
        {-1200, 1200, true},
        {1200, 1200, false},
        {0, 0, false},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), true}};
    for (const Case& c : cases) {
        plugin.Put(1, kMove, 2, 1.0f, 1.0f, c.time);
        plugin.Positions(0, 1);
        const auto samples = Decode();
        ASSERT_EQ(samples.size(), 1u);
        EXPECT_EQ(samples[0].sampleTime, c.sampleTime) << c.time;
        EXPECT_EQ(samples[0].historical, c.historical) << c.time;
    }
}

TEST_F(TouchRingTest, AMoveAndAnEndOfOneFingerInAFetchGiveOneEndAtTheMove) {
    plugin.Deliver(
        {{kBegin, 3, 10, 20, 100}, {kMove, 3, 30, 40, 110}, {kMove, 4, 50, 50, 120}, {kEnd, 3, 90, 90, 130}});
    const auto samples = Decode();
    // Four entries give three samples: the finger's Move turns into the End and keeps its place,
    // time and position, while the End's own 90, 90 and 130 are not delivered. That is why the End
    // comes before the later Move of finger 4.
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].mode, Event::Begin);
    EXPECT_EQ(samples[1].fingerId, 3);
    EXPECT_EQ(samples[1].mode, Event::End);
    EXPECT_EQ(samples[1].sampleTime, 110);
    EXPECT_EQ(samples[1].pos.x, 30.0f);
    EXPECT_EQ(samples[1].pos.y, kHeight - 40.0f - 1.0f);
    EXPECT_EQ(samples[2].fingerId, 4);
    EXPECT_EQ(samples[2].mode, Event::Move);  // another finger's later Move is left alone
}

TEST_F(TouchRingTest, AnEndWithoutAMoveTakesItsFingersLastKnownPosition) {
    plugin.Deliver({{kBegin, 3, 10, 20, 1}, {kBegin, 0, 200, 300, 2}});
    // The samples are not needed, but the call is: it stores the positions that the Ends in the
    // next fetch fall back on.
    Decode();
    plugin.Deliver({{kEnd, 3, 600, 600, 3}, {kEnd, 40, 700, 700, 4}});
    const auto samples = Decode();
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].mode, Event::End);
    EXPECT_EQ(samples[0].pos.x, 10.0f);  // finger 3's, not the coordinates it came with
    EXPECT_EQ(samples[0].pos.y, kHeight - 20.0f - 1.0f);
    EXPECT_EQ(samples[0].sampleTime, 3);
    EXPECT_EQ(samples[1].fingerId, 40);
    EXPECT_EQ(samples[1].pos.x, 200.0f);  // ids of 32 and more: finger 0's
    EXPECT_EQ(samples[1].pos.y, kHeight - 300.0f - 1.0f);
}

TEST_F(TouchRingTest, IdsOf32AndMoreDoNotMoveAnyFingersLastKnownPosition) {
    // If ids wrapped at 32, id 32 would overwrite finger 0. The End below carries 0, 0, so a
    // result of 5 can only come from the stored position.
    plugin.Deliver({{kBegin, 0, 5, 5, 1}, {kMove, 32, 500, 500, 2}, {kMove, 255, 600, 600, 3}});
    Decode();
    plugin.Deliver({{kEnd, 0, 0, 0, 4}});
    const auto samples = Decode();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].pos.x, 5.0f);
    EXPECT_EQ(AndroidNativeInput::lastKnownPosition(0).x, 5.0f);
}

TEST_F(TouchRingTest, AFetchWithAPositionOutsideTheRingIsSkippedWithOneLine) {
    // Each slot holds a valid entry, so a position that was clamped or wrapped into range would
    // deliver samples and fail the checks.
    for (int i = 0; i < 100; ++i) plugin.Put(i, kMove, 1, 1.0f, 1.0f, i);
    const struct {
        int read;
        int write;
    } cases[] = {{0, 120}, {120, 3}, {255, 0}, {100, 101}};
    for (const auto& c : cases) {
        plugin.Positions(c.read, c.write);
        EXPECT_TRUE(Decode().empty()) << c.read << " " << c.write;
    }
    // Four bad fetches share a single log line, so a broken ring does not fill the log frame after
    // frame.
    EXPECT_EQ(Mentions("outside 0..99"), 1);
    plugin.Positions(0, 2);  // a sound fetch afterwards is read as ever
    EXPECT_EQ(Decode().size(), 2u);
}

TEST_F(TouchRingTest, AnEntryOfAnUnknownEventTypeIsDroppedWithOneLine) {
    plugin.Deliver({{kBegin, 1, 10, 10, 1},
                    {7, 1, 20, 20, 2},
                    {kMove, 1, 30, 30, 3},
                    {255, 2, 0, 0, 4},
                    {kCancel, 1, 40, 40, 5}});
    const auto samples = Decode();
    // The two unknown types, 7 and 255, are left out one by one; the entries around them keep
    // their order, and one log line stands for both.
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].mode, Event::Begin);
    EXPECT_EQ(samples[1].mode, Event::Move);
    EXPECT_EQ(samples[1].pos.x, 30.0f);
    EXPECT_EQ(samples[2].mode, Event::Cancel);
    EXPECT_EQ(Mentions("unknown event type"), 1);
    EXPECT_EQ(AndroidNativeInput::lastKnownPosition(2).x, 0.0f);  // the dropped entry moved nothing
}

TEST_F(TouchRingTest, ANullFetchDeliversNothingNew) {
    plugin.Deliver({{kBegin, 1, 10, 10, 1}});
    EXPECT_EQ(Decode().size(), 1u);
    plugin.giveNull = true;
    EXPECT_TRUE(Decode().empty());
    // The plugin was asked a second time, but the entry from the first fetch is not delivered
    // again.
    EXPECT_EQ(plugin.fetches, 2);
}

TEST_F(TouchRingTest, InitRunsOnceAndEnableDisableAndDropReachThePlugin) {
    EXPECT_TRUE(AndroidNativeInput::Init());
    EXPECT_FALSE(AndroidNativeInput::Init());
    // The second Init does not reach the plugin. The size passed on is the ring's 100 slots, and
    // Init alone does not make input active; that takes Enable.
    EXPECT_EQ(plugin.inits, 1);
    EXPECT_EQ(plugin.initSize, 100);
    EXPECT_FALSE(AndroidNativeInput::isActive());
    AndroidNativeInput::DropAllInput();  // not active: the plugin is not asked
    EXPECT_EQ(plugin.clears, 0);
    AndroidNativeInput::Enable();
    EXPECT_TRUE(AndroidNativeInput::isActive());
    EXPECT_EQ(plugin.enables, 1);
    AndroidNativeInput::DropAllInput();
    EXPECT_EQ(plugin.clears, 1);
    AndroidNativeInput::Disable();
    EXPECT_FALSE(AndroidNativeInput::isActive());
    EXPECT_EQ(plugin.disables, 1);
    // After Disable a check for new input must not even fetch.
    AndroidNativeInput::checkNewInput();
    EXPECT_EQ(plugin.fetches, 0);
}

TEST_F(TouchRingTest, WithoutAPluginInputStaysInactiveAndNothingIsFetched) {
    AndroidNativeInput::UsePlugin(nullptr);
    // A first Init without a plugin still uses up the only run, so the plugin has to be set before
    // Init is called.
    EXPECT_FALSE(AndroidNativeInput::Init());
    AndroidNativeInput::Enable();
    EXPECT_FALSE(AndroidNativeInput::isActive());
    AndroidNativeInput::UsePlugin(&plugin);  // too late: Init ran
    EXPECT_FALSE(AndroidNativeInput::Init());
    AndroidNativeInput::checkNewInput();
    EXPECT_EQ(plugin.fetches, 0);
}

}  // namespace
}  // namespace gui_test
