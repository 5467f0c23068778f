#pragma once
// ShapeRenderNeighbours: what a shape rebuild asks of the rendering and effects side above the shape
// modeller (the rendering side calls the rebuild): the result object's mesh upload, its renderer linker,
// the edge-laser bake and the explosion template. The program installs one object at start-up
// (Install); until then each call reaches a default that does nothing, answers "nobody took it" and says
// so once in the log; the rebuild then skips that output, logging why.
#include <optional>
#include <vector>

#include "core/game_hooks.h"
#include "engine/math/bounds.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "mesh/fast_mesh_data.h"

namespace QORMaths::QORShape {

class ShapeRenderNeighbours {
public:
    virtual ~ShapeRenderNeighbours() = default;

    // Binds an engine mesh to the result object with the hidden dummy material and uploads the batch
    // mesh with the given bounds; false when no rendering side took it.
    virtual bool UploadMesh(engine::GameObject& /*object*/, const QORMesh::FastMeshData& /*mesh*/,
                            const engine::Bounds& /*bounds*/) {
        QORCore::DefaultReached<"ShapeRenderNeighbours::UploadMesh">();
        return false;
    }
    // Makes an explosion template from the pieces (with the given bounds) and returns its object (none
    // when making it failed); no value when no rendering side makes templates.
    virtual std::optional<engine::Handle<engine::GameObject>> CreateExplosion(
        const QORMesh::FastMeshData& /*pieces*/, const engine::Bounds& /*bounds*/) {
        QORCore::DefaultReached<"ShapeRenderNeighbours::CreateExplosion">();
        return std::nullopt;
    }
    // Bakes laser line geometry from 3D edge point pairs (line extension, line scale, the rendering
    // side's curve type and colour set) with the item laser material; returns the baked object, or none
    // when the bake failed; no value when no rendering side bakes.
    virtual std::optional<engine::Handle<engine::GameObject>> CreateLaserMesh(
        const std::vector<engine::Vector3>& /*edges*/, float /*lineExtraLength*/, float /*lineScale*/,
        int /*laserType*/, int /*color*/) {
        QORCore::DefaultReached<"ShapeRenderNeighbours::CreateLaserMesh">();
        return std::nullopt;
    }
    // Adds the renderer linker to an object, initialises it and hides it; false when no rendering side
    // took it.
    virtual bool AddRendererLinker(engine::GameObject& /*object*/) {
        QORCore::DefaultReached<"ShapeRenderNeighbours::AddRendererLinker">();
        return false;
    }

    static ShapeRenderNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(ShapeRenderNeighbours* neighbours) { installed_ = neighbours; }

private:
    static ShapeRenderNeighbours& defaults() {
        static ShapeRenderNeighbours none;
        return none;
    }
    static inline ShapeRenderNeighbours* installed_ = nullptr;
};

}  // namespace QORMaths::QORShape
