#pragma once
// What the four line renderers share: the editor material they wrap (its first automatic update set to
// All, so the render hub keeps the camera, frame and fog values of its clone current), the lookup texture
// of their colour and curve in "_LaserTex" ("_LaserTex2" none), the camera that views the line, the
// MeshData sized for maxQuadCount segments and the renderable on their own object. Each renderer rebuilds
// its whole mesh in UpdateMeshWithWorldPoints; none has per-frame work of its own. Every renderer reuses
// its buffers from update to update, so a line whose point count stays the same allocates nothing. Main
// thread only; a renderer is not copied with its object.
#include <memory>
#include <vector>

#include "core/plain_behavior.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "helpers/engine/color_set.h"
#include "mesh/engine_mesh.h"

namespace engine {
class Camera;
}
namespace QORMesh {
class MeshData;
}
namespace QORRendering {
class LumoMaterial;
}

namespace Helixor {

class LineRendererBase : public QORCore::PlainBehavior {
public:
    engine::Material* lineMaterial = nullptr;
    QORHelpers::ColorSet color = QORHelpers::ColorSet::Brown;
    int maxQuadCount = 50;
    float laserWidth = 4.0f;
    std::unique_ptr<QORRendering::LumoMaterial> lumoMaterial;
    engine::Camera* viewCam = nullptr;
    std::unique_ptr<QORMesh::MeshData> data;
    std::unique_ptr<QORMesh::EngineMesh> umesh;

    ~LineRendererBase() override;
    // Sets the bounds of data to centre 0, size 1000 (nothing calls it).
    void updateBounding();
    // Cleans the renderable and drops it.
    void cleanup();
    void OnDestroy() override { cleanup(); }

    // The engine mesh the line is drawn with; none before the first update.
    engine::Mesh* DrawnMesh() const;

protected:
    // Creates the buffers, material and renderable on first use, refreshes the material and textures.
    void initMesh();
    virtual engine::Texture* lookupTexture() const = 0;
    // A name for the engine mesh (only the 3D GPU renderer names it).
    virtual const char* meshNamePrefix() const { return nullptr; }
    // Logs once per renderer kind and returns false for fewer than two points.
    bool enoughPoints(std::size_t count) const;

    // The six-vertex GPU strip of the 3D and list renderers: centre-line vertices carrying the signed width
    // in UV0.z, the segment's direction in UV1 and the joint directions in UV2.
    void buildDirectionStrip(const std::vector<engine::Vector3>& points);

    std::vector<int> _indices;
    std::vector<engine::Vector3> _positions;
    std::vector<engine::Vector3> _uv0;
    std::vector<engine::Vector3> _uv1;
    std::vector<engine::Vector3> _uv2;
};

}  // namespace Helixor
