/*
 * Pins exact results of the integer vectors, mostly with literal expected values, so a change in
 * rounding, wrapping, hashing or text shows at once. The cases share no state. Shifts and halving
 * floor, while the conversions and scalings differ in where they send ties. The last case carries
 * vectors into JSON and one of them back.
 */
#include "core/int_vectors.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "core/int_vectors_json.h"

using QORCore::Int2;
using QORCore::Int3;
using QORCore::Int4;

TEST(Int2, HashEqualityAndSetMembership) {
    // Both hashes fit x * 49157 + y * 98317: 49157 + 196634 = 245791. Swapping the components
    // therefore changes the hash.
    EXPECT_EQ(Int2(1, 2).GetHashCode(), 245791);
    EXPECT_EQ(Int2(2, 1).GetHashCode(), 196631);
    std::unordered_set<Int2> set;
    for (int i = 0; i < 5; ++i) set.insert(Int2(1, 2));
    set.insert(Int2(2, 1));
    EXPECT_EQ(set.size(), 2u);
    Int2 a(3, 4);
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_FALSE(a.Equals(nullptr));
}

TEST(Int2, RotationsShiftsAndIndexer) {
    Int2 v(2, 5);
    EXPECT_EQ(Int2::Rotate(v, 0), Int2(2, 5));
    // One step maps (x, y) to (y, -x). Steps repeat after four, so 5 gives the same as 1, but a
    // negative count throws instead of wrapping.
    EXPECT_EQ(Int2::Rotate(v, 1), Int2(5, -2));
    EXPECT_EQ(Int2::Rotate(v, 2), Int2(-2, -5));
    EXPECT_EQ(Int2::Rotate(v, 3), Int2(-5, 2));
    EXPECT_EQ(Int2::Rotate(v, 5), Int2(5, -2));
    EXPECT_THROW(Int2::Rotate(v, -1), std::out_of_range);
    // The shift floors rather than truncates: -3 becomes -2, not -1.
    EXPECT_EQ(Int2(-3, 5) >> 1, Int2(-2, 2));
    EXPECT_EQ(Int2(-3, 5) >> 33, Int2(-2, 2));  // shift count masked to 5 bits
    Int2 w(1, 2);
    // An index past 1 writes y instead of failing.
    w[7] = 9;
    EXPECT_EQ(w, Int2(1, 9));
    EXPECT_EQ(Int2(3, -4).ToString(), "(3, -4)");
    EXPECT_EQ(Int2::FromInt3XZ(Int3(1, 2, 3)), Int2(1, 3));
    EXPECT_EQ(Int2::ToInt3XZ(Int2(1, 3)), Int3(1, 0, 3));
    EXPECT_EQ(Int2(65536, 65536).sqrMagnitude(), 0);  // 32-bit wrap
    EXPECT_EQ(Int2(65536, 65536).sqrMagnitudeLong(), 8589934592LL);
}

TEST(Int3, ConversionsRoundingAndText) {
    engine::Vector3 p{1.5f, -0.25f, 0.0f};
    EXPECT_EQ(Int3(p), Int3(1500, -250, 0));
    EXPECT_EQ(Int3::FromVector3(p), Int3(1500, -250, 0));
    // Ties: the constructor rounds to even, the explicit conversion rounds up.
    EXPECT_EQ(Int3(engine::Vector3{0.0025f, 0, 0}).x, 2);
    EXPECT_EQ(Int3::FromVector3(engine::Vector3{0.0025f, 0, 0}).x, 3);
    engine::Vector3 back = Int3(1500, -250, 0).ToVector3();
    // 1500 / 1000 would be exactly 1.5; the extra last digit shows the scale back is a
    // multiplication by a rounded 0.001f.
    EXPECT_EQ(back.x, 1.5000001f);
    EXPECT_EQ(back.y, -0.25f);
    EXPECT_EQ(Int3(1, 2, 3).ToString(), "( 1, 2, 3)");
    EXPECT_EQ(static_cast<std::string>(Int3(1, 2, 3)), "( 1, 2, 3)");
    Int3 h(-3, 5, 1);
    // Halves the vector in place as well as returning it, which the next check on h confirms.
    EXPECT_EQ(h.DivBy2(), Int3(-2, 2, 0));
    EXPECT_EQ(h, Int3(-2, 2, 0));
    EXPECT_EQ(Int3(1, 2, 3).GetHashCode(), 9 + 20 + 33);
}

TEST(Int3, NormalizeAngleAndProducts) {
    Int3 v(3000, 4000, 0);
    // The length is 5000, so each component shrinks to a fifth. The zero vector below has no
    // direction and stays zero.
    EXPECT_EQ(v.NormalizeTo(1000), Int3(600, 800, 0));
    Int3 z(0, 0, 0);
    EXPECT_EQ(z.NormalizeTo(1000), Int3(0, 0, 0));
    EXPECT_NEAR(Int3::Angle(Int3(1, 0, 0), Int3(0, 0, 1)), 1.5707964f, 1e-6f);
    EXPECT_EQ(Int3(1, 2, 3) * 0.5f, Int3(1, 1, 2));  // floor(x + 0.5)
    EXPECT_EQ(Int3(1, 3, 5) * 0.5, Int3(0, 2, 2));   // ties to even
    // The quotients 2.5 and 7.5 go to the even neighbours 2 and 8.
    EXPECT_EQ(Int3(10, 20, 30) / 4.0f, Int3(2, 5, 8));
    EXPECT_EQ(Int3(3, 0, 4).costMagnitude(), 5);
    EXPECT_EQ(Int3(1, 2, 3).Normal2D(), Int3(3, 2, -1));
}

TEST(Int4, ArithmeticEqualityAndText) {
    EXPECT_EQ(Int4(1, 2, 3, 4) + Int4(10, 20, 30, 40), Int4(11, 22, 33, 44));
    EXPECT_EQ(Int4(1, 2, 3, 4), Int4(1, 2, 3, 4));
    EXPECT_NE(Int4(1, 2, 3, 4), Int4(1, 2, 3, 3));
    EXPECT_EQ(Int4(1, 2, 3, 4).ToString(), "(1, 2, 3, 4)");
    EXPECT_EQ(Int4::Dot(Int4(1, 2, 3, 4), Int4::one()), 10);
    EXPECT_TRUE(Int4::zero().IsZero());
}

TEST(IntVectorsJson, WritesComponentsOnly) {
    nlohmann::json j = Int2(3, 4);
    EXPECT_EQ(j.dump(), R"({"x":3,"y":4})");
    nlohmann::json k = Int4(1, 2, 3, 4);
    EXPECT_FALSE(k.contains("sqrMagnitude"));
    EXPECT_FALSE(k.contains("sqrMagnitudeLong"));
    EXPECT_EQ(k.get<Int4>(), Int4(1, 2, 3, 4));
}
