/*
 * Builds the triangle geometry of explosions and drives their shader values over time. A template
 * is filled either by debugFill2EngineMesh from ready pieces or by Init from random triangles, and
 * both end in setTemplateValues, which writes through the umesh wrapper. A fresh live copy has no
 * wrapper, so its values go to clonedMaterials[0]: SetupNewExplosion makes the clones, then
 * DoUpdateTick advances currentTime and writes time and texture on each tick. FreeClonedMaterials
 * ends that phase and also runs before new clones are made.
 */
#include "effects/explosions/particle_explosion.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/decoration/texture_generator.h"
#include "game/decoration/visual_helpers.h"
#include "maths/random/random_states.h"
#include "mesh/fast_mesh_data.h"
#include "mesh/mesh_data.h"
#include "mesh/mesh_helper.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"
#include "render/mesh_renderer_linker.h"

namespace Helixor {

using engine::Vector3;
using engine::Vector4;
using QORRendering::LumoMaterial;

namespace {

// Lighting scale at currentTime 0, from which setTemplateValues fades down to 0.
constexpr float kTemplateBrightness = 0.7f;
// The template's resting "_ExplosionTime" y and z.
constexpr float kTemplateOffset = 0.2f;
constexpr float kTemplateBoost = 0.4f;
// A live explosion's shader time runs three times its own clock.
constexpr float kLiveTimeScale = 3.0f;

Vector3 tempVerts[3];

}  // namespace

LumoMaterial* ParticleExplosion::lumoMat() {
    // Only a found material is kept: after a null result the next call looks it up again.
    // SetupNewExplosion and FreeClonedMaterials therefore test the result before using it.
    if (_lumoMat == nullptr)
        _lumoMat = QORRendering::LumoMaterialSetups::GetMaterialRef(
            QORRendering::LumoMaterialType::TriangleExplosion);
    return _lumoMat;
}

void ParticleExplosion::debugFill2EngineMesh(const QORMesh::FastMeshData& pieces,
                                             const engine::Bounds& bounds) {
    // Filling the same object again cleans the old wrapper before make_unique replaces it.
    if (umesh) umesh->Clean();
    umesh = std::make_unique<QORMesh::EngineMesh>();
    umesh->Init(&engine::Renderable::Of(gameObject()), lumoMat(), QORMesh::EngineMesh::RenderType::Static);
    // The upload takes whole storage arrays: a trimmed copy (built once per template, at warm-up).
    QORMesh::FastMeshData copy;
    copy.AppendFrom(pieces);
    copy.FinishAndStripAll();
    umesh->SetFrom(copy, bounds);
    // Has to come after Init of the wrapper, because setTemplateValues returns early while umesh
    // is unset or has no cloned materials.
    setTemplateValues();
}

const Vector3* ParticleExplosion::createRandomMassCenteredTriangle() {
    for (Vector3& v : tempVerts) {
        const float x = engine::Random::Range(-1.0f, 1.0f);
        const float y = engine::Random::Range(-1.0f, 1.0f);
        const float z = engine::Random::Range(-1.0f, 1.0f);
        v = Vector3(x, y, z);
    }
    // Subtracting the mean makes the corners sum to zero, apart from rounding, so the turn applied
    // in Init spins a piece about its own centre. For x values 0.9, 0.3 and -0.6 the mean is 0.2
    // and the results are 0.7, 0.1 and -0.8.
    const Vector3 mean = (tempVerts[0] + tempVerts[1] + tempVerts[2]) / 3.0f;
    for (Vector3& v : tempVerts) v = v - mean;
    return tempVerts;
}

void ParticleExplosion::Init() {
    if (data == nullptr) data = QORMesh::MeshData::NewMesh();
    // Triangles share no corners, since each one carries its own channel values: 100 triangles
    // give 300 vertices and 300 indices.
    constexpr int kVertices = 3 * SelfMadeTriangleCount;
    data->SetVertexCount(kVertices);
    data->SetIndicesCount(kVertices);
    data->SetNormalCount(kVertices);
    std::fill(data->norms.begin(), data->norms.end(), Vector3::zero());
    data->UV1_Count(2, kVertices);
    data->uv2_4.emplace();
    data->uv2_4->assign(static_cast<std::size_t>(kVertices), Vector4());
    // These channels and the submesh list are emptied so that nothing left in a reused data object
    // reaches the upload.
    data->uv1_3.reset();
    data->uv1_4.reset();
    data->uv2_2.clear();
    data->uv2_3.reset();
    data->subIndices.clear();
    const float lighting[3] = {1.0f, 0.98f, 0.95f};
    for (int t = 0; t < SelfMadeTriangleCount; ++t) {
        const Vector3* corners = createRandomMassCenteredTriangle();
        const engine::Quaternion turn = engine::Random::rotationUniform();
        // The turn, d and r are drawn once per triangle, outside the corner loop, so the three
        // corners of a piece agree. Rotating the unit z axis by a uniform rotation gives a unit
        // direction without a preferred side.
        const Vector3 d = engine::Random::rotationUniform() * Vector3(0.0f, 0.0f, 1.0f);
        const float r = engine::Random::Range(-100.0f, 100.0f);
        for (int c = 0; c < 3; ++c) {
            // Corner 2 of triangle 7 is vertex 3 * 7 + 2 = 23, and its index is the same number
            // because no vertex is shared.
            const auto i = static_cast<std::size_t>(3 * t + c);
            data->verts[i] = turn * corners[c];
            data->indices[i] = static_cast<int>(i);
            data->uv1_2[i] = VisualHelpers::CalcLightingUV(lighting[c]);
            (*data->uv2_4)[i] = Vector4(d.x, d.y, d.z, r);
        }
    }
    data->triCount = SelfMadeTriangleCount;
    if (umesh) umesh->Clean();
    umesh = std::make_unique<QORMesh::EngineMesh>();
    umesh->Init(&engine::Renderable::Of(gameObject()), lumoMat(), QORMesh::EngineMesh::RenderType::Static);
    using Flags = QORMesh::MeshHelper::DataFlags;
    // The data pointer is kept after the upload; OnDestroy recycles it.
    umesh->SetFrom(data, Flags::Indices | Flags::Verts | Flags::Normals | Flags::UVs | Flags::UVs2 |
                             Flags::Bounds | Flags::UploadMesh | Flags::MarkUnreadable);
    setTemplateValues();
}

void ParticleExplosion::setTemplateValues() {
    // A live explosion without a wrapper leaves here, which lets SetupNewExplosion and
    // DoUpdateTick call this for either kind of object.
    if (!umesh || umesh->ClonedMaterials().empty()) return;
    umesh->TrySetValue(LumoMaterial::Property_LaserTexture,
                       QORRendering::TextureGenerator::GetTextureByColor4Type(color, curve).texture.Get());
    umesh->TrySetValue("_ExplosionTime", getTimeParameter(currentTime, kTemplateOffset, kTemplateBoost));
    // With currentTime 0.75 and lifetime 3 the fade is 0.25 and the lighting scale 0.7 - 0.7 *
    // 0.25 = 0.525. The clamp holds the scale at 0 once the time has passed lifetime, which must
    // be above zero as it is the divisor.
    const float fade = std::clamp(currentTime / lifetime, 0.0f, 1.0f);
    umesh->TrySetValue(LumoMaterial::Property_LightingScale,
                       kTemplateBrightness + (0.0f - kTemplateBrightness) * fade);
}

// Leaves currentTime as it is, so it expects a fresh copy whose clock still stands at 0.
void ParticleExplosion::SetupNewExplosion(Vector3 center, float life, float speed) {
    lifetime = life;
    shaderAnimationSpeed = speed;
    // Clones from an earlier start are given back before the list is filled again.
    FreeClonedMaterials();
    if (LumoMaterial* material = lumoMat()) material->CreateCloneMaterials(clonedMaterials);
    if (!clonedMaterials.empty())
        if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>())
            renderer->SetSharedMaterial(clonedMaterials[0]);
    center_ = center;
    writeCenter();
    using QORMaths::StaticRandoms;
    hackDistance2TimeOffset = StaticRandoms::Range(QORMaths::RandomGenerator::Boss_Attack_1, 0.1f, 0.4f);
    hackExplosionDirectionBoost = StaticRandoms::Range(QORMaths::RandomGenerator::Boss_Attack_1, 0.2f, 0.8f);
    setTemplateValues();
}

void ParticleExplosion::writeCenter() {
    // The list holds plain pointers, so a material destroyed elsewhere has to be caught by IsAlive
    // before it is written to.
    if (clonedMaterials.empty() || !engine::IsAlive(clonedMaterials[0])) return;
    clonedMaterials[0]->SetVector("_ExplosionCenter", Vector4(center_.x, center_.y, center_.z, 0.0f));
}

void ParticleExplosion::ShiftCenter(Vector3 offset) {
    // The stored centre moves even when no material can take it, so center() stays in step with
    // the world.
    center_ = center_ + offset;
    writeCenter();
}

bool ParticleExplosion::DoUpdateTick(float gameTick) {
    // With a speed of 3 and a lifetime of 2, as the handler passes them, the explosion ends after
    // about 0.67 units of summed gameTick. The shader time written below is then near 6, while the
    // end test uses the unscaled clock.
    currentTime += shaderAnimationSpeed * gameTick;
    setTemplateValues();
    if (!clonedMaterials.empty() && engine::IsAlive(clonedMaterials[0])) {
        engine::Material* main = clonedMaterials[0];
        main->SetVector("_ExplosionTime",
                        getTimeParameter(kLiveTimeScale * currentTime, hackDistance2TimeOffset,
                                         hackExplosionDirectionBoost));
        main->SetTexture(LumoMaterial::Property_LaserTexture,
                         QORRendering::TextureGenerator::GetTextureByColor4Type(color, curve).texture.Get());
    }
    return currentTime < lifetime;
}

void ParticleExplosion::FreeClonedMaterials() {
    // The handler calls this when an explosion finishes and OnDestroy calls it again, so an empty
    // list must be accepted.
    if (clonedMaterials.empty()) return;
    // The renderer must not keep materials that were given back.
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterials({});
    // Without the material wrapper there is nothing to give the clones back to, and the list is
    // just emptied.
    if (LumoMaterial* material = lumoMat())
        material->FreeClonedMaterials(clonedMaterials);
    else
        clonedMaterials.clear();
}

void ParticleExplosion::OnDestroy() {
    FreeClonedMaterials();
    if (umesh) umesh->Clean();
    umesh.reset();
    if (data != nullptr) data->Recycle();
    // Cleared after Recycle, so that the object given back is not used again through this pointer.
    data = nullptr;
}

}  // namespace Helixor
