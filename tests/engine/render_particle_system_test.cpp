// The CPU particle system: particles move by their velocity on the system's clock, die when their
// lifetime is over, a full store drops new particles, a simulation speed of 0 freezes them; each
// particle is one quad of its size, turned by its rotation, in its colour; emitting, simulating and
// rewriting the mesh allocate nothing once the store exists.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/game_object.h"
#include "tests/engine/scene_test_world.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::ParticleSystem;
using engine::Vector3;

// Runs the particle system in a scene without a graphics device: a recording mesh backend takes
// the place of the current one, so the quads the system writes can be read back as plain arrays.
// Cases emit particles, advance time either directly with Simulate or through whole frames, then
// inspect the live particles or the recorded mesh.
class ParticleSystemTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        previous_ = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend_);
    }
    void TearDown() override {
        // The world is torn down while backend_ is still current, so mesh work done during
        // teardown reaches the backend that made the meshes. The previous one is restored before
        // backend_ goes away with the fixture.
        SceneTest::TearDown();
        engine::MeshBackend::SetCurrent(previous_);
    }
    ParticleSystem& System(int capacity) {
        object_ = engine::GameObject::Create("Stars");
        ParticleSystem& system = object_->AddComponent<ParticleSystem>();
        system.SetMaxParticles(capacity);
        return system;
    }
    static ParticleSystem::EmitParams At(Vector3 position, Vector3 velocity, float life) {
        ParticleSystem::EmitParams p;
        p.position = position;
        p.velocity = velocity;
        p.startLifetime = life;
        return p;
    }

    engine::RecordingMeshBackend backend_;
    engine::MeshBackend* previous_ = nullptr;
    engine::Handle<engine::GameObject> object_;
};

TEST_F(ParticleSystemTest, ParticlesMoveByTheirVelocityAndDieAtTheEndOfTheirLifetime) {
    ParticleSystem& system = System(8);
    system.Emit(At({1, 2, 3}, {0, 0, 7}, 1.0f));
    system.Emit(At({0, 0, 0}, {1, 0, 0}, 3.0f));
    system.Simulate(0.5f);
    ASSERT_EQ(system.particleCount(), 2);
    // 3 + 7 x 0.5 = 6.5.
    EXPECT_FLOAT_EQ(system.particle(0).position.z, 3.0f + 3.5f);
    EXPECT_FLOAT_EQ(system.particle(1).position.x, 0.5f);
    system.Simulate(0.6f);
    // The clock now stands at 1.1 seconds, past the first particle's lifetime of 1.
    ASSERT_EQ(system.particleCount(), 1);
    // The survivor has moved down to index 0 and is recognised by its lifetime, which keeps the
    // full value given at emission and does not count down.
    EXPECT_FLOAT_EQ(system.particle(0).lifetime, 3.0f);
    EXPECT_NEAR(system.particle(0).position.x, 1.1f, 1e-6f);
}

TEST_F(ParticleSystemTest, TheEngineClockDrivesThemAndASimulationSpeedOfZeroFreezesThem) {
    ParticleSystem& system = System(4);
    system.Emit(At({0, 0, 0}, {0, 0, 6}, 10.0f));
    Frames(30);
    // 30 frames are half a second at 60 frames a second, and 6 x 0.5 = 3.
    EXPECT_NEAR(system.particle(0).position.z, 3.0f, 1e-4f);
    system.simulationSpeed = 0.0f;
    Frames(30);
    EXPECT_NEAR(system.particle(0).position.z, 3.0f, 1e-4f);
    EXPECT_EQ(system.particleCount(), 1);
}

TEST_F(ParticleSystemTest, AFullStoreDropsNewParticles) {
    ParticleSystem& system = System(3);
    for (int i = 0; i < 5; ++i) system.Emit(At({static_cast<float>(i), 0, 0}, {}, 1.0f));
    ASSERT_EQ(system.particleCount(), 3);
    // The particles kept are those emitted at x = 0, 1 and 2. The later two are dropped and
    // overwrite nothing.
    EXPECT_FLOAT_EQ(system.particle(2).position.x, 2.0f);
}

TEST_F(ParticleSystemTest, EachParticleIsAQuadOfItsSizeTurnedByItsRotationInItsColour) {
    ParticleSystem& system = System(2);
    ParticleSystem::EmitParams p = At({10, 20, 5}, {}, 5.0f);
    p.startSize = 2.0f;
    p.rotation = 90.0f;
    p.startColor = engine::Color32(40, 50, 60, 255);
    system.Emit(p);
    Frames(1);
    auto* mesh = dynamic_cast<engine::RecordingMesh*>(system.mesh());
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(object_->GetComponent<engine::MeshFilter>()->sharedMesh(), mesh);
    // The mesh is sized by capacity, not by live particles: two slots give 8 vertices and 12
    // indices although one particle exists.
    ASSERT_EQ(mesh->vertices.size(), 8u);
    ASSERT_EQ(mesh->subMeshes.at(0).size(), 12u);
    // A quarter turn takes the corner (-1, -1) to (1, -1).
    const Vector3 expected[4] = {{11, 19, 5}, {9, 19, 5}, {9, 21, 5}, {11, 21, 5}};
    for (int k = 0; k < 4; ++k) {
        // Size 2 puts the corners 1 unit from the centre. The turned corner (1, -1) added to (10,
        // 20) gives (11, 19).
        EXPECT_NEAR(mesh->vertices[static_cast<std::size_t>(k)].x, expected[k].x, 1e-5f) << k;
        EXPECT_NEAR(mesh->vertices[static_cast<std::size_t>(k)].y, expected[k].y, 1e-5f) << k;
        EXPECT_EQ(mesh->vertices[static_cast<std::size_t>(k)].z, 5.0f);
        EXPECT_EQ(mesh->colors[static_cast<std::size_t>(k)].g, 50);
    }
    // The empty slot collapses to nothing visible.
    for (std::size_t k = 4; k < 8; ++k) {
        EXPECT_EQ(mesh->vertices[k], Vector3());
        EXPECT_EQ(mesh->colors[k].a, 0);
    }
}

TEST_F(ParticleSystemTest, EmittingSimulatingAndRewritingTheMeshAllocateNothing) {
    ParticleSystem& system = System(500);
    system.Emit(At({}, {}, 1.0f));
    // Frames before the count starts let the store and the mesh come into being, so their one-time
    // allocations are not counted.
    Frames(2);
    helixor::testing::AllocationScope scope;
    for (int frame = 0; frame < 120; ++frame) {
        // 20 particles a frame living about 30 frames would make 600, more than the 500 slots, so
        // the dropping of new particles is covered as well.
        for (int i = 0; i < 20; ++i) system.Emit(At({static_cast<float>(i), 0, 0}, {0, 0, 1}, 0.5f));
        Frames(1);
    }
    EXPECT_EQ(scope.Count(), 0u);
    // Guards against a count of zero that was reached only because no particles were there.
    EXPECT_GT(system.particleCount(), 0);
}

}  // namespace
