#pragma once
// Bake_LaserEdgeMesh: turns straight edges into one static laser mesh on its own scene object. Every edge
// becomes 12 vertices and 12 triangles: a band between its end points and a pointed cap past each end,
// all of zero area in object space; the edge-laser material's vertex stage opens them up sideways by
// UV1.w times "_Scale" across the edge direction UV1.xyz. UV0 is (1, 1) on the two centre-line vertices
// at the end points and (1, 0) everywhere else, so the lookup texture draws the band's cross profile.
//
// A build (any Init…) replaces the previous mesh, renderer and material clones. The geometry is uploaded
// once and its CPU copy dropped; only the material values can change later (Setup). Empty input (no
// point pair, or a mesh without vertices) builds nothing and logs one line: the Init… call then returns
// none. The component owns the mesh for its object's lifetime: removing it would take the mesh and its
// renderer with it, so it stays (as an inert holder) after its build. A copy of the object (the mesh
// pool's placed copies) draws the same mesh through its own copied filter and renderer; the copied
// component holds no mesh. Main thread only: the build lists are shared by all instances.
#include <memory>
#include <span>

#include "core/plain_behavior.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/decoration/curve_types.h"
#include "helpers/engine/color_set.h"
#include "mesh/engine_mesh.h"

namespace QORMesh {
class MeshData;
}
namespace QORRendering {
class LumoMaterial;
}

namespace Helixor {

class Bake_LaserEdgeMesh final : public QORCore::PlainBehavior {
public:
    using LightningCurve = QORRendering::LightningCurveType;
    using ColorSet = QORHelpers::ColorSet;

    static constexpr int VerticesPerEdge = 12;
    static constexpr int IndicesPerEdge = 36;

    QORRendering::LumoMaterial* origLumoMat = nullptr;
    float shaderBrightness = 1.0f;
    float shaderPower = 1.0f;
    float lineExtraLength = 0.1f;
    float shaderLineWidth = 0.1f;
    LightningCurve laserType = LightningCurve::Laser1;
    ColorSet color = ColorSet::Brown;
    std::unique_ptr<QORMesh::EngineMesh> umesh;

    Bake_LaserEdgeMesh() = default;
    // Settings only: the copy draws its object's copied renderer, not a mesh of its own.
    Bake_LaserEdgeMesh(const Bake_LaserEdgeMesh& other);
    std::shared_ptr<engine::Component> Clone() const override;

    // Point pairs (edge i runs from point 2i to 2i + 1; a trailing odd point is ignored): the 2D pairs when
    // given (z = 0), else the 3D ones. Returns the new mesh, or none for empty input.
    QORMesh::EngineMesh* InitFromEdges(std::span<const engine::Vector2> points2D,
                                       std::span<const engine::Vector3> points3D, float extraLength,
                                       LightningCurve curve, ColorSet colorSet, float power,
                                       QORRendering::LumoMaterial* material);
    // The unique edges of a mesh (built once and cached on it); the caller keeps the MeshData.
    QORMesh::EngineMesh* InitFromData(QORMesh::MeshData& data, float extraLength, LightningCurve curve,
                                      ColorSet colorSet, float power, QORRendering::LumoMaterial* material);
    // The unique edges of an engine mesh (read through a pooled MeshData), power 1.
    void InitNow(const engine::Mesh* mesh, float extraLength, LightningCurve curve, ColorSet colorSet,
                 QORRendering::LumoMaterial* material);
    // Stores the three values and writes them to the material clones (nothing before a mesh exists).
    void Setup(float lineWidth, float brightness, float power);
    // Frees the material clones and destroys the mesh and its renderer.
    void Clean();
    // Gives the material clones back and keeps the mesh and its renderer: for a renderer whose materials
    // another owner sets from now on (a shape's renderer linker).
    void FreeMaterials();

    // The box of the last build: every cap vertex, so the edges' whole length with the caps.
    const engine::Bounds& builtBounds() const { return bounds_; }

    void OnDestroy() override { Clean(); }

private:
    struct Input {
        std::span<const engine::Vector2> pairs2D;
        std::span<const engine::Vector3> pairs3D;
        QORMesh::MeshData* mesh = nullptr;
    };
    QORMesh::EngineMesh* recreate(const Input& input);
    bool buildGeometry(const Input& input);
    void updateValues();
    void clean();

    engine::Bounds bounds_;
};

}  // namespace Helixor
