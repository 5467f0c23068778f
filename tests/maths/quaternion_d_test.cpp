/*
 * Checks the double-precision quaternion: its product order against the engine's float type, its
 * rotations and interpolation against closed forms, and its validity, hashing and text output at
 * the edges. Most tests build values, combine them and compare component by component. The text
 * test differs, because it changes the process-wide C++ and C locales and has to put both back
 * before it ends.
 */
#include "maths/vectors/quaternion_d.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

using engine::Vector3;
using QORMaths::QuaternionD;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Compares components, not rotations: q and -q turn a vector alike but fail here. The default
// tolerance suits pure double arithmetic; comparisons that pass through floats need about 1e-6.
void ExpectNear(const QuaternionD& a, const QuaternionD& b, double tolerance = 1e-12) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
    EXPECT_NEAR(a.w, b.w, tolerance);
}

// A decimal comma for C++ streams, as a comma locale would give.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};
}  // namespace

TEST(QuaternionD, AlgebraFollowsTheEngineConvention) {
    const QuaternionD a = QuaternionD::Euler(10.0f, 20.0f, 30.0f);
    const QuaternionD b = QuaternionD::Euler(-40.0f, 5.0f, 60.0f);
    ExpectNear(QuaternionD::identity * a, a);
    // Concatenate applies its first argument first, which in product notation puts that argument
    // on the right.
    ExpectNear(QuaternionD::Concatenate(a, b), b * a);
    const engine::Quaternion engineProduct = a.Engine() * b.Engine();
    const QuaternionD product = a * b;
    EXPECT_NEAR(product.x, engineProduct.x, 1e-6);
    EXPECT_NEAR(product.w, engineProduct.w, 1e-6);
    // The inverse is the conjugate divided by the squared length: 2 / 4 = 0.5. The conjugate alone
    // would do only for unit quaternions.
    ExpectNear(QuaternionD::Inverse(QuaternionD(0, 0, 0, 2)), QuaternionD(0, 0, 0, 0.5));
    ExpectNear(QuaternionD::Divide(QuaternionD(1, 2, 3, 4), QuaternionD(1, 2, 3, 4)), QuaternionD::identity);
    QuaternionD c(1, 2, 3, 4);
    c.Conjugate();
    ExpectNear(c, QuaternionD(-1, -2, -3, 4));
    EXPECT_DOUBLE_EQ(QuaternionD(1, 2, 3, 4).LengthSquared(), 30.0);
}

TEST(QuaternionD, AxisAngleAndRotation) {
    const QuaternionD half = QuaternionD::CreateFromAxisAngle(Vector3(0, 1, 0), kPi);
    // w is the cosine of kPi / 2, which is not exactly 0 because kPi is a rounded value.
    ExpectNear(half, QuaternionD(0, 1, 0, 6.123233995736766e-17), 1e-15);
    const Vector3 turned = half * Vector3(1, 0, 0);
    EXPECT_NEAR(turned.x, -1.0f, 1e-6f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-6f);
    // Yaw about Y, pitch about X, roll about Z: yaw alone equals the axis form.
    ExpectNear(QuaternionD::CreateFromYawPitchRoll(0.7, 0, 0),
               QuaternionD::CreateFromAxisAngle({0, 1, 0}, 0.7));
    ExpectNear(QuaternionD::CreateFromYawPitchRoll(0, 0.3, 0),
               QuaternionD::CreateFromAxisAngle({1, 0, 0}, 0.3));
}

TEST(QuaternionD, SlerpClampsOnlyInTheValueForm) {
    const QuaternionD halfTurnY(0, 1, 0, 0);
    // Half of a half turn is a quarter turn, whose y and w are the sine and cosine of 45 degrees.
    ExpectNear(QuaternionD::SlerpUnclamped(QuaternionD::identity, halfTurnY, 0.5),
               QuaternionD(0, std::sqrt(0.5), 0, std::sqrt(0.5)), 1e-12);
    const QuaternionD quarter = QuaternionD::CreateFromAxisAngle({0, 1, 0}, kPi / 2);
    ExpectNear(QuaternionD::Slerp(QuaternionD::identity, quarter, 1.5),
               QuaternionD::Slerp(QuaternionD::identity, quarter, 1.0));
    QuaternionD unclamped;
    // The form with an output parameter runs on past the end: 1.5 times a quarter turn is 3/4 of
    // pi. The form above stops at t = 1.
    QuaternionD::Slerp(QuaternionD::identity, quarter, 1.5, unclamped);
    ExpectNear(unclamped, QuaternionD::CreateFromAxisAngle({0, 1, 0}, 3 * kPi / 4), 1e-12);
    // q and -q: the short way round, q for every t.
    const QuaternionD q = QuaternionD::Euler(10.0f, 50.0f, 0.0f);
    for (double t : {0.0, 0.3, 1.0}) ExpectNear(QuaternionD::Slerp(q, -q, t), q, 1e-6);
    // Without flipping one sign, the midpoint of q and -q would be zero, which has no direction to
    // normalise.
    ExpectNear(QuaternionD::Lerp(q, -q, 0.5), q, 1e-6);
}

TEST(QuaternionD, ValidityEqualityAndHash) {
    EXPECT_FALSE(QuaternionD(0, 0, 0, 0).IsValid());
    // Every component here is finite, so the size of 10.5 alone makes it invalid.
    EXPECT_FALSE(QuaternionD(10.5, 0, 0, 1).IsValid());
    EXPECT_FALSE(QuaternionD(std::nan(""), 0, 0, 1).IsValid());
    EXPECT_FALSE(QuaternionD(std::numeric_limits<double>::infinity(), 0, 0, 1).IsValid());
    EXPECT_TRUE(QuaternionD::identity.IsValid());
    // Normalising zero yields not-a-number, the one case in which two identical computations
    // compare unequal.
    EXPECT_TRUE(QuaternionD::Normalize(QuaternionD(0, 0, 0, 0)).x !=
                QuaternionD::Normalize(QuaternionD(0, 0, 0, 0)).x);
    const QuaternionD nan(std::nan(""), 0, 0, 1);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_TRUE(QuaternionD(1, 2, 3, 4).Equals(QuaternionD(1, 2, 3, 4)));
    EXPECT_EQ(QuaternionD(1, 2, 3, 4).GetHashCode(), QuaternionD(1, 2, 3, 4).GetHashCode());
    // -0.0 equals 0.0 and so must hash alike, although its sign bit is set.
    EXPECT_EQ(QuaternionD(0, -0.0, 0, 0).GetHashCode(), 0);
}

TEST(QuaternionD, ToStringPrintsPointsInACommaLocale) {
    EXPECT_EQ(QuaternionD::identity.ToString(), "{X:0.0000 Y:0.0000 Z:0.0000 W:1.0000}");
    // The new locale owns the facet and deletes it, so there is no delete here. The call returns
    // the old global locale, which is kept for the end.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const char* previousC = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // pointer.
    const std::string keptC = previousC != nullptr ? previousC : "C";
    // A locale built from a custom facet has no name, so making it global leaves the C locale
    // alone; printf-style formatting needs this separate call.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // present on some machines only
    // A stream takes the global locale when it is constructed, so the probe has to be created
    // after the switch.
    std::ostringstream probe;
    probe << 0.5;
    EXPECT_EQ(probe.str(), "0,5");  // the stream really would print a comma
    EXPECT_EQ(QuaternionD(0.12345, -1, 2, 0.5).ToString(), "{X:0.1235 Y:-1.0000 Z:2.0000 W:0.5000}");
    // Both locales belong to the whole process; left changed, they would put commas into the
    // numbers later tests print.
    std::setlocale(LC_NUMERIC, keptC.c_str());
    std::locale::global(previous);
}
