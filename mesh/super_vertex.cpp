/*
 * Copies vertex records and keeps the list of triangles connected to a vertex. A copy takes over
 * the shape data but starts without connections, so those have to be added after copying.
 */
#include "mesh/super_vertex.h"

namespace QORMesh {

SuperVertex SuperVertex::Clone(const SuperVertex& from) {
    SuperVertex v;
    v.copyFrom(from);
    return v;
}

void SuperVertex::copyFrom(const SuperVertex& from) {
    v3data1 = from.v3data1;
    v3data2 = from.v3data2;
    v3data3 = from.v3data3;
    color1 = from.color1;
    type = from.type;
    int1 = from.int1;
    int2 = from.int2;
    int3 = from.int3;
    int4 = from.int4;
    bool1 = from.bool1;
    v4data1 = from.v4data1;
    // A source with smooth normal (0, 0, 1) gives UV2 (0, 0, 1, 0) here, whatever its own UV2
    // held.
    v4data2 = engine::Vector4(from.v3data2.x, from.v3data2.y, from.v3data2.z, 0.0f);
    v4data3 = engine::Vector4(from.v3data3.x, from.v3data3.y, from.v3data3.z, 0.0f);
    DistanceToEdge = from.DistanceToEdge;
    ExtrusionLerp = from.ExtrusionLerp;
    LoopAroundLerp = from.LoopAroundLerp;
    BevelLerp = from.BevelLerp;
    BevelLoopID = from.BevelLoopID;
    BevelSegmentID = from.BevelSegmentID;
    ExtrusionLoopID = from.ExtrusionLoopID;
    ExtrusionSegmentID = from.ExtrusionSegmentID;
    InsetAroundLerp = 0.0f;
    InsetLengthLerp = 0.0f;
    // The numbers name triangles joined to the source. Clearing keeps the list's memory, so
    // AddConnection reserves four places only for a list that has none.
    connectedTriangles.clear();
}

void SuperVertex::AddConnection(int triangleNumber) {
    if (connectedTriangles.capacity() == 0) connectedTriangles.reserve(4);
    connectedTriangles.push_back(triangleNumber);
}

bool SuperVertex::GetConnectedTriangles(std::vector<int>& out) const {
    out.assign(connectedTriangles.begin(), connectedTriangles.end());
    return !out.empty();
}

}  // namespace QORMesh
