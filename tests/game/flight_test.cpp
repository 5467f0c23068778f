// A headless flight on a fixed step: chain bounds, cursor spacing, metres flown, reproducibility, and no
// allocation in steady-state frames (shifts included).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "maths/spline/game_spline.h"
#include "maths/spline/spline.h"
#include "tests/game/tunnel_test_support.h"
#include "tests/support/allocation_counter.h"

namespace Helixor::tunnel_test {
namespace {

constexpr double kTick = 1.0 / 60.0;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}
std::uint64_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

class Flight : public TunnelFixture {
protected:
    // Every frame's hash of all cursor metres and the section count.
    std::vector<std::uint64_t> Fly(int frames, float speed) {
        std::vector<std::uint64_t> hashes;
        hashes.reserve(static_cast<std::size_t>(frames));
        SetSpeedNow(speed);
        for (int f = 0; f < frames; ++f) {
            manager->StepFrame(kTick);
            std::uint64_t h = world().worldBits_Recyclable.size();
            for (const Lerper* l : world().sortedLerpers) h = Mix(h, Bits(l->gameMeter_Norm));
            hashes.push_back(h);
        }
        return hashes;
    }
};

TEST_F(Flight, SixtySecondsAtFortyMetresPerSecondKeepsTheCursorsInPlace) {
    neighbours.record = false;
    StartTunnel();
    double realStart = player.PlayerRealMeters();
    SetSpeedNow(40.0f);
    const float step = static_cast<float>(40.0 * kTick);
    std::size_t maxSections = 0;
    int shifts = 0;
    for (int f = 0; f < 3600; ++f) {
        int shiftCallsBefore = neighbours.shiftCalls;
        manager->StepFrame(kTick);
        if (neighbours.shiftCalls != shiftCallsBefore) ++shifts;
        maxSections = std::max(maxSections, world().worldBits_Recyclable.size());
        float p = world().PlayerLerper()->gameMeter_Norm;
        ASSERT_NEAR(world().FarLerper()->gameMeter_Norm - p, 100.0f, step) << "frame " << f;
        if (f > 0) {
            ASSERT_NEAR(p - world().NearLerper()->gameMeter_Norm, 5.0f, step) << "frame " << f;
        }
    }
    EXPECT_LE(maxSections, 101u);
    EXPECT_GT(shifts, 80) << "about one shift per 25 m section";
    EXPECT_NEAR(player.PlayerRealMeters() - realStart, 2400.0, 1.0);
}

// On straight sections a cursor's place on the track is the section's start plus bitLerp times its
// length. The walk's rounding moves the near and far cursors' places away from their counts by about the
// same amount in every section (here 0.25 um, in the game's meandering flight up to 40 um); unless it is
// removed at each section entry it adds up, and after about ten hours of rush it would carry the near
// cursor into the player's section.
TEST_F(Flight, NearAndFarCursorsStayWhereTheirCountsSayOverTenThousandSections) {
    neighbours.record = false;
    logic.type = BitType::Straight;
    logic.meander = false;
    StartTunnel();
    SetSpeedNow(124.0f);
    const int sectionsBefore = logic.requests;
    auto placeError = [](const Lerper& l) {
        const WorldBit* bit = l.currentBit;
        return l.gameMeter_Norm - (bit->startMeters_Norm + l.bitLerp * bit->LengthGameMeters());
    };
    float worst = 0.0f;
    for (int f = 0; logic.requests - sectionsBefore < 10000; ++f) {
        manager->StepFrame(kTick);
        ASSERT_LT(f, 200000);
        // The start places the cursors with a walk of its own; the first section entries remove its error.
        if (f < 600 || f % 64 != 0) continue;
        worst = std::max({worst, std::fabs(placeError(*world().NearLerper())),
                          std::fabs(placeError(*world().FarLerper()))});
    }
    EXPECT_LT(worst, 1e-4f);
    EXPECT_LE(world().worldBits_Recyclable.size(), 7u);
}

TEST_F(Flight, TwoRunsGiveIdenticalFrames) {
    StartTunnel();
    std::vector<std::uint64_t> first = Fly(3600, 40.0f);
    TunnelManager::StopTheTunnelSystem();
    logic.Restart();
    StartTunnel();
    std::vector<std::uint64_t> second = Fly(3600, 40.0f);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
}

TEST_F(Flight, SteadyFramesAllocateNothing) {
    neighbours.record = false;
    QORMaths::QORSpline::Spline::Warmup(20, 20);
    QORMaths::QORSpline::GameSpline::Warmup(20);
    BitSetup::Warmup(80);
    TurnSetup::Warmup(80);
    WorldBit::Warmup(80);
    Lerper::Warmup(45);
    StartTunnel();
    SetSpeedNow(40.0f);
    for (int f = 0; f < 600; ++f) manager->StepFrame(kTick);  // 10 s lead-in
    int shiftsBefore = neighbours.shiftCalls;
    helixor::testing::AllocationScope scope;
    for (int f = 0; f < 10000; ++f) manager->StepFrame(kTick);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GT(neighbours.shiftCalls, shiftsBefore) << "the frames counted include shifts";
}

}  // namespace
}  // namespace Helixor::tunnel_test
