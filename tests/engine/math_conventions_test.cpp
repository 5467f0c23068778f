// The conventions every layer relies on, checked in one table over the engine's value types:
// handedness, Euler order, product order, interpolation, the cut-offs of normalise and ==, the
// untouched all-zero values, matrix indexing and transforms, and colour quantisation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/math_types.h"
#include "engine/math/vector3d.h"

namespace engine {
namespace {

// Every result is packed into four floats so that one table can hold all of them.
Vector4 V(Vector3 v) { return Vector4(v.x, v.y, v.z, 0.0f); }
Vector4 V(Vector2 v) { return Vector4(v.x, v.y, 0.0f, 0.0f); }
Vector4 V(float f) { return Vector4(f, 0.0f, 0.0f, 0.0f); }
Vector4 V(bool b) { return V(b ? 1.0f : 0.0f); }
Vector4 V(Color32 c) { return Vector4(c.r, c.g, c.b, c.a); }
// q and -q are the same rotation: compare them with w made non-negative.
Vector4 Q(Quaternion q) {
    const float s = q.w < 0.0f ? -1.0f : 1.0f;
    return Vector4(q.x * s, q.y * s, q.z * s, q.w * s);
}
Vector4 Raw(Quaternion q) { return Vector4(q.x, q.y, q.z, q.w); }
Vector4 Row(const Matrix4x4& m, int row) { return m.GetRow(row); }

Quaternion Yaw(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up()); }
Quaternion Pitch(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::right()); }
Quaternion Roll(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::forward()); }

bool InRange360(Vector3 angles) {
    for (int i = 0; i < 3; ++i) {
        if (!(angles[i] >= 0.0f && angles[i] < 360.0f)) return false;
    }
    return true;
}

// Euler(eulerAngles(q)) is the same rotation as q.
float EulerRoundTripAngle(Vector3 degrees) {
    const Quaternion q = Quaternion::Euler(degrees);
    return Quaternion::Angle(Quaternion::Euler(q.eulerAngles()), q);
}

struct Case {
    const char* convention;
    Vector4 actual;
    Vector4 expected;
    float tolerance;
};

TEST(EngineConventions, HoldForTheValueTypes) {
    const Quaternion q = Quaternion::Euler(30.0f, 40.0f, 50.0f);
    const Matrix4x4 trs = Matrix4x4::TRS(Vector3(1.0f, 2.0f, 3.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f),
                                         Vector3(2.0f, 3.0f, 4.0f));
    const Matrix4x4 perspective = Matrix4x4::Perspective(90.0f, 1.0f, 1.0f, 10.0f);
    const Quaternion zero;
    Quaternion storedZero = Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
    storedZero = Quaternion(storedZero);

    const Case cases[] = {
        // Left-handed: +x right, +y up, +z forward; a positive turn about +y takes forward to right.
        {"right x up = forward", V(Vector3::Cross(Vector3::right(), Vector3::up())), V(Vector3::forward()),
         0},
        {"Euler(0,90,0) * forward = right", V(Quaternion::Euler(0, 90, 0) * Vector3(0, 0, 1)),
         V(Vector3(1, 0, 0)), 1e-6f},
        {"Euler(90,0,0) * forward = down", V(Quaternion::Euler(90, 0, 0) * Vector3(0, 0, 1)),
         V(Vector3(0, -1, 0)), 1e-6f},
        {"Euler(0,0,90) * up = left", V(Quaternion::Euler(0, 0, 90) * Vector3(0, 1, 0)), V(Vector3(-1, 0, 0)),
         1e-6f},
        {"Euler(x,y,z) = Ry * Rx * Rz", Q(q), Q(Yaw(40) * Pitch(30) * Roll(50)), 1e-6f},
        {"Euler(vector) = Euler(x,y,z)", Q(Quaternion::Euler(Vector3(30, 40, 50))), Q(q), 0},
        // a * b applies b first: pitch takes forward down, the yaw after it leaves down alone.
        {"(yaw * pitch) * forward = down", V((Yaw(90) * Pitch(90)) * Vector3::forward()),
         V(Vector3(0, -1, 0)), 1e-6f},
        {"(pitch * yaw) * forward = right", V((Pitch(90) * Yaw(90)) * Vector3::forward()),
         V(Vector3(1, 0, 0)), 1e-6f},
        {"eulerAngles of (30,40,50)", V(q.eulerAngles()), V(Vector3(30, 40, 50)), 1e-3f},
        {"eulerAngles wrap negatives into [0,360)", V(Quaternion::Euler(-30, 200, -10).eulerAngles()),
         V(Vector3(330, 200, 350)), 1e-3f},
        {"eulerAngles just below 0 stay below 360",
         V(InRange360(Quaternion::Euler(0, -1e-5f, -1e-5f).eulerAngles())), V(true), 0},
        {"eulerAngles looking straight down", V(EulerRoundTripAngle(Vector3(90, 30, 20))), V(0.0f), 0.05f},
        {"eulerAngles round trip", V(EulerRoundTripAngle(Vector3(-120, 75, 260))), V(0.0f), 0.05f},
        // LookRotation turns +z onto forward and keeps up as close to up as it can.
        {"LookRotation(forward) = identity", Q(Quaternion::LookRotation(Vector3::forward())),
         Q(Quaternion::identity()), 1e-6f},
        {"LookRotation(right) = Euler(0,90,0)", Q(Quaternion::LookRotation(Vector3(5, 0, 0))),
         Q(Quaternion::Euler(0, 90, 0)), 1e-6f},
        {"LookRotation maps forward", V(Quaternion::LookRotation(Vector3(1, 2, 3)) * Vector3::forward()),
         V(Vector3(1, 2, 3).normalized()), 1e-5f},
        {"LookRotation with a rolled up",
         V(Quaternion::LookRotation(Vector3::forward(), Vector3(1, 1, 0)) * Vector3::up()),
         V(Vector3(1, 1, 0).normalized()), 1e-5f},
        {"LookRotation of zero = identity", Q(Quaternion::LookRotation(Vector3::zero())),
         Q(Quaternion::identity()), 0},
        {"LookRotation along up still looks there",
         V(Quaternion::LookRotation(Vector3::up()) * Vector3::forward()), V(Vector3::up()), 1e-5f},
        // Interpolation: Slerp clamps t to [0, 1]; the unclamped form extrapolates; both take
        // the short way round.
        {"Slerp halfway", Q(Quaternion::Slerp(Quaternion::identity(), Yaw(90), 0.5f)), Q(Yaw(45)), 1e-6f},
        {"Slerp clamps above 1", Q(Quaternion::Slerp(Quaternion::identity(), Yaw(90), 2.0f)), Q(Yaw(90)),
         1e-6f},
        {"Slerp clamps below 0", Q(Quaternion::Slerp(Yaw(10), Yaw(90), -1.0f)), Q(Yaw(10)), 1e-6f},
        {"SlerpUnclamped extrapolates", Q(Quaternion::SlerpUnclamped(Quaternion::identity(), Yaw(40), 2.0f)),
         Q(Yaw(80)), 1e-6f},
        {"SlerpUnclamped extrapolates backwards", Q(Quaternion::SlerpUnclamped(Yaw(40), Yaw(60), -1.0f)),
         Q(Yaw(20)), 1e-6f},
        {"Slerp takes the short way", Q(Quaternion::Slerp(Yaw(-170), Yaw(170), 0.5f)), Q(Yaw(180)), 1e-6f},
        {"RotateTowards by a step", Q(Quaternion::RotateTowards(Quaternion::identity(), Yaw(90), 30)),
         Q(Yaw(30)), 1e-6f},
        {"RotateTowards stops at the target", Q(Quaternion::RotateTowards(Yaw(80), Yaw(90), 30)), Q(Yaw(90)),
         1e-6f},
        {"Angle between rotations", V(Quaternion::Angle(Pitch(30), Pitch(100))), V(70.0f), 1e-3f},
        {"Angle of q and -q is 0", V(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w))), V(0.0f), 0},
        {"Inverse undoes", Q(Quaternion::Inverse(q) * q), Q(Quaternion::identity()), 1e-6f},
        {"Inverse turns back", V(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3))), V(Vector3(1, 2, 3)),
         1e-5f},
        // Normalise gives zero at length 1e-5 or less, in every vector type.
        {"Vector3 of length 1e-6 normalises to zero", V(Vector3(1e-6f, 0, 0).normalized()),
         V(Vector3::zero()), 0},
        {"Vector3 of length 1e-5 normalises to zero", V(Vector3(0, 1e-5f, 0).normalized()),
         V(Vector3::zero()), 0},
        {"Vector3 of length 2e-5 normalises", V(Vector3(0, 0, 2e-5f).normalized()), V(Vector3::forward()),
         1e-6f},
        {"Vector2 of length 1e-5 normalises to zero", V(Vector2(1e-5f, 0).normalized()), V(Vector2::zero()),
         0},
        {"Vector4 of length 1e-5 normalises to zero", Vector4(0, 0, 0, 1e-5f).normalized(), Vector4::zero(),
         0},
        {"Vector3d of length 1e-5 normalises to zero", V(Vector3d(1e-5, 0, 0).normalized().ToVector3()),
         V(Vector3::zero()), 0},
        // == on vectors: squared distance below 9.99999944e-11.
        {"Vector3 == within the cut-off", V(Vector3(1, 2, 3) == Vector3(1, 2, 3.000009f)), V(true), 0},
        {"Vector3 == beyond the cut-off", V(Vector3(1, 2, 3) == Vector3(1, 2, 3.000011f)), V(false), 0},
        {"Vector2 == within the cut-off", V(Vector2(1, 2) == Vector2(1.000009f, 2)), V(true), 0},
        {"Vector2 == beyond the cut-off", V(Vector2(1, 2) == Vector2(1.000011f, 2)), V(false), 0},
        {"Vector4 == beyond the cut-off", V(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000011f)), V(false), 0},
        // Quaternion ==: dot above 0.999999 (a tenth of a degree apart is equal, 0.3 degrees not).
        {"Quaternion == within the cut-off", V(Yaw(0.1f) == Quaternion::identity()), V(true), 0},
        {"Quaternion == beyond the cut-off", V(Yaw(0.3f) == Quaternion::identity()), V(false), 0},
        {"Quaternion == is on the plain dot: q != -q", V(q == Quaternion(-q.x, -q.y, -q.z, -q.w)), V(false),
         0},
        // The all-zero quaternion is a marker: stored, copied and compared without being fixed up.
        {"default quaternion is all zero", Raw(zero), Vector4::zero(), 0},
        {"all-zero quaternion stays untouched", Raw(storedZero), Vector4::zero(), 0},
        {"all-zero quaternion is not identity", V(zero == Quaternion::identity()), V(false), 0},
        {"default matrix is all zero", V(Matrix4x4() == Matrix4x4::zero() && !Matrix4x4().isIdentity()),
         V(true), 0},
        // Matrix4x4 [row, column], translation in column 3, M * v on column vectors.
        {"TRS translation in column 3", trs.GetColumn(3), Vector4(1, 2, 3, 1), 0},
        {"TRS row 0", Row(trs, 0), Vector4(0, 0, 4, 1), 1e-6f},
        {"TRS row 3", Row(trs, 3), Vector4(0, 0, 0, 1), 0},
        {"[row, col] of a roll",
         V(Vector2(Matrix4x4::Rotate(Roll(90))(1, 0), Matrix4x4::Rotate(Roll(90))(0, 1))), V(Vector2(1, -1)),
         1e-6f},
        {"MultiplyPoint3x4 scales, turns, moves", V(trs.MultiplyPoint3x4(Vector3(0, 0, 1))),
         V(Vector3(5, 2, 3)), 1e-5f},
        {"MultiplyPoint of an affine matrix", V(trs.MultiplyPoint(Vector3(1, 1, 0))), V(Vector3(1, 5, 1)),
         1e-5f},
        {"MultiplyVector ignores translation", V(trs.MultiplyVector(Vector3(0, 1, 1))), V(Vector3(4, 3, 0)),
         1e-5f},
        {"inverse takes points back", V(trs.inverse().MultiplyPoint3x4(Vector3(5, 2, 3))),
         V(Vector3(0, 0, 1)), 1e-5f},
        {"inverse of TRS", Row(trs.inverse() * trs, 2), Vector4(0, 0, 1, 0), 1e-5f},
        {"product applies the right matrix first",
         V((Matrix4x4::Translate(Vector3(1, 0, 0)) * Matrix4x4::Scale(Vector3(2, 2, 2)))
               .MultiplyPoint(Vector3(1, 1, 1))),
         V(Vector3(3, 2, 2)), 1e-6f},
        {"MultiplyPoint divides by w", V(perspective.MultiplyPoint(Vector3(0, 0, -10))), V(Vector3(0, 0, 1)),
         1e-5f},
        {"TRS rotation comes back", Q(trs.rotation()), Q(Quaternion::Euler(0, 90, 0)), 1e-5f},
        {"TRS scale comes back", V(trs.lossyScale()), V(Vector3(2, 3, 4)), 1e-5f},
        // Color -> Color32: clamp to [0, 1], times 255, truncate.
        {"Color32 clamps and truncates", V(Color32(Color(0.5f, 1.2f, -0.3f, 0.999f))),
         V(Color32(127, 255, 0, 254)), 0},
        {"Color32 truncates just below a step",
         V(Color32(Color(2.0f / 255.0f - 1e-6f, 1.0f / 255.0f, 1.0f, 0.0f))), V(Color32(1, 1, 255, 0)), 0},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(c.actual[i], c.expected[i], c.tolerance) << c.convention << ", component " << i;
        }
    }
}

// Bad floats reach colours too (a NaN from a degenerate curve, an extrapolated fade): the byte
// conversion must stay defined rather than depend on what the processor does.
TEST(EngineConventions, Color32ConversionIsDefinedForAnyFloat) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Color32(Color(nan, nan, 0.5f, nan)), Color32(0, 0, 127, 0));
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 200, 100, 0), Color32(100, 100, 100, 255), 3.0f),
              Color32(255, 0, 100, 255));
}

}  // namespace
}  // namespace engine
