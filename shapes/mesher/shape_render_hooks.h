#pragma once
// What a shape rebuild needs of the rendering and effects side, reached through hooks so that
// the shape modeller does not depend on it (the rendering side calls the rebuild). Each hook
// may be empty: the rebuild then skips that output, logging the first time.
#include <functional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "mesh/fast_mesh_data.h"

namespace QORMaths::QORShape {

struct ShapeRenderHooks {
    // Binds an engine mesh to the result object with the hidden dummy material and uploads the
    // batch mesh with bounds centred on the origin, 100 on every axis.
    std::function<void(engine::GameObject& object, const QORMesh::FastMeshData& mesh,
                       const engine::Bounds& bounds)>
        uploadMesh;
    // Makes an explosion template from the pieces (with the given bounds) and returns its object.
    std::function<engine::Handle<engine::GameObject>(const QORMesh::FastMeshData& pieces,
                                                     const engine::Bounds& bounds)>
        createExplosion;
    // Bakes laser line geometry from 3D edge point pairs (line extension, line scale, the
    // rendering side's curve type and colour set) with the item laser material; returns the
    // baked object, or none when the bake failed.
    std::function<engine::Handle<engine::GameObject>(const std::vector<engine::Vector3>& edges,
                                                     float lineExtraLength, float lineScale, int laserType,
                                                     int color)>
        createLaserMesh;
    // Adds the renderer linker to an object, initialises it and hides it.
    std::function<void(engine::GameObject& object)> addRendererLinker;

    static ShapeRenderHooks& Current();
};

}  // namespace QORMaths::QORShape
