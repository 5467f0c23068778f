/*
 * Checks the dictionary, array, list and null helpers on small containers. The dictionary tests
 * separate replacing from adding and show what a missing key yields, then how copies treat a
 * target that is absent, too long or too short. The array tests combine hand-written cases with a
 * sweep over lengths and block sizes. The null tests cover raw pointers, shared pointers and
 * engine handles.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "helpers/collections/extensions_array.h"
#include "helpers/collections/extensions_dictionary.h"
#include "helpers/collections/extensions_ilist.h"
#include "helpers/collections/extensions_null.h"

namespace ED = QORHelpers::ExtensionsDictionary;
namespace EA = QORHelpers::ExtensionsArray;
namespace EN = QORHelpers::ExtensionsNull;

namespace {

TEST(DictionaryExtensions, InsertLookupAndAnyEntry) {
    std::unordered_map<std::string, int> counters;
    ED::AddReplace(counters, "a", 1);
    ED::AddReplace(counters, "a", 2);
    EXPECT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters["a"], 2);
    // TryAdd reports a key that is already there and leaves its value alone, unlike AddReplace
    // above, which overwrites it.
    EXPECT_FALSE(ED::TryAdd(counters, "a", 5));
    EXPECT_EQ(counters["a"], 2);
    EXPECT_TRUE(ED::TryAdd(counters, "b", 5));
    EXPECT_EQ(ED::GetOrValue(counters, "zz", -1), -1);
    // A missing key does not pass for one holding the default value, even though 0 is the default
    // int.
    EXPECT_FALSE(ED::IsKeyAndValue(counters, "zz", 0));
    EXPECT_TRUE(ED::IsKeyAndValue(counters, "b", 5));
    EXPECT_EQ(ED::GetOrDefaultKey(counters, "zz", "b"), 5);
    // The fallback key must exist: when both keys are missing there is nothing to return, and the
    // call throws.
    EXPECT_THROW(ED::GetOrDefaultKey(counters, "zz", "yy"), std::out_of_range);
    ED::TryRemove(counters, "zz");
    ED::TryRemove(counters, "a");
    // Which entry counts as "any" is up to the map, so the check waits until "b" is the one entry
    // left.
    EXPECT_EQ(ED::AnyValue(counters), 5);
    const std::unordered_map<std::string, int> empty;
    const auto pair = ED::AnyPair(empty);
    EXPECT_EQ(pair.first, "");
    EXPECT_EQ(pair.second, 0);

    int keyObject = 0;
    // The map does hold a null key, with 9, yet asking for null goes to the fallback key and
    // yields 3.
    std::unordered_map<int*, int> byPointer = {{&keyObject, 3}, {nullptr, 9}};
    EXPECT_EQ(ED::GetOrDefaultKey(byPointer, static_cast<int*>(nullptr), &keyObject), 3);  // none falls back
}

TEST(DictionaryExtensions, CopiesRefillTheCallersContainers) {
    const std::unordered_map<std::string, int> scores = {{"x", 1}, {"y", 2}, {"z", 3}};
    // Starts without a list: Copy2List has to create one through the pointer.
    std::unique_ptr<std::vector<std::string>> names;
    ED::Copy2List(scores, names);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->size(), 3u);
    std::vector<int> values = {7, 7, 7, 7, 7};
    ED::Copy2List(scores, values);
    EXPECT_EQ(values.size(), 3u);
    // An unordered map promises no order, so the copy is checked by its size and sum (1 + 2 + 3)
    // instead of slot by slot.
    EXPECT_EQ(QORHelpers::ExtensionsIList::CalcSum(values), 6);
    // Copy2Array keeps the array's length, unlike Copy2List, which shrank five values to three;
    // slots behind the copied entries keep their content.
    auto longer = std::make_unique<std::vector<int>>(5, -1);
    ED::Copy2Array(scores, longer);
    EXPECT_EQ((*longer)[4], -1);
    auto shorter = std::make_unique<std::vector<int>>(2, -1);
    EXPECT_THROW(ED::Copy2Array(scores, shorter), std::out_of_range);
    // The length is checked before the first write, so a failed copy leaves the target untouched.
    EXPECT_EQ(*shorter, (std::vector<int>{-1, -1}));
    EXPECT_EQ(ED::ToKeyArray(scores).size(), 3u);
}

TEST(ArrayExtensions, FillUpWithDuplicatesRepeatsTheLeadingBlock) {
    struct Case {
        std::vector<int> in;
        int block;
        std::vector<int> out;
    };
    // Whole blocks are written and a remainder keeps its content: 7 slots with a block of 2 fill
    // six and leave the 9, and 11 slots with a block of 3 fill nine. A block of 0, or one as long
    // as the array, changes nothing.
    const Case cases[] = {
        {{1, 2, 0, 0, 0, 0, 0, 0}, 2, {1, 2, 1, 2, 1, 2, 1, 2}},
        {{1, 2, 0, 0, 0, 0, 9}, 2, {1, 2, 1, 2, 1, 2, 9}},
        {{1, 2, 0, 0}, 2, {1, 2, 1, 2}},
        {{1, 2, 3}, 3, {1, 2, 3}},
        {{1, 2, 3}, 0, {1, 2, 3}},
        {{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 5}, 3, {1, 2, 3, 1, 2, 3, 1, 2, 3, 0, 5}},
    };
    // Taken by copy, since the fill works in place on c.in and the table is const.
    for (auto c : cases) {
        EA::FillUpWithDuplicates(std::span<int>(c.in), c.block);
        EXPECT_EQ(c.in, c.out);
    }
    for (int n = 1; n < 70; ++n) {
        for (int d = 1; d < n; ++d) {
            // -1 marks slots the fill must not touch. For n = 7 and d = 3 the first 6 slots repeat
            // 0, 1, 2 and slot 6 stays -1.
            std::vector<int> a(static_cast<std::size_t>(n), -1);
            for (int i = 0; i < d; ++i) a[static_cast<std::size_t>(i)] = i;
            EA::FillUpWithDuplicates(std::span<int>(a), d);
            for (int i = 0; i < n - n % d; ++i)
                ASSERT_EQ(a[static_cast<std::size_t>(i)], i % d) << n << "/" << d;
            for (int i = n - n % d; i < n; ++i) ASSERT_EQ(a[static_cast<std::size_t>(i)], -1);
        }
    }
}

TEST(ArrayExtensions, ConversionsCopiesAndComparison) {
    const int ints[] = {-1, 65536, 7};
    // The conversion keeps the low 16 bits without a range check: -1 becomes 65535 and 65536
    // becomes 0.
    EXPECT_EQ(EA::ToUSHORT(ints), (std::vector<std::uint16_t>{65535, 0, 7}));
    const float one[] = {4.0f};
    EXPECT_EQ(EA::ToVector3(one).x, 4.0f);
    const float four[] = {1, 2, 3, 4};
    EXPECT_EQ(EA::ToVector3(four).z, 3.0f);
    std::vector<int> to(2);
    // CopyTo refuses a target shorter than its source; CopyTo_Length copies just the number of
    // elements asked for, here 2 of 3.
    EXPECT_THROW(EA::CopyTo(std::span<const int>(ints), std::span<int>(to)), std::out_of_range);
    EA::CopyTo_Length(std::span<const int>(ints), std::span<int>(to), 2);
    EXPECT_EQ(to, (std::vector<int>{-1, 65536}));
    std::vector<int> buffer(3, 5);
    EA::Capacity_Discard(buffer, 3);
    EXPECT_EQ(buffer[0], 5);  // same length: kept
    // A different length gives a zeroed buffer and drops the old content, so nothing in it may
    // still be needed.
    EA::Capacity_Discard(buffer, 4);
    EXPECT_EQ(buffer, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(QORHelpers::ExtensionsIList::CalcSum(std::vector<int>{}), 0);
    // The sum wraps round to the smallest int instead of failing. That value is written as
    // -2147483647 - 1 because 2147483648 does not fit an int literal.
    EXPECT_EQ(QORHelpers::ExtensionsIList::CalcSum(std::vector<int>{2147483647, 1}), -2147483647 - 1);

    const std::vector<std::string> a = {"x", "y"}, b = {"x", "y"}, emptyTexts;
    EXPECT_TRUE(QORHelpers::ExtensionsQOR::Compare<std::string>(nullptr, nullptr));
    // A missing list is not the same as an empty one, though two missing lists are equal.
    EXPECT_FALSE(QORHelpers::ExtensionsQOR::Compare<std::string>(nullptr, &emptyTexts));
    EXPECT_TRUE(QORHelpers::ExtensionsQOR::Compare(&a, &b));
    const std::vector<std::string> c = {"x", "Y"};
    EXPECT_FALSE(QORHelpers::ExtensionsQOR::Compare(&a, &c));
}

// These tests look at the pointer or handle itself and do not ask whether the engine object behind
// it is still alive; a handle that was never set counts as null.
TEST(NullTests, ReferenceTestsSeeDestroyedObjectsAsPresent) {
    int object = 0;
    int* none = nullptr;
    EXPECT_TRUE(EN::IsNull(none));
    EXPECT_TRUE(EN::NotNull(&object));
    EXPECT_TRUE(EN::IsSame(none, static_cast<int*>(nullptr)));
    EXPECT_FALSE(EN::NotSame(&object, &object));
    const auto shared = std::make_shared<int>(1);
    EXPECT_TRUE(EN::NotNull(shared));
    const engine::Handle<engine::Object> never;
    EXPECT_TRUE(EN::IsNull(never));
    EXPECT_TRUE(EN::IsSame(never, engine::Handle<engine::Object>()));
}

}  // namespace
