// The desktop touch ring end to end: scripted SDL events through the real shell into the ring, read
// back frame by frame with the layout reader.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/platform/desktop_touch_ring.h"
#include "engine/platform/scripted_input.h"
#include "tests/engine/input_shell.h"
#include "tests/engine/ring_reader.h"
#include "tests/engine/scene_test_world.h"

namespace {

using engine::DesktopTouchRing;
using engine::ScriptedInput;
using engine::ScriptedKey;
using engine::Vector2;
using input_test::RingEntry;

// The entry types as the ring reader returns them; these numbers are part of the ring's layout, so
// they can't be renumbered here alone.
constexpr int kBegin = 0;
constexpr int kEnd = 1;
constexpr int kMove = 2;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Whatever a script does in frame N is read back in frame N + 1: the script runs after that
// frame's input has been fetched. All frame numbers in these tests follow from this.
class DesktopTouchRingTest : public scene_test::SceneTest {
protected:
    void TearDown() override {
        // The query is static and outlives a test, while the installed lambdas refer to locals of
        // the test body. Leaving one installed would let a later run call into a dead object, and
        // would spoil the test that needs no query at all.
        DesktopTouchRing::SetTopmostLayerQuery(nullptr);
        scene_test::SceneTest::TearDown();
    }
    // Runs the shell; the entries each frame's fetch delivered, by frame number.
    std::map<std::int64_t, std::vector<RingEntry>> Run(std::int64_t frames,
                                                       std::function<void(std::int64_t)> script) {
        std::map<std::int64_t, std::vector<RingEntry>> seen;
        input_test::ShellRun run;
        run.width = kWidth;
        run.height = kHeight;
        run.frames = frames;
        run.script = std::move(script);
        run.inputStep = [&](std::int64_t frame) {
            auto entries = input_test::ReadRing(DesktopTouchRing::GetAllSamples(), kHeight);
            // Frames without entries are left out, so seen.size() counts the frames that had any.
            // Indexing a missing frame inserts an empty list, so check size(), empty() or
            // contains() before using seen[n].
            if (!entries.empty()) seen[frame] = std::move(entries);
        };
        EXPECT_EQ(input_test::Run(run), 0);
        return seen;
    }
};

void ExpectEntry(const RingEntry& entry, int type, int pointer, float x, float y) {
    EXPECT_EQ(entry.type, type);
    EXPECT_EQ(entry.pointer, pointer);
    // EXPECT_FLOAT_EQ allows a few rounding steps, not a pixel tolerance: positions must come back
    // from the ring practically unchanged.
    EXPECT_FLOAT_EQ(entry.x, x);
    EXPECT_FLOAT_EQ(entry.y, y);
}

TEST_F(DesktopTouchRingTest, MousePressMoveAndReleaseDecodeBackToTheirPixels) {
    auto seen = Run(8, [](std::int64_t frame) {
        if (frame == 2) ScriptedInput::MouseButton(0, true, {200, 300});
        if (frame == 3) ScriptedInput::MouseMove({250, 310});
        if (frame == 4) ScriptedInput::MouseButton(0, false, {260, 320});
        if (frame == 5) ScriptedInput::MouseMove({10, 10});  // no button held: no touch
    });
    // Exactly frames 3, 4 and 5. The move scripted in frame 5, after the release, would have made
    // a fourth entry in frame 6.
    ASSERT_EQ(seen.size(), 3u);
    ASSERT_EQ(seen[3].size(), 1u);
    ExpectEntry(seen[3][0], kBegin, DesktopTouchRing::kMousePointer, 200, 300);
    ASSERT_EQ(seen[4].size(), 1u);
    ExpectEntry(seen[4][0], kMove, 0, 250, 310);
    ASSERT_EQ(seen[5].size(), 1u);
    ExpectEntry(seen[5][0], kEnd, 0, 260, 320);
    // Entry times may be equal but must not run backwards between press and release.
    EXPECT_GE(seen[5][0].time, seen[3][0].time);
}

// Two buttons are pressed and released in separate frames, so neither the begin nor the end of a
// non-left button may leave an entry.
TEST_F(DesktopTouchRingTest, OnlyTheLeftMouseButtonIsATouch) {
    auto seen = Run(6, [](std::int64_t frame) {
        if (frame == 2) ScriptedInput::MouseButton(1, true, {200, 300});
        if (frame == 3) ScriptedInput::MouseButton(2, true, {200, 300});
        if (frame == 4) {
            ScriptedInput::MouseButton(1, false, {200, 300});
            ScriptedInput::MouseButton(2, false, {200, 300});
        }
    });
    EXPECT_TRUE(seen.empty());
}

TEST_F(DesktopTouchRingTest, A150MoveFrameGivesOneEntryAtTheLastPosition) {
    auto seen = Run(6, [](std::int64_t frame) {
        if (frame == 2) {
            ScriptedInput::MouseButton(0, true, {100, 100});
            ScriptedInput::FingerDown(77, {640, 400});
        }
        if (frame == 3) {
            for (int i = 0; i < 150; ++i) {
                // Mouse and finger moves alternate, so merging must work per pointer and not just
                // for neighbouring events.
                ScriptedInput::MouseMove({100.0f + i, 100});
                ScriptedInput::FingerMove(77, {640, 400.0f - i});
            }
        }
    });
    // The last step has i = 149, so the mouse ends at 100 + 149 = 249 and the finger at 400 - 149
    // = 251. The 300 moves leave two entries, one for each pointer.
    ASSERT_EQ(seen[4].size(), 2u);
    ExpectEntry(seen[4][0], kMove, 0, 249, 100);
    EXPECT_EQ(seen[4][1].type, kMove);
    EXPECT_EQ(seen[4][1].pointer, 1);
    // The finger is checked to a quarter of a pixel, while the mouse position above must match as
    // a float.
    EXPECT_NEAR(seen[4][1].x, 640.0f, 0.25f);
    EXPECT_NEAR(seen[4][1].y, 251.0f, 0.25f);
}

TEST_F(DesktopTouchRingTest, FingersTakeTheLowestFreeIdFromOneAndIdsFreeUpInTheNextFrame) {
    auto seen = Run(8, [](std::int64_t frame) {
        if (frame == 2) {
            ScriptedInput::MouseButton(0, true, {5, 5});
            ScriptedInput::FingerDown(100, {10, 10});
            ScriptedInput::FingerDown(200, {20, 20});
        }
        if (frame == 3) {
            ScriptedInput::FingerUp(100, {11, 11});
            // Finger 100 has just been lifted, but its id 1 still carries the end entry of this
            // frame. Reusing it would put an end and a begin for the same id into one fetch, so
            // this finger gets 3.
            ScriptedInput::FingerDown(300, {30, 30});  // id 1 is not free again within the frame
        }
        if (frame == 4) ScriptedInput::FingerDown(400, {40, 40});
    });
    ASSERT_EQ(seen[3].size(), 3u);
    EXPECT_EQ(seen[3][0].pointer, 0);
    EXPECT_EQ(seen[3][1].pointer, 1);
    EXPECT_EQ(seen[3][2].pointer, 2);
    ASSERT_EQ(seen[4].size(), 2u);
    ExpectEntry(seen[4][0], kEnd, 1, 11, 11);
    EXPECT_EQ(seen[4][1].type, kBegin);
    EXPECT_EQ(seen[4][1].pointer, 3);
    // By now id 1 is free and is the lowest, so finger 400 takes it while 2 and 3 are still held.
    ASSERT_EQ(seen[5].size(), 1u);
    EXPECT_EQ(seen[5][0].pointer, 1);
}

TEST_F(DesktopTouchRingTest, AFingerBeyondThe31IdsIsIgnoredWithOneLogLine) {
    auto seen = Run(6, [](std::int64_t frame) {
        if (frame == 2) {
            // 32 fingers for the ids 1 to 31, as id 0 belongs to the mouse. The last one, finger
            // 31, finds none left.
            for (int i = 0; i < 32; ++i) ScriptedInput::FingerDown(i, {static_cast<float>(i), 0});
        }
        if (frame == 3) {
            ScriptedInput::FingerMove(31, {500, 500});
            ScriptedInput::FingerUp(31, {500, 500});
        }
    });
    ASSERT_EQ(seen[3].size(), 31u);
    for (int i = 0; i < 31; ++i) EXPECT_EQ(seen[3][i].pointer, i + 1);
    // The move and the release of the ignored finger must vanish too. contains() is used because
    // seen[4] would insert the frame it asks about.
    EXPECT_FALSE(seen.contains(4));
    int lines = 0;
    // Three events concern the ignored finger (down, move, up), yet only one line may be logged.
    for (const auto& line : logLines) lines += line.find("31 finger ids") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

// A fake of the UI's raycast: the left half of the screen is a steering area on `leftLayer`, the
// right half a button on layer 5 ("UI").
struct FakeRaycast {
    int leftLayer = 14;
    // Every point the ring asked about, in order, so a test can check where an arrow key aims.
    std::vector<Vector2> asked;
    int operator()(float x, float y) {
        asked.push_back({x, y});
        // The split is at x = 640: the left arrow's point at 64 falls on `leftLayer`, the right
        // arrow's at 1216 on the button.
        return x < kWidth / 2 ? leftLayer : 5;
    }
};

TEST_F(DesktopTouchRingTest, AHeldArrowOverTheSteeringAreaIsAFingerAtItsEdgeOfTheScreen) {
    FakeRaycast raycast;
    // Wrapped in a lambda that refers to the local object. Handing over `raycast` itself would
    // install a copy, and `asked` would stay empty here.
    DesktopTouchRing::SetTopmostLayerQuery([&](float x, float y) { return raycast(x, y); });
    auto seen = Run(8, [](std::int64_t frame) {
        if (frame == 2) ScriptedInput::Key(ScriptedKey::LeftArrow, true);
        // The key is already down, so a repeat must not begin a second touch; the check for
        // exactly two frames with entries covers this.
        if (frame == 3) ScriptedInput::Key(ScriptedKey::LeftArrow, true, true);  // auto-repeat
        if (frame == 5) ScriptedInput::Key(ScriptedKey::LeftArrow, false);
    });
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_EQ(seen[3].size(), 1u);
    // 5 % of 1280 is 64 and half of 720 is 360. The arrow takes id 1, the lowest finger id, and
    // not the mouse's 0.
    ExpectEntry(seen[3][0], kBegin, 1, 0.05f * kWidth, 0.5f * kHeight);
    ASSERT_EQ(seen[6].size(), 1u);
    ExpectEntry(seen[6][0], kEnd, 1, 0.05f * kWidth, 0.5f * kHeight);
    ASSERT_FALSE(raycast.asked.empty());
    EXPECT_FLOAT_EQ(raycast.asked[0].x, 64.0f);
    EXPECT_FLOAT_EQ(raycast.asked[0].y, 360.0f);
}

TEST_F(DesktopTouchRingTest, AnArrowOverAUiButtonPressesNothing) {
    FakeRaycast raycast;
    DesktopTouchRing::SetTopmostLayerQuery([&](float x, float y) { return raycast(x, y); });
    auto seen = Run(8, [](std::int64_t frame) {
        // The right arrow aims at 95 % of the width, 1216, which is in the half where the fake
        // reports layer 5.
        if (frame == 2) ScriptedInput::Key(ScriptedKey::RightArrow, true);
        if (frame == 5) ScriptedInput::Key(ScriptedKey::RightArrow, false);
    });
    // The release gives no entry either: an arrow that never pressed has no touch to end.
    EXPECT_TRUE(seen.empty());
    ASSERT_FALSE(raycast.asked.empty());
    EXPECT_FLOAT_EQ(raycast.asked[0].x, 0.95f * kWidth);
}

TEST_F(DesktopTouchRingTest, OnlyLayers14To17CountAsSteering) {
    struct Case {
        int layer;
        bool pressed;
    };
    // Both edges are tried from either side: 13 and 18 are refused, 14 and 17 accepted. The -1
    // case is a layer below all the others and must not press.
    const Case cases[] = {{-1, false}, {0, false}, {5, false}, {13, false},
                          {14, true},  {15, true}, {17, true}, {18, false}};
    for (const Case& c : cases) {
        FakeRaycast raycast;
        raycast.leftLayer = c.layer;
        // Installed anew in each round, before the run starts, because the previous query refers
        // to a `raycast` that no longer exists.
        DesktopTouchRing::SetTopmostLayerQuery([&](float x, float y) { return raycast(x, y); });
        auto seen = Run(4, [](std::int64_t frame) {
            if (frame == 2) ScriptedInput::Key(ScriptedKey::LeftArrow, true);
        });
        EXPECT_EQ(seen.contains(3), c.pressed) << "layer " << c.layer;
    }
}

// Depends on TearDown having removed the query of the test before; with none installed a held
// arrow has nothing to confirm a steering area, so it stays silent.
TEST_F(DesktopTouchRingTest, ArrowsPressNothingUntilTheUiInstallsItsQuery) {
    auto seen = Run(6, [](std::int64_t frame) {
        if (frame == 2) ScriptedInput::Key(ScriptedKey::LeftArrow, true);
        if (frame == 4) ScriptedInput::Key(ScriptedKey::LeftArrow, false);
    });
    EXPECT_TRUE(seen.empty());
}

TEST_F(DesktopTouchRingTest, AHeldArrowPressesOnceTheSteeringAreaAppearsUnderIt) {
    FakeRaycast raycast;
    raycast.leftLayer = 5;  // a menu first
    DesktopTouchRing::SetTopmostLayerQuery([&](float x, float y) { return raycast(x, y); });
    // The arrow goes down over layer 5 and stays held. The ring has to ask again in later frames,
    // not just when the key goes down: the layer changes in frame 5 and the touch begins in frame
    // 6, without a new key event.
    auto seen = Run(10, [&](std::int64_t frame) {
        if (frame == 2) ScriptedInput::Key(ScriptedKey::LeftArrow, true);
        if (frame == 5) raycast.leftLayer = 15;  // the HUD shows
        if (frame == 8) ScriptedInput::Key(ScriptedKey::LeftArrow, false);
    });
    // One begin in frame 6 and one end in frame 9. Holding the key in between adds no moves.
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_TRUE(seen.contains(6));
    EXPECT_EQ(seen[6][0].type, kBegin);
    EXPECT_EQ(seen[9][0].type, kEnd);
}

TEST_F(DesktopTouchRingTest, BothArrowsHeldAreTwoFingers) {
    // Answers layer 16 everywhere, so the right arrow's point counts as steering too, unlike with
    // the split fake.
    DesktopTouchRing::SetTopmostLayerQuery([](float, float) { return 16; });
    auto seen = Run(6, [](std::int64_t frame) {
        if (frame == 2) {
            ScriptedInput::FingerDown(9, {640, 100});
            ScriptedInput::Key(ScriptedKey::LeftArrow, true);
            ScriptedInput::Key(ScriptedKey::RightArrow, true);
        }
    });
    ASSERT_EQ(seen[3].size(), 3u);
    // Real fingers and arrows draw from the same ids: the finger came first and has 1, so the
    // arrows get 2 and 3. The right arrow sits at 0.95 * 1280 = 1216.
    ExpectEntry(seen[3][0], kBegin, 1, 640, 100);
    ExpectEntry(seen[3][1], kBegin, 2, 64, 360);
    ExpectEntry(seen[3][2], kBegin, 3, 1216, 360);
}

}  // namespace
