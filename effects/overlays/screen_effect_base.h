#pragma once
// ScreenEffect_Base: an overlay drawn just in front of the play camera (its object sits under the camera's
// transform). The first show or hide builds one static mesh (the subclass's requestedMeshNow fills the
// pooled build lists), uploads it with the subclass's channel flags and gives the lists and the MeshData
// back; afterwards only the four shader values "_Brightness", "_Power", "_Radius" and "_Thickness" (and the
// lookup texture "_LaserTex") change. Shown, the overlay sits at (centerLocation, near + 0.06); hidden,
// at (0, 0, -10), behind the camera; its renderer stays enabled in both states.
//
// isInitialized is set before the build, because Streaks and Wave call UpdateValues(0, 0, 0) (which shows
// or hides, and so initialises) from inside their build. Main thread only; not copied with its object
// (an object template with one is built again for each copy).
#include <memory>
#include <vector>

#include "core/plain_behavior.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "game/decoration/curve_types.h"
#include "helpers/engine/color_set.h"
#include "mesh/engine_mesh.h"
#include "mesh/mesh_helper.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
namespace QORMesh {
class MeshData;
}
namespace QORRendering {
class LumoMaterial;
}

namespace Helixor {

class ScreenEffect_Base : public QORCore::PlainBehavior {
public:
    using ColorSet = QORHelpers::ColorSet;
    using LightningCurve = QORRendering::LightningCurveType;

    // How far in front of the camera's near plane the overlay hangs, and where it waits while hidden.
    static constexpr float NearPlaneOffset = 0.06f;
    static constexpr float HiddenZ = -10.0f;

    engine::Camera* alignToCamera = nullptr;
    ColorSet color = ColorSet::Brown;
    LightningCurve curve = LightningCurve::Laser1;
    QORRendering::LumoMaterial* lumoMaterial = nullptr;
    QORMesh::MeshData* meshData = nullptr;
    std::unique_ptr<QORMesh::EngineMesh> umesh;
    engine::Transform* myTForm = nullptr;
    std::vector<engine::Vector3>* verts = nullptr;
    std::vector<engine::Vector2>* uvs = nullptr;
    std::vector<engine::Vector4>* data = nullptr;
    std::vector<int>* tri = nullptr;
    static inline int initialVertsSize = 1500;
    static inline int initialTriSize = 3000;
    engine::Vector2 centerLocation{0.0f, 0.0f};
    int createdMeshDataFlags = QORMesh::MeshHelper::Indices | QORMesh::MeshHelper::Verts |
                               QORMesh::MeshHelper::UVs | QORMesh::MeshHelper::UploadMesh;
    bool isInitialized = false;

    ~ScreenEffect_Base() override;

    void SetLocation(engine::Vector2 loc) { centerLocation = loc; }
    void show();
    void hide();
    // Builds the overlay now (hidden) and draws it once off-screen, so that its first shot in play
    // allocates nothing and compiles nothing (the scene's start calls it).
    void WarmUp();
    // "_Brightness" 1, "_Power" 1, "_Radius" 1, "_Thickness" 0, in that order.
    void resetShaderValues();
    void allocateMeshData();
    void recycleMeshData();

    virtual void UpdateValues(float radius, float thickness, float brightness);

    // The near-plane distance of alignToCamera plus the offset (the offset alone without a camera).
    float overlayDistance() const;
    bool IsShown() const { return shown_; }

    void OnDestroy() override;

protected:
    void init();
    virtual void requestedMeshNow() {}
    // Sets a value on the overlay's material clones (nothing before they exist).
    void setValue(std::string_view name, float value);
    void setLookupTexture();
    // The shot values of Streaks and Wave: shows when radius and brightness are above 0, hides otherwise,
    // then writes "_Brightness", "_Radius", "_Thickness" (in that order), each clamped to 0 or more.
    void applyShotValues(float radius, float thickness, float brightness);
    // A pooled MeshData holding the build lists (uv2 only when asked for).
    QORMesh::MeshData* newMeshDataFromLists(bool withSecondUVs);

private:
    bool shown_ = false;
};

}  // namespace Helixor
