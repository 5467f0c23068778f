// The render hub: which values each registered clone receives per flag set, the frame sign, the upload
// queue and the mesh-buffer cache.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/vector4.h"
#include "engine/render/recording_mesh.h"
#include "mesh/engine_mesh.h"
#include "mesh/mesh_data.h"
#include "mesh/mesh_helper.h"
#include "render/flare_brightness.h"
#include "render/render_manager.h"
#include "tests/render/render_test_support.h"

namespace {

using QORRendering::AutoUpdateFlags;
using QORRendering::RenderManager;

// Drives the static RenderManager with recording materials and meshes, which keep what is written
// to them so that a test can look it up by name. The usual path is to register a material, clear
// what it has recorded, run an update and check which names have appeared. Registration, upload
// queue and mesh cache belong to the hub and not to the fixture, so the tests work through its
// static calls.
class RenderHub : public render_test::RecordingRenderTest {};

// The tolerance matters for the small reciprocals. Around 90 and above, neighbouring floats lie
// further apart than 1e-6, so those components have to match exactly.
bool Near(const engine::Vector4& a, const engine::Vector4& b) {
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f &&
           std::fabs(a.w - b.w) < 1e-6f;
}

TEST_F(RenderHub, EachFlagSetWritesItsValuesAndNoOthers) {
    const engine::Color clear(0.1f, 0.2f, 0.3f, 1.0f);
    // The world colour set here is what the fogged cases expect back as their fog colour.
    RenderManager::SetWorldColor(clear);
    struct Case {
        int flags;
        bool ambient;
        bool fog;
        engine::Vector4 fogDistance;
        engine::Vector4 fogColor;
    };
    // The vector holds the distance, its reciprocal, twice the distance and the reciprocal that
    // belongs to half of it, 2 / 90.
    const engine::Vector4 fog90(90.0f, 1.0f / 90.0f, 180.0f, 2.0f / 90.0f);
    const engine::Vector4 fog640(640.0f, 1.0f / 640.0f, 1280.0f, 2.0f / 640.0f);
    const engine::Vector4 clear4(clear);
    // The sets differ by single bits. 111 without 64 is 47, which loses the ambient texture; 47
    // with 16 in place of 8 is 55, which moves the fog from 90 to 640. Adding 128 to 111 keeps the
    // ambient texture but replaces both fog values.
    const Case cases[] = {
        {111, true, true, fog90, clear4},
        {47, false, true, fog90, clear4},
        {55, false, true, fog640, clear4},
        {4, false, false, {}, {}},
        {111 | 128, true, true, {10000.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        engine::RecordingMaterial m("clone");
        RenderManager::RegisterMaterial(&m, static_cast<AutoUpdateFlags>(c.flags));
        // Whatever registering wrote is dropped, so the counts below show the update alone.
        m.floats.clear();
        m.vectors.clear();
        m.textures.clear();
        RenderManager::UpdateAllMaterials(1.0f / 60.0f);
        EXPECT_EQ(m.floats.count("_HDR"), 1u);
        EXPECT_EQ(m.vectors.count("_FrameSign"), 1u);
        EXPECT_EQ(m.vectors.count("_fogDimension"), 1u);
        EXPECT_EQ(m.vectors.count("_EffectValues"), 1u);
        EXPECT_EQ(m.textures.count("_AmbTex"), c.ambient ? 1u : 0u);
        EXPECT_EQ(m.vectors.count("_fogDistance"), c.fog ? 1u : 0u);
        EXPECT_EQ(m.vectors.count("_fogColor"), c.fog ? 1u : 0u);
        // The counts are checked before this because operator[] adds a missing name to the map.
        if (c.fog) {
            EXPECT_TRUE(Near(m.vectors["_fogDistance"], c.fogDistance));
            EXPECT_TRUE(Near(m.vectors["_fogColor"], c.fogColor));
        }
        // No view camera exists here: the camera position is not written.
        EXPECT_EQ(m.vectors.count("_worldSpaceCamPos"), 0u);
        EXPECT_FLOAT_EQ(m.floats["_HDR"], 1.0f);
        // These values stay tied to 90 in every case, also where the fog distance is 640 or 10000.
        // The y component is taken from the hub itself, so the other three are what is really
        // checked.
        EXPECT_TRUE(Near(m.vectors["_fogDimension"],
                         {1.0f / 90.0f, RenderManager::calcFogDimensions().y, -1.0f / 90.0f, 1.0f}));
        // m ends with this round, so it leaves the hub before the next round's update goes through
        // the registered materials.
        RenderManager::UnregisterMaterial(&m);
    }
}

TEST_F(RenderHub, TheFrameSignRunsThroughItsFourValues) {
    // Each frame flips one component, y and x in turn, and frame 4 is back at the value of frame
    // 0.
    const engine::Vector2 expected[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (int f = 0; f < 5; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(RenderManager::CalcFrameSign(f).x, expected[f].x);
        EXPECT_EQ(RenderManager::CalcFrameSign(f).y, expected[f].y);
    }
}

TEST_F(RenderHub, NoneRegistersNothingAndGuiSwapsTheFogBackAndForth) {
    engine::RecordingMaterial none;
    RenderManager::RegisterMaterial(&none, AutoUpdateFlags::None);
    EXPECT_FALSE(RenderManager::IsRegistered(&none));
    EXPECT_TRUE(none.vectors.empty());

    engine::RecordingMaterial m;
    RenderManager::RegisterMaterial(&m, QORRendering::AutoUpdate_AllAmbient);
    // The changed flag shows in the values at the next update, which writes them even when no time
    // has passed.
    RenderManager::SetFlagMaterial(&m, AutoUpdateFlags::GUI);
    RenderManager::UpdateAllMaterials(0.0f);
    EXPECT_EQ(m.vectors["_fogDistance"].x, 10000.0f);
    RenderManager::RemoveFlagMaterial(&m, AutoUpdateFlags::GUI);
    RenderManager::UpdateAllMaterials(0.0f);
    EXPECT_EQ(m.vectors["_fogDistance"].x, 90.0f);
    // Changing flags of a material that is not registered does nothing.
    RenderManager::SetFlagMaterial(&none, AutoUpdateFlags::GUI);
    EXPECT_FALSE(RenderManager::IsRegistered(&none));
}

TEST_F(RenderHub, TheHdrFactorFollowsTheFramesFlarePower) {
    engine::RecordingMaterial m;
    RenderManager::RegisterMaterial(&m, AutoUpdateFlags::FrameInfo);
    // The pairs follow 1 - power / 2, held at 0: a power of 1 gives 0.5, and 5 gives 0 instead of
    // -1.5.
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {1.0f, 0.5f}, {2.0f, 0.0f}, {5.0f, 0.0f}};
    for (auto [power, hdr] : cases) {
        QORRendering::FlareBrightness::AddGlobalBrightness(power);
        RenderManager::UpdateAllMaterials(0.0f);
        EXPECT_FLOAT_EQ(m.floats["_HDR"], hdr) << power;
    }
    QORRendering::FlareBrightness::AddGlobalBrightness(0.0f);
}

TEST_F(RenderHub, QueuedUploadsGoOutInOrderEachWithTheUploadBit) {
    RenderManager::DoUploadsNow();  // an empty queue does nothing
    engine::RecordingRenderableObject objects[3];
    QORMesh::EngineMesh meshes[3];
    QORMesh::MeshData data[3];
    for (int i = 0; i < 3; ++i) {
        meshes[i].Init(&objects[i], nullptr, QORMesh::EngineMesh::RenderType::Static);
        // Each buffer gets its own size, 3, 4 or 5 vertices, so the count found in a mesh later
        // tells which data reached it.
        data[i].verts.assign(static_cast<std::size_t>(3 + i), engine::Vector3(static_cast<float>(i), 0, 0));
        RenderManager::Add2UploadQueue_T(&data[i], &meshes[i], QORMesh::MeshHelper::Verts);
    }
    EXPECT_EQ(RenderManager::QueuedUploads(), 3);
    RenderManager::DoUploadsNow();
    EXPECT_EQ(RenderManager::QueuedUploads(), 0);
    for (int i = 0; i < 3; ++i) {
        auto* mesh = static_cast<engine::RecordingMesh*>(meshes[i].UsedMesh());
        // Exactly one upload means that queueing sent nothing by itself and that the queue did not
        // send an entry twice.
        EXPECT_EQ(mesh->uploadCount, 1);
        EXPECT_EQ(mesh->vertexCount(), 3 + i);
    }
}

TEST_F(RenderHub, TheMeshCacheGivesBackABufferOfTheAskedVertexCountOrANewOne) {
    auto* eight = new QORMesh::MeshData();
    eight->verts.resize(8);
    auto* sixteen = new QORMesh::MeshData();
    sixteen->verts.resize(16);
    RenderManager::ReleaseMeshCache(eight);
    RenderManager::ReleaseMeshCache(sixteen);
    // The count has to match exactly: the buffer of 8 was released first but is passed over.
    EXPECT_EQ(RenderManager::GetMeshCache(16), sixteen);
    QORMesh::MeshData* fresh = RenderManager::GetMeshCache(12);
    // The buffer of 8 is not stretched to fit 12. The new one comes without vertices, so the
    // caller has to size it.
    EXPECT_NE(fresh, eight);
    EXPECT_EQ(fresh->VertexCount(), 0);
    delete fresh;
    // A buffer handed out belongs to the caller, who deletes it. The one of 8 was not handed out
    // again and stays with the cache.
    delete sixteen;
}

TEST_F(RenderHub, ForcedUpdatesSkipMaterialsThatAreNotRegistered) {
    engine::RecordingMaterial registered, loose;
    RenderManager::RegisterMaterial(&registered, AutoUpdateFlags::FrameInfo);
    registered.vectors.clear();
    engine::Material* list[] = {&registered, &loose};
    RenderManager::Helixor_ForceUpdateMaterial(list);
    EXPECT_EQ(registered.vectors.count("_FrameSign"), 1u);
    EXPECT_TRUE(loose.vectors.empty());
}

}  // namespace
