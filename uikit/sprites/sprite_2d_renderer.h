#pragma once
// The dynamic quad mesh of one sprite layer: 4 vertices, 4 texture coordinates and 6 indices per quad,
// written in place each time the layer changes. Vertex coordinates are atlas texels × 0.1 (10 texels a
// world unit); texture coordinates are texels × the atlas's 1 / width and 1 / height (1 / 2048 until an
// atlas is set). The bounds are fixed (centre 0, 2000 × 2000 × 2), so moving sprites never recompute
// them. Storage only grows: a layer that needs fewer quads than before collapses the quads it no longer
// fills to the origin.
//
// A mesh copy shows another renderer's vertex and texture coordinate arrays in its own mesh (with its
// own material); a render copy draws the other renderer's mesh itself, with its own transform, material
// copy and object layer. The renderer owns its mesh and its material copy. Main thread only.
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace QORUI {

class Sprite2DRenderer : public engine::Component {
public:
    static constexpr float kUnitsPerTexel = 0.1f;
    static constexpr float kDefaultAtlasScale = 1.0f / 2048.0f;

    Sprite2DRenderer() = default;
    Sprite2DRenderer(const Sprite2DRenderer&) = delete;
    Sprite2DRenderer& operator=(const Sprite2DRenderer&) = delete;
    ~Sprite2DRenderer() override;

    // Own material copy (the atlas as its main texture), mesh and drawing components.
    void Init(engine::Material* material, engine::Texture* atlas);
    // A render copy of cloneFrom: a material copy with cloneFrom's atlas; the mesh drawn is cloneFrom's.
    void InitInstance(Sprite2DRenderer& cloneFrom, engine::Material* material);

    // Makes the current quad count quadCount. With room for it: whether the count changed. Otherwise
    // storage for exactly quadCount quads (indices written, arrays given to the mesh): true.
    bool CheckAndUpdateMeshSize(int quadCount);
    // The fill cursors back to the first quad.
    void StartFillingData();
    // One quad's texture coordinates from a texel rectangle (u min, u max, v min, v max).
    void SetSpriteUV(engine::Vector4 uvTexels);
    // One quad's vertices around a centre, in texels.
    void SetSpritePos(engine::Vector2 centre, float halfWidth, float halfHeight);
    // Collapses the quads filled last time but not now (when positions were written), gives the
    // rewritten arrays to the mesh and uploads it.
    void FinishUpdateAndApply();
    // Gives the rewritten arrays to the mesh and uploads it, nothing collapsed.
    void UpdateOnly();
    // Follows the renderer it copies (see the header comment).
    void ProcessCopy(Sprite2DRenderer& from);

    void MarkPositionsDirty() { posDirty = true; }
    void MarkUVsDirty() { uvDirty = true; }

    engine::Mesh* mesh() const { return mesh_; }
    engine::Material* materialInstance() const { return materialInstance_.Get(); }
    engine::Texture* atlas() const { return atlas_.Get(); }
    engine::Vector2 atlasScale() const { return {uScale_, vScale_}; }
    int currentQuadCount() const { return _currentQuadCount; }
    int allocatedQuadCount() const { return _allocatedQuadCount; }
    bool isRenderCopy() const { return renderSource_.IsSet(); }
    const std::vector<engine::Vector3>& vertices() const { return vertices_; }
    const std::vector<engine::Vector2>& uvs() const { return uvs_; }
    // How often the mesh was uploaded (tests).
    int uploads() const { return uploads_; }

private:
    void destroyMaterial();
    void destroyMesh();
    void ensureMesh();
    void showMesh(engine::Mesh* mesh);
    void allocate(int quadCount);
    void apply(bool collapse);

    engine::Mesh* mesh_ = nullptr;
    engine::Handle<engine::Mesh> meshAlive_;
    engine::Handle<engine::Material> materialInstance_;
    engine::Handle<engine::Texture> atlas_;
    float uScale_ = kDefaultAtlasScale;
    float vScale_ = kDefaultAtlasScale;
    engine::Handle<Sprite2DRenderer> renderSource_;

    std::vector<int> indices_;
    std::vector<engine::Vector3> vertices_;
    std::vector<engine::Vector2> uvs_;
    bool posDirty = true;
    bool uvDirty = true;
    int _currentQuadCount = 0;
    int _allocatedQuadCount = 0;
    int vertexCursor_ = 0;
    int uvCursor_ = 0;
    int filledEnd_ = 0;
    int uploads_ = 0;
};

}  // namespace QORUI
