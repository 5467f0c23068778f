#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "helpers/collections/extensions_ilist.h"
#include "helpers/collections/extensions_list.h"
#include "tests/support/allocation_counter.h"

namespace IL = QORHelpers::ExtensionsIList;
namespace EL = QORHelpers::ExtensionsList;
using V = std::vector<int>;

namespace {

TEST(ListExtensions, EnsureCapacityTakesTheNextMultipleAboveTheRequest) {
    struct Case {
        int start, request, step, expected;
    };
    const Case cases[] = {{0, 45, 20, 60}, {0, 40, 20, 60}, {0, 1, 20, 20},
                          {0, 21, 20, 40}, {0, 7, 10, 10},  {0, 3, 0, 4}};
    for (const auto& c : cases) {
        V list;
        list.reserve(static_cast<std::size_t>(c.start));
        EL::EnsureCapacity(list, c.request, c.step);
        EXPECT_EQ(list.capacity(), static_cast<std::size_t>(c.expected)) << c.request << " step " << c.step;
    }
    V full;
    full.reserve(20);
    EL::EnsureCapacity(full, 20, 20);
    EXPECT_EQ(full.capacity(), 20u);  // enough already: unchanged, never shrunk
    EL::EnsureCapacity(full, 5, 20);
    EXPECT_EQ(full.capacity(), 20u);
}

TEST(ListExtensions, WrappedClampedAndBackIndices) {
    const V three = {10, 20, 30};
    EXPECT_EQ(IL::GetModIndex(three, -1), 30);
    EXPECT_EQ(IL::GetModIndex(three, 3), 10);
    EXPECT_EQ(IL::GetModIndex(three, -4), 30);
    EXPECT_EQ(IL::GetModIndex(V{}, 5), 0);
    EXPECT_EQ(IL::GetIndexClampped(three, 99), 30);
    EXPECT_EQ(IL::GetIndexClampped(three, -5), 10);
    EXPECT_EQ(IL::GetFromBack(three, 0), 30);
    EXPECT_EQ(IL::GetFromBack(three, 1), 20);
    EXPECT_EQ(IL::GetFromBack(three, -1), 0);
    EXPECT_THROW(IL::GetFromBack(three, 3), std::out_of_range);
    EXPECT_EQ(IL::LastIndex(V{}), -1);
    const std::vector<engine::Vector3> none;
    const engine::Vector3 last = IL::LastOrNull(none);
    EXPECT_EQ(last.x, 0.0f);
    EXPECT_EQ(IL::FirstOrNull(std::vector<std::string*>{}), nullptr);
    EXPECT_EQ(IL::LastOrValue(V{}, 7), 7);
}

TEST(ListExtensions, RemovalsAndSwaps) {
    V empty;
    EXPECT_FALSE(IL::RemoveLast(empty));
    V list = {1, 2, 3, 4, 5};
    IL::Reverse_NoGC(list);
    EXPECT_EQ(list, (V{5, 4, 3, 2, 1}));
    IL::SwapElements(list, 0, 4);
    EXPECT_EQ(list, (V{1, 4, 3, 2, 5}));
    volatile int pastTheEnd = 5;  // opaque to the optimiser, which would warn about the dead read
    EXPECT_THROW(IL::SwapElements(list, 0, pastTheEnd), std::out_of_range);
    IL::RemoveAtFromBack(list, 0);
    EXPECT_EQ(list, (V{1, 4, 3, 2}));
    IL::RemoveAtFromBack(list, -1);  // nothing
    IL::TryRemoveAt(list, 10);       // nothing
    EXPECT_THROW(IL::TryRemoveAt(list, -1), std::out_of_range);
    IL::TryAdd(list, 4);
    IL::TryAdd(list, 9);
    EXPECT_EQ(list, (V{1, 4, 3, 2, 9}));
    std::vector<bool> flags = {true, false, false};
    IL::Reverse_NoGC(flags);
    EXPECT_EQ(flags, (std::vector<bool>{false, false, true}));
}

TEST(ListExtensions, AppendCopyAndFill) {
    V list = {1, 2};
    EL::Append(list, list);
    EXPECT_EQ(list, (V{1, 2, 1, 2}));  // the count is read once
    V copy = {9, 9, 9};
    EL::CopyTo(list, copy);
    EXPECT_EQ(copy, list);
    std::unique_ptr<V> variable;
    EL::CopyToRef(&list, variable);
    ASSERT_TRUE(variable);
    EXPECT_EQ(*variable, list);
    EL::CopyToRef<int>(nullptr, variable);
    EXPECT_FALSE(variable);
    const int raw[] = {4, 5, 6};
    EL::CopyFrom(copy, std::span<const int>(raw));
    EXPECT_EQ(copy, (V{4, 5, 6}));

    std::vector<engine::Vector3> points(5, engine::Vector3{1, 1, 1});
    EL::FillExactly(points, 3);
    EXPECT_EQ(points.size(), 3u);
    EL::FillExactly(points, 4);
    EXPECT_EQ(points.size(), 4u);
    EXPECT_EQ(points[3].x, 0.0f);
    EL::FillExactly(points, 0);
    EXPECT_TRUE(points.empty());
    EXPECT_THROW(EL::FillExactly(points, -1), std::out_of_range);
}

TEST(ListExtensions, RefillingAReservedListAllocatesNothing) {
    V source(50, 3);
    V target;
    EL::CopyTo(source, target);
    helixor::testing::AllocationScope scope;
    for (int frame = 0; frame < 1000; ++frame) {
        EL::CopyTo(source, target);
        EL::Append(target, source);
        target.clear();
    }
    // The first Append grows once; the list then settles at its capacity.
    EXPECT_LE(scope.Count(), 1u);
}

TEST(ListExtensions, RangesInsertionsAndTrims) {
    const V ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        int s, e;
        V expected;
    };
    const Case cases[] = {
        {5, 2, {2, 3, 4}}, {2, 20, {2, 3, 4, 5, 6, 7, 8, 9}}, {12, 15, {}}, {-3, -1, {}}, {0, 0, {}}};
    for (const auto& c : cases) {
        V list = ten;
        EL::KeepRange(list, c.s, c.e);
        EXPECT_EQ(list, c.expected) << c.s << ".." << c.e;
    }
    V list = ten;
    EXPECT_THROW(EL::KeepRange(list, -2, 4), std::out_of_range);
    EXPECT_EQ(list, ten);

    V small = {1, 2, 3};
    EL::InsertAfter(small, -1, 0);
    EL::InsertAfter(small, 3, 4);
    EL::InsertAfter(small, 99, 5);
    EXPECT_EQ(small, (V{0, 1, 2, 3, 4, 5}));
    EL::KeepLast(small, 2);
    EXPECT_EQ(small, (V{4, 5}));
    EL::RemoveCountLeaveLast(small);
    EXPECT_EQ(small, (V{5}));
    V cut = ten;
    EL::RemoveFromIndex(cut, 3);
    EXPECT_EQ(cut, (V{0, 1, 2}));
    EL::RemoveFromIndex(cut, 0);
    EXPECT_TRUE(cut.empty());
    V removed = ten;
    EL::TryRemoveRange(removed, 2, 5);
    EXPECT_EQ(removed, (V{0, 1, 5, 6, 7, 8, 9}));
    EL::TryRemoveRange(removed, 5, 100);
    EXPECT_EQ(removed, (V{0, 1, 5, 6, 7}));
}

TEST(ListExtensions, DuplicatesAndSortedSearch) {
    std::vector<std::string> words = {"x", "y", "x", "z", "y"};
    EL::RemoveDuplicates(words);
    EXPECT_EQ(words, (std::vector<std::string>{"x", "y", "z"}));
    V numbers = {1, 11, 2, 21, 3};
    std::vector<int> gone;
    EL::RemoveDuplicates(
        numbers, [](int a, int b) { return a % 10 - b % 10; }, [&gone](int v) { gone.push_back(v); });
    EXPECT_EQ(numbers, (V{1, 2, 3}));
    EXPECT_EQ(gone, (V{21, 11}));
    EXPECT_EQ(EL::QuickIsValueInSortedList({1, 3, 5, 7, 9}, 7), 3);
    EXPECT_EQ(EL::QuickIsValueInSortedList({1, 3, 5, 7, 9}, 1), 0);
    EXPECT_THROW(EL::QuickIsValueInSortedList({}, 1), std::out_of_range);
    std::vector<engine::Vector2> pts = {{1, 2}};
    EL::SetX(pts, 0, 5.0f);
    EXPECT_EQ(pts[0].x, 5.0f);
    EXPECT_EQ(pts[0].y, 2.0f);
}

}  // namespace
