#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "maths/maths_log.h"
#include "maths/random/draw_arithmetic.h"
#include "maths/random/mother_state.h"
#include "maths/random/random_states.h"
#include "maths/random/recyclable_random_states.h"
#include "maths/random/series.h"
#include "tests/support/allocation_counter.h"

using QORMaths::RandomGenerator;
using QORMaths::QORRandomStates::DrawArithmetic;
using QORMaths::QORRandomStates::MotherState;
using QORMaths::QORRandomStates::RecyclableRandomStates;

namespace {

constexpr std::uint32_t kMaxU = 4294967295u;

std::vector<std::uint32_t> FirstDraws(std::int32_t seed, int count) {
    MotherState state;
    state.initSeed(seed);
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(state.NextUInt32());
    return out;
}

// Seeds the slots as a level does: the pairs share a seed, Random_1 takes items + visuals.
void SeedLikeALevel(RecyclableRandomStates& set, int walls, int enemy, int items, int turns, int visuals) {
    const int seeds[] = {walls, walls, enemy, enemy, items, items, turns, turns, visuals, visuals};
    for (int slot = 0; slot < 10; ++slot) set.InitSeed(static_cast<RandomGenerator>(slot), seeds[slot]);
    set.InitSeed(RandomGenerator::Random_1, (items + visuals) % 59262);
}

}  // namespace

TEST(MotherState, KnownSeedsGiveTheirPublishedFirstDraws) {
    EXPECT_EQ(FirstDraws(0, 3), (std::vector<std::uint32_t>{1445749771u, 2509506533u, 1448685498u}));
    EXPECT_EQ(FirstDraws(1, 3), (std::vector<std::uint32_t>{3672204162u, 2131177473u, 2518281962u}));
}

TEST(MotherState, NegativeSeedUsesItsBitPattern) {
    EXPECT_EQ(FirstDraws(-1, 4), FirstDraws(static_cast<std::int32_t>(0xFFFFFFFFu), 4));
    EXPECT_NE(FirstDraws(-1, 4), FirstDraws(1, 4));
}

TEST(RecyclableRandomStates, FreshSetSeedsEachSlotWithItsIndex) {
    RecyclableRandomStates set;
    for (int slot = 0; slot < QORMaths::kRandomGeneratorSlotCount; ++slot) {
        const auto expected = FirstDraws(slot, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(set.nextUInt32(static_cast<RandomGenerator>(slot)), expected[i]) << "slot " << slot;
        }
    }
}

TEST(RecyclableRandomStates, SameLevelSeedsGiveSameSequencesPerSlotAndSlotsAreIndependent) {
    RecyclableRandomStates a;
    RecyclableRandomStates b;
    SeedLikeALevel(a, 701, 5395, 9582, 1182, 1229);
    SeedLikeALevel(b, 701, 5395, 9582, 1182, 1229);

    // Draw heavily from one slot of a only: the other slots must not notice.
    for (int i = 0; i < 57; ++i) a.Range(RandomGenerator::Turns_2nd, 0.0f, 10.0f);
    for (int i = 0; i < 57; ++i) b.nextUInt32(RandomGenerator::Turns_2nd);

    for (int slot = 0; slot < QORMaths::kRandomGeneratorSlotCount; ++slot) {
        const auto id = static_cast<RandomGenerator>(slot);
        for (int i = 0; i < 20; ++i) ASSERT_EQ(a.nextUInt32(id), b.nextUInt32(id)) << "slot " << slot;
    }
    // The two slots of a pair share their seed and so their sequence.
    RecyclableRandomStates c;
    SeedLikeALevel(c, 701, 5395, 9582, 1182, 1229);
    EXPECT_EQ(c.nextUInt32(RandomGenerator::Walls_1st), c.nextUInt32(RandomGenerator::Walls_2nd));
}

TEST(DrawArithmetic, BoundaryOutputs) {
    EXPECT_EQ(DrawArithmetic::Float01(kMaxU), 1.0f);
    EXPECT_EQ(DrawArithmetic::Float01(0u), 0.0f);
    EXPECT_EQ(DrawArithmetic::Float11(kMaxU), 1.0f);
    EXPECT_EQ(DrawArithmetic::Float11(0u), -1.0f);
    EXPECT_EQ(DrawArithmetic::RangeInt1024(1024u), 1024);
    EXPECT_EQ(DrawArithmetic::RangeInt1024(1025u), 0);
    EXPECT_EQ(DrawArithmetic::RangeInt(kMaxU, 3, 3), 3);
    EXPECT_EQ(DrawArithmetic::RangeInt(7u, -2, 2), -2 + 2);  // 7 mod 5
    // A span that wraps negative in 32 bits: the remainder is taken in signed 64 bits.
    EXPECT_EQ(DrawArithmetic::RangeInt(kMaxU, INT32_MIN, 0),
              INT32_MIN + static_cast<std::int32_t>(kMaxU % 2147483647u));
    // The full int range wraps to a span of 0: a caller error that answers min.
    EXPECT_EQ(DrawArithmetic::RangeInt(5u, INT32_MIN, INT32_MAX), INT32_MIN);
    // Float ranges may come in either order.
    EXPECT_EQ(DrawArithmetic::RangeFloat(kMaxU, 5.0f, 2.0f), 2.0f);
    EXPECT_EQ(DrawArithmetic::RangeFloat(0u, 5.0f, 2.0f), 5.0f);
    EXPECT_EQ(DrawArithmetic::Float01_Quantized(kMaxU, 5), 1.0f);
    EXPECT_EQ(DrawArithmetic::Float01_Quantized(0u, 5), 0.0f);
    EXPECT_FLOAT_EQ(DrawArithmetic::Float01_Quantized_Centered(0u, 4), 0.125f);
    EXPECT_FLOAT_EQ(DrawArithmetic::Float01_Quantized_Centered(kMaxU, 4), 0.875f);
}

TEST(DrawArithmetic, RangeFloatRoundsOnceFromDouble) {
    // A value where rounding the product to float before adding would give a different result.
    const std::uint32_t u = 3000000001u;
    const double exact = 0.1 + static_cast<double>(1000.0f - 0.1f) * (u / 4294967295.0);
    EXPECT_EQ(DrawArithmetic::RangeFloat(u, 0.1f, 1000.0f), static_cast<float>(exact));
}

TEST(DrawArithmetic, BoolIsTrueForResiduesUpToTheProbability) {
    struct Case {
        int prob;
        int trueResidues;
    };
    const Case cases[] = {{50, 51}, {0, 1}, {99, 100}, {150, 100}, {-1, 0}};
    for (const Case& c : cases) {
        int count = 0;
        for (std::uint32_t u = 0; u < 100; ++u)
            count += DrawArithmetic::Bool(u + 100u * 7919u, c.prob) ? 1 : 0;
        EXPECT_EQ(count, c.trueResidues) << "probability " << c.prob;
    }
    EXPECT_EQ(DrawArithmetic::Sign(50u, 50), 1.0f);
    EXPECT_EQ(DrawArithmetic::Sign(51u, 50), -1.0f);
}

TEST(DrawArithmetic, ProbabilityZeroNeverHundredAlways) {
    const std::uint32_t samples[] = {0u, 1u, 12345u, 2147483648u, kMaxU - 1u, kMaxU};
    for (std::uint32_t u : samples) {
        EXPECT_FALSE(DrawArithmetic::Probability(u, 0.0f)) << u;
        EXPECT_TRUE(DrawArithmetic::Probability(u, 100.0f)) << u;
    }
    // The factor is 99.999 in single precision: the top output scales to just below 100.
    EXPECT_FALSE(DrawArithmetic::Probability(kMaxU, 99.99f));
    EXPECT_TRUE(DrawArithmetic::Probability(kMaxU, 99.9991f));
    // Half way: 0.5 * 99.999 = 49.9995 < 50.
    EXPECT_TRUE(DrawArithmetic::Probability(2147483648u, 50.0f));
}

TEST(DrawArithmetic, QuantizedRanges) {
    // 0..1 in steps of 0.25: five values, k = u mod 5.
    EXPECT_FLOAT_EQ(DrawArithmetic::RangeQuantizedSpacing(2u, 0.0f, 1.0f, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(DrawArithmetic::RangeQuantizedSpacing(4u, 0.0f, 1.0f, 0.25f), 1.0f);
    // A range that is not a whole number of steps is spread evenly: ceil(1 / 0.3) = 4 steps.
    EXPECT_FLOAT_EQ(DrawArithmetic::RangeQuantizedSpacing(1u, 0.0f, 1.0f, 0.3f), 0.25f);
    // Fitted: multiples of 0.5 strictly above 0.2 .. up to 2.2 -> 0.5, 1, 1.5, 2.
    EXPECT_FLOAT_EQ(DrawArithmetic::RangeQuantizedFitted(0u, 0.2f, 2.2f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(DrawArithmetic::RangeQuantizedFitted(3u, 0.2f, 2.2f, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(DrawArithmetic::RangeQuantizedFitted(4u, 0.2f, 2.2f, 0.5f), 0.5f);
}

TEST(RecyclableRandomStates, RangeOfOneValueStillConsumesADraw) {
    RecyclableRandomStates set;
    EXPECT_EQ(set.Range(RandomGenerator::Item_1st, 3, 3), 3);
    const auto draws = FirstDraws(static_cast<int>(RandomGenerator::Item_1st), 2);
    EXPECT_EQ(set.nextUInt32(RandomGenerator::Item_1st), draws[1]);
}

TEST(RecyclableRandomStates, StoreFloatRangeWrapsTheSharedTable) {
    RecyclableRandomStates set;
    MotherState mirror;
    mirror.initSeed(static_cast<int>(RandomGenerator::Visual_1st));
    std::vector<float> draws;
    for (int i = 0; i < 150; ++i)
        draws.push_back(DrawArithmetic::RangeFloat(mirror.NextUInt32(), -3.0f, 8.0f));

    set.StoreFloatRange(RandomGenerator::Visual_1st, -3.0f, 8.0f, 150);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(RecyclableRandomStates::StoredFloat(i), draws[100 + i]) << i;
    for (int i = 50; i < 100; ++i) EXPECT_EQ(RecyclableRandomStates::StoredFloat(i), draws[i]) << i;
    EXPECT_EQ(RecyclableRandomStates::StoredFloat(-1), RecyclableRandomStates::StoredFloat(99));
    EXPECT_EQ(RecyclableRandomStates::StoredFloat(100), RecyclableRandomStates::StoredFloat(0));
    EXPECT_EQ(set.nextUInt32(RandomGenerator::Visual_1st), mirror.NextUInt32());

    // A count of zero or less draws nothing and keeps the table.
    const float kept = RecyclableRandomStates::StoredFloat(7);
    set.StoreFloatRange(RandomGenerator::Visual_1st, 0.0f, 1.0f, -4);
    EXPECT_EQ(RecyclableRandomStates::StoredFloat(7), kept);
    EXPECT_EQ(set.nextUInt32(RandomGenerator::Visual_1st), mirror.NextUInt32());
}

TEST(RecyclableRandomStates, CallerErrorsAreLoggedAndChangeNothing) {
    RecyclableRandomStates set;
    RecyclableRandomStates untouched;
    const auto bad = static_cast<RandomGenerator>(13);
    const auto before = QORMaths::MathsLog::ErrorCount();

    EXPECT_EQ(set.nextUInt32(bad), 0u);
    EXPECT_EQ(set.Range(bad, 0, 10), 0);
    EXPECT_FALSE(set.Bool(static_cast<RandomGenerator>(-1), 99));
    set.InitSeed(bad, 77);
    set[bad].NextUInt32();
    // max = min - 1 has no span: an error value, and the slot is not advanced.
    EXPECT_EQ(set.Range(RandomGenerator::Walls_1st, 5, 4), 5);
    EXPECT_EQ(set.RangeQuantizedSpacing(RandomGenerator::Walls_1st, 0.0f, 1.0f, 0.0f), 0.0f);

    EXPECT_EQ(QORMaths::MathsLog::ErrorCount() - before, 7u);
    for (int slot = 0; slot < QORMaths::kRandomGeneratorSlotCount; ++slot) {
        const auto id = static_cast<RandomGenerator>(slot);
        EXPECT_EQ(set.nextUInt32(id), untouched.nextUInt32(id)) << "slot " << slot;
    }
}

TEST(RecyclableRandomStates, InitSeedToRandomReadsTheClockPerSlot) {
    static float now = 0.0f;
    RecyclableRandomStates::SetRealtimeClock([] {
        now += 0.5f;
        return now;
    });
    RecyclableRandomStates set;
    set.InitSeedToRandom();
    RecyclableRandomStates::SetRealtimeClock(nullptr);

    for (int slot = 0; slot < QORMaths::kRandomGeneratorSlotCount; ++slot) {
        const float t = 0.5f * static_cast<float>(slot + 1);
        const int seed = static_cast<int>(std::floor(t * 157873.34f)) + slot;
        EXPECT_EQ(set.nextUInt32(static_cast<RandomGenerator>(slot)), FirstDraws(seed, 1)[0]) << slot;
    }
}

TEST(StaticRandoms, BoolMatchesTheSetsBoolForTheSameOutput) {
    auto& mirror = QORMaths::StaticRandoms::Gen(RandomGenerator::Enemy_2nd);
    for (int i = 0; i < 200; ++i) {
        MotherState peek = mirror;
        const std::uint32_t u = peek.NextUInt32();
        EXPECT_EQ(QORMaths::StaticRandoms::Bool(RandomGenerator::Enemy_2nd, 37), DrawArithmetic::Bool(u, 37));
    }
}

TEST(Series, Sine4AnimationStaysWithinFour) {
    EXPECT_FLOAT_EQ(QORMaths::Series::Sine4Animation(0.0f, 0.0f),
                    1.0f + std::cos(0.144f) + std::cos(10.87f) + std::cos(23.87f));
    for (int i = -500; i < 500; ++i) {
        const float value = QORMaths::Series::Sine4Animation(static_cast<float>(i) * 0.37f, 0.25f);
        EXPECT_LE(std::abs(value), 4.0f);
    }
}

TEST(RecyclableRandomStates, VectorDrawsTakeThreeStepsXFirst) {
    RecyclableRandomStates set;
    MotherState mirror;
    mirror.initSeed(static_cast<int>(RandomGenerator::Enemy_1st));
    const float x = DrawArithmetic::Float11(mirror.NextUInt32());
    const float y = DrawArithmetic::Float11(mirror.NextUInt32());
    const float z = DrawArithmetic::Float11(mirror.NextUInt32());
    const engine::Vector3 v = set.Vector3_11(RandomGenerator::Enemy_1st);
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
    const engine::Vector3 u = set.Vector3_01(RandomGenerator::Enemy_1st);
    EXPECT_EQ(u.x, DrawArithmetic::Float01(mirror.NextUInt32()));
    EXPECT_EQ(u.y, DrawArithmetic::Float01(mirror.NextUInt32()));
    EXPECT_EQ(u.z, DrawArithmetic::Float01(mirror.NextUInt32()));
    EXPECT_EQ(set.nextUInt32(RandomGenerator::Enemy_1st), mirror.NextUInt32());
}

TEST(RecyclableRandomStates, DrawsAllocateNothing) {
    RecyclableRandomStates set;
    helixor::testing::AllocationScope scope;
    float sink = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        sink += set.Range(RandomGenerator::Turns_2nd, -1.0f, 1.0f) +
                static_cast<float>(set.Range(RandomGenerator::Walls_1st, 0, 9));
        sink += set.Bool(RandomGenerator::Item_1st, 40) ? 1.0f : 0.0f;
        sink += set.Probability(RandomGenerator::Visual_2nd, 33.0f) ? 1.0f : 0.0f;
        sink += set.Vector3_11(RandomGenerator::Random_1).x +
                set.RangeQuantizedFitted(RandomGenerator::Enemy_2nd, 0.2f, 2.2f, 0.5f);
        set.StoreFloatRange(RandomGenerator::Boss_Move_1, 0.0f, 1.0f, 3);
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_TRUE(std::isfinite(sink));
}

TEST(RandomStates, PlainSetsSeedSlotIWithIAndShareTheArithmetic) {
    QORMaths::RandomStates plain;
    for (int slot = 0; slot < QORMaths::kRandomGeneratorSlotCount; ++slot) {
        EXPECT_EQ(plain[static_cast<RandomGenerator>(slot)].NextUInt32(), FirstDraws(slot, 1)[0]) << slot;
    }
    MotherState peek = QORMaths::StaticRandoms::Gen(RandomGenerator::Boss_Attack_1);
    const std::uint32_t u = peek.NextUInt32();
    EXPECT_EQ(QORMaths::StaticRandoms::Range(RandomGenerator::Boss_Attack_1, 0.1f, 0.4f),
              DrawArithmetic::RangeFloat(u, 0.1f, 0.4f));
    const std::uint32_t v = peek.NextUInt32();
    EXPECT_EQ(QORMaths::StaticRandoms::Range(RandomGenerator::Boss_Attack_1, 2, 9),
              DrawArithmetic::RangeInt(v, 2, 9));
    const auto before = QORMaths::MathsLog::ErrorCount();
    EXPECT_EQ(QORMaths::StaticRandoms::Range(RandomGenerator::Last, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(QORMaths::StaticRandoms::Range(RandomGenerator::Boss_Attack_1, 1, 0), 1);
    EXPECT_EQ(QORMaths::MathsLog::ErrorCount() - before, 2u);
    // The failed calls drew nothing.
    EXPECT_EQ(QORMaths::StaticRandoms::nextUInt32(RandomGenerator::Boss_Attack_1), peek.NextUInt32());
}
