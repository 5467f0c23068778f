#pragma once
// CompanyStarField: the logo scene's background of particle stars, from four emitters that burst at
// fixed intervals. Each emitter's first burst is drawn from the engine's generator seeded with its own
// seed, so the first picture of the star field is the same on every start; later bursts are not
// reseeded. Star brightness falls off with the distance from the screen centre (curveVignet, and for
// the three moving emitters also curveTube). Being a frame-loop component, it is also what starts the
// framework's frame driver (and with it the device profile) when the logo scene loads. One per logo
// scene; main thread only.
#include <array>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/math/animation_curve.h"
#include "engine/render/particle_system.h"
#include "engine/scene/handle.h"

namespace QORCode::QORCompanyLogo {

class CompanyStarField : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    static constexpr int kEmitters = 4;

    // --- editor data ---
    std::array<engine::Handle<engine::ParticleSystem>, kEmitters> systems;
    std::array<int, kEmitters> burstCounts{80, 150, 300, 400};
    std::array<float, kEmitters> speeds{7.0f, 7.0f, 7.0f, 0.0f};
    std::array<float, kEmitters> sizes{1.0f, 1.0f, 1.0f, 10.0f};
    std::array<float, kEmitters> brightness{1.0f, 1.0f, 1.0f, 1.0f};
    // Seconds between bursts; the last emitter bursts only at start.
    std::array<float, kEmitters> burstIntervals{3.0f, 4.0f, 7.0f, 1000000.0f};
    std::array<float, kEmitters> lifeTimes{5.0f, 8.0f, 11.0f, 50.0f};
    // Brightness by normalised distance from the centre; curveTube limits emitters 0 to 2 as well.
    engine::AnimationCurve curveVignet;
    engine::AnimationCurve curveTube;
    int randomSeed1 = 1;
    int randomSeed2 = 174;
    int randomSeed3 = 2444;
    int randomSeed4 = 1134;
    std::array<float, kEmitters> emitAreas{25.0f, 40.0f, 65.0f, 150.0f};
    float minimumScale = 0.18f;

    // --- state ---
    engine::ParticleSystem::EmitParams p2;
    std::array<float, kEmitters> burstTimers{};
    float dpiAdjust = 1.0f;
    float screenAspect = 16.0f / 9.0f;

    // Freezes the live star field (every emitter's simulation speed 0); nothing without one.
    static void StopParticles();
    static CompanyStarField* instance() { return _instance.Get(); }

    // One burst of emitter e, drawn from the engine's generator as it stands.
    void Burst(int e);

    void Start() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    static inline engine::Handle<CompanyStarField> _instance;
};

}  // namespace QORCode::QORCompanyLogo
