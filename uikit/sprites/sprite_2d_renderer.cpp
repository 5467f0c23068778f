/*
 * Keeps the vertex, texture coordinate and index arrays of one sprite layer and hands them to an
 * engine mesh, shown by a filter and renderer on the same game object. Init or InitInstance comes
 * first; a normal update then runs StartFillingData, CheckAndUpdateMeshSize, the SetSpriteUV and
 * SetSpritePos calls, and FinishUpdateAndApply. The two setters advance separate cursors, so quad
 * n takes its corners and its texture from the nth call of each. The dirty flags decide which
 * array reaches the mesh, and apply clears them. Renderers that copy another one are updated
 * through ProcessCopy instead.
 */
#include "uikit/sprites/sprite_2d_renderer.h"

#include <algorithm>
#include <span>

#include "core/qor_engine.h"
#include "engine/math/bounds.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace QORUI {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

Sprite2DRenderer::~Sprite2DRenderer() {
    destroyMaterial();
    destroyMesh();
}

void Sprite2DRenderer::destroyMaterial() {
    // Held by handle: a world reset may have freed the copy before this renderer goes.
    if (engine::Material* copy = materialInstance_.Get()) QORCore::QOREngine::Destroy(copy);
    materialInstance_ = engine::Handle<engine::Material>();
}

void Sprite2DRenderer::destroyMesh() {
    // Only while the mesh still lives: a world reset may have freed it before this renderer goes.
    if (mesh_ != nullptr && meshAlive_.Get() == mesh_)
        if (engine::MeshBackend* backend = engine::MeshBackend::Current()) backend->DestroyMesh(mesh_);
    mesh_ = nullptr;
    meshAlive_ = engine::Handle<engine::Mesh>();
    atlas_ = nullptr;
}

// Leaves counts, cursors and arrays empty, whether the mesh is made now or kept from an earlier
// Init, so the next request for quads allocates afresh. Without a backend mesh_ stays null;
// allocate, apply and ProcessCopy test for that before touching it.
void Sprite2DRenderer::ensureMesh() {
    if (mesh_ == nullptr) {
        engine::MeshBackend* backend = engine::MeshBackend::Current();
        if (backend == nullptr) {
            engine::Log::WarningOnce(engine::LogChannel::Ui,
                                     "Sprite2DRenderer: no mesh backend; sprites draw nothing");
            return;
        }
        mesh_ = backend->CreateMesh();
        meshAlive_ = engine::Handle<engine::Mesh>::From(mesh_);
        if (mesh_ != nullptr) mesh_->SetName(gameObject().name());
    } else {
        // Triangles go before the vertices, so no index is left pointing past the emptied vertex
        // array.
        mesh_->ClearTriangles();
        mesh_->SetVertices({});
        mesh_->SetUVs(0, std::span<const Vector2>());
    }
    indices_.clear();
    vertices_.clear();
    uvs_.clear();
    _currentQuadCount = _allocatedQuadCount = 0;
    vertexCursor_ = uvCursor_ = filledEnd_ = 0;
    posDirty = uvDirty = true;
}

// Reuses a filter and renderer already on the object, so a second Init adds no duplicates. The
// material handle is read here and must be set before the call.
void Sprite2DRenderer::showMesh(engine::Mesh* mesh) {
    engine::GameObject& object = gameObject();
    auto* filter = object.GetComponent<engine::MeshFilter>();
    if (filter == nullptr) filter = &object.AddComponent<engine::MeshFilter>();
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) renderer = &object.AddComponent<engine::MeshRenderer>();
    // The engine's renderer casts no shadows and uses no light or reflection probes, as sprites want.
    renderer->SetSharedMaterial(materialInstance_.Get());
    filter->SetSharedMesh(mesh);
}

void Sprite2DRenderer::Init(engine::Material* material, engine::Texture* atlas) {
    destroyMaterial();
    // Clearing the source turns a former render copy back into a renderer with its own mesh;
    // otherwise ProcessCopy would put the source's mesh on the filter again.
    renderSource_ = nullptr;
    if (material != nullptr) {
        engine::Material* copy = QORCore::QOREngine::Inst(*material);
        materialInstance_ = engine::Handle<engine::Material>::From(copy);
        if (copy != nullptr) copy->SetTexture("_MainTex", atlas);
    }
    atlas_ = engine::Handle<engine::Texture>::From(atlas);
    // An atlas 1024 texels wide gives 1 / 1024, so texel 512 becomes 0.5. A missing atlas or a
    // zero size takes the default scale and avoids dividing by zero.
    uScale_ = atlas != nullptr && atlas->width() > 0 ? 1.0f / static_cast<float>(atlas->width())
                                                     : kDefaultAtlasScale;
    vScale_ = atlas != nullptr && atlas->height() > 0 ? 1.0f / static_cast<float>(atlas->height())
                                                      : kDefaultAtlasScale;
    gameObject().isStatic = true;
    ensureMesh();
    showMesh(mesh_);
}

void Sprite2DRenderer::InitInstance(Sprite2DRenderer& cloneFrom, engine::Material* material) {
    destroyMaterial();
    // This also clears atlas_, so the source's atlas is stored only afterwards.
    destroyMesh();
    engine::Texture* atlas = cloneFrom.atlas();
    if (material != nullptr) {
        engine::Material* copy = QORCore::QOREngine::Inst(*material);
        materialInstance_ = engine::Handle<engine::Material>::From(copy);
        if (copy != nullptr) copy->SetTexture("_MainTex", atlas);
    }
    atlas_ = engine::Handle<engine::Texture>::From(atlas);
    uScale_ = cloneFrom.uScale_;
    vScale_ = cloneFrom.vScale_;
    renderSource_ = engine::HandleOf(cloneFrom);
    gameObject().isStatic = true;
    showMesh(cloneFrom.mesh());
}

// Replaces the storage instead of extending it: earlier positions and texture coordinates are lost
// and each quad starts at the origin. The caller must then write all quads again.
void Sprite2DRenderer::allocate(int quadCount) {
    const std::size_t quads = static_cast<std::size_t>(quadCount);
    vertices_.assign(4 * quads, Vector3());
    uvs_.assign(4 * quads, Vector2());
    indices_.resize(6 * quads);
    for (int q = 0; q < quadCount; ++q) {
        const int a = 4 * q;
        int* t = &indices_[static_cast<std::size_t>(6 * q)];
        // Corners run low left, low right, high right, high left, as both setters write them. The
        // two triangles share the diagonal 0-2 and wind the same way. Quad 1 owns vertices 4 to 7,
        // so its indices are 6, 5, 4, 4, 7, 6.
        t[0] = a + 2;
        t[1] = a + 1;
        t[2] = a;
        t[3] = a;
        t[4] = a + 3;
        t[5] = a + 2;
    }
    _allocatedQuadCount = quadCount;
    posDirty = uvDirty = true;
    if (mesh_ == nullptr) return;
    mesh_->ClearTriangles();
    mesh_->SetVertices(vertices_);
    mesh_->SetUVs(0, std::span<const Vector2>(uvs_));
    mesh_->SetTriangles(indices_, 0);
    mesh_->SetBounds(engine::Bounds(Vector3(), Vector3(2000.0f, 2000.0f, 2.0f)));
}

bool Sprite2DRenderer::CheckAndUpdateMeshSize(int quadCount) {
    if (quadCount < 0) quadCount = 0;
    const int previous = _currentQuadCount;
    _currentQuadCount = quadCount;
    // With room for 10 quads and 8 in use, asking for 6 returns true without allocating; asking
    // for 6 again returns false.
    if (_allocatedQuadCount >= quadCount) return quadCount != previous;
    allocate(quadCount);
    return true;
}

void Sprite2DRenderer::StartFillingData() { vertexCursor_ = uvCursor_ = 0; }

void Sprite2DRenderer::SetSpriteUV(Vector4 t) {
    // A quad that would not fit whole is dropped and the cursor stays, so the write never passes
    // the end of the array.
    if (uvCursor_ + 4 > static_cast<int>(uvs_.size())) return;
    const float u0 = t.x * uScale_, u1 = t.y * uScale_, v0 = t.z * vScale_, v1 = t.w * vScale_;
    Vector2* uv = &uvs_[static_cast<std::size_t>(uvCursor_)];
    uv[0] = Vector2(u0, v0);
    uv[1] = Vector2(u1, v0);
    uv[2] = Vector2(u1, v1);
    uv[3] = Vector2(u0, v1);
    uvCursor_ += 4;
}

// A centre of (100, 50) with halves 20 and 10 gives x from 8 to 12 and y from 4 to 6 in world
// units.
void Sprite2DRenderer::SetSpritePos(Vector2 c, float hw, float hh) {
    if (vertexCursor_ + 4 > static_cast<int>(vertices_.size())) return;
    const float k = kUnitsPerTexel;
    Vector3* v = &vertices_[static_cast<std::size_t>(vertexCursor_)];
    v[0] = Vector3((c.x - hw) * k, (c.y - hh) * k, 0.0f);
    v[1] = Vector3((c.x + hw) * k, (c.y - hh) * k, 0.0f);
    v[2] = Vector3((c.x + hw) * k, (c.y + hh) * k, 0.0f);
    v[3] = Vector3((c.x - hw) * k, (c.y + hh) * k, 0.0f);
    vertexCursor_ += 4;
}

void Sprite2DRenderer::apply(bool collapse) {
    // Quads filled last time but not this time go to the origin. Only a pass that wrote positions
    // knows how many it filled: a texture-coordinate-only update keeps every quad where it is.
    if (collapse && posDirty) {
        // With 5 quads filled last time and 3 now, filledEnd_ is 20 and the cursor 12, so vertices
        // 12 to 19 become zero. The min guards against an array that has become shorter since.
        const int end = std::min(filledEnd_, static_cast<int>(vertices_.size()));
        for (int i = vertexCursor_; i < end; ++i) vertices_[static_cast<std::size_t>(i)] = Vector3();
        filledEnd_ = vertexCursor_;
    }
    if (mesh_ != nullptr && (posDirty || uvDirty)) {
        if (posDirty) mesh_->SetVertices(vertices_);
        if (uvDirty) mesh_->SetUVs(0, std::span<const Vector2>(uvs_));
        mesh_->UploadMeshData(false);
        ++uploads_;
    }
    posDirty = uvDirty = false;
}

void Sprite2DRenderer::FinishUpdateAndApply() { apply(true); }

void Sprite2DRenderer::UpdateOnly() { apply(false); }

void Sprite2DRenderer::ProcessCopy(Sprite2DRenderer& from) {
    if (renderSource_.IsSet()) {
        // A render copy draws the source's mesh, which its source may have made anew.
        if (auto* filter = gameObject().GetComponent<engine::MeshFilter>();
            filter != nullptr && filter->sharedMesh() != from.mesh())
            filter->SetSharedMesh(from.mesh());
        return;
    }
    if (_allocatedQuadCount != from._allocatedQuadCount ||
        (vertices_.empty() && from._allocatedQuadCount > 0))
        allocate(from._allocatedQuadCount);
    _currentQuadCount = from._currentQuadCount;
    if (mesh_ == nullptr || from.vertices_.size() != vertices_.size()) return;
    // The source's arrays go straight into this mesh. The vertices_ and uvs_ held here are not
    // filled by this; they only show that the index list covers the same number of quads.
    mesh_->SetVertices(from.vertices_);
    mesh_->SetUVs(0, std::span<const Vector2>(from.uvs_));
    mesh_->UploadMeshData(false);
    ++uploads_;
}

}  // namespace QORUI
