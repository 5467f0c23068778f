#pragma once
// What an EngineMesh needs of the rendering subsystem, declared here so that the mesh library
// does not depend on it: a material wrapper that makes and frees per-object clones of its
// materials, and the render manager's renderer set-up and forced material refresh. The
// rendering subsystem implements the wrapper; PlainMaterialClones is the stand-in that clones
// plain engine materials.
#include <vector>

#include "core/game_hooks.h"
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

// RenderManagerNeighbours: what an EngineMesh asks of the render manager above it: the set-up of a
// renderer it binds and a forced refresh of its cloned materials. The program installs the render
// manager's answers at start-up (Install); until then each default does nothing and says so once in
// the log.
class RenderManagerNeighbours {
public:
    virtual ~RenderManagerNeighbours() = default;
    virtual void SetupRenderer(engine::Renderer* /*renderer*/) {
        QORCore::DefaultReached<"RenderManagerNeighbours::SetupRenderer">();
    }
    virtual void SetupRenderer(engine::SkinnedRenderer* /*renderer*/) {
        QORCore::DefaultReached<"RenderManagerNeighbours::SetupRenderer">();
    }
    virtual void ForceUpdateMaterials(std::vector<engine::Material*>& /*materials*/) {
        QORCore::DefaultReached<"RenderManagerNeighbours::ForceUpdateMaterials">();
    }

    static RenderManagerNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(RenderManagerNeighbours* neighbours) { installed_ = neighbours; }

private:
    static RenderManagerNeighbours& defaults() {
        static RenderManagerNeighbours none;
        return none;
    }
    static inline RenderManagerNeighbours* installed_ = nullptr;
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
