#pragma once
// One vertex of the super mesh: position, smooth and flat normals, colour, two UV sets and the
// construction data the shape mesher leaves on it (kind, loop ids, lerp parameters, laser flag).
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace QORMesh {

class SuperVertex {
public:
    enum class VertexTypeMode { FrontFace = 0, InsideBevel = 1, ExtrusionStart = 2, InsideExtrusion = 3 };

    float DistanceToEdge = 0.0f;
    float ExtrusionLerp = 0.0f;
    float LoopAroundLerp = 0.0f;
    float BevelLerp = 0.0f;
    float InsetAroundLerp = 0.0f;
    float InsetLengthLerp = 0.0f;
    int BevelLoopID = -1;
    int BevelSegmentID = -1;
    int ExtrusionLoopID = -1;
    int ExtrusionSegmentID = -1;

    static SuperVertex Empty() { return SuperVertex(); }
    static SuperVertex Clone(const SuperVertex& from);
    // Copies everything but the inset lerps and connections; UV2 takes the source's smooth
    // normal and the third slot its flat normal (w = 0), as the mesher's later passes read them.
    void copyFrom(const SuperVertex& from);
    void init() { *this = SuperVertex(); }

    const engine::Vector3& Position() const { return v3data1; }
    void SetPosition(const engine::Vector3& v) { v3data1 = v; }
    const engine::Vector3& Normal_Smooth() const { return v3data2; }
    void SetNormal_Smooth(const engine::Vector3& v) { v3data2 = v; }
    const engine::Vector3& Normal_Flat() const { return v3data3; }
    void SetNormal_Flat(const engine::Vector3& v) { v3data3 = v; }
    const engine::Vector4& UV1() const { return v4data1; }
    void SetUV1(const engine::Vector4& v) { v4data1 = v; }
    const engine::Vector4& UV2() const { return v4data2; }
    void SetUV2(const engine::Vector4& v) { v4data2 = v; }
    const engine::Vector4& UV3() const { return v4data3; }
    const engine::Color& Color1() const { return color1; }
    void SetColor1(const engine::Color& c) { color1 = c; }
    VertexTypeMode MyType() const { return type; }
    void SetMyType(VertexTypeMode t) { type = t; }
    int FrontFaceLoopID() const { return int1; }
    void SetFrontFaceLoopID(int v) { int1 = v; }
    int OuterRimLoopID() const { return int2; }
    void SetOuterRimLoopID(int v) { int2 = v; }
    int Int1() const { return int1; }
    void SetInt1(int v) { int1 = v; }
    int Int2() const { return int2; }
    void SetInt2(int v) { int2 = v; }
    int Int3() const { return int3; }
    void SetInt3(int v) { int3 = v; }
    bool Bool1() const { return bool1; }
    void SetBool1(bool v) { bool1 = v; }
    bool ExtrudeAsLaser() const { return bool1; }
    void SetExtrudeAsLaser(bool v) { bool1 = v; }

    void AddConnection(int triangleNumber);
    // Fills the given list with the connected triangles; true when there are any.
    bool GetConnectedTriangles(std::vector<int>& out) const;

private:
    engine::Vector3 v3data1{};
    engine::Vector3 v3data2{};
    engine::Vector3 v3data3{};
    engine::Color color1 = engine::Color::white();
    VertexTypeMode type = VertexTypeMode::FrontFace;
    int int1 = 0;
    int int2 = 0;
    int int3 = 0;
    int int4 = 0;
    bool bool1 = false;
    engine::Vector4 v4data1{};
    engine::Vector4 v4data2{};
    engine::Vector4 v4data3{};
    std::vector<int> connectedTriangles;
};

}  // namespace QORMesh
