#pragma once
// Which side of a plane a box lies on. The box tests read only the box's Max corner, taken as the
// half extents of a box centred on its own origin.
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "maths/boxes/oobb_3d_thin.h"
#include "maths/geometry/plane.h"

namespace QORMaths {

class PlanesAndBoxes {
public:
    enum class PlaneResult : std::int32_t { Front = 0, Intersect = 1, Behind = 2 };

    // The plane through lookWPos facing lookWDir against the target's box: Behind when the box's
    // centre lies more than its projected half extent behind the plane, else Front (also when the
    // two positions coincide and the comparison meets NaN).
    static PlaneResult TestPlaneOOBB2(engine::Vector3 lookWPos, engine::Vector3 lookWDir,
                                      engine::Vector3 targetWPos, engine::Quaternion targetRot,
                                      const OOBB_3D_Thin& oobb);
    static PlaneResult TestPlaneOOBB(engine::Vector3 lookWPos, engine::Vector3 lookWDir,
                                     engine::Vector3 targetWPos, engine::Quaternion targetRot,
                                     const OOBB_3D_Thin& oobb, bool testIntersection);
    static PlaneResult TestPlanesAABBInternalFast(const Plane& plane, const OOBB_3D_Thin& oobb,
                                                  bool testIntersection);
    static PlaneResult testPlaneAABB_fast(engine::Vector3 normal, float planeDistanceInv,
                                          engine::Vector3 extents);
    static PlaneResult testPlaneAABB2(engine::Vector3 normal, float planeDistanceInv, engine::Vector3 extents,
                                      float padding, bool testIntersection);
};

}  // namespace QORMaths
