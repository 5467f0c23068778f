// Decoy values come from the engine-random draw with both bounds included.
#include <gtest/gtest.h>

#include "app/persistent/decoy_numbers.h"
#include "engine/math/random.h"

namespace helixor::testing {
namespace {

using QORPersistent::DecoyNumbers;

TEST(DecoyNumbers, DrawFreshValuesInsideTheInclusiveRange) {
    DecoyNumbers::SetSource(nullptr);
    engine::Random::InitState(7);
    const std::int32_t a = DecoyNumbers::Next();
    const std::int32_t b = DecoyNumbers::Next();
    EXPECT_NE(a, b);
    for (std::int32_t v : {a, b}) {
        EXPECT_GE(v, 6355);
        EXPECT_LE(v, 64657898);
    }
    engine::Random::InitState(7);
    EXPECT_EQ(DecoyNumbers::Next(), a) << "drawn from the engine's generator";
}

}  // namespace
}  // namespace helixor::testing
