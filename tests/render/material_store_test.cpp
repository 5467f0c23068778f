// The material store: its table of kinds, the flags each kind's clones register with, clone recycling and
// the renderer linker's per-mode values.
#include <gtest/gtest.h>

#include "engine/math/vector4.h"
#include "engine/render/recording_mesh.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "helpers/engine/engine_material_recycler.h"
#include "render/lumo_material_setups.h"
#include "render/mesh_renderer_linker.h"
#include "render/render_manager.h"
#include "tests/render/render_test_support.h"

namespace {

using QORRendering::AutoUpdateFlags;
using QORRendering::LumoMaterial;
using QORRendering::LumoMaterialSetups;
using QORRendering::LumoMaterialType;
using QORRendering::MeshRendererLinker;
using QORRendering::RenderManager;

// Gives each test a material store that is already filled, so a body can ask for a kind and use
// its LumoMaterial at once. The tests then follow one path: a kind gives a wrapper, the wrapper
// clones its originals, and the clones register with RenderManager under the flags for their
// index. The Linker fixture below extends this one and drives the same path through an object with
// renderers.
class MaterialStore : public render_test::RecordingRenderTest {
protected:
    void SetUp() override {
        // An override replaces the base set-up, so it has to be called by hand. It goes before
        // Warmup so that the recording set-up is in place when the store fills.
        RecordingRenderTest::SetUp();
        LumoMaterialSetups::Warmup();
    }
};

// The size check and the rows do different jobs: 34 guards the table as a whole, while the 19 rows
// pin originals and flags kind by kind. A new kind changes the count, and needs a row of its own
// to have its contents checked.
TEST_F(MaterialStore, TheTableHoldsEveryKindWithItsOriginalsAndFlags) {
    using F = LumoMaterialSetups::Field;
    struct Row {
        LumoMaterialType kind;
        // Listed in the order original(i) reports them. flag0 belongs to index 0 and flag1 to
        // index 1, so the kinds with one original have flag1 at 0.
        std::vector<F> originals;
        int flag0;
        int flag1;
    };
    const Row rows[] = {
        {LumoMaterialType::RimAdd, {F::matTunnelRim}, 111, 0},
        {LumoMaterialType::RimOpaque, {F::matTunnelRimOpaque}, 111, 0},
        {LumoMaterialType::InfinitePlane, {F::matInfinitePlaneAdd}, 47, 0},
        {LumoMaterialType::Collectible, {F::matLevelObject}, 47, 0},
        {LumoMaterialType::EdgeLaser, {F::matEdgeLaser}, 4, 0},
        {LumoMaterialType::EdgeLaser_Item, {F::matEdgeLaser_Item}, 47, 0},
        {LumoMaterialType::EdgeLaser_Vig, {F::matEdgeLaserVig}, 47, 0},
        {LumoMaterialType::EdgeLaser_Fog_Vig, {F::matEdgeLaserFogVig}, 47, 0},
        {LumoMaterialType::EdgeLaser_Fog2_Vig, {F::matEdgeLaserFogVig}, 55, 0},
        {LumoMaterialType::ScreenFlareBright, {F::matFlareBright}, 47, 0},
        {LumoMaterialType::ScreenEffect, {F::matScreenEffect}, 0, 0},
        {LumoMaterialType::FreeLaser, {F::mat3DLaser}, 47, 0},
        {LumoMaterialType::LevelObjects, {F::matLevelObject, F::matEdgeLaser_Item}, 111, 47},
        {LumoMaterialType::LevelEnemy, {F::matLevelEnemy, F::matEdgeLaser_Item}, 111, 47},
        {LumoMaterialType::LevelWalls, {F::matLevelWall_Low, F::matEdgeLaser_Item}, 111, 47},
        {LumoMaterialType::SkyboxGrid, {F::matSkyboxGrid}, 47, 0},
        {LumoMaterialType::UI_HUD, {F::matUIHUD}, 0, 0},
        {LumoMaterialType::MetalGameLogo, {F::matMetalGameLogo}, 0, 0},
        {LumoMaterialType::MatDummyHidden, {F::matDummyHidden}, 0, 0},
    };
    EXPECT_EQ(LumoMaterialSetups::TableSize(), 34);
    LumoMaterialSetups* store = LumoMaterialSetups::instance();
    ASSERT_NE(store, nullptr);
    for (const Row& r : rows) {
        // All rows run through the same checks, so the trace adds the kind's number to a failure
        // message.
        SCOPED_TRACE(static_cast<int>(r.kind));
        LumoMaterial* m = LumoMaterialSetups::GetMaterialRef(r.kind);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->type, r.kind);
        // A wrong count must stop the test here, because the loop below indexes the wrapper by the
        // row's length.
        ASSERT_EQ(m->OriginalCount(), static_cast<int>(r.originals.size()));
        for (std::size_t i = 0; i < r.originals.size(); ++i)
            EXPECT_EQ(m->original(static_cast<int>(i)), store->field(r.originals[i]));
        EXPECT_EQ(static_cast<int>(m->_autoUpdateFlag0), r.flag0);
        EXPECT_EQ(static_cast<int>(m->_autoUpdateFlag1), r.flag1);
        // Index 3 and above read the first flag.
        EXPECT_EQ(m->autoUpdateFlags(3), m->_autoUpdateFlag0);
    }
    // None has no entry and gives null instead of some default material, so a caller that may hold
    // None has to check before cloning.
    EXPECT_EQ(LumoMaterialSetups::GetMaterialRef(LumoMaterialType::None), nullptr);
    EXPECT_EQ(LumoMaterialSetups::GetEngineDummyMaterial(), store->field(F::matDummyHidden));
}

TEST(MaterialKinds, EveryFieldsShaderIsShipped) {
    // A missing source would draw the renderer's fall-back and log at every start.
    for (const LumoMaterialSetups::FieldInfo& field : LumoMaterialSetups::kFields())
        EXPECT_NE(engine::Shader::Find(field.shaderKind), nullptr) << field.name << ": " << field.shaderKind;
}

TEST_F(MaterialStore, ClonesRegisterWithTheirIndexFlagsAndSharedOriginalsGiveSeparateClones) {
    std::vector<engine::Material*> clones;
    LumoMaterialSetups::GetMaterialRef(LumoMaterialType::LevelObjects)->CreateCloneMaterials(clones);
    ASSERT_EQ(clones.size(), 2u);
    // The clone of index 0 carries the kind's first flag value and the clone of index 1 the
    // second, matching the 111 and 47 in the table's LevelObjects row.
    EXPECT_EQ(static_cast<int>(RenderManager::RegisteredFlags(clones[0])), 111);
    EXPECT_EQ(static_cast<int>(RenderManager::RegisteredFlags(clones[1])), 47);

    // The two fog kinds share the original matEdgeLaserFogVig but carry 47 and 55. A single clone
    // for both could not be registered with two flag values, so each wrapper must hand out its
    // own.
    std::vector<engine::Material*> fog, fog2, hud;
    LumoMaterialSetups::GetMaterialRef(LumoMaterialType::EdgeLaser_Fog_Vig)->CreateCloneMaterials(fog);
    LumoMaterialSetups::GetMaterialRef(LumoMaterialType::EdgeLaser_Fog2_Vig)->CreateCloneMaterials(fog2);
    LumoMaterialSetups::GetMaterialRef(LumoMaterialType::UI_HUD)->CreateCloneMaterials(hud);
    EXPECT_NE(fog[0], fog2[0]);
    EXPECT_EQ(static_cast<int>(RenderManager::RegisteredFlags(fog2[0])), 55);
    // UI_HUD has flags 0, and a clone without flags is not registered at all.
    EXPECT_FALSE(RenderManager::IsRegistered(hud[0]));

    // Counted while the fog clones are still registered, so the drop of 2 comes from the two
    // LevelObjects clones alone.
    const int registered = RenderManager::RegisteredCount();
    LumoMaterialSetups::GetMaterialRef(LumoMaterialType::LevelObjects)->FreeClonedMaterials(clones);
    EXPECT_TRUE(clones.empty());
    EXPECT_EQ(RenderManager::RegisteredCount(), registered - 2);
}

TEST_F(MaterialStore, ALooseWrapperRegistersOnlyOnceItHasFlags) {
    engine::Material* loose = backend.CreateMaterial("rim_add");
    auto wrapper = LumoMaterialSetups::CreateFromEngineMaterial(loose);
    EXPECT_EQ(wrapper->type, LumoMaterialType::None);
    std::vector<engine::Material*> clones;
    // Flags take effect when clones are made, so they are set before each CreateCloneMaterials.
    // One vector serves both rounds because freeing empties it, which keeps index 0 the clone just
    // made.
    wrapper->SetFlags(AutoUpdateFlags::None);
    wrapper->CreateCloneMaterials(clones);
    EXPECT_FALSE(RenderManager::IsRegistered(clones[0]));
    wrapper->FreeClonedMaterials(clones);
    wrapper->SetFlags(AutoUpdateFlags::All);
    wrapper->CreateCloneMaterials(clones);
    EXPECT_TRUE(RenderManager::IsRegistered(clones[0]));
    wrapper->FreeClonedMaterials(clones);
}

TEST_F(MaterialStore, TheCloneFreedLastIsHandedOutFirst) {
    LumoMaterial* rims = LumoMaterialSetups::GetMaterialRef(LumoMaterialType::RimOpaque);
    std::vector<engine::Material*> a, b, c;
    rims->CreateCloneMaterials(a);
    rims->CreateCloneMaterials(b);
    // The pointer is saved because freeing b empties the vector. With a freed first and b second,
    // last in, first out means that c must receive b's clone.
    engine::Material* second = b[0];
    rims->FreeClonedMaterials(a);
    rims->FreeClonedMaterials(b);
    rims->CreateCloneMaterials(c);
    EXPECT_EQ(c[0], second);
    rims->FreeClonedMaterials(c);
}

class Linker : public MaterialStore {
protected:
    // An object with its own renderer and one child renderer (the edge laser), linked and hidden as the
    // shape modeller leaves a template.
    MeshRendererLinker& MakeObject() {
        object = engine::GameObject::Create("item");
        object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::MeshRenderer>();
        auto child = engine::GameObject::Create("laser");
        child->transform().SetParent(&object->transform(), false);
        child->AddComponent<engine::MeshFilter>();
        child->AddComponent<engine::MeshRenderer>();
        // Both renderers are in place before the linker is initialised. The tests rely on
        // allRenderers holding the two of them and rendChildren only the child's.
        MeshRendererLinker& l = object->AddComponent<MeshRendererLinker>();
        l.InitNew();
        l.CleanAndHide();
        return l;
    }
    // Kept in the fixture because MakeObject returns a reference to a component on this object,
    // which must outlive the call.
    engine::Handle<engine::GameObject> object;
};

TEST_F(Linker, ATemplateHoldsNoClonesAndDrawsTheHiddenMaterial) {
    MeshRendererLinker& l = MakeObject();
    EXPECT_EQ(l.hackGetMainMaterial(), nullptr);
    ASSERT_EQ(l.allRenderers.size(), 2u);
    for (const auto& r : l.allRenderers) {
        EXPECT_FALSE(r->enabled());
        // Hiding does not empty the slots: each disabled renderer still has exactly one.
        ASSERT_EQ(r->materialSlots().size(), 1u);
    }
    EXPECT_EQ(l.rendChildren.size(), 1u);
}

TEST_F(Linker, ModesSetTheDepthFlatteningEdgeWidthAndGuiFlag) {
    MeshRendererLinker& l = MakeObject();
    l.SetLumoMaterial(LumoMaterialSetups::GetMaterialRef(LumoMaterialType::LevelObjects),
                      Helixor::VisualSettings::empty());
    ASSERT_EQ(l.clonedMaterials.size(), 2u);
    auto* main = static_cast<engine::RecordingMaterial*>(l.clonedMaterials[0]);
    auto* edge = static_cast<engine::RecordingMaterial*>(l.clonedMaterials[1]);
    l.ChangeRenderingMode(MeshRendererLinker::RenderingMode::UI3D);
    for (auto* m : {main, edge}) {
        EXPECT_EQ(m->vectors["_ZFlatten"], engine::Vector4(0.02f, -0.1f, 1.0f, 0.0f));
        // The mode reaches clones that are already registered: GUI is added to their flags here
        // and must be gone after the return to Game3D.
        EXPECT_TRUE(QORRendering::AutoUpdateFlags_Extensions::HasFlag(RenderManager::RegisteredFlags(m),
                                                                      AutoUpdateFlags::GUI));
    }
    EXPECT_FLOAT_EQ(edge->floats["_Scale"], 0.02f);
    EXPECT_EQ(main->vectors["_AmbUV"], engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    // The same clones stay in use across modes, so the way back has to rewrite what UI3D set:
    // _ZFlatten returns to (1, 0, 0, 0) and the edge's _Scale goes from 0.02 to 0.208.
    l.ChangeRenderingMode(MeshRendererLinker::RenderingMode::Game3D);
    for (auto* m : {main, edge}) {
        EXPECT_EQ(m->vectors["_ZFlatten"], engine::Vector4(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_FALSE(QORRendering::AutoUpdateFlags_Extensions::HasFlag(RenderManager::RegisteredFlags(m),
                                                                       AutoUpdateFlags::GUI));
    }
    EXPECT_FLOAT_EQ(edge->floats["_Scale"], 0.208f);
    // Without the reversed depth buffer the UI slab is the plain one.
    EXPECT_EQ(MeshRendererLinker::ZFlatten(MeshRendererLinker::RenderingMode::UI3D, false),
              engine::Vector4(0.04f, 0.45f, 0.0f, 0.0f));
}

TEST_F(Linker, TheSecondEdgeTextureIsClearedUnlessAsked) {
    MeshRendererLinker& l = MakeObject();
    Helixor::VisualSettings vis = Helixor::VisualSettings::empty();
    vis.use2ndEdgeLaserColor = true;
    l.SetLumoMaterial(LumoMaterialSetups::GetMaterialRef(LumoMaterialType::LevelObjects), vis);
    auto* edge = static_cast<engine::RecordingMaterial*>(l.clonedMaterials[1]);
    EXPECT_NE(edge->textures["_LaserTex2"], nullptr);
    // This call frees the first edge clone, which can then be handed straight out again with its
    // second texture still set. So _LaserTex2 has to be cleared when the settings do not ask for
    // it; leaving it untouched would show the old colour.
    l.SetLumoMaterial(LumoMaterialSetups::GetMaterialRef(LumoMaterialType::LevelObjects),
                      Helixor::VisualSettings::empty());
    // Fetched again because the call above refilled clonedMaterials.
    edge = static_cast<engine::RecordingMaterial*>(l.clonedMaterials[1]);
    EXPECT_EQ(edge->textures["_LaserTex2"], nullptr);
    EXPECT_NE(edge->textures["_LaserTex"], nullptr);
}

TEST_F(Linker, ReassigningAMaterialFreesTheClonesItHeld) {
    MeshRendererLinker& l = MakeObject();
    LumoMaterial* items = LumoMaterialSetups::GetMaterialRef(LumoMaterialType::LevelObjects);
    l.SetLumoMaterial(items, Helixor::VisualSettings::empty());
    // The baseline has one set of two clones in use. If each reassignment kept the old set, the
    // 100 rounds would add 200 registrations.
    const int registered = RenderManager::RegisteredCount();
    for (int i = 0; i < 100; ++i) l.SetLumoMaterial(items, Helixor::VisualSettings::empty());
    EXPECT_EQ(RenderManager::RegisteredCount(), registered);
    EXPECT_EQ(l.clonedMaterials.size(), 2u);
}

TEST_F(Linker, AOneMaterialKindGetsOneCloneAndLeavesTheEdgeAlone) {
    MeshRendererLinker& l = MakeObject();
    // Collectible has one original, so there is no clone of index 1 for the child. Its slot must
    // keep the very material that CleanAndHide left there.
    engine::Material* before = l.rendChildren[0]->materialSlots()[0].Get();
    l.SetLumoMaterial(LumoMaterialSetups::GetMaterialRef(LumoMaterialType::Collectible),
                      Helixor::VisualSettings::empty());
    EXPECT_EQ(l.clonedMaterials.size(), 1u);
    EXPECT_EQ(l.rendChildren[0]->materialSlots()[0].Get(), before);
}

}  // namespace
