/*
 * Copies triangle records and gives access to their three neighbour fields by edge number.
 */
#include "mesh/super_triangle.h"

namespace QORMesh {

void SuperTriangle::copy(const SuperTriangle& from) {
    Normal = from.Normal;
    Up = from.Up;
    Right = from.Right;
    imFlat = from.imFlat;
    imFlipped = from.imFlipped;
    imMirrored = from.imMirrored;
    BevelLoopID = from.BevelLoopID;
    BevelSegmentID = from.BevelSegmentID;
    ExtrusionLoopID = from.ExtrusionLoopID;
    ExtrusionSegmentID = from.ExtrusionSegmentID;
    // The links are copied as plain numbers, so the triangles they name still point back to the
    // source's number, not to this record's.
    neighbor0 = from.neighbor0;
    neighbor1 = from.neighbor1;
    neighbor2 = from.neighbor2;
}

int SuperTriangle::NeighborTriNum(int edge) const {
    if (edge == 1) return neighbor1;
    if (edge == 0) return neighbor0;
    // Any edge number other than 0 or 1 ends up here, as it does in the setter.
    return neighbor2;
}

void SuperTriangle::NeighborTriNum(int edge, int triangleNumber) {
    if (edge == 1)
        neighbor1 = triangleNumber;
    else if (edge == 0)
        neighbor0 = triangleNumber;
    else
        neighbor2 = triangleNumber;
}

}  // namespace QORMesh
