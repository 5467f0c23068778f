/*
 * Compares joined, cut, replaced and digit-grouped text with literal results, then looks at how
 * the helpers hand those results out. The last two tests depend on repeated calls: one follows the
 * address of a returned reference round a cycle of reused strings, the other counts allocations
 * once a first call has been made.
 */
#include "helpers/text/str.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/allocation_counter.h"

using QORCore::STR;

TEST(STR, ConcatenatesPartsInOrder) {
    EXPECT_EQ(STR::Fast("a", "b"), "ab");
    EXPECT_EQ(STR::Fast(-12), "-12");
    EXPECT_EQ(STR::Fast("x", 0), "x0");
    EXPECT_EQ(STR::Fast(3, "px"), "3px");
    EXPECT_EQ(STR::Fast(1, "-", 2), "1-2");
    EXPECT_EQ(STR::Fast("a", "b", 3, "c", -4), "ab3c-4");
    EXPECT_EQ(STR::Fast("a", "b", "c", 7, "e"), "abc7e");
    EXPECT_EQ(STR::Fast("a", "b", "c", "d", "e"), "abcde");
    EXPECT_EQ(STR::FastPath("dir", "file"), "dir/file");
    EXPECT_EQ(STR::FastPath("a", "b", "c", "d"), "a/b/c/d");
}

TEST(STR, SubstringReplaceAndGrouping) {
    EXPECT_EQ(STR::FastSubstring("abcdef", 2), "cdef");
    EXPECT_EQ(STR::FastSubstring("abcdef", 1, 3), "bcd");
    // Start 2 plus length 5 would end at 7, past the three characters. The call throws and does
    // not shorten the result.
    EXPECT_THROW(STR::FastSubstring("abc", 2, 5), std::out_of_range);
    EXPECT_THROW(STR::FastSubstring("abc", -1, 1), std::out_of_range);
    EXPECT_THROW(STR::FastSubstring("abc", 4), std::out_of_range);
    EXPECT_EQ(STR::FastReplace("a.b.c", '.', '_'), "a_b_c");
    // A dot separates each group of three digits, counted from the right. The sign does not count
    // as a digit, so -123 gets no dot.
    struct Case {
        int value;
        const char* text;
    } cases[] = {{1000, "1.000"}, {-1234, "-1.234"},      {999, "999"},
                 {-123, "-123"},  {1234567, "1.234.567"}, {0, "0"}};
    for (const Case& c : cases) EXPECT_EQ(STR::FastNiceValue(c.value), c.text);
}

TEST(STR, BuildersAreReusedAndResultsStayIntact) {
    std::vector<std::string> results;
    for (int i = 0; i < 51; ++i) results.push_back(STR::Fast("n", i));
    for (int i = 0; i < 51; ++i) EXPECT_EQ(results[static_cast<std::size_t>(i)], "n" + std::to_string(i));
    // The address is kept, not the text. This call and the 49 after it use up fifty strings, so
    // the next call comes back to the first one.
    const std::string* first = &STR::FastReplace("x", 'x', 'y');
    for (int i = 0; i < 49; ++i) STR::FastReplace("x", 'x', 'y');
    EXPECT_EQ(&STR::FastReplace("q", 'x', 'y'), first);
}

TEST(STR, ShortResultsAllocateNothing) {
    STR::Fast("warm", 1);
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 200; ++i) {
        // The longest text is "id199", short enough for the buffer inside a std::string, so the
        // copy needs no heap either.
        std::string s = STR::Fast("id", i);
        ASSERT_FALSE(s.empty());
    }
    EXPECT_EQ(scope.Count(), 0u);
}
