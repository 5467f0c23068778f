#include "app/startup/company_star_field.h"

#include <algorithm>
#include <cmath>

#include "app/startup/device_info.h"
#include "core/screen_resizer.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "helpers/engine/extensions_animation_curve.h"

namespace QORCode::QORCompanyLogo {

void CompanyStarField::Start() {
    _instance = engine::HandleOf(*this);
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    screenAspect = (h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 16.0f / 9.0f) * 0.6f;
    p2 = engine::ParticleSystem::EmitParams{};
    p2.angularVelocity = 0.0f;
    p2.axisOfRotation = engine::Vector3(0.0f, 1.0f, 0.0f);
    p2.randomSeed = 5;
    p2.startLifetime = 50.0f;
    dpiAdjust = static_cast<float>(QORCore::ScreenResizer::DPI()) / 170.0f;
    const int seeds[kEmitters] = {randomSeed1, randomSeed2, randomSeed3, randomSeed4};
    for (int e = 0; e < kEmitters; ++e) {
        engine::Random::InitState(seeds[e]);
        Burst(e);
    }
}

void CompanyStarField::OnDisable() {
    if (_instance.Get() == this) _instance = {};
    QORCore::LumoBehavior::OnDisable();
}

void CompanyStarField::Burst(int e) {
    const auto i = static_cast<std::size_t>(e);
    engine::ParticleSystem* system = systems[i].Get();
    const float area = emitAreas[i];
    for (int n = 0; n < burstCounts[i]; ++n) {
        const float x0 = engine::Random::Range(-area, area);
        const float y = engine::Random::Range(-area, area);
        const float z = engine::Random::Range(-20.0f, 20.0f);
        const float m = engine::Random::Range(0.3f, 1.0f);
        const float s = engine::Random::Range(0.3f, 1.0f);
        const float x = x0 * screenAspect;
        const float d = std::hypot(x * screenAspect, y * (16.0f / 9.0f)) / area;
        float v = QORHelpers::ExtensionsAnimationCurve::EvaluateSafe(curveVignet, d);
        if (e < 3) v = std::min(v, QORHelpers::ExtensionsAnimationCurve::EvaluateSafe(curveTube, d));
        const float c = m * m * v * brightness[i];
        p2.startColor = engine::Color32(engine::Color(c, c, c, 1.0f));
        p2.velocity = engine::Vector3(0.0f, 0.0f, 1.0f) * speeds[i];
        p2.rotation = static_cast<float>(engine::Random::Range(0, 360));
        p2.startSize = std::clamp(s * sizes[i] * dpiAdjust, minimumScale, 15.0f);
        p2.startLifetime = lifeTimes[i];
        p2.position = engine::Vector3(x, y, z);
        // Without its system the draws are still made, so the other emitters see the same numbers.
        if (system != nullptr) system->Emit(p2);
    }
}

void CompanyStarField::OnUpdate() {
    for (int e = 0; e < kEmitters; ++e) {
        const auto i = static_cast<std::size_t>(e);
        burstTimers[i] += QORCore::DeviceInfo::fFrameTimeForFPS;
        if (burstTimers[i] < burstIntervals[i]) continue;
        while (burstTimers[i] >= burstIntervals[i]) burstTimers[i] -= burstIntervals[i];
        Burst(e);
    }
}

void CompanyStarField::StopParticles() {
    CompanyStarField* field = instance();
    if (field == nullptr) return;
    for (auto& system : field->systems) {
        if (system) system->simulationSpeed = 0.0f;
    }
}

}  // namespace QORCode::QORCompanyLogo
