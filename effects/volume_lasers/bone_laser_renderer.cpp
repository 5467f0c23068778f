/*
 * Prepares a laser's object for drawing and moves its two bones. Init finds or adds the mesh
 * component, binds the shared mesh and the laser material, makes sure of the bones and then picks
 * the textures. Objects are held through handles that are looked up at each use, so most calls do
 * nothing once the object is gone.
 */
#include "effects/volume_lasers/bone_laser_renderer.h"

#include "effects/volume_lasers/bone_laser_helper.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/decoration/texture_generator.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"

namespace Helixor {

using QORRendering::LightningCurveType;
using QORRendering::TextureGenerator;

void BoneLaserRenderer::Init(engine::GameObject& obj, QORHelpers::ColorSet color) {
    // The mesh component belongs to the old object, so a new object drops the handle and initMesh
    // looks for a component again. The bone handles need no reset, because createBoneObjects
    // compares them with the new object's children.
    if (myobj.Get() != &obj) {
        myobj = engine::HandleOf(obj);
        umesh = {};
    }
    myColor = color;
    initMesh();
}

// Looked up through the handle on every call, so callers must test for null and should not keep
// the pointer.
QORMesh::EngineMesh* BoneLaserRenderer::Mesh() const {
    QORMesh::EngineMeshComponent* component = umesh.Get();
    return component != nullptr ? &component->mesh() : nullptr;
}

void BoneLaserRenderer::initMesh() {
    engine::GameObject& obj = *myobj;
    // A component already on the object is taken over, so a repeated Init does not stack up a
    // second one.
    if (!umesh) {
        QORMesh::EngineMeshComponent* found = obj.GetComponent<QORMesh::EngineMeshComponent>();
        umesh =
            engine::HandleOf(found != nullptr ? *found : obj.AddComponent<QORMesh::EngineMeshComponent>());
    }
    QORMesh::EngineMesh& mesh = umesh->mesh();
    // The same material again keeps the clones.
    mesh.Init(BoneLaserHelper::InstanceMesh(), &engine::Renderable::Of(obj),
              QORRendering::LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::FreeLaser),
              QORMesh::EngineMesh::RenderType::Skinned);
    // The bones must exist before SetBones, and their order matters: the start bone moves the
    // mesh's cap 0 and the end bone cap 1.
    createBoneObjects();
    mesh.SetBones(boneStart.Get(), boneEnd.Get());
    // The textures are written to the cloned materials, so without clones there is nothing to set.
    if (mesh.ClonedMaterials().empty()) return;
    // The number is cast straight to ColorSet below, so the range has to fit that enum's values.
    const int other = engine::Random::Range(0, 12);
    mesh.TrySetValue(
        QORRendering::LumoMaterial::Property_LaserTexture,
        TextureGenerator::GetTextureByColor4Type(myColor, LightningCurveType::Laser1).texture.Get());
    mesh.TrySetValue(QORRendering::LumoMaterial::Property_LaserTexture2,
                     TextureGenerator::GetTextureByColor4Type(static_cast<QORHelpers::ColorSet>(other),
                                                              LightningCurveType::GlowWide)
                         .texture.Get());
}

void BoneLaserRenderer::createBoneObjects() {
    engine::Transform& root = myobj->transform();
    // The bones are kept only if they are the sole children and in this order. Otherwise all
    // children are destroyed, at once and not deferred, since the loop waits for the child count
    // to fall.
    if (root.childCount() == 2 && boneStart.Get() == root.GetChild(0) && boneEnd.Get() == root.GetChild(1))
        return;
    while (root.childCount() > 0) engine::World::Instance().DestroyImmediate(&root.GetChild(0)->gameObject());
    for (engine::Handle<engine::Transform>* bone : {&boneStart, &boneEnd}) {
        engine::Handle<engine::GameObject> made =
            engine::GameObject::Create(bone == &boneStart ? "BoneStart" : "BoneEnd");
        made->layer = myobj->layer;
        made->transform().SetParent(&root, false);
        made->transform().SetLocalPosition(engine::Vector3::zero());
        made->transform().SetLocalRotation(engine::Quaternion::identity());
        *bone = engine::HandleOf(made->transform());
    }
}

void BoneLaserRenderer::UpdateBones(engine::Vector3 w0, engine::Vector3 w1, engine::Quaternion r0,
                                    engine::Quaternion r1) {
    // Each bone is tested by itself, so a destroyed one is skipped and the other still moves.
    if (engine::Transform* start = boneStart.Get()) start->SetLocalPositionAndRotation(w0, r0);
    if (engine::Transform* end = boneEnd.Get()) end->SetLocalPositionAndRotation(w1, r1);
}

void BoneLaserRenderer::FastShow() {
    if (QORMesh::EngineMesh* mesh = Mesh()) mesh->Show();
}

void BoneLaserRenderer::FastHide() {
    if (QORMesh::EngineMesh* mesh = Mesh()) mesh->Hide();
}

bool BoneLaserRenderer::IsShown() const {
    const QORMesh::EngineMesh* mesh = Mesh();
    return mesh != nullptr && mesh->renderer() != nullptr && mesh->renderer()->enabled();
}

void BoneLaserRenderer::forceClear() {
    // The mesh is cleaned while the handle still reaches it. The object stays known, so a later
    // Init on it looks for or adds a component again.
    if (QORMesh::EngineMesh* mesh = Mesh()) mesh->Clean();
    umesh = {};
}

}  // namespace Helixor
