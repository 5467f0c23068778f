/*
 * Supplies the scene objects that visible flares are drawn with. An object is taken from one of
 * two pools, dressed by CreateMesh with a shared mesh and material clones, moved each frame by its
 * owner, and handed back with Recycle. The flag bright_ ties these steps together: it names the
 * pool an object returns to, so it has to follow the material the object shows.
 */
#include "effects/flares/flare_mesh.h"

#include <cmath>
#include <vector>

#include "core/memory/object_pool.h"
#include "effects/flares/flare_generator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "game/decoration/texture_generator.h"
#include "render/lumo_material.h"

namespace Helixor::Flares {

QORCore::ObjectPool<FlareMesh>& FlareMesh::pooled(bool overBright) {
    static QORCore::ObjectPool<FlareMesh> bright(nullptr, &FlareMesh::recycle);
    static QORCore::ObjectPool<FlareMesh> simple(nullptr, &FlareMesh::recycle);
    return overBright ? bright : simple;
}

FlareMesh* FlareMesh::NewFlare(bool overBright) {
    FlareMesh* flare = pooled(overBright).Get();
    // Set at once, so an object returned before CreateMesh succeeds goes back to the pool it came
    // from.
    flare->bright_ = overBright;
    return flare;
}

// Back to the pool of the material it shows now.
void FlareMesh::Recycle() { pooled(bright_).Release(this); }

void FlareMesh::recycle(FlareMesh* flare) {
    // The scene object may be gone while this wrapper lives on; the wrapper is pooled all the
    // same.
    if (engine::GameObject* go = flare->myGO.Get()) go->SetActive(false);
}

int FlareMesh::PooledCount() { return pooled(true).CountSpare() + pooled(false).CountSpare(); }

bool FlareMesh::CreateMesh(engine::Transform* parentRoot, std::string_view refName, bool imOverBright,
                           QORHelpers::ColorSet color, QORRendering::LightningCurveType laserType) {
    // Either handle being empty means the object or its mesh component was destroyed, and both are
    // then made anew. Parent and rotation are set only here, so a reused object stays under its
    // first parent, whatever parentRoot says.
    if (!myGO || !umesh) {
        myGO = engine::GameObject::Create("FlareMesh");
        if (parentRoot != nullptr) myGO->transform().SetParent(parentRoot, false);
        myGO->transform().SetLocalRotation(engine::Quaternion::identity());
        umesh = engine::HandleOf(myGO->AddComponent<QORMesh::EngineMeshComponent>());
        ++createdCount;
    }
    engine::GameObject& go = *myGO;
    go.SetActive(true);
    engine::Mesh* shared = FlareGenerator::GetFlare(refName);
    if (shared == nullptr) {
        // Leaves before bright_ and the material change, so the object still matches its pool.
        go.SetActive(false);
        return false;
    }
    // Follows the material rather than the pool it was taken from: an object taken as simple but
    // dressed as bright returns to the bright pool.
    bright_ = imOverBright;
    QORRendering::LumoMaterial* material =
        imOverBright ? FlareGenerator::FlareMaterialBright() : FlareGenerator::FlareMaterialSimple();
    QORMesh::EngineMesh& mesh = umesh->mesh();
    mesh.Init(shared, &engine::Renderable::Of(go), material, QORMesh::EngineMesh::RenderType::Static);
    // The textures are set on the clones, so there is nothing to set when none exist.
    if (!mesh.ClonedMaterials().empty()) {
        const QORHelpers::QorTexture lookup =
            QORRendering::TextureGenerator::GetTextureByColor4Type(color, laserType);
        mesh.TrySetValue(QORRendering::LumoMaterial::Property_LaserTexture, lookup.texture.Get());
        mesh.TrySetValue(QORRendering::LumoMaterial::Property_LaserTexture2,
                         QORHelpers::QorTexture::Null().texture.Get());
    }
    return true;
}

void FlareMesh::updateViewportPos4WorldPos(const engine::Camera& camera, engine::Vector3 origWPos) {
    engine::GameObject* go = myGO.Get();
    if (go == nullptr) return;
    const engine::Vector3 v = camera.WorldToViewportPoint(origWPos);
    // A point in the camera's own plane has no screen position: the flare stays where it was.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    // Only the depth is replaced. With a near plane at 0.3, a point seen at viewport (0.25, 0.5)
    // is placed at depth 0.36 and still appears at (0.25, 0.5).
    go->transform().SetPosition(
        camera.ViewportToWorldPoint(engine::Vector3(v.x, v.y, camera.nearClipPlane + 0.06f)));
}

void FlareMesh::Warmup(int elementsCount, engine::Transform* root) {
    // The earlier state is restored at the end, so a warm-up called inside another one does not
    // switch the flag off early.
    const bool wasWarming = QORCore::ObjectPool_Tools::GlobalPoolWarmingMode();
    QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(true);
    std::vector<FlareMesh*> taken;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    taken.reserve(static_cast<std::size_t>(elementsCount > 0 ? elementsCount : 0));
    for (std::string_view name : warmupFlareMeshNames) {
        FlareMesh* flare = NewFlare(true);
        flare->CreateMesh(root, name, true, QORHelpers::ColorSet::Red,
                          QORRendering::LightningCurveType::Laser2);
        taken.push_back(flare);
    }
    // Given back only once all are built; returning each one inside the loop would let the next
    // turn take the same object again, leaving fewer spares.
    for (FlareMesh* flare : taken) flare->Recycle();
    QORCore::ObjectPool_Tools::SetGlobalPoolWarmingMode(wasWarming);
}

}  // namespace Helixor::Flares
