#pragma once
// What an EngineMesh needs of the rendering subsystem, declared here so that the mesh library
// does not depend on it: a material wrapper that makes and frees per-object clones of its
// materials, and the render manager's renderer set-up and forced material refresh. The
// rendering subsystem implements both; PlainMaterialClones is the stand-in that clones plain
// engine materials.
#include <vector>

#include "engine/render/mesh_backend.h"

namespace QORMesh {

class MaterialCloneSource {
public:
    virtual ~MaterialCloneSource() = default;
    // Makes clones hold one new clone per material of this wrapper (replacing its contents).
    virtual void CreateCloneMaterials(std::vector<engine::Material*>& clones) = 0;
    // Gives every clone back and empties the list; an empty list is ignored.
    virtual void FreeClonedMaterials(std::vector<engine::Material*>& clones) = 0;
};

class RenderManagerHooks {
public:
    virtual ~RenderManagerHooks() = default;
    virtual void SetupRenderer(engine::Renderer* renderer) { (void)renderer; }
    virtual void SetupRenderer(engine::SkinnedRenderer* renderer) { (void)renderer; }
    virtual void ForceUpdateMaterials(std::vector<engine::Material*>& materials) { (void)materials; }

    // The installed hooks; a do-nothing set until the rendering subsystem installs its own.
    static RenderManagerHooks& Current();
    static void Install(RenderManagerHooks* hooks);
};

// Clones plain engine materials through the mesh backend.
class PlainMaterialClones final : public MaterialCloneSource {
public:
    explicit PlainMaterialClones(std::vector<const engine::Material*> sources_)
        : sources(std::move(sources_)) {}
    void CreateCloneMaterials(std::vector<engine::Material*>& clones) override;
    void FreeClonedMaterials(std::vector<engine::Material*>& clones) override;
    int MaterialCount() const { return static_cast<int>(sources.size()); }

private:
    std::vector<const engine::Material*> sources;
};

}  // namespace QORMesh
