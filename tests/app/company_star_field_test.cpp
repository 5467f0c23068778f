// The logo's star field: four emitters burst their counts at start, each from the engine's generator
// seeded with its own seed (so the first picture repeats on every start), then at their intervals
// without reseeding; brightness follows the two curves; StopParticles freezes every emitter.
#include <gtest/gtest.h>

#include <vector>

#include "app/startup/company_star_field.h"
#include "app/startup/device_info.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/app/startup_test_fixture.h"
#include "tests/support/allocation_counter.h"

namespace helixor::testing {
namespace {

using QORCode::QORCompanyLogo::CompanyStarField;

// Builds a star field by hand and copies its particles out as plain values, so that two pictures
// can be compared even after the world that held them was reset.
class StarFieldTest : public StartupTestFixture {
protected:
    void TearDown() override {
        // The frame time is a static that some tests below change, so it is put back for the next
        // one.
        QORCore::DeviceInfo::fFrameTimeForFPS = 1.0f / 60.0f;
        StartupTestFixture::TearDown();
    }
    // A star field with its four emitters, not yet started.
    CompanyStarField& Field() {
        engine::Handle<engine::GameObject> object = engine::GameObject::Create("CompanyStarField");
        CompanyStarField& field = object->AddComponent<CompanyStarField>();
        // Both curves are flat at 1, so neither dims a star unless a test swaps one in.
        field.curveVignet = engine::AnimationCurve{{0.0f, 1.0f}, {1.0f, 1.0f}};
        field.curveTube = engine::AnimationCurve{{0.0f, 1.0f}, {1.0f, 1.0f}};
        for (int e = 0; e < CompanyStarField::kEmitters; ++e) {
            auto child = engine::GameObject::Create("Stars");
            child->transform().SetParent(&object->transform(), false);
            auto& system = child->AddComponent<engine::ParticleSystem>();
            // The cap leaves room for a repeated burst: the third emitter reaches 600 in one of
            // the tests.
            system.SetMaxParticles(2000);
            field.systems[static_cast<std::size_t>(e)] = engine::HandleOf(system);
        }
        return field;
    }
    // Equality compares the floats exactly, so two pictures match only when the same draws were
    // made in the same order. Red alone stands for the grey.
    struct Star {
        float x, y, z, size, rotation;
        int grey;
        friend bool operator==(const Star&, const Star&) = default;
    };
    static std::vector<Star> Stars(const CompanyStarField& field, int e) {
        std::vector<Star> out;
        const engine::ParticleSystem& system = *field.systems[static_cast<std::size_t>(e)];
        for (int i = 0; i < system.particleCount(); ++i) {
            const auto& p = system.particle(i);
            out.push_back({p.position.x, p.position.y, p.position.z, p.size, p.rotation, p.color.r});
        }
        return out;
    }
};

TEST_F(StarFieldTest, EachEmitterBurstsItsCountAtStart) {
    CompanyStarField& field = Field();
    // The bursts happen within this first frame, so whatever a test wants to change about them
    // must be set before it.
    Frames(1);
    const int counts[] = {80, 150, 300, 400};
    for (int e = 0; e < 4; ++e)
        EXPECT_EQ(field.systems[static_cast<std::size_t>(e)]->particleCount(), counts[e]);
    EXPECT_EQ(CompanyStarField::instance(), &field);
}

TEST_F(StarFieldTest, TheFirstPictureIsTheSameOnEveryStart) {
    std::vector<std::vector<Star>> first;
    {
        CompanyStarField& field = Field();
        Frames(1);
        for (int e = 0; e < 4; ++e) first.push_back(Stars(field, e));
    }
    engine::World::Instance().Reset();
    // Leaves the shared generator in an unrelated state. The pictures can then agree only if the
    // emitters seed it themselves.
    engine::Random::InitState(999);
    CompanyStarField& again = Field();
    Frames(1);
    for (int e = 0; e < 4; ++e)
        EXPECT_EQ(Stars(again, e), first[static_cast<std::size_t>(e)]) << "emitter " << e;
}

TEST_F(StarFieldTest, EachEmitterDrawsFromItsOwnSeed) {
    CompanyStarField& field = Field();
    Frames(1);
    const std::vector<Star> emitter0 = Stars(field, 0);
    const std::vector<Star> emitter1 = Stars(field, 1);
    engine::World::Instance().Reset();
    CompanyStarField& other = Field();
    // Only the first emitter's seed changes. The second emitter's picture must stay the same,
    // which shows that its draws do not depend on what the first one drew.
    other.randomSeed1 = 2;
    Frames(1);
    EXPECT_NE(Stars(other, 0), emitter0);
    EXPECT_EQ(Stars(other, 1), emitter1);
}

TEST_F(StarFieldTest, StarsStartInTheirEmitterAreaMovingAlongTheViewAxis) {
    CompanyStarField& field = Field();
    Frames(1);
    // Works out to about 1.067, the factor by which the area is wider than it is high.
    const float aspect = 1920.0f / 1080.0f * 0.6f;
    EXPECT_FLOAT_EQ(field.screenAspect, aspect);
    for (int e = 0; e < 4; ++e) {
        const auto i = static_cast<std::size_t>(e);
        const engine::ParticleSystem& system = *field.systems[i];
        for (int k = 0; k < system.particleCount(); ++k) {
            const auto& p = system.particle(k);
            // One frame of motion at most since the burst.
            EXPECT_LE(std::abs(p.position.x), field.emitAreas[i] * aspect + 1e-3f);
            EXPECT_LE(std::abs(p.position.y), field.emitAreas[i]);
            // The burst spreads stars up to 20 either way along z, and the one frame since then
            // may add speed / 60; the small extra absorbs rounding.
            EXPECT_LE(std::abs(p.position.z), 20.0f + field.speeds[i] / 60.0f + 1e-3f);
            EXPECT_EQ(p.velocity, engine::Vector3(0.0f, 0.0f, field.speeds[i]));
            EXPECT_GE(p.size, field.minimumScale);
            EXPECT_LE(p.size, 15.0f);
            EXPECT_FLOAT_EQ(p.lifetime, field.lifeTimes[i]);
            EXPECT_EQ(p.rotation, std::floor(p.rotation));
            EXPECT_EQ(p.color.r, p.color.g);
            EXPECT_EQ(p.color.a, 255);
        }
    }
}

TEST_F(StarFieldTest, TheTubeCurveLimitsTheMovingEmittersOnly) {
    CompanyStarField& field = Field();
    // Half of 255 is 127.5, hence the bound of 128 below. The last emitter ignores this curve and
    // must still show stars brighter than 200.
    field.curveTube = engine::AnimationCurve{{0.0f, 0.5f}, {1.0f, 0.5f}};
    Frames(1);
    for (int e = 0; e < 4; ++e) {
        int brightest = 0;
        for (const Star& s : Stars(field, e)) brightest = std::max(brightest, s.grey);
        if (e < 3) {
            EXPECT_LE(brightest, 128) << "emitter " << e;
        } else {
            EXPECT_GT(brightest, 200) << "emitter " << e;
        }
    }
}

TEST_F(StarFieldTest, TheFirstEmitterBurstsAgainAfter91FramesAt30AndKeepsTheRemainder) {
    CompanyStarField& field = Field();
    Frames(1);
    QORCore::DeviceInfo::fFrameTimeForFPS = 1.0f / 30.0f;
    auto& system = *field.systems[0];
    // Stars frozen in place neither move nor age, so the particle count only grows by whole
    // bursts.
    system.simulationSpeed = 0.0f;
    const std::vector<Star> firstBurst = Stars(field, 0);
    // Counted from the burst at start (the first frame already advanced the timer once).
    field.burstTimers[0] = 0.0f;
    // Calls the field alone, without a world frame. 90 steps of 1/30 s come to about 3 s and must
    // not burst yet; the 91st reaches about 3.033 s, bursts, and leaves about 0.033 s on the
    // timer.
    for (int f = 0; f < 90; ++f) field.OnUpdate();
    EXPECT_EQ(system.particleCount(), 80);
    field.OnUpdate();
    ASSERT_EQ(system.particleCount(), 160);
    EXPECT_NEAR(field.burstTimers[0], 91.0f / 30.0f - 3.0f, 1e-4f);
    // Not reseeded: the second burst is new stars.
    std::vector<Star> all = Stars(field, 0);
    // New stars are appended, so the second burst begins at index 80.
    const std::vector<Star> second(all.begin() + 80, all.end());
    EXPECT_NE(second, firstBurst);
}

TEST_F(StarFieldTest, AFrameLongerThanAnIntervalStillGivesOneBurst) {
    CompanyStarField& field = Field();
    Frames(1);
    for (auto& system : field.systems) system->simulationSpeed = 0.0f;
    // Ten seconds hold the first emitter's 3 s interval three times over, yet it gains 80 stars
    // once (160 in all) and the third gains 300 once (600).
    QORCore::DeviceInfo::fFrameTimeForFPS = 10.0f;
    field.OnUpdate();
    EXPECT_EQ(field.systems[0]->particleCount(), 160);
    EXPECT_EQ(field.systems[2]->particleCount(), 600);
    // A timer left at or above its interval would fire again on the very next frame.
    EXPECT_LT(field.burstTimers[0], field.burstIntervals[0]);
    // The last emitter bursts only at start.
    EXPECT_EQ(field.systems[3]->particleCount(), 400);
}

TEST_F(StarFieldTest, StopParticlesFreezesEveryEmitterAndWithoutAFieldDoesNothing) {
    // No field has been created in this test yet, so this call has to cope with having nothing to
    // stop.
    CompanyStarField::StopParticles();
    CompanyStarField& field = Field();
    Frames(1);
    CompanyStarField::StopParticles();
    // Taken after the stop; the 30 frames that follow must not change a single value.
    const std::vector<Star> before = Stars(field, 1);
    Frames(30);
    for (const auto& system : field.systems) EXPECT_EQ(system->simulationSpeed, 0.0f);
    EXPECT_EQ(Stars(field, 1), before);
}

TEST_F(StarFieldTest, ItsFramesAllocateNothingOnceItsStoresExistBurstsIncluded) {
    engine::RecordingMeshBackend backend;
    engine::MeshBackend* previous = engine::MeshBackend::Current();
    engine::MeshBackend::SetCurrent(&backend);
    CompanyStarField& field = Field();
    // Two frames before counting begins let the field start and create its stores, which do
    // allocate.
    Frames(2);
    AllocationScope scope;
    // Over four seconds: the first emitter bursts again.
    Frames(240);
    // Read before the other checks, so that nothing they do can add to the count. The 160 stars
    // below prove that a second burst fell inside the measured 4 s.
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(field.systems[0]->particleCount(), 160);
    // The world is emptied while the local backend still exists and is current, so nothing made
    // through it outlives it.
    engine::World::Instance().Reset();
    engine::MeshBackend::SetCurrent(previous);
}

}  // namespace
}  // namespace helixor::testing
