#pragma once
// Builds a super mesh for the shape mesher: adds triangles (clockwise or collinear ones only,
// unless asked otherwise) and quads, keeps the pairing of a quad's two triangles and the runs of
// front-face triangles, answers face queries and makes four platonic primitives. The pair map
// maps a triangle's first index position to its quad partner's, or to a pair id. Main thread.
#include <array>
#include <initializer_list>
#include <unordered_map>

#include "engine/math/vector2.h"
#include "mesh/super_mesh_data.h"

namespace QORMesh {

class MesherHelper {
public:
    static constexpr int PairIDTriangle = -1;
    static constexpr int PairIDFrontFace = -2;
    static constexpr int PairIDMalformed = -10;
    static constexpr float CUBE_FACE_CENTER_DISTANCE = 0.70710677f;

    enum class PrimitiveTypes { None = 0, Tetrahedron = 1, Cube = 2, Octahedron = 3, Icosahedron = 4 };

    MesherHelper();

    SuperMeshData superMesh{100};
    std::unordered_map<int, int> quadPairMap;
    int outerRimStartingVertex = 0;
    int outerRimModulo = 0;

    void ClearAll();
    // Adds the triangle only when it is clockwise or collinear in x, y; returns that answer.
    bool AddTriangle(int a, int b, int c);
    bool AddTriangle_Ignore_CW(int a, int b, int c);
    bool addTriangleAndMark(int a, int b, int c, bool checkWinding, bool mark);
    bool AddQuad(int a, int b, int c, int d);
    void markLastAsTriangle();
    void markLastAsFrontFace();
    void MalformTriangleAtIndice(int position);
    void RemoveQuad(int position);
    void FlipLastQuad();
    void FlipLastTri();

    bool IsQuad(int position, int& pairIndice) const;
    bool IsFrontFace(int position) const;
    bool GetFaceIndiceRange(int position, int& start, int& end) const;
    void JumpToNextFaceIndice(int& position) const;
    void GetQuadPoints(int position, int& a, int& b, int& c, int& d) const;
    bool checkCW(int a, int b, int c) const;
    float Area(int vertexIndex) const;
    void CreatePrimitive(PrimitiveTypes type);

private:
    void markLastAsQuad();
    int mapped(int position, bool& found) const;
    bool validVertex(int index) const { return index >= 0 && index < superMesh.VertexCount(); }
};

// UV helpers of the mesher.
class Mesh_Helpers {
public:
    // Mirrors the UV about 0.5 per axis by the flip factor (-1 mirrors, 1 keeps).
    static void ScaleUV(engine::Vector2& uv, const engine::Vector2& flip) {
        uv = engine::Vector2(flip.x * (uv.x - 0.5f) + 0.5f, flip.y * (uv.y - 0.5f) + 0.5f);
    }
};

}  // namespace QORMesh
