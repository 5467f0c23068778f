/*
 * Checks how numbers become text in a caller's string: appending integers and floats, grouping
 * digits with dots, and shortening long digit strings. Concat adds to what the string already
 * holds, so the cases clear it between calls. The grouping can work in place through a shared
 * scratch buffer, which allows the path of clear, append and group to run without allocating once
 * that buffer is warm.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "helpers/text/extensions_string.h"
#include "helpers/text/extensions_string_builder.h"
#include "tests/support/allocation_counter.h"

namespace SB = QORHelpers::ExtensionsStringBuilder;
namespace ES = QORHelpers::ExtensionsString;

namespace {

TEST(NumbersAsText, IntegersPadRightAlignAndKeepTheSignInFront) {
    std::string sb;
    EXPECT_EQ(SB::Concat(sb, std::uint64_t{0}), "0");
    sb = "x=";
    EXPECT_EQ(SB::Concat(sb, std::uint64_t{5}, 3), "x=005");  // existing text stays in front
    sb.clear();
    EXPECT_EQ(SB::Concat(sb, std::uint64_t{255}, 0, '0', 16), "FF");
    sb.clear();
    // The width is a minimum: five digits are written in full although three were asked for.
    EXPECT_EQ(SB::Concat(sb, std::uint64_t{12345}, 3), "12345");
    sb.clear();
    // The padding counts digits and not the sign, so the result is four characters long.
    EXPECT_EQ(SB::Concat(sb, std::int64_t{-5}, 3), "-005");
    sb.clear();
    // The magnitude 9223372036854775808 does not fit in a signed 64-bit integer, so simply
    // negating the value would overflow.
    EXPECT_EQ(SB::Concat(sb, std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    sb.clear();
    EXPECT_EQ(SB::Concat(sb, 42, 4, ' '), "  42");
    sb.clear();
    EXPECT_EQ(SB::Concat(sb, 7u), "7");
    sb.clear();
    EXPECT_EQ(SB::Concat(sb, -12LL), "-12");
}

TEST(NumbersAsText, BaseOutsideTwoToSixteenIsRefusedBeforeWriting) {
    std::string sb = "keep";
    EXPECT_THROW(SB::Concat(sb, std::uint64_t{300}, 0, '0', 17), std::out_of_range);
    // The negative case matters because its minus sign would be the first thing written if the
    // base were checked late.
    EXPECT_THROW(SB::Concat(sb, std::int64_t{-3}, 0, '0', 0), std::out_of_range);
    EXPECT_THROW(SB::Concat(sb, std::uint64_t{3}, 0, '0', 1), std::out_of_range);
    EXPECT_EQ(sb, "keep");
}

TEST(NumbersAsText, FloatsByTheSinglePrecisionLoop) {
    struct Case {
        float value;
        std::uint32_t places;
        const char* expected;
    };
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Rounding can carry into the
    // integer part, as 1.9999 at two places does, and -0.9999 keeps its sign when it becomes
    // -1.00. Negative zero prints without a sign. 1e20 exceeds the 64-bit integer range and must
    // print the exact value the float holds.
    const Case cases[] = {
        {3.14159f, 5, "3.14159"}, {1.0f, 2, "1.00"},
        {1.05f, 2, "1.05"},       {-0.25f, 2, "-0.25"},
        {2.5f, 0, "3"},           {-2.5f, 0, "-3"},
        {1.9999f, 2, "2.00"},     {-1.9999f, 2, "-2.00"},
        {-0.9999f, 2, "-1.00"},   {9.96f, 1, "10.0"},
        {-0.0f, 2, "0.00"},       {0.5f, 3, "0.500"},
        {-12.5f, 1, "-12.5"},     {1e20f, 0, "100000002004087734272"},
    };
    for (const auto& c : cases) {
        std::string sb;
        EXPECT_EQ(SB::Concat(sb, c.value, c.places), c.expected) << c.value << " at " << c.places;
    }
    std::string sb;
    EXPECT_EQ(SB::Concat(sb, 3.25f, 2, 3, '0'), "003.25");  // the pad applies to the integer part
}

TEST(NumbersAsText, NonFiniteFloatsPrintAFixedText) {
    std::string sb;
    EXPECT_EQ(SB::Concat(sb, std::numeric_limits<float>::quiet_NaN(), 2), "NaN");
    sb.clear();
    EXPECT_EQ(SB::Concat(sb, std::numeric_limits<float>::infinity()), "Infinity");
    sb.clear();
    EXPECT_EQ(SB::Concat(sb, -std::numeric_limits<float>::infinity(), 0), "-Infinity");
}

TEST(NumbersAsText, GroupingInThreesFromTheRight) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The minus sign is not counted as a digit: -123 gets no dot, while -1234 gets one after the
    // 1.
    const Case cases[] = {{"", ""},
                          {"123", "123"},
                          {"1234", "1.234"},
                          {"123456", "123.456"},
                          {"1234567", "1.234.567"},
                          {"-123", "-123"},
                          {"-1234", "-1.234"},
                          {"-", "-"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ES::ToDottedNumberString(c.in, 3), c.out) << c.in;
        std::string builder = c.in;
        ES::ToDottedInplace(builder, 3);
        EXPECT_EQ(builder, c.out) << c.in;
    }
    // Groups are counted from the right, so the odd digit ends up alone in front.
    EXPECT_EQ(ES::ToDottedNumberString("12345", 2), "1.23.45");
    EXPECT_THROW(ES::ToDottedNumberString("12345", 0), std::invalid_argument);
}

TEST(NumbersAsText, RelabellingAHudNumberAllocatesNothing) {
    std::string label;
    // Reserved before counting starts, with room for the longest label of ten characters, so
    // growth of the label is not measured.
    label.reserve(32);
    SB::Concat(label, std::int64_t{1234567});
    ES::ToDottedInplace(label, 3);  // warms the shared scratch builder
    // Counting must start after the warm-up call, or the first use of the scratch builder could be
    // charged to the loop.
    helixor::testing::AllocationScope scope;
    for (int frame = 0; frame < 10000; ++frame) {
        SB::Clear(label);
        SB::Concat(label, std::int64_t{frame} * 7919);
        ES::ToDottedInplace(label, 3);
    }
    // The loop holds no expectations, and the count is taken straight after it.
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(label, "79.182.081");  // 9999 * 7919
}

TEST(NumbersAsText, EmptinessAndLineFeeds) {
    EXPECT_TRUE(ES::IsEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(ES::IsEmpty(""));
    // The lower-case word null is treated as empty, but other spellings, a shorter prefix and a
    // single blank are real text.
    EXPECT_TRUE(ES::IsEmpty("null"));
    EXPECT_FALSE(ES::IsEmpty("NULL"));
    EXPECT_FALSE(ES::IsEmpty("nul"));
    EXPECT_FALSE(ES::IsEmpty(" "));
    EXPECT_EQ(ES::GetNullAsValue("null", "none"), "none");
    // The whole trailing run of carriage returns and line feeds goes, not just the final
    // character.
    EXPECT_EQ(ES::RemoveLastLinefeed("a\r\n\n"), "a");
    EXPECT_EQ(ES::RemoveAllLinefeeds("a\r\nb\n"), "ab");
    const std::string list[] = {"x", "yy"};
    EXPECT_TRUE(ES::Contains(list, "yy"));
    EXPECT_FALSE(ES::Contains(list, "Y"));
}

TEST(NumbersAsText, LongDigitTextsShortenToTheirLead) {
    std::string prefix = "stale";
    // Nine digits are still grouped in full. From the ten-digit case on, what remains is the lead
    // group: 1234567890 becomes 1 and a dot, and the other function also leaves a blank after it.
    EXPECT_EQ(ES::ToNiceBigNumberString2("123456789", prefix), "123.456.789");
    EXPECT_EQ(prefix, "");
    EXPECT_EQ(ES::ToNiceBigNumberString2("1234567890", prefix), "1.");
    EXPECT_EQ(ES::ToNiceBigNumberString("12345678901"), "12. ");
}

}  // namespace
