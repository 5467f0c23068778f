#pragma once
// One triangle record of the super mesh: its normal frame, flags, construction ids and the
// triangle numbers across its three edges (-1 none, -2 cut off). Edge k runs from corner k to
// corner k + 1.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace QORMesh {

class SuperTriangle {
public:
    static constexpr int EMPTY_EDGE = -1;
    static constexpr int MALFORMED_EDGE = -2;

    bool imFlat = false;
    bool imFlipped = false;
    bool imMirrored = false;
    int BevelLoopID = -1;
    int BevelSegmentID = -1;
    int ExtrusionLoopID = -1;
    int ExtrusionSegmentID = -1;
    engine::Vector3 Normal{0, 0, 1};
    engine::Vector3 Right{-1, 0, 0};
    engine::Vector3 Up{0, 1, 0};
    // The rotation taking Normal onto +z; all zero (an unset marker the engine stores as is)
    // until a normal frame is computed.
    engine::Quaternion orientation{0, 0, 0, 0};
    int neighbor0 = EMPTY_EDGE;
    int neighbor1 = EMPTY_EDGE;
    int neighbor2 = EMPTY_EDGE;

    static SuperTriangle Default() { return SuperTriangle(); }
    void init() { *this = SuperTriangle(); }
    // Copies everything but the orientation.
    void copy(const SuperTriangle& from);
    int NeighborTriNum(int edge) const;
    void NeighborTriNum(int edge, int triangleNumber);
    const engine::Quaternion& Rotation2ZPlane() const { return orientation; }
};

}  // namespace QORMesh
