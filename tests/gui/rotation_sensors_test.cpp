// The rotation-matrix functions of the sensor manager, on tabled readings: the orientation matrix from
// gravity and the geomagnetic field (refused in free fall), its inclination, the orientation angles,
// rotation vectors, angle changes and axis remapping; arrays that are neither 9 nor 16 long are refused
// and never written past.
#include "input/google_sensors.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using engine::Vector3d;
using QORCore::QORSensors::GoogleSensors;

// No element of a rotation matrix can reach 7, since they all lie between -1 and 1, so an output
// that still holds it was not written.
constexpr double kSentinel = 7.0;
constexpr float kPi = 3.14159265f;

std::vector<double> Filled(std::size_t n) { return std::vector<double>(n, kSentinel); }

std::array<double, 9> Identity9() { return {1, 0, 0, 0, 1, 0, 0, 0, 1}; }

// The rotation about z by degrees, as a unit quaternion (x, y, z, w).
std::array<float, 4> AboutZ(float degrees) {
    // The angle goes from degrees to radians and is halved in one step: 30 degrees give 0.2618, so
    // z = 0.2588 and w = 0.9659.
    const float half = degrees * kPi / 360.0f;
    return {0.0f, 0.0f, std::sin(half), std::cos(half)};
}

TEST(RotationSensors, GravityDownAndAFieldNorthAndDownGiveTheIdentityAndItsInclination) {
    for (std::size_t n : {9u, 16u}) {
        std::vector<double> R = Filled(n);
        std::vector<double> I = Filled(n);
        // Field x gravity is (30 * 9.81, 0, 0), which points along +x, and gravity lies along +z.
        // The device axes therefore already match the world axes and the matrix is the identity.
        ASSERT_TRUE(GoogleSensors::OrientationMatrix4Gravity9Magnetic(R, I, {0, 0, 9.81}, {0, 30, -40})) << n;
        // A 16-long array is a 4x4 matrix stored by rows, so its 3x3 part has gaps: row 1, column
        // 1 is element 5 there and element 4 in a 9-long array.
        const std::size_t stride = n == 16 ? 4 : 3;
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t col = 0; col < 3; ++col)
                EXPECT_NEAR(R[row * stride + col], row == col ? 1.0 : 0.0, 1e-12) << n << " " << row << col;
        if (n == 16) {
            // The array started out full of 7s, so zeros in the last column and last row show that
            // the function fills the border too.
            for (std::size_t i : {3u, 7u, 11u, 12u, 13u, 14u}) EXPECT_EQ(R[i], 0.0) << i;
            EXPECT_EQ(R[15], 1.0);
            EXPECT_EQ(I[15], 1.0);
        }
        std::vector<float> inclination(I.begin(), I.end());
        // The field has length 50, with -40 along gravity and 30 across it. The angle is
        // atan2(-40/50, 30/50), about -0.927 radians or -53 degrees.
        EXPECT_NEAR(GoogleSensors::getInclination(inclination), std::atan2(-0.8f, 0.6f), 1e-6f) << n;
    }
}

TEST(RotationSensors, WithoutAGravityOrAFieldAcrossItNothingIsWritten) {
    struct Case {
        Vector3d gravity;
        Vector3d field;
    };
    // The first two rows fail on gravity alone and the last two on the field alone. A field
    // parallel to gravity has a zero cross product, so it gives no horizontal direction to build
    // the matrix from.
    const Case cases[] = {
        {{0, 0, 0.9}, {0, 30, -40}},    // squared length 0.81: free fall
        {{0, 0, 0.98}, {0, 30, -40}},   // 0.9604, just under 0.962361
        {{0, 0, 9.81}, {0, 0, -50}},    // the field along gravity
        {{0, 0, 9.81}, {0.005, 0, 0}},  // too weak: |field x gravity| 0.049
    };
    for (const Case& c : cases) {
        std::vector<double> R = Filled(9);
        std::vector<double> I = Filled(9);
        EXPECT_FALSE(GoogleSensors::OrientationMatrix4Gravity9Magnetic(R, I, c.gravity, c.field));
        // A refusal has to leave both outputs as they were, not half filled, so a caller can go on
        // using its previous matrices.
        EXPECT_EQ(R, Filled(9));
        EXPECT_EQ(I, Filled(9));
    }
    std::vector<double> R = Filled(9);
    // An empty inclination array is accepted and means that only the rotation is wanted; other
    // wrong lengths in that place are refused.
    EXPECT_TRUE(GoogleSensors::OrientationMatrix4Gravity9Magnetic(R, {}, {0, 0, 0.99}, {0, 30, -40}))
        << "0.9801 is above the threshold; no inclination asked for";
}

TEST(RotationSensors, ArraysOfOtherLengthsAreRefusedAndNeverWrittenPast) {
    // The lengths lie below, between and next to the two valid ones. Even 12, which would hold
    // three rows of four, does not pass.
    for (std::size_t n : {0u, 3u, 10u, 12u}) {
        std::vector<double> R = Filled(n);
        std::vector<double> I = Filled(9);
        if (n != 0) {
            EXPECT_FALSE(GoogleSensors::OrientationMatrix4Gravity9Magnetic(R, I, {0, 0, 9.81}, {0, 30, -40}));
        }
        EXPECT_EQ(R, Filled(n));
        std::vector<double> R9 = Filled(9);
        std::vector<double> badI = Filled(n);
        // Length 0 is left out because an empty inclination array is a valid way of not asking for
        // one, so no refusal is to be expected.
        if (n != 0) {
            EXPECT_FALSE(
                GoogleSensors::OrientationMatrix4Gravity9Magnetic(R9, badI, {0, 0, 9.81}, {0, 30, -40}));
        }
        EXPECT_EQ(badI, Filled(n));
        const std::vector<float> shortI(n, 0.5f);
        // This function has no output array that could stay untouched, so a refusal shows as the
        // angle 0.
        EXPECT_EQ(GoogleSensors::getInclination(shortI), 0.0f);
        std::vector<double> values = Filled(3);
        GoogleSensors::getOrientation(Filled(n), values);
        EXPECT_EQ(values, Filled(3));
        std::vector<float> out(n, 7.0f);
        GoogleSensors::getRotationMatrixFromVector(std::span<float>(out), std::span<const float>(AboutZ(30)));
        EXPECT_EQ(out, std::vector<float>(n, 7.0f));
    }
    // Now the matrix is valid and the output is too short for three angles. Nothing is stored, not
    // even the two angles that would fit.
    std::vector<double> values = Filled(2);
    GoogleSensors::getOrientation(Identity9(), values);
    EXPECT_EQ(values, Filled(2));
}

TEST(RotationSensors, ARotationVectorGivesItsMatrixAndTheOrientationReadsItBack) {
    const auto q = AboutZ(30.0f);
    std::array<float, 9> R9{};
    GoogleSensors::getRotationMatrixFromVector(std::span<float>(R9), std::span<const float>(q));
    // With rows first, a turn by 30 degrees about z has cos 30 = 0.866 on the diagonal, -0.5 at
    // [1] and +0.5 at [3]. Swapped signs would mean the transposed matrix, the turn the other way.
    EXPECT_NEAR(R9[0], std::cos(kPi / 6), 1e-6f);
    EXPECT_NEAR(R9[1], -std::sin(kPi / 6), 1e-6f);
    EXPECT_NEAR(R9[3], std::sin(kPi / 6), 1e-6f);
    EXPECT_NEAR(R9[8], 1.0f, 1e-6f);
    // Without w it is made from the other three; beyond the unit ball w is 0.
    std::array<float, 9> fromThree{};
    // The span ends before w, which is then sqrt(1 - 0.2588²) = 0.9659. The root is the positive
    // one, which agrees with q because the cosine of 15 degrees is positive.
    GoogleSensors::getRotationMatrixFromVector(std::span<float>(fromThree),
                                               std::span<const float>(q.data(), 3));
    for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(fromThree[i], R9[i], 1e-6f) << i;
    std::array<float, 9> flat{};
    // Here 1 - 1.5² = -1.25 has no real root, so w must be set to 0 or the matrix would fill with
    // NaN. The vector is not normalised: element 0 becomes 1 - 2 * 2.25 = -3.5.
    const std::array<float, 3> tooLong = {0.0f, 0.0f, 1.5f};
    GoogleSensors::getRotationMatrixFromVector(std::span<float>(flat), std::span<const float>(tooLong));
    EXPECT_NEAR(flat[0], 1.0f - 2.0f * 2.25f, 1e-6f);
    EXPECT_EQ(flat[1], 0.0f) << "w = 0: no turn terms";

    // The double form, as 16 elements, and the orientation read back: azimuth -30 degrees.
    const std::array<double, 4> qd = {q[0], q[1], q[2], q[3]};
    std::array<double, 16> R16{};
    GoogleSensors::getRotationMatrixFromVector(std::span<double>(R16), std::span<const double>(qd));
    EXPECT_EQ(R16[15], 1.0);
    EXPECT_EQ(R16[3], 0.0);
    std::array<double, 3> angles{};
    GoogleSensors::getOrientation(R16, angles);
    // The azimuth runs against the rotation about z: +30 degrees reads back as atan2(-0.5, 0.866),
    // which is -0.5236.
    EXPECT_NEAR(angles[0], -kPi / 6, 1e-6);
    EXPECT_NEAR(angles[1], 0.0, 1e-6);
    EXPECT_NEAR(angles[2], 0.0, 1e-6);
    std::array<double, 9> R9d{};
    // The float matrix is widened to doubles to read the same turn from 9 elements. Both lengths
    // must give the same azimuth, within float rounding.
    for (std::size_t i = 0; i < 9; ++i) R9d[i] = R9[i];
    std::array<double, 3> again{};
    GoogleSensors::getOrientation(R9d, again);
    EXPECT_NEAR(again[0], angles[0], 1e-6);
}

TEST(RotationSensors, TheAngleChangeIsTheTurnFromThePreviousMatrix) {
    std::array<float, 9> prev{};
    // The two matrices differ in length on purpose; each one is read with its own row width.
    std::array<float, 16> now{};
    GoogleSensors::getRotationMatrixFromVector(std::span<float>(prev), std::span<const float>(AboutZ(10.0f)));
    GoogleSensors::getRotationMatrixFromVector(std::span<float>(now), std::span<const float>(AboutZ(40.0f)));
    std::array<float, 3> change{};
    GoogleSensors::getAngleChange(change, now, prev);
    // From 10 to 40 degrees is a turn of +30, which has the azimuth's sign and so reads -0.5236.
    // The current matrix comes first; swapped arguments would give +0.5236.
    EXPECT_NEAR(change[0], -kPi / 6, 1e-5f);
    EXPECT_NEAR(change[1], 0.0f, 1e-6f);
    EXPECT_NEAR(change[2], 0.0f, 1e-6f);
    // A matrix of another length reads as zeros; too short an output is left alone.
    const std::array<float, 5> odd = {1, 1, 1, 1, 1};
    // The array still holds -0.5236 from the call above, so the zeros below prove that it was
    // written this time.
    GoogleSensors::getAngleChange(change, odd, prev);
    EXPECT_EQ(change[0], 0.0f);
    EXPECT_EQ(change[1], 0.0f);
    std::array<float, 2> shortOut = {7.0f, 7.0f};
    GoogleSensors::getAngleChange(shortOut, now, prev);
    EXPECT_EQ(shortOut[0], 7.0f);
}

TEST(RotationSensors, RemappingRefusesBadAxisCodes) {
    using G = GoogleSensors;
    struct Case {
        int X;
        int Y;
    };
    // X with minus X is refused like X twice, because both lie on one line and leave no third axis
    // to derive. A valid code with an extra high bit is refused as well, not masked down to the
    // valid part.
    const Case refused[] = {
        {G::AXIS_X, G::AXIS_X}, {G::AXIS_X, G::AXIS_MINUS_X},   {0, G::AXIS_Y}, {G::AXIS_X, 0x80},
        {4, G::AXIS_Y},         {G::AXIS_X, 0x100 | G::AXIS_Y}, {-1, G::AXIS_Y}};
    for (const Case& c : refused) {
        std::vector<double> out = Filled(9);
        EXPECT_FALSE(G::remapCoordinateSystem(Identity9(), c.X, c.Y, out)) << c.X << " " << c.Y;
        EXPECT_EQ(out, Filled(9));
    }
    // These axis codes are valid, so only the mismatch of 9 and 16 can cause the refusal. The next
    // case has equal lengths, and 12 itself is the reason.
    std::vector<double> out16 = Filled(16);
    EXPECT_FALSE(G::remapCoordinateSystem(Identity9(), G::AXIS_Y, G::AXIS_MINUS_X, out16))
        << "lengths differ";
    EXPECT_EQ(out16, Filled(16));
    std::vector<double> in12(12, 0.0);
    std::vector<double> out12 = Filled(12);
    EXPECT_FALSE(G::remapCoordinateSystem(in12, G::AXIS_Y, G::AXIS_MINUS_X, out12));
    EXPECT_EQ(out12, Filled(12));
}

TEST(RotationSensors, RemappingForLandscapeTurnsTheAxesAndWorksInPlace) {
    using G = GoogleSensors;
    std::array<double, 9> out{};
    ASSERT_TRUE(G::remapCoordinateSystem(Identity9(), G::AXIS_Y, G::AXIS_MINUS_X, out));
    // The third axis is not passed but follows from the other two: Y x -X = Z, so the last row
    // stays (0, 0, 1).
    const std::array<double, 9> landscape = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(out[i], landscape[i]) << i;

    // In place, any matrix: the same as into another array, also with 9 elements.
    std::array<float, 9> turnedF{};
    // A turned matrix has nonzero elements off the diagonal, so reading an element that was
    // already overwritten would change the result; the identity could hide some of that.
    GoogleSensors::getRotationMatrixFromVector(std::span<float>(turnedF),
                                               std::span<const float>(AboutZ(25.0f)));
    for (std::size_t n : {9u, 16u}) {
        std::vector<double> m(n, 0.0);
        const std::size_t stride = n == 16 ? 4 : 3;
        for (std::size_t r = 0; r < 3; ++r)
            for (std::size_t c = 0; c < 3; ++c) m[r * stride + c] = turnedF[r * 3 + c];
        if (n == 16) m[15] = 1.0;
        std::vector<double> separate(n, 0.0);
        ASSERT_TRUE(G::remapCoordinateSystem(m, G::AXIS_X, G::AXIS_Z, separate));
        std::vector<double> inPlace = m;
        // Input and output are one array, which works only if the input is kept until it has been
        // read. The comparison is exact because both calls do the same arithmetic.
        ASSERT_TRUE(G::remapCoordinateSystem(inPlace, G::AXIS_X, G::AXIS_Z, inPlace));
        EXPECT_EQ(inPlace, separate) << n;
        if (n == 16) {
            EXPECT_EQ(separate[15], 1.0);
        }
    }
}

}  // namespace
