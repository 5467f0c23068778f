#pragma once
// One evaluated frame of the track: position, rotation, its inverse and three lazily computed axes.
// Whenever an axis's flag is set, the axis belongs to the current rotation: either it was stored
// with the rotation by set(), or it was computed as rot * its unit vector. A default point has no
// current axes. Copied by value.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace QORMaths::QORSpline {

struct GameSplinePoint {
    engine::Vector3 pos;
    engine::Quaternion rotinv;

    engine::Quaternion rot() const { return _rot; }
    // Stores the rotation and its inverse and clears the three axis flags.
    void rot(engine::Quaternion value);
    // Stores the rotation with axes already known; pos is not touched.
    void set(engine::Quaternion q, engine::Vector3 f, engine::Vector3 r, engine::Vector3 u);
    // Computes all three axes from the rotation.
    void calc();
    engine::Vector3 forward();
    engine::Vector3 right();
    engine::Vector3 up();

private:
    engine::Quaternion _rot;
    bool _hasForward = false;
    engine::Vector3 _forward;
    bool _hasRight = false;
    engine::Vector3 _right;
    bool _hasUp = false;
    engine::Vector3 _up;
};

}  // namespace QORMaths::QORSpline
