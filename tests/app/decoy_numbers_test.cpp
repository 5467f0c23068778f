// Decoy values come from the engine-random draw with both bounds included.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/persistent/decoy_numbers.h"
#include "engine/math/random.h"

namespace helixor::testing {
namespace {

using QORPersistent::DecoyNumbers;

TEST(DecoyNumbers, EachReadIsAFreshEngineDrawFrom6355To64657898Inclusive) {
    DecoyNumbers::SetSource(nullptr);
    for (int seed : {7, 8, 12345}) {
        // The engine's integer draw leaves out its upper bound, so the inclusive range
        // 6355 .. 64657898 is the engine draw over [6355, 64657899).
        engine::Random::InitState(seed);
        std::vector<std::int32_t> expected;
        for (int i = 0; i < 200; ++i) expected.push_back(engine::Random::Range(6355, 64657899));
        engine::Random::InitState(seed);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const std::int32_t v = DecoyNumbers::Next();
            ASSERT_EQ(v, expected[i]) << "seed " << seed << ", read " << i;
            EXPECT_GE(v, 6355);
            EXPECT_LE(v, 64657898);
        }
        EXPECT_NE(expected[0], expected[1]) << "every read draws anew";
    }
}

TEST(DecoyNumbers, AnInstalledSourceReplacesTheDrawUntilCleared) {
    std::int32_t next = 40;
    DecoyNumbers::SetSource([&next] { return next++; });
    EXPECT_EQ(DecoyNumbers::Next(), 40);
    EXPECT_EQ(DecoyNumbers::Next(), 41);
    DecoyNumbers::SetSource(nullptr);
    engine::Random::InitState(3);
    const std::int32_t drawn = engine::Random::Range(6355, 64657899);
    engine::Random::InitState(3);
    EXPECT_EQ(DecoyNumbers::Next(), drawn);
}

}  // namespace
}  // namespace helixor::testing
