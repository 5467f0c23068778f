/*
 * Keeps a rotation with its inverse and works out an axis when it is first asked for, reusing it
 * until rot(value) drops the flags.
 */
#include "maths/spline/game_spline_point.h"

namespace QORMaths::QORSpline {

using engine::Quaternion;
using engine::Vector3;

// The flags must fall with the old rotation, or forward() would go on answering its axis.
void GameSplinePoint::rot(Quaternion value) {
    _rot = value;
    rotinv = Quaternion::Inverse(value);
    _hasForward = _hasRight = _hasUp = false;
}

// Stores the axes as given, so up may have a length other than one.
void GameSplinePoint::set(Quaternion q, Vector3 f, Vector3 r, Vector3 u) {
    _rot = q;
    rotinv = Quaternion::Inverse(q);
    _forward = f;
    _right = r;
    _up = u;
    _hasForward = _hasRight = _hasUp = true;
}

void GameSplinePoint::calc() {
    forward();
    right();
    up();
}

Vector3 GameSplinePoint::forward() {
    if (!_hasForward) {
        _forward = _rot * Vector3(0.0f, 0.0f, 1.0f);
        _hasForward = true;
    }
    return _forward;
}

Vector3 GameSplinePoint::right() {
    if (!_hasRight) {
        _right = _rot * Vector3(1.0f, 0.0f, 0.0f);
        _hasRight = true;
    }
    return _right;
}

Vector3 GameSplinePoint::up() {
    if (!_hasUp) {
        _up = _rot * Vector3(0.0f, 1.0f, 0.0f);
        _hasUp = true;
    }
    return _up;
}

}  // namespace QORMaths::QORSpline
