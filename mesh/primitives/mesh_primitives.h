#pragma once
// Procedural shapes written into a MeshData: positions, a two-component UV set and triangles
// (the sky's ground grid, pyramid, dome and horizon band), or positions plus an edge list for
// laser edge meshes (the wire shapes). Output arrays are new and exactly as long as their
// content; other fields keep their values. Only the Edges flag changes any output. Arguments
// that would divide by zero or name missing vertices are refused with a log line and leave the
// MeshData unchanged. Main thread only (shared scratch lists and the scratch edge).
#include "engine/math/vector3.h"
#include "mesh/mesh_data.h"

namespace QORMesh {

class MeshPrimitives {
public:
    enum PrimitiveFlags : int {
        None = 0,
        Edges = 1,
        Faces = 2,
        Normals = 4,
        Colors = 8,
        UV = 16,
        Skybox_Faces = 18,
        Skybox_Grid = 17,
        Skybox_Items = 19,
    };

    // The scratch record every edge is filled through; it keeps the last edge made.
    static MeshData::EdgeInfo tempEdge;

    static bool HasFlag(int flags, int test) { return (flags & test) == test; }
    // Rises from 0 at the start of an arc of maxAngle degrees to 1 in its middle and back.
    static float calSunPower(float degAngle, float maxAngle);

    static void GetSimpleGroundGrid(MeshData& meshData, int flags, float size, int linesPerGrid,
                                    float lineWidth);
    static void GetPyramid(MeshData& meshData, int flags, float scaleWidth, float scaleHeight,
                           bool createBottom);
    static void GetHemiSphere(MeshData& meshData, int flags, int radialSegments, int heightSegments,
                              float radius, float sign, float createAngleSize);
    static void GetHorizon(MeshData& meshData, int flags, int radialSegments, float radius, float height,
                           float createAngleSize);

    static void GetLaserGroundGrid(MeshData& meshData, int flags, float size, int linesPerGrid);
    static void GetSimpleLaserPlane(MeshData& meshData, const engine::Vector3& p0, const engine::Vector3& p1,
                                    float width0, float width1, float brightness0, float brightness1);
    static void GetLaserCylinder(MeshData& meshData, int flags, float radius, float height);
    static void GetLaserCube(MeshData& meshData, int flags, float size);
    static void GetLaserRing(MeshData& meshData, int flags, float radius, float height);
    static void GetLaserSphere(MeshData& meshData, int flags, float radius);
    static void GetLaserLine(MeshData& meshData, const engine::Vector3& p0, const engine::Vector3& p1,
                             int flags);
};

}  // namespace QORMesh
