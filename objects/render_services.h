#pragma once
// What the level objects need of rendering, as small interfaces: the mesh instance a kind's mesh is
// cloned into (ClonedMeshInfo), the pool that clones it (MeshPool) and the two value records handed to
// the pool. Rendering installs its pool at start-up and tests install fakes; with no pool installed no
// object can be created (every object needs a mesh instance; a product run reports the missing pool
// once). Main thread only.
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

namespace engine {
class Transform;
}

namespace Helixor {

// The colour sets of the lookup textures.
using ColorSet = QORHelpers::ColorSet;

// The tilt of a bevel, numbered as the mesh requests store it.
enum class BevelTiltAngle : std::int32_t {
    Degrees_45 = 0,
    Degrees_225 = 1,
    Degrees_2656 = 2,
    Degrees_634 = 3,
    Degrees_71565 = 4,
    Degrees_775 = 5
};

// The geometry record of a mesh request (field meaning belongs to the mesh pool).
struct MeshSettings {
    engine::Vector2 dim{0.0f, 0.0f};
    float extrusionDepth = 0.0f;
    float thicknessBevel = 0.0f;
    std::int32_t bevelAngle = 0;
    float effectAngle = 0.0f;
    engine::Vector2 holeSizing{0.0f, 0.0f};
    std::int32_t subdivisionCount = 0;
    std::int32_t effectIndex = 0;
    static MeshSettings empty() { return {}; }

    // How far the bevel reaches along z: the bevel thickness times the tilt's factor.
    float CalcBevelZShift() const {
        switch (static_cast<BevelTiltAngle>(bevelAngle)) {
            case BevelTiltAngle::Degrees_225:
                return thicknessBevel * 0.4142135f;
            case BevelTiltAngle::Degrees_2656:
                return thicknessBevel * 0.5f;
            case BevelTiltAngle::Degrees_634:
                return thicknessBevel * 2.0f;
            case BevelTiltAngle::Degrees_71565:
                return thicknessBevel * 3.0f;
            case BevelTiltAngle::Degrees_775:
                return thicknessBevel * 4.5107083f;
            default:
                return thicknessBevel;
        }
    }
};

// The holed triangle wall's two shape choices and the values the wall creators put into a mesh request.
struct ShapeSetup_WallTriangle {
    enum class TriangleAngle : std::int32_t {
        Angle_Horizontal = 0,
        Angle_22_5 = 1,
        Angle_45 = 2,
        Angle_67_5 = 3,
        Angle_Vertical = 4,
        Angle_Circle = 5
    };
    enum class TriangleHoleSize : std::int32_t {
        None = 0,
        Wide_2_1 = 1,
        Rectangle_18_13 = 2,
        Square_25_25 = 3
    };

    // Degrees; Angle_Horizontal and any other value 0.
    static float AngleHelper(TriangleAngle angle) {
        switch (angle) {
            case TriangleAngle::Angle_22_5:
                return 22.5f;
            case TriangleAngle::Angle_45:
                return 45.0f;
            case TriangleAngle::Angle_67_5:
                return 67.5f;
            case TriangleAngle::Angle_Vertical:
                return 90.0f;
            case TriangleAngle::Angle_Circle:
                return 360.0f;
            default:
                return 0.0f;
        }
    }
    // The hole's 2D size; None and any other value (0, 0).
    static engine::Vector2 HoleSizeHelper(TriangleHoleSize hole) {
        switch (hole) {
            case TriangleHoleSize::Wide_2_1:
                return {2.0f, 1.0f};
            case TriangleHoleSize::Rectangle_18_13:
                return {1.8f, 1.3f};
            case TriangleHoleSize::Square_25_25:
                return {2.5f, 2.5f};
            default:
                return {0.0f, 0.0f};
        }
    }
};

// The look of a mesh request; the kind catalogue writes the two colours unless they are overridden.
struct VisualSettings {
    bool overrideMain = false;
    bool overrideEdge = false;
    bool overrideEdge2 = false;
    std::int32_t mainMaterial = 0;
    ColorSet mainColor = ColorSet::Aqua;
    float mainFalloff = 0.0f;
    ColorSet laserEdgeColor = ColorSet::Lime;
    float laserEdgeFalloff = 0.0f;
    bool use2ndEdgeLaserColor = false;
    ColorSet laserEdgeColor2nd = ColorSet::Lime;
    float laserEdgeFalloff2nd = 0.0f;

    // Material numbers of the three level-object looks.
    static constexpr std::int32_t Material_LevelObjects = 3;
    static constexpr std::int32_t Material_LevelEnemy = 4;
    static constexpr std::int32_t Material_LevelWalls = 5;

    // The plain look: level-object material, brown body, red edge, no overrides.
    static VisualSettings red() {
        VisualSettings v;
        v.mainMaterial = Material_LevelObjects;
        v.mainColor = ColorSet::Brown;
        v.laserEdgeColor = ColorSet::Red;
        v.laserEdgeColor2nd = ColorSet::Yellow;
        return v;
    }
    // A wall in one colour, body and edge, both overriding the kind's colours.
    static VisualSettings DefaultWall(ColorSet color) {
        VisualSettings v = red();
        v.mainMaterial = Material_LevelWalls;
        v.mainColor = color;
        v.laserEdgeColor = color;
        v.overrideMain = true;
        v.overrideEdge = true;
        return v;
    }
    static VisualSettings DefaultEnemy(bool overrideMain, ColorSet mainColor, bool overrideEdge,
                                       ColorSet edgeColor) {
        VisualSettings v = looked(overrideMain, mainColor, overrideEdge, edgeColor);
        v.mainMaterial = Material_LevelEnemy;
        return v;
    }
    static VisualSettings DefaultItem(bool overrideMain, ColorSet mainColor, bool overrideEdge,
                                      ColorSet edgeColor) {
        return looked(overrideMain, mainColor, overrideEdge, edgeColor);
    }

private:
    static VisualSettings looked(bool overrideMain, ColorSet mainColor, bool overrideEdge,
                                 ColorSet edgeColor) {
        VisualSettings v = red();
        v.mainColor = mainColor;
        v.laserEdgeColor = edgeColor;
        v.overrideMain = overrideMain;
        v.overrideEdge = overrideEdge;
        return v;
    }
};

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
    virtual engine::Transform* transform() { return nullptr; }
};

class MeshPool {
public:
    virtual ~MeshPool() = default;
    // A clone of the named mesh, or null when the pool has no mesh of that name.
    virtual ClonedMeshInfo* GetFromAllMeshes(const std::string& catalogName, MeshSettings meshSettings,
                                             VisualSettings visSettings) = 0;

    static void Install(MeshPool* pool) { installed = pool; }
    static MeshPool* Get() {
        if (installed == nullptr) QORCore::DefaultReached<"MeshPool (rendering)">();
        return installed;
    }

private:
    static inline MeshPool* installed = nullptr;
};

}  // namespace Helixor
