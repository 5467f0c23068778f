#pragma once
// Effect testers: components that drive the flare, volume-laser and GPU line renderers outside the
// game. debugFlareTester keeps a "nearcliplaser" flare group on its object; debugFlareUpdator ticks the
// flare groups, the flares and the lasers once per frame after every update, as the game manager's frame
// does in the game (so a scene holds one or the other, never both: the flares would tick twice);
// debugLassrBeam holds a laser along its object's forward axis in the tester's colour; debugSpiral
// draws a spiral as a screen-space line. debug_LaserGrid and debug_quad_stretcher carry settings only.
// The scene must give the flares their view camera. Main thread only.
#include <array>
#include <vector>

#include "effects/lines/line_renderer_2d_gpu.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "helpers/engine/color_set.h"
#include "mesh/mesh_data.h"
#include "objects/behaviours/flare_update_settings.h"
#include "render/lumo_material.h"

namespace Helixor {
class VolumeLaser;
}

namespace Helixor::Debugging {

class debugFlareTester : public engine::Component {
public:
    QORHelpers::ColorSet color = QORHelpers::ColorSet::Brown;
    float testGroupBrightness = 1.0f;
    float testGroupScale = 1.0f;
    int FlareGroupClip_ID = 0;  // 0: no group held
    Flares::FlareUpdateSettings updateClip;

    // Enabled: a fresh request for the "nearcliplaser" group in the tester's colour.
    void init();
    // Disabled: the group is released (left to the next group tick); the id goes back to 0.
    void clean();
    // The request for this frame at wpos, facing along the object's forward axis.
    void update(engine::Vector3 wpos);
    // (s, s) with s = 2 tan(fov / 2) distance, fov in degrees.
    static engine::Vector2 sizeAtDistance(float fov, float distance);
    // The box around the camera's four near and four far corners.
    static engine::Bounds CalcFrustumBounds(const engine::Camera& cam);

    void OnEnable() override { init(); }
    void OnDisable() override { clean(); }
    void Update() override { update(transform().position()); }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class debugFlareUpdator : public engine::Component {
public:
    // After all updates: the group tick, the flare tick (both with the engine's frame time for the game
    // and the GUI tick), then the lasers' projection.
    void LateUpdate() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class debugLassrBeam : public engine::Component {
public:
    float length = 2.0f;
    VolumeLaser* laser = nullptr;

    // A pooled laser in the colour of the tester on the same object; none (logged) without one.
    void Start() override;
    // From the object to length along its forward axis, brightness 1 at the start and 0.5 at the end.
    void Update() override;
    // The laser goes back to its pool.
    void OnDestroy() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class debugSpiral : public engine::Component {
public:
    engine::Handle<engine::Camera> camToLookAt;
    engine::Handle<LineRenderer2D_GPU> line2D;
    int samples = 360;
    float angle = 0.0f;  // degrees

    // The points of the spiral (the line renderer keeps a reference to them); made at start.
    void createSpiral();
    const std::vector<engine::Vector3>& points() const { return points_; }

    void Start() override { createSpiral(); }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    std::vector<engine::Vector3> points_;
};

class debug_LaserGrid : public engine::Component {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class debug_quad_stretcher : public engine::Component {
public:
    engine::Handle<engine::Transform> start;
    engine::Handle<engine::Transform> end;
    engine::Handle<engine::Camera> cam;
    float width = 1.0f;
    std::array<engine::Vector2, 4> corners = {engine::Vector2(-1.0f, -1.0f), engine::Vector2(1.0f, -1.0f),
                                              engine::Vector2(1.0f, 1.0f), engine::Vector2(-1.0f, 1.0f)};
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace Helixor::Debugging
