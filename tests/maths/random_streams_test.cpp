#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/scene/log.h"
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

// The draw arithmetic written out again from its definition, so that the stream tests do not check
// the code against itself: u / (2^32 - 1) in double; a float range evaluated in double and rounded
// once; integer ranges as the remainder of u. The arithmetic tests below pin these rules to worked
// values.
float ModelFloat01(std::uint32_t u) { return static_cast<float>(static_cast<double>(u) / 4294967295.0); }

float ModelFloat11(std::uint32_t u) {
    const float f = ModelFloat01(u);
    return f + f - 1.0f;
}

float ModelRangeFloat(std::uint32_t u, float lo, float hi) {
    const double unit = static_cast<double>(u) / 4294967295.0;
    return static_cast<float>(static_cast<double>(lo) + static_cast<double>(hi - lo) * unit);
}

// lo <= hi, with a span that fits in 32 bits.
std::int32_t ModelRangeInt(std::uint32_t u, std::int32_t lo, std::int32_t hi) {
    const std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(u) % span);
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

TEST(DrawArithmetic, RangeFloatAddsInDoubleAndRoundsOnce) {
    // Worked from the definition: u / (2^32 - 1), times (max - min) taken in float, plus min, all in
    // double, then one rounding to float. Except in the first row, rounding the product to float
    // before the addition gives the neighbouring float instead (in brackets).
    struct Case {
        std::uint32_t u;
        float lo, hi, expected;
    };
    const Case cases[] = {
        {3000000001u, 0.1f, 1000.0f, 698.522095f},     // the same either way
        {2965446622u, 0.1f, 1000.0f, 690.477844f},     // (690.477783)
        {3742285322u, -3.0f, 8.0f, 6.58450556f},       // (6.58450603)
        {3933470796u, 1000.0f, 1000.5f, 1000.45795f},  // (1000.45789)
        {2875498846u, 0.25f, 0.75f, 0.584752142f},     // (0.584752083)
        {2210694969u, -1.0f, 1.0f, 0.0294350646f},     // (0.0294350386)
        {2576147625u, 5.0f, 2.0f, 3.20058179f},        // (3.20058155), bounds in either order
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawArithmetic::RangeFloat(c.u, c.lo, c.hi), c.expected) << c.u;
        EXPECT_EQ(ModelRangeFloat(c.u, c.lo, c.hi), c.expected) << c.u;
    }
}

TEST(DrawArithmetic, Float01QuantizedFloorsTheScaledDraw) {
    // f = u / (2^32 - 1) in float; k = floor(n * f); the value is k / (n - 1). Rounding n * f to
    // the nearest integer instead would give the value in brackets.
    struct Case {
        std::uint32_t u;
        int n;
        float expected;
    };
    const Case cases[] = {
        {1288490188u, 3, 0.0f},         // f = 0.3: 3f = 0.9, k = 0 (0.5)
        {2147483647u, 3, 0.5f},         // f = 0.5: 3f = 1.5, k = 1 (1)
        {3221225471u, 5, 0.75f},        // f = 0.75: 5f = 3.75, k = 3 (1)
        {816043786u, 5, 0.0f},          // f = 0.19: 5f = 0.95, k = 0 (0.25)
        {2147483647u, 5, 0.5f},         // f = 0.5: 5f = 2.5, k = 2
        {3221225471u, 2, 1.0f},         // f = 0.75: 2f = 1.5, k = 1
        {4080218930u, 10, 1.0f},        // f = 0.95: 10f = 9.5, k = 9
        {214748364u, 10, 0.0f},         // f = 0.05: 10f = 0.5, k = 0 (0.111111112 rounding halves up)
        {2684354559u, 4, 2.0f / 3.0f},  // f = 0.625: 4f = 2.5, k = 2 (1 rounding halves up)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawArithmetic::Float01_Quantized(c.u, c.n), c.expected) << c.u << " in " << c.n;
    }
    // Centred: (1 / n) / 2 + q * (1 - 1 / n), so 0.75 of five steps lies at 0.7.
    EXPECT_FLOAT_EQ(DrawArithmetic::Float01_Quantized_Centered(3221225471u, 5), 0.7f);
    EXPECT_FLOAT_EQ(DrawArithmetic::Float01_Quantized_Centered(1288490188u, 3), 1.0f / 6.0f);
}

TEST(RecyclableRandomStates, FreshSlotsDrawTheWorkedValues) {
    // A fresh set's slot 0 is seeded with 0 and slot 1 with 1; their first draws are 1445749771,
    // 2509506533, 1448685498 and 3672204162. The values are worked out from them by hand as in
    // the arithmetic tests (the bracketed ones are what a float-rounded product or a rounded
    // quantisation would give).
    RecyclableRandomStates set;
    // f = 0.336614847: 5f = 1.68, k = 1 (0.5)
    EXPECT_EQ(set.Float01_Quantized(RandomGenerator::Walls_1st, 5), 0.25f);
    EXPECT_EQ(set.Range(RandomGenerator::Walls_1st, -1.0f, 1.0f), 0.16858004f);   // (0.168580055)
    EXPECT_EQ(set.Range(RandomGenerator::Walls_1st, -3.0f, 8.0f), 0.710282147f);  // (0.710282087)
    EXPECT_EQ(set.Range(RandomGenerator::Walls_2nd, -3.0f, 8.0f), 6.40501833f);   // (6.40501785)
    RecyclableRandomStates other;
    EXPECT_EQ(other.Range(RandomGenerator::Walls_1st, 0, 9), 1);      // 1445749771 mod 10
    EXPECT_EQ(other.RangeInt1024(RandomGenerator::Walls_1st), 58);    // 2509506533 mod 1025
    EXPECT_EQ(other.Range(RandomGenerator::Walls_1st, -50, 49), 48);  // -50 + 1448685498 mod 100
    EXPECT_TRUE(other.Bool(RandomGenerator::Walls_2nd, 62));          // 3672204162 mod 100 = 62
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
    for (int i = 0; i < 150; ++i) draws.push_back(ModelRangeFloat(mirror.NextUInt32(), -3.0f, 8.0f));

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

TEST(RecyclableRandomStates, SlotsThatDoNotExistAreLoggedAndChangeNothing) {
    RecyclableRandomStates set;
    RecyclableRandomStates untouched;
    const auto bad = static_cast<RandomGenerator>(13);
    const auto before = engine::Log::Count(engine::LogChannel::Maths);

    EXPECT_EQ(set.nextUInt32(bad), 0u);
    EXPECT_EQ(set.Range(bad, 0, 10), 0);
    EXPECT_FALSE(set.Bool(static_cast<RandomGenerator>(-1), 99));
    set.InitSeed(bad, 77);
    set[bad].NextUInt32();
    EXPECT_EQ(set.RangeQuantizedSpacing(bad, 0.0f, 1.0f, 0.5f), 0.0f);

    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Maths) - before, 6u);
    for (int slot = 0; slot < QORMaths::kRandomGeneratorSlotCount; ++slot) {
        const auto id = static_cast<RandomGenerator>(slot);
        EXPECT_EQ(set.nextUInt32(id), untouched.nextUInt32(id)) << "slot " << slot;
    }
}

TEST(RecyclableRandomStates, BoundsWithoutAValueAnswerMinAndStillTakeTheirStep) {
    struct Case {
        const char* call;
        float (*bad)(RecyclableRandomStates&);  // a caller error on slot Item_1st
        float answer;
    };
    const Case cases[] = {
        {"Range(5, 4)",
         [](RecyclableRandomStates& s) {
             return static_cast<float>(s.Range(RandomGenerator::Item_1st, 5, 4));
         },
         5.0f},
        {"Range(int min, int max)",
         [](RecyclableRandomStates& s) {
             return static_cast<float>(s.Range(RandomGenerator::Item_1st, INT32_MIN, INT32_MAX));
         },
         static_cast<float>(INT32_MIN)},
        {"RangeQuantizedSpacing(2.5, 2.5)",
         [](RecyclableRandomStates& s) {
             return s.RangeQuantizedSpacing(RandomGenerator::Item_1st, 2.5f, 2.5f, 0.5f);
         },
         2.5f},
        {"RangeQuantizedSpacing step 0",
         [](RecyclableRandomStates& s) {
             return s.RangeQuantizedSpacing(RandomGenerator::Item_1st, 0.0f, 1.0f, 0.0f);
         },
         0.0f},
        {"RangeQuantizedFitted step 0",
         [](RecyclableRandomStates& s) {
             return s.RangeQuantizedFitted(RandomGenerator::Item_1st, 0.2f, 2.2f, 0.0f);
         },
         0.2f},
    };
    for (const Case& c : cases) {
        RecyclableRandomStates wrong;
        RecyclableRandomStates right;
        const auto before = engine::Log::Count(engine::LogChannel::Maths);
        EXPECT_EQ(c.bad(wrong), c.answer) << c.call;
        EXPECT_EQ(engine::Log::Count(engine::LogChannel::Maths) - before, 1u) << c.call;
        right.Range(RandomGenerator::Item_1st, 0, 9);
        // The next draws are the ones after one step: the slot (seed 4) is not shifted.
        const std::vector<std::uint32_t> published =
            FirstDraws(static_cast<int>(RandomGenerator::Item_1st), 6);
        for (int i = 1; i < 6; ++i) {
            const std::uint32_t u = wrong.nextUInt32(RandomGenerator::Item_1st);
            EXPECT_EQ(u, right.nextUInt32(RandomGenerator::Item_1st)) << c.call << " draw " << i;
            EXPECT_EQ(u, published[static_cast<std::size_t>(i)]) << c.call << " draw " << i;
        }
    }
    // min = max of a quantised spacing answers min itself, never not-a-number.
    const float same = DrawArithmetic::RangeQuantizedSpacing(123456789u, -7.25f, -7.25f, 0.1f);
    EXPECT_EQ(same, -7.25f);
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
        // True for the residues 0..37 of u mod 100.
        EXPECT_EQ(QORMaths::StaticRandoms::Bool(RandomGenerator::Enemy_2nd, 37), u % 100u <= 37u) << u;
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
    const float x = ModelFloat11(mirror.NextUInt32());
    const float y = ModelFloat11(mirror.NextUInt32());
    const float z = ModelFloat11(mirror.NextUInt32());
    const engine::Vector3 v = set.Vector3_11(RandomGenerator::Enemy_1st);
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
    const engine::Vector3 u = set.Vector3_01(RandomGenerator::Enemy_1st);
    EXPECT_EQ(u.x, ModelFloat01(mirror.NextUInt32()));
    EXPECT_EQ(u.y, ModelFloat01(mirror.NextUInt32()));
    EXPECT_EQ(u.z, ModelFloat01(mirror.NextUInt32()));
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
              ModelRangeFloat(u, 0.1f, 0.4f));
    const std::uint32_t v = peek.NextUInt32();
    EXPECT_EQ(QORMaths::StaticRandoms::Range(RandomGenerator::Boss_Attack_1, 2, 9), ModelRangeInt(v, 2, 9));
    const std::uint32_t w = peek.NextUInt32();
    const float expected = std::min(1.0f, std::floor(4.0f * ModelFloat01(w)) / 3.0f);
    EXPECT_EQ(QORMaths::StaticRandoms::Float01_Quantized(RandomGenerator::Boss_Attack_1, 4), expected);
    const auto before = engine::Log::Count(engine::LogChannel::Maths);
    // A slot that does not exist draws nothing; an empty range answers min and takes its step.
    EXPECT_EQ(QORMaths::StaticRandoms::Range(RandomGenerator::Last, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(QORMaths::StaticRandoms::Range(RandomGenerator::Boss_Attack_1, 1, 0), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Maths) - before, 2u);
    peek.NextUInt32();
    EXPECT_EQ(QORMaths::StaticRandoms::nextUInt32(RandomGenerator::Boss_Attack_1), peek.NextUInt32());
}
