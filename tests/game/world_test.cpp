// The world chain: attaching sections, the full chain, dropping behind the near cursor, the floating
// origin and its order, the sky and the ambient section.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "maths/spline/game_spline.h"
#include "tests/game/tunnel_test_support.h"

namespace Helixor::tunnel_test {
namespace {

using QORMaths::QORSpline::GameSplinePoint;
using WorldChain = TunnelFixture;

// Compares each neighbouring pair of sections for position, direction, metres and links, so a gap
// or a wrong link anywhere in the chain is reported with its index.
TEST_F(WorldChain, AppendedTrackStartsAtThePreviousEndFrame) {
    StartTunnel();
    const auto& bits = world().worldBits_Recyclable;
    ASSERT_GE(bits.size(), 5u);
    for (std::size_t i = 1; i < bits.size(); ++i) {
        GameSplinePoint end, start;
        bits[i - 1]->GamePath()->Evaluate(1.0f, end);
        bits[i]->GamePath()->Evaluate(0.0f, start);
        EXPECT_LT(engine::Vector3::Distance(end.pos, start.pos), 1e-4f) << i;
        // The absolute value is taken because a quaternion and its negative describe the same
        // rotation, so a dot product near -1 is as good as one near 1.
        EXPECT_GT(std::fabs(engine::Quaternion::Dot(end.rot(), start.rot())), 0.99999f) << i;
        // Exact on purpose: a section takes over its predecessor's end metre unchanged, so no
        // rounding gaps arise between sections. The length below comes from a subtraction and
        // needs a tolerance.
        EXPECT_EQ(bits[i]->startMeters_Norm, bits[i - 1]->endMeters_Norm);
        EXPECT_EQ(bits[i]->prevBit, bits[i - 1]);
        EXPECT_EQ(bits[i - 1]->nextBit, bits[i]);
        EXPECT_NEAR(bits[i]->endMeters_Norm - bits[i]->startMeters_Norm, bits[i]->LengthGameMeters(), 1e-4f);
    }
    // The meandering turns really turn: the chain does not stay on the z axis.
    GameSplinePoint last = world().lastWorldFlyDirection();
    EXPECT_GT(std::fabs(last.pos.x) + std::fabs(last.pos.y), 1.0f);
}

// Appends a single 60 degree turn to an otherwise straight track. The length along the curve must
// come out as the requested 25 m, within 5 cm, and the section must keep the very request it was
// given.
TEST_F(WorldChain, TurnOf25MetresMeasuresItsLength) {
    logic.meander = false;
    StartTunnel();
    TurnSetup* turn = TurnSetup::NewTurnSetup(0.0f, 60.0f, 0.0f, 25.0f);
    BitSetup* request = BitSetup::NewBitSetup(&logic.owners[0], BitType::Turn, turn, nullptr);
    WorldCreator::GenerateNextBit(request);
    EXPECT_NEAR(world().LastWorldBit()->LengthGameMeters(), 25.0f, 0.05f);
    EXPECT_EQ(world().LastWorldBit()->bitSetup_Shared(), request);
}

// Fills the chain to its limit of 101 sections, then asks for one more. The extra request must
// leave the count, the last section, its open next link and its end metre as they were.
TEST_F(WorldChain, AFullChainChangesNothing) {
    StartTunnel();
    while (world().worldBits_Recyclable.size() < 101) WorldCreator::GenerateNextBit(logic.Next());
    WorldBit* last = world().LastWorldBit();
    float end = last->endMeters_Norm;
    WorldCreator::GenerateNextBit(logic.Next());
    EXPECT_EQ(world().worldBits_Recyclable.size(), 101u);
    EXPECT_EQ(world().LastWorldBit(), last);
    EXPECT_EQ(last->nextBit, nullptr);
    EXPECT_EQ(last->endMeters_Norm, end);
}

// Dropping and shifting are split over two frames: the first step removes the sections behind the
// near cursor and shifts nothing, the second moves the origin and drops nothing the test looks
// for.
TEST_F(WorldChain, NearCursorEnteringTheThirdSectionDropsTwoThenTheNextFrameShiftsEverything) {
    StartTunnel();
    manager->StepFrame(0.1);  // at rest: every section takes its rim group
    const auto& bits = world().worldBits_Recyclable;
    WorldBit* third = bits[2];
    int cleansBefore = neighbours.rims.cleans;

    // One 60 m step: the near cursor lands in the third section (50..75 m).
    SetSpeedNow(600.0f);
    // 600 m/s for 0.1 s is 60 m, past the two 25 m sections that end at 50 m. The bits reference
    // shows the live list, so its front is the third section right after this step.
    manager->StepFrame(0.1);
    ASSERT_EQ(world().NearLerper()->currentBit, third);
    EXPECT_EQ(bits.front(), third);
    EXPECT_EQ(third->prevBit, nullptr);
    EXPECT_EQ(neighbours.rims.cleans, cleansBefore + 2) << "both dropped sections' rim groups cleaned";
    EXPECT_TRUE(neighbours.calls.empty()) << "no shift in the frame that drops";

    // Everything the shift should move is noted now, after the drop and before the next frame, so
    // the later differences come from the shift alone.
    std::map<const WorldBit*, float> starts;
    for (const WorldBit* b : bits) starts[b] = b->startMeters_Norm;
    float cursorsBefore[3];
    for (int i = 0; i < 3; ++i)
        cursorsBefore[i] = world().sortedLerpers[static_cast<std::size_t>(i)]->gameMeter_Norm;
    double realBefore = player.PlayerRealMeters();
    engine::Vector3 playerPosBefore = world().PlayerLerper()->Pos();
    // Two amounts are checked apart: metres fall by this section's length, while positions move by
    // the negative of its start point.
    float m = third->LengthGameMeters();
    GameSplinePoint firstStart;
    third->GamePath()->Evaluate(0.0f, firstStart);
    engine::Vector3 expectedShift = firstStart.pos * -1.0f;

    // The cursors move in the floating origin after the player and before the level objects.
    float playerMetresSeenByPlayerHook = 0.0f, playerMetresSeenByObjects = 0.0f;
    // Both hooks read the player cursor at the moment they are called, which is how the test sees
    // the order inside one shift: the first must read the old metres, the second the lowered ones.
    player.onShift = [&] { playerMetresSeenByPlayerHook = world().PlayerLerper()->gameMeter_Norm; };
    neighbours.onObjects = [&] { playerMetresSeenByObjects = world().PlayerLerper()->gameMeter_Norm; };

    // At zero speed the next step adds no travel of its own to the cursors.
    SetSpeedNow(0.0f);
    manager->StepFrame(0.1);

    using H = RecordingNeighbours;
    const H::Hook expectedOrder[] = {H::Sky,     H::PlayerShift, H::Objects,   H::Projectiles,
                                     H::Markers, H::Lasers,      H::Explosions};
    ASSERT_EQ(neighbours.calls.size(), std::size(expectedOrder));
    for (std::size_t i = 0; i < neighbours.calls.size(); ++i) {
        EXPECT_EQ(neighbours.calls[i].hook, expectedOrder[i]) << i;
        EXPECT_EQ(neighbours.calls[i].offset, expectedShift) << i;
    }
    EXPECT_EQ(playerMetresSeenByPlayerHook, cursorsBefore[1]);
    EXPECT_NEAR(playerMetresSeenByObjects, cursorsBefore[1] - m, 1e-4f);
    EXPECT_NEAR(player.lastShiftMeters, -m, 1e-5);

    for (const WorldBit* b : bits) EXPECT_NEAR(b->startMeters_Norm, starts[b] - m, 1e-4f);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(world().sortedLerpers[static_cast<std::size_t>(i)]->gameMeter_Norm, cursorsBefore[i] - m,
                    1e-4f);
    // The player's real distance must not change, although the cursor's game metres have just
    // dropped by a section length.
    EXPECT_NEAR(player.PlayerRealMeters(), realBefore, 1e-4);
    GameSplinePoint nowStart;
    third->GamePath()->Evaluate(0.0f, nowStart);
    EXPECT_LT(nowStart.pos.magnitude(), 1e-3f);
    EXPECT_LT(engine::Vector3::Distance(world().PlayerLerper()->Pos(), playerPosBefore + expectedShift),
              1e-3f);

    // Already at the origin: the next frame moves nothing.
    neighbours.calls.clear();
    manager->StepFrame(0.1);
    EXPECT_TRUE(neighbours.calls.empty());
}

// Eight frames of 0.25 s make exactly 2 s, and the sky is still dark at that point; the ninth, at
// 2.25 s, lights it. The recorder starts at -1, so a 0 in the first frame proves the brightness
// was really set.
TEST_F(WorldChain, SkyStaysDarkForTwoSecondsThenFollowsTheRims) {
    StartTunnel();
    for (int i = 0; i < 8; ++i) {
        manager->StepFrame(0.25);
        EXPECT_EQ(neighbours.skyBrightness, 0.0f) << "frame " << i;
    }
    manager->StepFrame(0.25);
    // No visual set-ups: no rim brightness, so the sky is fully bright.
    EXPECT_EQ(neighbours.skyBrightness, 1.0f);
}

// Glows at full strength, which leaves distance and gamma as the only things that lower the
// section's brightness.
class GlowingVisual : public SectionVisual {
public:
    float CalcBrightness() const override { return 1.0f; }
};

TEST_F(WorldChain, RimBrightnessFadesWithDistanceFromTheSectionMiddle) {
    StartTunnel();
    GlowingVisual glow;
    BitSetup::VisualList visuals{&glow};
    WorldBit* bit = world().worldBits_Recyclable[0];
    bit->bitSetup_Shared()->set_visualSetup_Shared(&visuals);
    // The first section's middle is 12.5 m from 0: gamma 1.4 of (1 - 12.5 / 80).
    float expected = std::pow(1.0f - 12.5f / 80.0f, 1.0f / 1.4f);
    // 12.5 / 80 is 0.15625, which leaves 0.84375, and gamma lifts that to about 0.886. From 200 m
    // the middle is 187.5 m away, beyond the 80 m range, and the result is exactly 0, not
    // negative.
    EXPECT_NEAR(bit->CalcBrightess(0.0f, 80.0f, 1.4f), expected, 1e-5f);
    EXPECT_EQ(bit->CalcBrightess(200.0f, 80.0f, 1.4f), 0.0f);
    // The list and the visual live on the test's stack, so the set-up must let go of them before
    // the test returns.
    bit->bitSetup_Shared()->set_visualSetup_Shared(nullptr);
}

// 120 frames at 40 m/s cover 80 m, more than three sections, so the count is also checked while
// the cursors cross section borders. The counters are cleared each frame to keep the check per
// frame.
TEST_F(WorldChain, ExactlyOneSectionIsBuiltAsAmbient) {
    StartTunnel();
    SetSpeedNow(40.0f);
    for (int frame = 0; frame < 120; ++frame) {
        neighbours.rims.renders = neighbours.rims.ambientRenders = 0;
        manager->StepFrame(1.0 / 60.0);
        EXPECT_GT(neighbours.rims.renders, 1);
        EXPECT_EQ(neighbours.rims.ambientRenders, 1) << "frame " << frame;
    }
}

// The first step puts the near cursor and the player in different sections, and the second, at
// zero speed, keeps them there. That frame must hide exactly one section and leave the near
// cursor's section off the render list.
TEST_F(WorldChain, SectionsBehindThePlayerAreHiddenNotBuilt) {
    StartTunnel();
    SetSpeedNow(470.0f);
    manager->StepFrame(0.1);  // 47 m: the player at 52 m in the third section, the near cursor at 47 m
    ASSERT_NE(world().NearLerper()->currentBit, world().PlayerLerper()->currentBit);
    int hides = neighbours.rims.hides;
    SetSpeedNow(0.0f);
    manager->StepFrame(0.05);
    EXPECT_EQ(neighbours.rims.hides, hides + 1);
    for (WorldBit* b : World::NeedsRendering()) EXPECT_NE(b, world().NearLerper()->currentBit);
}

}  // namespace
}  // namespace Helixor::tunnel_test
