#pragma once
// LightningGenerator: each frame (Update phase) lays a Catmull-Rom spline through its handles' local
// positions, with end controls leaning from the chord directions towards the end handles' up axes by
// handleOrientationLerp, samples it at baseSplineSegments + 1 points in world space and hands them to each
// of its three line renderers whose object is active. With fewer than two handles or fewer than one
// segment it draws nothing and logs once. The spline comes from its pool on the first update and goes back
// when the component is destroyed; buffers are kept while the handle and segment counts stay the same.
// Main thread only; not copied with its object.
#include <memory>
#include <vector>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/math/vector3.h"
#include "maths/paths/lazy_values.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
namespace QORMaths::QORSpline {
class Spline;
}

namespace Helixor {

class LineRenderer3D_CPU;
class LineRenderer3D_GPU;
class LineRenderer3D_GPU_2D;

class LightningGenerator final : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    engine::Camera* camToLookAt = nullptr;
    std::vector<engine::Transform*> handlePoints;
    float middleRandomRadius = 1.0f;
    float middleRandomInterval = 0.3f;
    float handleStrength = 5.0f;
    float handleOrientationLerp = 0.0f;
    LineRenderer3D_CPU* lineRendererScreen = nullptr;
    LineRenderer3D_GPU* lineRendererScreenGPU = nullptr;
    LineRenderer3D_GPU_2D* lineRendererScreenGPU2D = nullptr;
    int baseSplineSegments = 20;
    std::vector<engine::Vector3> controlPoints;
    QORMaths::QORSpline::Spline* spline = nullptr;
    std::unique_ptr<QORMaths::QORPaths::LazyValues::LazyVector3> lazyCenter;
    std::vector<engine::Vector3> worldPoints;
    bool calcSplinesOnlyOnce = true;  // no operation reads it

    engine::Transform* start() const { return handlePoints.empty() ? nullptr : handlePoints.front(); }
    engine::Transform* end() const { return handlePoints.empty() ? nullptr : handlePoints.back(); }

    void OnUpdate() override;
    void OnDestroy() override;
    // The jitter for the bolt's middle (no caller): the lazy random vector plus a fresh +-0.1 per axis.
    engine::Vector3 getNextRandomCenter();

private:
    bool updateSplineControlPoints();
    void updateScreenLine();
};

}  // namespace Helixor
