/*
 * Builds the sky's meshes. Each builder creates a static scene object, adds its component, fills a
 * local MeshData from a primitive, passes it through Init and SetFrom of an EngineMesh, and then
 * writes shader values to the cloned materials. A mode picks one table row, which settles the
 * shape, material, texture and power together. The order matters: the power setters return without
 * effect while there is no mesh or no cloned material, so they come last.
 */
#include "render/skybox_meshes.h"

#include <array>

#include "core/screen_resizer.h"
#include "engine/render/mesh_renderer.h"
#include "game/decoration/texture_generator.h"
#include "mesh/mesh_data.h"
#include "mesh/mesh_helper.h"
#include "mesh/primitives/mesh_primitives.h"
#include "render/dither_texture.h"
#include "render/lumo_material_setups.h"
#include "render/skybox_creator.h"

namespace Helixor {

using QORMesh::MeshHelper;
using QORMesh::MeshPrimitives;
using QORRendering::LumoMaterial;
using CS = QORHelpers::ColorSet;
using Glow = QORRendering::CurveGlowStore::CurveType;
using LT = QORRendering::LumoMaterialType;

namespace {
// Indices, vertices and UVs, uploaded at once; with the bounds, which the renderer culls by.
constexpr int kSkyUpload =
    MeshHelper::Indices | MeshHelper::Verts | MeshHelper::UVs | MeshHelper::UploadMesh | MeshHelper::Bounds;
// Pins the numeric values of MeshHelper's flags: if one of the four flags besides Bounds is
// renumbered, the build stops here.
static_assert((kSkyUpload & ~MeshHelper::Bounds) == 2083);

engine::GameObject& newStaticObject(const char* name) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create(name);
    object->isStatic = true;
    return *object;
}
}  // namespace

// --- SkyboxBase ---

SkyboxBase::~SkyboxBase() = default;

// Can be called again after the mesh has gone: the pointer is null by then, as it is on a copy,
// and nothing happens.
void SkyboxBase::Clean() {
    if (umesh) umesh->Clean();
    umesh.reset();
}

// --- SkyboxDistantMesh ---

const SkyboxDistantMesh::ModeInfo& SkyboxDistantMesh::Info(HorizonMode mode) {
    // Rows stand in the order of HorizonMode's values, which index them directly, so a new mode
    // needs its row at the same position. Row 2, for example, gives a band of radius 0.95 x 800 =
    // 760 and height 0.2 x 800 = 160.
    static const std::array<ModeInfo, 8> table = {{
        {false, 0.95f, 0.02f, 1.0f, LT::SkyboxAdditive, CS::Brown, Glow::Horizon2, 0.29f},
        {false, 0.95f, 0.02f, 1.0f, LT::SkyboxAdditive, CS::Aqua, Glow::Horizon2, 0.29f},
        {false, 0.95f, 0.2f, 1.0f, LT::SkyboxAdditive, CS::Red, Glow::Horizon3, 0.29f},
        {false, 0.95f, 0.2f, 1.0f, LT::SkyboxAdditive, CS::Blue, Glow::Horizon3, 0.29f},
        {true, 1.0f, 0.0f, 1.0f, LT::SkyboxOpaque, CS::Gray, Glow::Sky1, 0.4f},
        {true, 1.0f, 0.0f, 1.0f, LT::SkyboxOpaque, CS::Metallic, Glow::Sky1, 0.17f},
        {true, 1.0f, 0.0f, -1.0f, LT::SkyboxOpaque, CS::Metallic, Glow::Ground1, 0.23f},
        {true, 1.0f, 0.0f, -1.0f, LT::SkyboxOpaque, CS::Metallic, Glow::Ground1, 0.19f},
    }};
    // A value outside 0 to 7 falls back to row 0 and does not read past the table; 8 and -1 both
    // give the first band.
    const int i = static_cast<int>(mode);
    return table[static_cast<std::size_t>(i < 0 || i > 7 ? 0 : i)];
}

SkyboxDistantMesh* SkyboxDistantMesh::CreateHorizon(HorizonMode mode) {
    engine::GameObject& object = newStaticObject("SkyboxDistantMesh");
    SkyboxDistantMesh& mesh = object.AddComponent<SkyboxDistantMesh>();
    // init asks gameObject() for the renderer, so the component has to be attached before this
    // call.
    mesh.init(mode);
    return &mesh;
}

void SkyboxDistantMesh::init(HorizonMode m) {
    mode = m;
    meanRadius = SkyboxCreator::SkyboxDistance;
    const ModeInfo& info = Info(m);
    QORMesh::MeshData meshData;
    // A dome takes its height from the hemisphere itself and does not read heightShare, hence the
    // zeros in its rows.
    if (info.hemisphere) {
        MeshPrimitives::GetHemiSphere(meshData, MeshPrimitives::Skybox_Faces, radialSegments, heightSegments,
                                      meanRadius * info.radiusShare, info.sign, 180.0f);
    } else {
        MeshPrimitives::GetHorizon(meshData, MeshPrimitives::Skybox_Faces, radialSegments,
                                   meanRadius * info.radiusShare, meanRadius * info.heightShare, 210.0f);
    }
    // Twice the radius on all three axes, centred on the origin: 1520 for a band and 1600 for a
    // dome.
    const float reach = 2.0f * meanRadius * info.radiusShare;
    meshData.bounds = engine::Bounds(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(reach, reach, reach));
    lumoMaterial = QORRendering::LumoMaterialSetups::GetMaterialRef(info.materialType);
    umesh = std::make_unique<QORMesh::EngineMesh>();
    umesh->Init(&engine::Renderable::Of(gameObject()), lumoMaterial, QORMesh::EngineMesh::RenderType::Static);
    umesh->SetFrom(&meshData, kSkyUpload);
    // Without clones there is nothing to hold shader values; the geometry is already set at this
    // point and stays.
    if (umesh->ClonedMaterials().empty()) return;
    umesh->TrySetValue(
        LumoMaterial::Property_RimTexture,
        QORRendering::TextureGenerator::GetTextureByColor4Type(info.color, info.glow).texture.Get());
    int side = 0;
    umesh->TrySetValue(LumoMaterial::Property_DitherTexture,
                       QORRendering::DitherTexture::Get8x8DitheringTexture(side));
    // The screen buffer size in units of 64 pixels, read while the mesh is built: 1920 x 1080
    // gives 30 and 16.875.
    umesh->TrySetValue(
        LumoMaterial::Property_ScreenInfo,
        engine::Vector4(static_cast<float>(QORCore::ScreenResizer::screenBufferWidth()) / 64.0f,
                        static_cast<float>(QORCore::ScreenResizer::screenBufferHeight()) / 64.0f, 0.0f,
                        0.0f));
    SetShaderPower(engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
}

void SkyboxDistantMesh::SetShaderPower(engine::Vector4 fadePower) {
    if (!umesh || umesh->ClonedMaterials().empty()) return;
    // Only x feeds the power, while the vignette below takes all four components. With x = 0.5 in
    // GroundSun the power is 0.5 x 0.23 x 3 = 0.345.
    umesh->TrySetValue(LumoMaterial::Property_EffectPower,
                       fadePower.x * Info(mode).powerFactor * SkyboxCreator::SkyboxBrightness);
    umesh->TrySetValue(LumoMaterial::Property_VignetPower, fadePower);
}

// --- Bake_DecorationMesh ---

engine::GameObject* Bake_DecorationMesh::CreatePyramid(float width, float height) {
    engine::GameObject& object = newStaticObject("Bake_DecorationMesh");
    Bake_DecorationMesh& pyramid = object.AddComponent<Bake_DecorationMesh>();
    QORMesh::MeshData meshData;
    MeshPrimitives::GetPyramid(meshData, MeshPrimitives::Skybox_Faces, width, height, false);
    pyramid.lumoMaterial = QORRendering::LumoMaterialSetups::GetMaterialRef(LT::SkyboxItem);
    pyramid.umesh = std::make_unique<QORMesh::EngineMesh>();
    pyramid.umesh->Init(&engine::Renderable::Of(object), pyramid.lumoMaterial,
                        QORMesh::EngineMesh::RenderType::Static);
    pyramid.umesh->SetFrom(&meshData, kSkyUpload);
    if (!pyramid.umesh->ClonedMaterials().empty())
        pyramid.umesh->TrySetValue(
            LumoMaterial::Property_RimTexture,
            QORRendering::TextureGenerator::GetTextureByColor4Type(CS::Metallic, Glow::Tight).texture.Get());
    // Comes after Init and SetFrom because SetPower does nothing until the clones exist.
    pyramid.SetPower(1.0f);
    return &object;
}

// PyramidBrightness is read on each call, so changing it reaches an existing pyramid only at its
// next SetPower.
void Bake_DecorationMesh::SetPower(float power) {
    if (!umesh || umesh->ClonedMaterials().empty()) return;
    umesh->TrySetValue(LumoMaterial::Property_EffectPower,
                       SkyboxCreator::SkyboxBrightness * power * PyramidBrightness);
}

}  // namespace Helixor
