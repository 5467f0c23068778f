#pragma once
// A view volume that can be placed anywhere: from a position, an orientation, a vertical field of
// view, near and far distances and an aspect it builds the eight corners and six inward-facing
// planes of a perspective frustum, and classifies points, spheres and boxes against them. The
// padding of the tests widens only the rejection: an object closer than the padding outside a
// plane still counts as intersecting. Created once per sight and updated in place (no allocation
// after construction).
// Corners: 0 far bottom-left, 1 far top-left, 2 far top-right, 3 far bottom-right, 4..7 the same
// on the near plane. Planes: left, right, bottom, top, near, far.
#include <array>
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "maths/geometry/plane.h"

namespace QORMaths {

class CullingFrustum {
public:
    enum class IntersectionType : std::int32_t { Intersects = 0, Contains = 1, Disjoint = 2 };
    static constexpr int PLANE_COUNT = 6;
    static constexpr int CORNER_COUNT = 8;

    bool initialized = false;

    void Update(engine::Vector3 position, engine::Quaternion orientation, float fov, float nearClipPlane,
                float farClipPlane, float aspect);
    // On a plane counts as inside.
    bool ContainsPoint(engine::Vector3 worldPos) const;
    IntersectionType GetSphereIntersection(engine::Vector3 center, float radius, float frustumPadding) const;
    // An axis-aligned box as centre and half extents.
    IntersectionType GetBoxIntersection(engine::Vector3 center, engine::Vector3 extents,
                                        float frustumPadding) const;
    // A box of half extents along the given unit axes.
    IntersectionType GetOrientedBoxIntersection(engine::Vector3 center, engine::Vector3 extents,
                                                engine::Vector3 right, engine::Vector3 up,
                                                engine::Vector3 forward, float frustumPadding) const;

    const std::array<engine::Vector3, CORNER_COUNT>& corners() const { return _corners; }
    const std::array<Plane, PLANE_COUNT>& planes() const { return _planes; }

    static void calculateFrustumCornersPerspective(std::array<engine::Vector3, CORNER_COUNT>& corners,
                                                   engine::Vector3 position, engine::Quaternion orientation,
                                                   float fov, float nearClipPlane, float farClipPlane,
                                                   float aspect);

private:
    std::array<engine::Vector3, CORNER_COUNT> _corners{};
    std::array<Plane, PLANE_COUNT> _planes{};
    std::array<engine::Vector3, PLANE_COUNT> _absNormals{};
    std::array<engine::Vector3, PLANE_COUNT> _planeNormal{};
    std::array<float, PLANE_COUNT> _planeDistance{};
};

// The eight corners of a perspective frustum as a value, in the corner order above.
struct FrustumSimple {
    engine::Vector3 c0, c1, c2, c3, c4, c5, c6, c7;

    // At the origin with the identity rotation, fov 45, near 0.1, far 10, aspect 1.
    static const FrustumSimple identity;

    FrustumSimple() = default;
    FrustumSimple(engine::Vector3 position, engine::Quaternion orientation, float fov, float nearClipPlane,
                  float farClipPlane, float aspect);
    void UpdateFrustum(engine::Vector3 position, engine::Quaternion orientation, float fov,
                       float nearClipPlane, float farClipPlane, float aspect);
    // c0 for 0 and for any index outside 1..7.
    engine::Vector3 operator[](int index) const;
};

// A sight pose and its limits: side directions at -spread and +spread in the volume's local XZ plane.
class CullingCone {
public:
    bool initialized = false;
    float nearDistance = 0.0f;
    float farDistance = 0.0f;

    void Update(engine::Vector3 position, engine::Quaternion orientation, float _spreadAngle,
                float _nearClipPlane, float _farClipPlane);
    engine::Vector3 leftVector() const { return _leftVector; }
    engine::Vector3 rightVector() const { return _rightVector; }

private:
    float spreadAngle = 0.0f;
    engine::Vector3 lastPos;
    engine::Quaternion lastRot;
    engine::Vector3 _leftVector;
    engine::Vector3 _rightVector;
};

// A sight pose with side directions in local XZ and top/down directions in local YZ.
class CullingCylinder {
public:
    bool initialized = false;
    float nearDistance = 0.0f;
    float farDistance = 0.0f;
    float downPitch = 0.0f;
    float upPitch = 0.0f;

    void Update(engine::Vector3 position, engine::Quaternion orientation, float _downAngle, float _upAngle,
                float _spreadAngle, float _nearClipPlane, float _farClipPlane);
    engine::Vector3 topVector() const { return _topVector; }
    engine::Vector3 downVector() const { return _downVector; }
    engine::Vector3 leftVector() const { return _leftVector; }
    engine::Vector3 rightVector() const { return _rightVector; }

private:
    float spreadAngle = 0.0f;
    engine::Vector3 lastPos;
    engine::Quaternion lastRot;
    engine::Vector3 _topVector;
    engine::Vector3 _downVector;
    engine::Vector3 _leftVector;
    engine::Vector3 _rightVector;
};

}  // namespace QORMaths
