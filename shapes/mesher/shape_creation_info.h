#pragma once
// The result record of one shape rebuild: boxes, outline strips, the hit-test shape, result
// and explosion objects and mesh copies. The rendering side owns and reads it; the shape
// collector fills it. A rebuild into a used record clears every list first.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "maths/boxes/oobb_2d_thin.h"
#include "maths/boxes/oobb_3d_thin.h"
#include "mesh/fast_mesh_data.h"
#include "mesh/raycast2d.h"

namespace QORMaths::QORShape {

struct ShapeCreationInfo {
    enum class CreationAxis { CenterAxisZ = 0, CenterAxisY = 1 };

    engine::Vector3 centerOfMass;
    // Carried with the result; the rebuild does not touch it.
    engine::Quaternion orientation = engine::Quaternion::identity();
    QORMaths::OOBB_3D_Thin origFullOOOBB;
    std::vector<QORMaths::OOBB_3D_Thin> meshOOBBs;
    QORMaths::OOBB_2D_Thin origStripOOOBB;
    std::vector<QORMaths::OOBB_2D_Thin> stripOOBBs;
    CreationAxis creationAxis = CreationAxis::CenterAxisZ;
    std::unique_ptr<QORMesh::Raycast2D> rayCaster;
    std::vector<std::string> resultRefnames;
    std::vector<engine::Handle<engine::GameObject>> resultMeshes;
    std::vector<engine::Handle<engine::GameObject>> explosionMeshes;
    std::vector<std::unique_ptr<QORMesh::FastMeshData>> fastMeshes;
    // Per batch, per loop, the loop's points.
    std::vector<std::vector<std::vector<engine::Vector2>>> stripListOfStripsOfPoints;

    // A record whose lists have room for 6 entries.
    static ShapeCreationInfo newEmpty() {
        ShapeCreationInfo info;
        info.meshOOBBs.reserve(6);
        info.stripOOBBs.reserve(6);
        info.resultRefnames.reserve(6);
        info.resultMeshes.reserve(6);
        info.explosionMeshes.reserve(6);
        info.fastMeshes.reserve(6);
        info.stripListOfStripsOfPoints.reserve(6);
        return info;
    }
    // For builds that keep fast meshes only; the lists always exist here, so it is newEmpty.
    static ShapeCreationInfo newEmptyFast() { return newEmpty(); }
};

}  // namespace QORMaths::QORShape
