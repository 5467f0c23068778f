#pragma once
// The scene components that draw meshes: MeshFilter holds the mesh of its object, MeshRenderer
// draws it with one material per sub-mesh, SkinnedMeshRenderer draws its own mesh bent by bones
// (bone matrices from the bones' transforms times the mesh's bind poses). Renderable is how code
// that knows only the RenderableObject interface (the mesh library) adds and removes them.
//
// Meshes and materials are held by handle: a destroyed one draws nothing. A renderer with fewer
// materials than sub-meshes leaves the rest undrawn; extra materials draw the last sub-mesh again.
// Copies made by instantiating an object share the mesh and the materials. Only GLMesh and
// GLMaterial draw: anything else is skipped (logged once).
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/gl_material.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/render_scene.h"
#include "engine/scene/component.h"

namespace engine {

class MeshFilter final : public Component, public MeshHolder {
public:
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }
    void SetSharedMesh(Mesh* mesh) override { mesh_ = WeakHandleOf(mesh); }
    Mesh* sharedMesh() const override { return mesh_.Get(); }

private:
    Handle<Mesh> mesh_;
};

// What both renderer kinds share: the enabled flag, the material slots and the registration.
class RendererSlots : public Drawable {
public:
    void StoreMaterials(std::span<Material* const> materials);
    const std::vector<Handle<GLMaterial>>& materialSlots() const { return materials_; }

protected:
    // Adds the draws of one mesh, one per material slot.
    void CollectMesh(GLMesh& mesh, const Matrix4x4& objectToWorld, const Vector3& worldCenter,
                     const CameraView& view, std::vector<DrawItem>& out, const Matrix4x4* bones,
                     int boneCount, int skinInfluences);
    std::vector<Handle<GLMaterial>> materials_;
    bool reportedForeign_ = false;
};

class MeshRenderer final : public Component, public Renderer, public RendererSlots {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    bool enabled() const override { return Component::enabled(); }
    void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }
    void SetSharedMaterials(std::span<Material* const> materials) override { StoreMaterials(materials); }
    void SetSharedMaterial(Material* material) { StoreMaterials(std::span<Material* const>(&material, 1)); }
    bool isSkinned() const override { return false; }

    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void Collect(const CameraView& view, std::vector<DrawItem>& out) override;
    int drawLayer() const override;

private:
    Handle<MeshFilter> filter_;
};

class SkinnedMeshRenderer final : public Component, public SkinnedRenderer, public RendererSlots {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    bool enabled() const override { return Component::enabled(); }
    void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }
    void SetSharedMaterials(std::span<Material* const> materials) override { StoreMaterials(materials); }
    bool isSkinned() const override { return true; }
    void SetSharedMesh(Mesh* mesh) override { mesh_ = WeakHandleOf(mesh); }
    Mesh* sharedMesh() const { return mesh_.Get(); }
    void SetBones(std::span<Transform* const> bones) override;
    void SetLocalBounds(const Bounds& bounds) override {
        localBounds_ = bounds;
        hasLocalBounds_ = true;
    }
    void SetOneBoneQuality() override { influences_ = 1; }
    // Off-screen updates make no difference here: bones are read for every drawn frame.
    void SetUpdateWhenOffscreen(bool update) override { updateWhenOffscreen_ = update; }

    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void Collect(const CameraView& view, std::vector<DrawItem>& out) override;
    int drawLayer() const override;

private:
    Handle<Mesh> mesh_;
    std::vector<Handle<Transform>> bones_;
    std::vector<Matrix4x4> boneMatrices_;
    Bounds localBounds_;
    bool hasLocalBounds_ = false;
    int influences_ = 4;
    bool updateWhenOffscreen_ = false;
};

// Adds and removes the components above for the mesh library.
class Renderable final : public Component, public RenderableObject {
public:
    // The object's Renderable, added on first use.
    static Renderable& Of(GameObject& object);
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    MeshHolder* AddMeshHolder() override;
    Renderer* AddStaticRenderer() override;
    SkinnedRenderer* AddSkinnedRenderer() override;
    void DestroyComponent(MeshHolder* holder) override;
    void DestroyComponent(Renderer* renderer) override;
};

}  // namespace engine
