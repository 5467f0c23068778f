// Triangle explosions on the recording backend: templates from the shape hook under the hidden store, a
// live explosion's clock and shader values tick by tick, removal (one or two in a tick), pausing, the
// floating-origin shift through the tunnel's neighbours, the clones given back, the seeded random values
// and the self-made template.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "effects/explosions/particle_explosion_handler.h"
#include "engine/math/matrix4x4.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/world/origin_shift.h"
#include "game/world/tunnel_neighbours.h"
#include "helpers/engine/engine_material_recycler.h"
#include "maths/random/random_states.h"
#include "mesh/fast_mesh_data.h"
#include "mesh/mesh_data.h"
#include "render/lumo_material_setups.h"
#include "render/mesh_renderer_linker.h"
#include "shapes/mesher/shape_render_neighbours.h"
#include "tests/render/render_test_support.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Vector3;
using engine::Vector4;
using Helixor::ParticleExplosion;
using Helixor::ParticleExplosionHandler;

int LinesWith(const helixor::testing::LogCapture& logs, std::string_view text) {
    int count = 0;
    for (const std::string& line : logs.Lines()) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// Two pieces, as the shape mesher writes them: own corners, lighting UVs, jittered normal and speed,
// centre, spin.
QORMesh::FastMeshData Pieces() {
    QORMesh::FastMeshData pieces;
    // The two triangles share no corner, so each piece can move on its own.
    const Vector3 corners[6] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {3, 0, 0}, {2, 1, 0}};
    for (int v = 0; v < 6; ++v) {
        pieces.finalVerts.Add(corners[v]);
        pieces.finalUVs.Add(engine::Vector2(1.0f, 1.0f - 0.01f * static_cast<float>(v % 3)));
        pieces.finalUV2s.push_back(Vector4(0, 0, -1, 2));
        // The centre of a piece is the mean of its corners, (0 + 1 + 0) / 3 = 0.33 in x for the
        // first and 2.33 for the second. All three corners carry the same one, as a vertex shader
        // sees one vertex at a time.
        pieces.finalUV3s.push_back(Vector4(v < 3 ? 0.33f : 2.33f, 0.33f, 0, 0));
        pieces.finalUV4s.push_back(Vector4(1, 0, 0, 0));
        pieces.finalNormals.Add(Vector3(0, 0, -1));
    }
    pieces.finalIndices.Add(0, 1, 2);
    pieces.finalIndices.Add(3, 4, 5);
    return pieces;
}

// Every test starts with one hidden template made from the two pieces, and live explosions are
// started from it. The handler's lists are static, so tests read them through the class and not
// through an instance.
class TriangleExplosions : public render_test::RecordingRenderTest {
protected:
    void SetUp() override {
        RecordingRenderTest::SetUp();
        QORRendering::LumoMaterialSetups::Warmup();
        ParticleExplosionHandler::AddTo(*engine::GameObject::Create("ParticleExplosions"));
        // As the shape collector makes one: through the hook, then a linker that hides it.
        auto& neighbours = QORMaths::QORShape::ShapeRenderNeighbours::Get();
        // The bounds are handed in, not measured: the pieces span only 3 x 1, so a mesh with a
        // size of 9 on each axis shows that the given bounds were used.
        templateObject = neighbours.CreateExplosion(Pieces(), engine::Bounds(Vector3(), Vector3(9, 9, 9)))
                             .value_or(nullptr);
        // Besides hiding the template, the linker is what makes it usable: CreateExplosion refuses
        // a template that has none.
        neighbours.AddRendererLinker(*templateObject);
    }
    // The first point places the object through the matrix, the second is the hit that the pieces
    // fly away from. The pointer is good only until the explosion is removed, so tests that look
    // further keep a handle or the clone.
    ParticleExplosion* Start(Vector3 at, Vector3 hit) {
        return ParticleExplosionHandler::CreateExplosion(templateObject.Get(),
                                                         engine::Matrix4x4::Translate(at), hit);
    }
    // In this vector x is the running shader time and y the explosion's random time offset. It is
    // read from the live explosion's own clone, so one explosion's clock does not show in
    // another's.
    static Vector4 TimeOf(const ParticleExplosion& e) {
        return e.clonedMaterials.front()->GetVector("_ExplosionTime");
    }
    static const engine::Material* TriangleOriginal() {
        return QORRendering::LumoMaterialSetups::GetMaterialRef(
                   QORRendering::LumoMaterialType::TriangleExplosion)
            ->material0();
    }
    engine::Handle<engine::GameObject> templateObject;
};

TEST_F(TriangleExplosions, TheHookMakesAHiddenTemplateUnderTheStore) {
    ASSERT_TRUE(templateObject);
    engine::Transform* store = ParticleExplosionHandler::rootForParticleStore();
    EXPECT_EQ(templateObject->transform().parent(), store);
    EXPECT_EQ(store->localPosition(), Vector3(0, 10000, 0));
    EXPECT_EQ(store->gameObject().layer, engine::Layers::NameToLayer("Ignore"));
    ASSERT_EQ(ParticleExplosionHandler::recycledExplosions().size(), 1u);
    const ParticleExplosion& made = *ParticleExplosionHandler::recycledExplosions().front();
    ASSERT_TRUE(made.umesh);
    auto* mesh = dynamic_cast<engine::RecordingMesh*>(made.umesh->meshHolder()->sharedMesh());
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertices.size(), 6u);
    // Vertex 3 is the first corner of the second piece, so its centre of 2.33 shows that the
    // pieces keep their order and their own values.
    EXPECT_EQ(mesh->uvs[2].values[3], Vector4(2.33f, 0.33f, 0, 0));
    EXPECT_EQ(mesh->meshBounds.size(), Vector3(9, 9, 9));
    EXPECT_TRUE(mesh->readable) << "a template keeps its CPU copy";
    // Resting values at time 0 on the template's own clones.
    const engine::Material* clone = made.umesh->ClonedMaterials().front();
    EXPECT_EQ(clone->GetVector("_ExplosionTime"), Vector4(0, 0.2f, 0.4f, 1));
    EXPECT_FLOAT_EQ(clone->GetFloat("_Brightness"), 0.7f);
    // The linker hid it.
    EXPECT_FALSE(made.umesh->renderer()->enabled());
}

TEST_F(TriangleExplosions, ALiveExplosionRunsTwoThirdsOfASecondAndGoesInItsSeventhTenthOfASecond) {
    ParticleExplosion* live = Start({1, 2, 3}, {1, 2, 4});
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(live->clonedMaterials.front()->GetVector("_ExplosionCenter"), Vector4(1, 2, 4, 0));
    EXPECT_TRUE(live->myMeshRenderLinker);
    // Starts from the defaults, not from the template's state.
    EXPECT_FALSE(live->umesh);
    EXPECT_EQ(live->color, QORHelpers::ColorSet::Red);
    // The explosion is destroyed further down, and a handle can still be asked then, where the
    // plain pointer could not.
    const engine::Handle<engine::GameObject> object = engine::HandleOf(live->gameObject());
    for (int tick = 1; tick <= 6; ++tick) {
        SCOPED_TRACE(tick);
        ParticleExplosionHandler::DoUpdateTick(0.1f);
        ASSERT_EQ(ParticleExplosionHandler::activeExplosions().size(), 1u);
        // A tick of 0.1 moves the clock by 0.3, and the shader time is three times the clock, 0.9.
        // With a lifetime of 2, six ticks reach 1.8 and stay alive; the seventh reaches 2.1 and
        // ends it.
        EXPECT_NEAR(live->currentTime, 0.3f * static_cast<float>(tick), 1e-5f);
        EXPECT_NEAR(TimeOf(*live).x, 0.9f * static_cast<float>(tick), 1e-5f);
        EXPECT_EQ(TimeOf(*live).y, live->hackDistance2TimeOffset);
        EXPECT_EQ(TimeOf(*live).w, 1.0f);
    }
    // Taken before the last tick, because afterwards the explosion must not be used to reach its
    // material.
    engine::Material* clone = live->clonedMaterials.front();
    ParticleExplosionHandler::DoUpdateTick(0.1f);
    EXPECT_TRUE(ParticleExplosionHandler::activeExplosions().empty());
    // The last tick still writes its shader time, 3 x 2.1 = 6.3, before the explosion is removed.
    EXPECT_NEAR(clone->GetVector("_ExplosionTime").x, 6.3f, 1e-5f);
    // Its clones given back, its object destroyed (by the frame's end; here, outside a frame, at once).
    EXPECT_FALSE(QORHelpers::EngineMaterialRecycler::IsHandedOut(*clone));
    engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_FALSE(object);
}

TEST_F(TriangleExplosions, TwoEndingInOneTickBothGoAndALaterOneStays) {
    ParticleExplosion* first = Start({0, 0, 0}, {0, 0, 0});
    ParticleExplosion* second = Start({5, 0, 0}, {5, 0, 0});
    engine::Material* firstClone = first->clonedMaterials.front();
    engine::Material* secondClone = second->clonedMaterials.front();
    const engine::Handle<ParticleExplosion> firstHandle = engine::HandleOf(*first);
    // This tick brings the first two to 0.9 before the third starts. The next one adds 1.2: they
    // reach 2.1 and end, while the third stands at 1.2 and lives on.
    ParticleExplosionHandler::DoUpdateTick(0.3f);
    ParticleExplosion* third = Start({9, 0, 0}, {9, 0, 0});
    ASSERT_EQ(ParticleExplosionHandler::activeExplosions().size(), 3u);
    ParticleExplosionHandler::DoUpdateTick(0.4f);
    ASSERT_EQ(ParticleExplosionHandler::activeExplosions().size(), 1u);
    // The two that end are neighbours in the list. A loop that skipped an entry after removing one
    // would leave the second behind, so the survivor is checked by identity and not only by count.
    EXPECT_EQ(ParticleExplosionHandler::activeExplosions().front().Get(), third);
    EXPECT_FALSE(QORHelpers::EngineMaterialRecycler::IsHandedOut(*firstClone));
    EXPECT_FALSE(QORHelpers::EngineMaterialRecycler::IsHandedOut(*secondClone));
    engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_FALSE(firstHandle);
}

TEST_F(TriangleExplosions, APausedGameFreezesThemAndAnEmptyTickAllocatesNothing) {
    ParticleExplosion* live = Start({0, 0, 0}, {0, 0, 0});
    ParticleExplosionHandler::DoUpdateTick(0.1f);
    // A paused game ticks with 0. However many such ticks pass, the clock must stay at 0.3.
    for (int i = 0; i < 100; ++i) ParticleExplosionHandler::DoUpdateTick(0.0f);
    EXPECT_NEAR(live->currentTime, 0.3f, 1e-6f);
    // Adds 3 to the clock, well past the lifetime, so that the list is empty before allocations
    // are counted.
    ParticleExplosionHandler::DoUpdateTick(1.0f);
    ASSERT_TRUE(ParticleExplosionHandler::activeExplosions().empty());
    helixor::testing::AllocationScope allocations;
    for (int i = 0; i < 100; ++i) {
        ParticleExplosionHandler::DoUpdateTick(1.0f / 60.0f);
        ParticleExplosionHandler::Realign2World({0, 0, -25});
    }
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(TriangleExplosions, TheTunnelsShiftMovesLiveOnesAndTheirCentresButNotTemplates) {
    ParticleExplosion* live = Start({1, 2, 30}, {1, 2, 31});
    const Vector3 templateAt = templateObject->transform().position();
    // The explosions joined the tunnel's floating origin.
    Helixor::OriginShift::Shift({0, 0, -25});
    // Both points move by the same shift: the object from 30 to 5 and the centre from 31 to 6, so
    // the hit stays 1 ahead of it.
    EXPECT_EQ(live->transform().position(), Vector3(1, 2, 5));
    EXPECT_EQ(live->center(), Vector3(1, 2, 6));
    // The clone holds its own copy of the centre. If only the object moved, the shader would still
    // push the pieces away from the old place.
    EXPECT_EQ(live->clonedMaterials.front()->GetVector("_ExplosionCenter"), Vector4(1, 2, 6, 0));
    // Templates stay at the store and are not part of the tunnel, so repeated shifts must not
    // carry them off.
    EXPECT_EQ(templateObject->transform().position(), templateAt);
}

TEST_F(TriangleExplosions, TheRandomValuesComeFromTheStaticBossSlotOffsetFirst) {
    using QORMaths::StaticRandoms;
    using Slot = QORMaths::RandomGenerator;
    // Draws the two expected values in the order the explosion does, then seeds again so that
    // Start replays the same sequence. Swapping the draws would put each random number into the
    // other range and change both values. The template was made in SetUp, so it takes nothing from
    // this sequence.
    StaticRandoms::InitSeed(Slot::Boss_Attack_1, 1234);
    const float offset = StaticRandoms::Range(Slot::Boss_Attack_1, 0.1f, 0.4f);
    const float boost = StaticRandoms::Range(Slot::Boss_Attack_1, 0.2f, 0.8f);
    StaticRandoms::InitSeed(Slot::Boss_Attack_1, 1234);
    ParticleExplosion* live = Start({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(live->hackDistance2TimeOffset, offset);
    EXPECT_EQ(live->hackExplosionDirectionBoost, boost);
    EXPECT_FLOAT_EQ(live->lifetime, 2.0f);
    EXPECT_FLOAT_EQ(live->shaderAnimationSpeed, 3.0f);
}

TEST_F(TriangleExplosions, ATemplateWithoutALinkerStartsNothing) {
    // Made directly, without the linker that the fixture gives its template. It has a filled mesh,
    // so the missing linker is the reason it is refused.
    ParticleExplosion* bare = ParticleExplosionHandler::CreateNewOriginal();
    bare->debugFill2EngineMesh(Pieces(), engine::Bounds(Vector3(), Vector3(3, 3, 3)));
    EXPECT_EQ(
        ParticleExplosionHandler::CreateExplosion(&bare->gameObject(), engine::Matrix4x4::identity(), {}),
        nullptr);
    EXPECT_EQ(ParticleExplosionHandler::CreateExplosion(nullptr, engine::Matrix4x4::identity(), {}), nullptr);
    EXPECT_TRUE(ParticleExplosionHandler::activeExplosions().empty());
    // Both calls return null, but only one of them logs this text.
    EXPECT_EQ(LinesWith(logs, "no explosion is started"), 1);
}

TEST_F(TriangleExplosions, ADestroyedExplosionGivesBackItsClones) {
    ParticleExplosion* live = Start({0, 0, 0}, {0, 0, 0});
    engine::Material* clone = live->clonedMaterials.front();
    // The clones go back as part of the destruction itself, without waiting for a tick of the
    // handler.
    engine::World::Instance().DestroyImmediate(&live->gameObject());
    EXPECT_FALSE(QORHelpers::EngineMaterialRecycler::IsHandedOut(*clone));
    // The list forgets it at the next tick.
    ParticleExplosionHandler::DoUpdateTick(0.1f);
    // The list still held an entry for the destroyed object, so the tick has to drop it without
    // using it.
    EXPECT_TRUE(ParticleExplosionHandler::activeExplosions().empty());
}

TEST_F(TriangleExplosions, ASelfMadeTemplateHoldsAHundredMassCentredTriangles) {
    ParticleExplosion* made = ParticleExplosionHandler::CreateNewOriginal();
    made->Init();
    ASSERT_NE(made->data, nullptr);
    EXPECT_EQ(made->data->VertexCount(), 300);
    EXPECT_EQ(made->data->IndicesCount(), 300);
    for (int t = 0; t < 100; ++t) {
        // A triangle is centred on its mass when its three corners add up to zero, so it can spin
        // about its own origin. The tolerance covers rounding.
        const Vector3 sum =
            made->data->verts[3 * t] + made->data->verts[3 * t + 1] + made->data->verts[3 * t + 2];
        EXPECT_LT(sum.magnitude(), 1e-4f);
        // With no shared corners, 100 triangles need 300 vertices and the indices simply count
        // upwards.
        EXPECT_EQ(made->data->indices[3 * t + 2], 3 * t + 2);
        EXPECT_EQ(made->data->uv1_2[3 * t + 1], engine::Vector2(1.0f, 0.98f));
        const Vector4 d = (*made->data->uv2_4)[3 * t];
        // The first three components are a direction of length 1. The fourth is a separate amount
        // of either sign, up to 100.
        EXPECT_NEAR(Vector3(d.x, d.y, d.z).magnitude(), 1.0f, 1e-4f);
        EXPECT_LE(std::abs(d.w), 100.0f);
    }
    auto* mesh = dynamic_cast<engine::RecordingMesh*>(made->umesh->meshHolder()->sharedMesh());
    EXPECT_EQ(mesh->vertices.size(), 300u);
    // Unlike the template from the hook, this one drops the mesh's CPU copy. The values checked
    // above are still there because they are read from data.
    EXPECT_TRUE(mesh->lastUploadDroppedCopy);
}

}  // namespace
