#pragma once
// GoogleSensors: the rotation-matrix functions of the Android platform's sensor manager, for turning
// gravity, geomagnetic and rotation-vector readings into the device's orientation; the matrix functions
// in double precision. Matrices are row-major arrays of 9 (3 x 3) or 16 (4 x 4) elements: any other
// length is refused (false, or the output left unchanged) and nothing is read or written past an
// array's end. Nothing in the game calls them (no sensor is read). SensorUpdater has no behaviour.
#include <memory>
#include <span>

#include "core/plain_behavior.h"
#include "engine/math/vector3d.h"

namespace QORCore::QORSensors {

class GoogleSensors {
public:
    static constexpr int AXIS_X = 1;
    static constexpr int AXIS_Y = 2;
    static constexpr int AXIS_Z = 3;
    static constexpr int AXIS_MINUS_X = AXIS_X | 0x80;
    static constexpr int AXIS_MINUS_Y = AXIS_Y | 0x80;
    static constexpr int AXIS_MINUS_Z = AXIS_Z | 0x80;

    // The rotation matrix R (rows: east H, north M, up A) and, when I is given (not empty), the
    // inclination matrix, from gravity (m/s^2) and the geomagnetic field. False, with nothing written,
    // in free fall (squared gravity below 0.01 x 9.81^2), when the field is too weak or parallel to
    // gravity (|field x gravity| below 0.1) or for an array that is neither 9 nor 16 long.
    static bool OrientationMatrix4Gravity9Magnetic(std::span<double> R, std::span<double> I,
                                                   engine::Vector3d gravity, engine::Vector3d geomagnetic);
    // The geomagnetic inclination in radians from an inclination matrix; 0 for a bad length.
    static float getInclination(std::span<const float> I);
    // Azimuth, pitch and roll (radians) of a rotation matrix into values[0..2]; values is left as it
    // was for a bad length or fewer than three values.
    static void getOrientation(std::span<const double> R, std::span<double> values);
    // The angle change (azimuth, pitch, roll) from prevR to R into angleChange[0..2]; matrices of
    // another length read as zeros; fewer than three outputs leave them as they were.
    static void getAngleChange(std::span<float> angleChange, std::span<const float> R,
                               std::span<const float> prevR);
    // The rotation matrix of a unit quaternion (x, y, z[, w]); without w, w = sqrt(1 - x^2 - y^2 - z^2)
    // when that is positive, else 0. R is left as it was for a bad length or fewer than three values.
    static void getRotationMatrixFromVector(std::span<float> R, std::span<const float> rotationVector);
    static void getRotationMatrixFromVector(std::span<double> R, std::span<const double> rotationVector);
    // inR with its axes remapped: the device's X axis becomes axis X and its Y axis axis Y (AXIS_*
    // codes), into outR, which may be inR itself. False, with outR unchanged, for a code with other
    // bits than the sign bit 0x80 and the two axis bits, for no axis, for X and Y on the same axis, or
    // for arrays of different or bad lengths.
    static bool remapCoordinateSystem(std::span<const double> inR, int X, int Y, std::span<double> outR);

private:
    static bool remapCoordinateSystemImpl(std::span<const double> inR, int X, int Y, std::span<double> outR);
};

class SensorUpdater final : public QORCore::PlainBehavior {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace QORCore::QORSensors
