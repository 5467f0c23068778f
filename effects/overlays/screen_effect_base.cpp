/*
 * Manages the life of a camera overlay: a mesh built once, then moved into view or out of it.
 * show, hide and WarmUp all go through init, which creates the renderable, lets the subclass fill
 * pooled lists, uploads the result and returns the pooled memory. After that, shots change just
 * the object's position and the material values. The pooled pointers are therefore set for the
 * length of a build and null otherwise, unless allocateMeshData is called from outside.
 */
#include "effects/overlays/screen_effect_base.h"

#include <algorithm>

#include "core/memory/list_pool.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/decoration/texture_generator.h"
#include "mesh/mesh_data.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"

namespace Helixor {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORRendering::LumoMaterial;

ScreenEffect_Base::~ScreenEffect_Base() { recycleMeshData(); }

// With a near plane of 0.3 the overlay hangs at 0.36.
float ScreenEffect_Base::overlayDistance() const {
    return (alignToCamera != nullptr ? alignToCamera->nearClipPlane : 0.0f) + NearPlaneOffset;
}

void ScreenEffect_Base::show() {
    // Comes before the placement because init fills in myTForm, and because a build may itself
    // call hide; the state set below then wins.
    init();
    shown_ = true;
    if (myTForm != nullptr)
        myTForm->SetLocalPosition(Vector3(centerLocation.x, centerLocation.y, overlayDistance()));
}

void ScreenEffect_Base::hide() {
    init();
    shown_ = false;
    if (myTForm != nullptr) myTForm->SetLocalPosition(Vector3(0.0f, 0.0f, HiddenZ));
}

void ScreenEffect_Base::WarmUp() {
    // Read before init, since the build can change shown_. An overlay already in view stays there;
    // any other is parked behind the camera.
    const bool wasShown = shown_;
    init();
    if (!wasShown) hide();
    if (umesh)
        if (auto* renderer = dynamic_cast<engine::MeshRenderer*>(umesh->renderer()))
            engine::RenderPipeline::WarmUpDraws(*renderer);
}

void ScreenEffect_Base::init() {
    if (isInitialized) return;
    // First: the build below shows or hides (Streaks and Wave), which comes back here.
    isInitialized = true;
    if (myTForm == nullptr) myTForm = &transform();
    if (lumoMaterial == nullptr)
        lumoMaterial =
            QORRendering::LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::ScreenEffect);
    if (umesh) return;
    umesh = std::make_unique<QORMesh::EngineMesh>();
    umesh->Init(&engine::Renderable::Of(gameObject()), lumoMaterial, QORMesh::EngineMesh::RenderType::Static);
    // Defaults are written before the subclass builds, so values it sets in requestedMeshNow
    // replace them.
    resetShaderValues();
    allocateMeshData();
    requestedMeshNow();
    // The flags are read after requestedMeshNow, which may change them. The upload must precede
    // recycleMeshData, which gives meshData back to its pool.
    if (meshData != nullptr) umesh->SetFrom(meshData, createdMeshDataFlags);
    recycleMeshData();
}

void ScreenEffect_Base::setValue(std::string_view name, float value) {
    if (umesh && !umesh->ClonedMaterials().empty()) umesh->TrySetValue(name, value);
}

void ScreenEffect_Base::setLookupTexture() {
    if (!umesh || umesh->ClonedMaterials().empty()) return;
    umesh->TrySetValue(LumoMaterial::Property_LaserTexture,
                       QORRendering::TextureGenerator::GetTextureByColor4Type(color, curve).texture.Get());
}

void ScreenEffect_Base::resetShaderValues() {
    setValue(LumoMaterial::Property_LightingScale, 1.0f);
    setValue(LumoMaterial::Property_EffectPower, 1.0f);
    setValue("_Radius", 1.0f);
    setValue("_Thickness", 0.0f);
}

void ScreenEffect_Base::allocateMeshData() {
    // A list that is already held is kept, so repeated calls take nothing more from the pool.
    if (verts == nullptr) verts = QORCore::ListPool_SAFE<Vector3>::Get(initialVertsSize);
    if (uvs == nullptr) uvs = QORCore::ListPool_SAFE<Vector2>::Get(initialVertsSize);
    if (data == nullptr) data = QORCore::ListPool_SAFE<Vector4>::Get(initialVertsSize);
    if (tri == nullptr) tri = QORCore::ListPool_SAFE<int>::Get(initialTriSize);
}

void ScreenEffect_Base::recycleMeshData() {
    if (verts != nullptr) QORCore::ListPool_SAFE<Vector3>::Release(verts);
    if (uvs != nullptr) QORCore::ListPool_SAFE<Vector2>::Release(uvs);
    if (data != nullptr) QORCore::ListPool_SAFE<Vector4>::Release(data);
    if (tri != nullptr) QORCore::ListPool_SAFE<int>::Release(tri);
    // Cleared so that a list is released once, although init, OnDestroy and the destructor all
    // come through here.
    verts = nullptr;
    uvs = nullptr;
    data = nullptr;
    tri = nullptr;
    if (meshData != nullptr) meshData->Recycle();
    meshData = nullptr;
}

// Needs verts, uvs and tri to be allocated, and data too when second UVs are wanted. The lists are
// copied, so they can go back to their pools independently of the record.
QORMesh::MeshData* ScreenEffect_Base::newMeshDataFromLists(bool withSecondUVs) {
    QORMesh::MeshData* made = QORMesh::MeshData::NewMesh();
    made->verts.assign(verts->begin(), verts->end());
    made->uv1_2.assign(uvs->begin(), uvs->end());
    made->indices.assign(tri->begin(), tri->end());
    // A pooled record may hold other channels of its last use; only these are uploaded.
    made->uv1_3.reset();
    made->uv1_4.reset();
    made->uv2_2.clear();
    made->uv2_3.reset();
    made->subIndices.clear();
    // Three indices make a triangle: a grid of 20 by 20 lines has 40 x 12 = 480 indices, so 160
    // triangles.
    made->triCount = static_cast<int>(tri->size()) / 3;
    if (withSecondUVs) {
        made->uv2_4.emplace(data->begin(), data->end());
    } else {
        made->uv2_4.reset();
    }
    return made;
}

void ScreenEffect_Base::UpdateValues(float, float, float) {}

void ScreenEffect_Base::applyShotValues(float radius, float thickness, float brightness) {
    // Either value at 0 or below is enough to hide: radius 0.5 with brightness 0 moves the overlay
    // behind the camera.
    if (radius > 0.0f && brightness > 0.0f) {
        show();
    } else {
        hide();
    }
    // Written after show or hide, because the first of those runs init, whose resetShaderValues
    // would overwrite them.
    setValue(LumoMaterial::Property_LightingScale, std::max(brightness, 0.0f));
    setValue("_Radius", std::max(radius, 0.0f));
    setValue("_Thickness", std::max(thickness, 0.0f));
}

void ScreenEffect_Base::OnDestroy() {
    recycleMeshData();
    if (umesh) umesh->Clean();
    umesh.reset();
}

}  // namespace Helixor
