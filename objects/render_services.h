#pragma once
// What the level objects need of rendering, as small interfaces: the mesh instance a kind's mesh is
// cloned into (ClonedMeshInfo), the seam to the pool that clones it (MeshPoolNeighbours) and the two
// value records handed to the pool (objects/mesh_settings.h). The program installs the rendering's object
// mesh pool at start-up (scenes/render_hooks.cpp) and tests install fakes; with none installed no object
// can be created (every object needs a mesh instance; a product run reports the missing pool once). Main
// thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_hooks.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "helpers/engine/color_set.h"
#include "maths/boxes/oobb_3d_thin.h"
#include "objects/mesh_settings.h"

namespace engine {
class Transform;
}

namespace Helixor {

// One mesh instance of the pool: an engine object hanging under the pool's root (which stays at the
// origin unturned, so its local pose is its world pose), with the boxes of the shape it was built from.
class ClonedMeshInfo {
public:
    virtual ~ClonedMeshInfo() = default;

    virtual engine::Vector3 LocalPosition() const = 0;
    virtual void SetLocalPosition(engine::Vector3 p) = 0;
    virtual engine::Quaternion LocalRotation() const = 0;
    virtual void SetLocalRotation(engine::Quaternion q) = 0;

    // The shape's full box, in mesh space.
    virtual const QORMaths::OOBB_3D_Thin& fullMeshOOBB() const = 0;
    virtual engine::Vector3 centerOfMass() const = 0;
    // The box centre with axes removed by the shape's creation axis.
    virtual engine::Vector3 OOBBTargetCenterLocalPos() const = 0;
    // The local segment against the shape's 2D outline within the box's depth; a miss gives zero.
    virtual bool IsLocalLineShapeHit(engine::Vector3 localStart, engine::Vector3 localEnd,
                                     engine::Vector3& localHit) = 0;
    // False for the invisible placeholder of triggers.
    virtual bool HasRendererLink() const = 0;
    // The shape's outlines: per batch, per loop, its 2D points (hexagon walls read the first batch's
    // first loop). Empty for a mesh that was not built from an outline.
    using StripLists = std::vector<std::vector<std::vector<engine::Vector2>>>;
    virtual const StripLists& stripListOfStripsOfPoints() const {
        static const StripLists none;
        return none;
    }
    // Sets the ambient offset property on the first cloned material when there is one.
    virtual void SetAmbientUV(engine::Vector4 value) = 0;
    // Frees the materials, hides and destroys the engine object; the instance must not be used after.
    virtual void Recycle() = 0;
    // The engine object's transform, for users that hang the clone under their own nodes (a 3D
    // object inside a UI rectangle); null while it has none.
    virtual engine::Transform* transform() = 0;
    // Draws the clone with the UI's cameras (layer "UI", depth flattened into the UI's slab) instead of
    // the world's, until the next request hands the copy out again.
    virtual void UseUIRendering() = 0;
};

class MeshPoolNeighbours {
public:
    virtual ~MeshPoolNeighbours() = default;
    // A clone of the named mesh, or null when the pool has no mesh of that name; without a pool, null
    // (reported once in a product run): the caller makes no object, which the level objects and the
    // UI's 3D view rely on.
    virtual ClonedMeshInfo* GetFromAllMeshes(const std::string& /*catalogName*/,
                                             MeshSettings /*meshSettings*/, VisualSettings /*visSettings*/) {
        QORCore::DefaultReached<"MeshPoolNeighbours::GetFromAllMeshes">();
        return nullptr;
    }

    static MeshPoolNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(MeshPoolNeighbours* neighbours) { installed_ = neighbours; }

private:
    static MeshPoolNeighbours& defaults() {
        static MeshPoolNeighbours none;
        return none;
    }
    static inline MeshPoolNeighbours* installed_ = nullptr;
};

}  // namespace Helixor
