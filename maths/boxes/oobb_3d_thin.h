#pragma once
// A 3D box of minimum and maximum corners with a cached diagonal length, used for placement,
// culling and collision. Copied by value. Point updates follow the exclusive growth rule (start
// from a point with Init). The cache is valid after Init, Finish, Update_SLOW and Update(box);
// Update_FAST leaves it stale until the caller's Finish. Corner i (0..7): bit 0 picks x, bit 1 y,
// bit 2 z (0 the Min side, 1 the Max side).
#include <array>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "maths/direction.h"

namespace QORMaths {

struct OOBB_3D_Thin {
    struct SurfaceInfo {
        engine::Vector3 levelVector;
        engine::Vector3 longVector;
        engine::Vector3 narrowVector;
    };

    engine::Vector3 Min;
    engine::Vector3 Max;

    static const OOBB_3D_Thin zero;
    // Min (0, 0, 0), Max (1, 1, 1), cache left at 0.
    static const OOBB_3D_Thin failedOne;

    float Left() const { return Min.x; }
    float Right() const { return Max.x; }
    float Bot() const { return Min.y; }
    float Top() const { return Max.y; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    float Depth() const { return Max.z - Min.z; }
    float HalfWidth() const { return Width() * 0.5f; }
    float HalfHeight() const { return Height() * 0.5f; }
    float HalfDepth() const { return Depth() * 0.5f; }
    // The Max corner, not the half size.
    engine::Vector3 Extents() const { return Max; }
    engine::Vector3 Center() const { return (Min + Max) * 0.5f; }
    // The centre of the far face.
    engine::Vector3 PivotCenterMaxZ() const;
    engine::Vector3 RawSize() const { return Max - Min; }
    engine::Vector3 RawHalfSize() const { return (Max - Min) * 0.5f; }
    float Diameter() const { return diameter; }
    float DiameterSqr() const { return diameterSqr; }

    void Init(engine::Vector3 value);
    void Init(const OOBB_3D_Thin& oobb) { *this = oobb; }
    void Update_FAST(engine::Vector3 value);
    void Update_SLOW(engine::Vector3 value);
    void Update(const OOBB_3D_Thin& oobb);
    void Finish();
    void OffsetHack(engine::Vector3 amount);

    // The size seen from a face, the third component along the face's normal.
    engine::Vector3 GetWHDByDirection(Direction dir) const;
    // Half of the face's two sizes, ordered (larger, smaller).
    engine::Vector2 GetSurfaceWiderNarrowerSize4Face(Direction dir) const;
    SurfaceInfo GetSurfaceVectors4Face(Direction face) const;

    // The range (left, bottom, right, top) in which the origin of this box, turned by rot, may lie
    // so that its outline stays inside the rectangle shrunk by distanceFromTunnelEdge. An empty
    // range (left above right) means the box does not fit.
    engine::Vector4 CalcPositionMaxArea_LB_RT(engine::Vector4 boxMinMax_LB_RT, engine::Quaternion rot,
                                              float distanceFromTunnelEdge) const;
    engine::Vector4 CalcPositionMaxArea_LB_RT_OBSOLETE(engine::Vector4 boxMinMax_LB_RT,
                                                       float distanceFromTunnelEdge) const;
    // Samples a ray march along the line needs so that it cannot step over this box.
    int CalcOptimalRayMarchCount(engine::Vector3 lineStart, engine::Vector3 lineEnd) const;

    // Corner 0..7 by the bit rule (an index outside is taken modulo 8).
    engine::Vector3 GetCorner(int index) const;

private:
    static engine::Vector4 calcPositionMaxArea_LB_RT(engine::Vector4 r, engine::Vector4 oriented, float d);
    engine::Vector3 getSurfaceLevelVector4Face(Direction dir) const;
    engine::Vector3 getSurfaceWiderVector4Face(Direction dir) const;
    engine::Vector3 getSurfaceNarrowerVector4Face(Direction dir) const;
    static engine::Vector3 directionVector(engine::Vector2 faceUV, Direction dir);
    // Min.x, Max.x, Min.y, Max.y, Min.z, Max.z of this box: a local scratch per call, so boxes may
    // be measured on any thread.
    std::array<float, 6> initCornerTempIndices() const;
    static engine::Vector3 getCornerByIndex(const std::array<float, 6>& xXyYzZ, int index);

    float diameter = 0.0f;
    float diameterSqr = 0.0f;
};

}  // namespace QORMaths
