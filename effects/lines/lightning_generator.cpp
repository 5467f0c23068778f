/*
 * Turns a chain of handle transforms into bolt points in world space on each update and passes
 * them to up to three renderers. The control points are rebuilt first from the handles' local
 * positions, and the samples are taken and drawn only if that succeeds. Both steps share
 * controlPoints, spline and worldPoints. The spline is fetched on the first successful update and
 * held until OnDestroy hands it back.
 */
#include "effects/lines/lightning_generator.h"

#include <algorithm>

#include "effects/lines/line_renderer_3d_cpu.h"
#include "effects/lines/line_renderer_3d_gpu.h"
#include "effects/lines/line_renderer_3d_gpu_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "maths/random/qor_randoms.h"
#include "maths/spline/spline.h"

namespace Helixor {

using engine::Vector3;

void LightningGenerator::OnUpdate() {
    if (updateSplineControlPoints()) updateScreenLine();
}

bool LightningGenerator::updateSplineControlPoints() {
    handleOrientationLerp = std::clamp(handleOrientationLerp, 0.0f, 1.0f);
    const int n = static_cast<int>(handlePoints.size());
    const bool handlesSet =
        std::all_of(handlePoints.begin(), handlePoints.end(), [](auto* h) { return h != nullptr; });
    // This test has to come before the blends below, which read local(1) and local(n - 2) and use
    // both end handles. It also keeps baseSplineSegments, the divisor in the sampling loop, at 1
    // or more.
    if (n < 2 || !handlesSet || baseSplineSegments < 1) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "LightningGenerator \"" + gameObject().name() +
                                     "\": needs at least two handles and one segment; no bolt is drawn");
        return false;
    }
    if (static_cast<int>(controlPoints.size()) != n + 2)
        controlPoints.assign(static_cast<std::size_t>(n + 2), Vector3());
    const auto local = [&](int i) { return handlePoints[static_cast<std::size_t>(i)]->localPosition(); };
    const float lerp = handleOrientationLerp;
    // Component-wise blends, not renormalised.
    const Vector3 ts = Vector3::LerpUnclamped((local(1) - local(0)).normalized(), start()->up(), lerp);
    const Vector3 te = Vector3::LerpUnclamped((local(n - 1) - local(n - 2)).normalized(), end()->up(), lerp);
    // The two extra controls lie outside the handles, so the curve has a tangent at its first and
    // last handle. With handles at x = 0 and x = 10, a lerp of 0 and a strength of 5, the controls
    // are x = -5, 0, 10, 15.
    controlPoints[0] = local(0) - ts * handleStrength;
    for (int j = 0; j < n; ++j) controlPoints[static_cast<std::size_t>(j + 1)] = local(j);
    controlPoints[static_cast<std::size_t>(n + 1)] = local(n - 1) + te * handleStrength;
    if (spline == nullptr) spline = QORMaths::QORSpline::Spline::GetSpline(n + 2);
    spline->SetKeyArray(controlPoints);
    spline->pointData.calcSegmentLengths_NOW(QORMaths::QORSpline::Spline::PointDataSet::QualityModes::FINAL);
    return true;
}

void LightningGenerator::updateScreenLine() {
    if (spline != nullptr) {
        const int s = baseSplineSegments;
        if (static_cast<int>(worldPoints.size()) != s + 1)
            worldPoints.assign(static_cast<std::size_t>(s + 1), Vector3());
        // Both ends are included: with 20 segments the parameter goes 0, 0.05, ... 1 and gives 21
        // points. TransformPoint reads the samples as this object's local space, which matches the
        // handles' local positions when they are its direct children.
        for (int i = 0; i <= s; ++i)
            worldPoints[static_cast<std::size_t>(i)] =
                transform().TransformPoint(spline->Evaluate(static_cast<float>(i) / static_cast<float>(s)));
    }
    // An inactive renderer keeps its last mesh.
    if (lineRendererScreen != nullptr && lineRendererScreen->gameObject().activeInHierarchy())
        lineRendererScreen->UpdateMeshWithWorldPoints(camToLookAt, worldPoints);
    if (lineRendererScreenGPU != nullptr && lineRendererScreenGPU->gameObject().activeInHierarchy())
        lineRendererScreenGPU->UpdateMeshWithWorldPoints(camToLookAt, &worldPoints);
    if (lineRendererScreenGPU2D != nullptr && lineRendererScreenGPU2D->gameObject().activeInHierarchy())
        lineRendererScreenGPU2D->UpdateMeshWithWorldPoints(camToLookAt, &worldPoints);
}

Vector3 LightningGenerator::getNextRandomCenter() {
    // The radius and interval are handed over only when the lazy vector is created, so later
    // changes to the two fields do not reach it.
    if (!lazyCenter) {
        lazyCenter = QORMaths::QORPaths::LazyValues::GetLazyVector3();
        lazyCenter->vecRadius = middleRandomRadius;
        lazyCenter->interval = middleRandomInterval;
    }
    return lazyCenter->GetValue() + QORMaths::QORRandoms::RandomVector3(0.1f);
}

void LightningGenerator::OnDestroy() {
    if (spline != nullptr) spline->Recycle();
    spline = nullptr;
}

}  // namespace Helixor
