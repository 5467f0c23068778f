/*
 * Turns scene components into draw items, one camera view at a time. Each Collect tests the layer
 * mask, finds a drawable mesh, tests its world box against the view, and only then hands over to
 * the shared CollectMesh, which appends one item per filled material slot. The skinned path also
 * computes its bone matrices first. Items carry plain pointers to the mesh, the material and the
 * renderer's own matrix buffer, so they must be used before any of these goes or changes.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The world box of a local box under an affine matrix.
void WorldBox(const Matrix4x4& m, const Bounds& local, Vector3& center, Vector3& extents) {
    center = m.MultiplyPoint3x4(local.center);
    const Vector3 e = local.extents;
    // Absolute values keep the box's half sizes from cancelling under rotation. A quarter turn
    // about z gives m(0,1) = -1 and m(1,0) = 1, so extents (2, 1, 1) become (1, 2, 1).
    extents = Vector3(std::fabs(m(0, 0)) * e.x + std::fabs(m(0, 1)) * e.y + std::fabs(m(0, 2)) * e.z,
                      std::fabs(m(1, 0)) * e.x + std::fabs(m(1, 1)) * e.y + std::fabs(m(1, 2)) * e.z,
                      std::fabs(m(2, 0)) * e.x + std::fabs(m(2, 1)) * e.y + std::fabs(m(2, 2)) * e.z);
}

// The range test must come first, since shifting by a negative count or by 32 and more is
// undefined. Mask 5 passes layers 0 and 2.
bool InMask(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

}  // namespace

void RendererSlots::StoreMaterials(std::span<Material* const> materials) {
    materials_.resize(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        auto* material = dynamic_cast<GLMaterial*>(materials[i]);
        // A null entry empties its slot silently; only a material of another type is logged, once
        // per renderer.
        if (material == nullptr && materials[i] != nullptr && !reportedForeign_) {
            reportedForeign_ = true;
            Log::Error(
                LogChannel::Render,
                "Renderer: a material the renderer did not make cannot be drawn; its slot stays empty");
        }
        materials_[i] = WeakHandleOf(material);
    }
}

void RendererSlots::CollectMesh(GLMesh& mesh, const Matrix4x4& objectToWorld, const Vector3& worldCenter,
                                const CameraView& view, std::vector<DrawItem>& out, const Matrix4x4* bones,
                                int boneCount, int skinInfluences) {
    const int subMeshes = mesh.subMeshCount();
    if (subMeshes <= 0) return;
    // Measured along the view direction, not as straight distance: with the camera at the origin
    // and forward (0, 0, 1), a centre at (3, 0, 4) gives 4, not 5. All slots share it.
    const float depth = Vector3::Dot(worldCenter - view.position, view.forward);
    for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
        GLMaterial* material = materials_[slot].Get();
        // An empty slot is skipped without renumbering, so later materials keep their sub-mesh.
        if (material == nullptr) continue;
        DrawItem& item = out.emplace_back();
        item.queue = material->renderQueue();
        item.depth = depth;
        item.submission = submission();
        item.slot = static_cast<int>(slot);
        item.mesh = &mesh;
        // With two sub-meshes and three materials, slots 0, 1, 2 draw sub-meshes 0, 1, 1. The
        // early return above keeps this index from becoming -1.
        item.subMesh = std::min(static_cast<int>(slot), subMeshes - 1);
        item.material = material;
        item.objectToWorld = objectToWorld;
        item.bones = bones;
        item.boneCount = boneCount;
        item.skinInfluences = skinInfluences;
    }
}

// filter_ is left out of the copy on purpose: a clone must find the MeshFilter of its own object,
// not keep drawing through the source's.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), Renderer(other), RendererSlots(other) {}

int MeshRenderer::drawLayer() const { return gameObject().layer; }

void MeshRenderer::Collect(const CameraView& view, std::vector<DrawItem>& out) {
    if (!InMask(view.cullingMask, gameObject().layer)) return;
    MeshFilter* filter = filter_.Get();
    // The filter is looked up on first use and again whenever the cached handle reads empty, so a
    // filter added later is picked up.
    if (filter == nullptr) {
        filter = gameObject().GetComponent<MeshFilter>();
        if (filter == nullptr) return;
        filter_ = HandleOf(*filter);
    }
    auto* mesh = dynamic_cast<GLMesh*>(filter->sharedMesh());
    if (mesh == nullptr) return;
    const Matrix4x4 world = transform().localToWorldMatrix();
    Vector3 center;
    Vector3 extents;
    WorldBox(world, mesh->bounds(), center, extents);
    if (!BoxInView(view, center, extents, gameObject().layer)) return;
    CollectMesh(*mesh, world, center, view, out, nullptr, 0, 4);
}

// The bone handles are copied as they are, so a clone follows the same transforms until SetBones
// is called on it. boneMatrices_ is scratch that Collect refills.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Component(other),
      SkinnedRenderer(other),
      RendererSlots(other),
      mesh_(other.mesh_),
      bones_(other.bones_),
      localBounds_(other.localBounds_),
      hasLocalBounds_(other.hasLocalBounds_),
      influences_(other.influences_),
      updateWhenOffscreen_(other.updateWhenOffscreen_) {}

int SkinnedMeshRenderer::drawLayer() const { return gameObject().layer; }

void SkinnedMeshRenderer::SetBones(std::span<Transform* const> bones) {
    if (bones.size() > static_cast<std::size_t>(Shader::kMaxBones)) {
        Log::Error(LogChannel::Render, "SkinnedMeshRenderer '" + name() +
                                           "': " + std::to_string(bones.size()) + " bones, the first " +
                                           std::to_string(Shader::kMaxBones) + " are used");
        bones = bones.first(static_cast<std::size_t>(Shader::kMaxBones));
    }
    // A null bone keeps its place as an empty handle, because vertex weights name bones by index.
    bones_.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i)
        bones_[i] = bones[i] != nullptr ? HandleOf(*bones[i]) : Handle<Transform>();
    // Reserving here lets Collect resize the matrices without allocating during a frame.
    boneMatrices_.reserve(bones.size());
}

void SkinnedMeshRenderer::Collect(const CameraView& view, std::vector<DrawItem>& out) {
    if (!InMask(view.cullingMask, gameObject().layer)) return;
    auto* mesh = dynamic_cast<GLMesh*>(mesh_.Get());
    if (mesh == nullptr) return;
    const Matrix4x4 root = transform().localToWorldMatrix();
    Vector3 center;
    Vector3 extents;
    // Bounds set on the renderer win over the mesh's own, and are placed by this renderer's
    // transform, not by the bones.
    WorldBox(root, hasLocalBounds_ ? localBounds_ : mesh->bounds(), center, extents);
    if (!BoxInView(view, center, extents, gameObject().layer)) return;
    // Without bones or weights the mesh is drawn as it is, at the renderer's own place.
    const std::vector<Matrix4x4>& poses = mesh->bindPoses();
    if (bones_.empty() || !mesh->hasBoneWeights()) {
        CollectMesh(*mesh, root, center, view, out, nullptr, 0, 4);
        return;
    }
    boneMatrices_.resize(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Transform* bone = bones_[i].Get();
        const Matrix4x4 world = bone != nullptr ? bone->localToWorldMatrix() : root;
        // The bind pose applies first, then the bone's world matrix. A missing bone uses the
        // renderer's own matrix, and a bone past the last pose uses its world matrix alone: with
        // three bones and two poses, bone 2 has no pose applied.
        boneMatrices_[i] = i < poses.size() ? world * poses[i] : world;
    }
    CollectMesh(*mesh, root, center, view, out, boneMatrices_.data(), static_cast<int>(boneMatrices_.size()),
                influences_);
}

Renderable& Renderable::Of(GameObject& object) {
    if (Renderable* existing = object.GetComponent<Renderable>()) return *existing;
    return object.AddComponent<Renderable>();
}

MeshHolder* Renderable::AddMeshHolder() { return &gameObject().AddComponent<MeshFilter>(); }
Renderer* Renderable::AddStaticRenderer() { return &gameObject().AddComponent<MeshRenderer>(); }
SkinnedRenderer* Renderable::AddSkinnedRenderer() {
    return &gameObject().AddComponent<SkinnedMeshRenderer>();
}

void Renderable::DestroyComponent(MeshHolder* holder) {
    // MeshHolder is not a Component, so the cast crosses to the other base of the same object.
    // Null, or a holder that is no component, is ignored.
    if (auto* component = dynamic_cast<Component*>(holder)) World::Instance().Destroy(*component);
}

void Renderable::DestroyComponent(Renderer* renderer) {
    if (auto* component = dynamic_cast<Component*>(renderer)) World::Instance().Destroy(*component);
}

}  // namespace engine
