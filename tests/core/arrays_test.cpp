#include "core/memory/arrays.h"

#include <gtest/gtest.h>

#include <vector>

using QORCore::QORMemory::Arrays;
using V = std::vector<int>;

TEST(Arrays, ExactSizeForms) {
    V a{1, 2, 3, 4};
    EXPECT_FALSE(Arrays::ResizeArray_Discard(a, 4));
    EXPECT_EQ(a, (V{1, 2, 3, 4}));
    EXPECT_TRUE(Arrays::ResizeArray_Discard(a, 5));
    EXPECT_EQ(a, (V(5, 0)));
    V k{1, 2, 3, 4, 5};
    EXPECT_TRUE(Arrays::ResizeArray_Keep(k, 3));
    EXPECT_EQ(k, (V{1, 2, 3}));
    EXPECT_TRUE(Arrays::ResizeArray_Keep(k, 5));
    EXPECT_EQ(k, (V{1, 2, 3, 0, 0}));
    EXPECT_THROW(Arrays::ResizeArray_Discard(k, -1), std::length_error);
    EXPECT_EQ(k.size(), 5u);
    V c{7, 8, 9};
    EXPECT_FALSE(Arrays::ResizeArray_Discard_Clear(c, 3));
    EXPECT_EQ(c, (V{0, 0, 0}));
}

TEST(Arrays, CapacityFormsNeverShrink) {
    V twenty(20, 1);
    EXPECT_FALSE(Arrays::ResizeArray_Discard_Capacity(twenty, 10));
    EXPECT_EQ(twenty.size(), 20u);
    V five(5, 1);
    EXPECT_TRUE(Arrays::ResizeArray_Discard_Capacity(five, 10));
    EXPECT_EQ(five, V(10, 0));
    V keep{1, 2};
    EXPECT_TRUE(Arrays::ResizeArray_Keep_Capacity(keep, 4));
    EXPECT_EQ(keep, (V{1, 2, 0, 0}));
    EXPECT_FALSE(Arrays::ResizeArray_Keep_Capacity(keep, -7));
}

TEST(Arrays, StepFormsComputeTheTargetFirst) {
    V a(110, 1);
    EXPECT_TRUE(Arrays::ResizeArray_Discard_Capacity(a, 100, 40));
    EXPECT_EQ(a.size(), 120u);
    V b(130, 1);
    EXPECT_FALSE(Arrays::ResizeArray_Discard_Capacity(b, 100, 40));
    V c;
    Arrays::ResizeArray_Keep_Capacity(c, 40, 40);
    EXPECT_EQ(c.size(), 80u);
}

TEST(Arrays, AppendAndClone) {
    V none;
    Arrays::ResizeArray_AppendTo(none, V{7, 8, 9});
    EXPECT_EQ(none, (V{7, 8, 9}));
    V two{1, 2};
    Arrays::ResizeArray_AppendTo(two, V{7, 8, 9});
    EXPECT_EQ(two, (V{1, 2, 7, 8, 9}));
    Arrays::ResizeArray_AppendTo(two, two);
    EXPECT_EQ(two, (V{1, 2, 7, 8, 9, 1, 2, 7, 8, 9}));

    V target{1, 2, 3};
    Arrays::ResizeArray_CloneTo_NullIfNull(target, nullptr);
    EXPECT_TRUE(target.empty());
    V kept{1, 2, 3};
    Arrays::ResizeArray_CloneTo_DoNotNull(kept, nullptr);
    Arrays::ResizeArray_CopyTo_AndResize_IgnoreNull(kept, nullptr);
    EXPECT_EQ(kept, (V{1, 2, 3}));
    V source{4, 5, 6};
    const int* storage = kept.data();
    Arrays::ResizeArray_CloneTo_NullIfNull(kept, &source);
    EXPECT_EQ(kept, source);
    EXPECT_EQ(kept.data(), storage);  // same length: reused and overwritten
}
