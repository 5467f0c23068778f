// "effect_testers": a flare tester with a laser beam on the same object, the flare and laser ticker (the
// scene has no game manager, which would tick them too), and a spiral drawn as a screen-space line
// around the origin, all seen by the view camera the flares project with. The scene switches the
// tester off and on once and checks that it took a new group the frame after, that the beam's laser is
// out and that the spiral's line was built.
#include <cmath>
#include <memory>

#include "devtools/dev_scene_builders.h"
#include "devtools/dev_scene_parts.h"
#include "devtools/effect_testers.h"
#include "effects/flares/flare_groups.h"
#include "effects/lines/line_renderer_2d_gpu.h"
#include "effects/volume_lasers/volume_laser.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/render/gl_material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "maths/geometry/view_services.h"
#include "render/lumo_material_setups.h"

namespace QORxDebugging::DevSceneBuilders {
namespace {

using namespace DevSceneParts;
using Helixor::Debugging::debugFlareTester;

constexpr int kOffFrame = 10;

}  // namespace

void EffectTesters(engine::Scene&) {
    PrepareScene();
    // The material store the flares and lasers take their materials from (the game's warm-up makes it).
    QORRendering::LumoMaterialSetups::Warmup();
    engine::Handle<engine::GameObject> cameraObject = engine::GameObject::Create("ViewCamera");
    cameraObject->transform().SetPosition({0.0f, 0.0f, -3.0f});
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.2f;
    camera.farClipPlane = 100.0f;
    camera.backgroundColor = engine::Color(0.02f, 0.02f, 0.05f, 1.0f);
    // What the game's start-up does for the player's camera: the flares' view, the lasers' projection.
    QORMaths::ViewServices::SetGameCamera(&camera);
    Helixor::VolumeLaserManager::SetProjectionCamera(&camera);

    engine::Handle<engine::GameObject> testerObject = engine::GameObject::Create("FlareTester");
    testerObject->transform().SetPosition({1.2f, 0.6f, 1.0f});
    testerObject->transform().SetRotation(engine::Quaternion::Euler(0.0f, -120.0f, 0.0f));
    testerObject->SetActive(false);
    debugFlareTester& tester = testerObject->AddComponent<debugFlareTester>();
    tester.color = QORHelpers::ColorSet::Aqua;
    auto& beam = testerObject->AddComponent<Helixor::Debugging::debugLassrBeam>();
    beam.length = 2.5f;
    testerObject->SetActive(true);
    engine::GameObject::Create("debugFlareUpdator")->AddComponent<Helixor::Debugging::debugFlareUpdator>();

    engine::Handle<engine::GameObject> spiralObject = engine::GameObject::Create("Spiral");
    spiralObject->SetActive(false);
    auto& line = spiralObject->AddComponent<Helixor::LineRenderer2D_GPU>();
    line.lineMaterial = engine::GLMaterial::Create("line_strip_gpu").Get();
    line.color = QORHelpers::ColorSet::Pink;
    line.maxQuadCount = 400;
    line.laserWidth = 3.0f;
    auto& spiral = spiralObject->AddComponent<Helixor::Debugging::debugSpiral>();
    spiral.camToLookAt = engine::HandleOf(camera);
    spiral.line2D = engine::HandleOf(line);
    spiralObject->SetActive(true);
    engine::Handle<engine::GameObject> settings = engine::GameObject::Create("SettingsOnly");
    settings->AddComponent<Helixor::Debugging::debug_LaserGrid>();
    settings->AddComponent<Helixor::Debugging::debug_quad_stretcher>();

    QORUI::BuildGuiCamera();
    engine::Canvas& canvas = MakeCanvas("EffectTesters");
    Caption(canvas, "Effect testers: flare tester with its laser beam, spiral line");

    engine::Handle<debugFlareTester> testerHeld = engine::HandleOf(tester);
    engine::Handle<Helixor::Debugging::debugLassrBeam> beamHeld = engine::HandleOf(beam);
    engine::Handle<Helixor::Debugging::debugSpiral> spiralHeld = engine::HandleOf(spiral);
    engine::Handle<Helixor::LineRenderer2D_GPU> lineHeld = engine::HandleOf(line);
    auto ids = std::make_shared<std::pair<int, int>>(0, 0);  // before the switch-off, the frame after on
    AddCheck(
        30,
        [=](DevSceneCheck& check) {
            if (!check.Expect(testerHeld && beamHeld && spiralHeld && lineHeld, "the effect testers")) return;
            check.Expect(ids->first != 0 && ids->second != 0 && ids->second != ids->first,
                         "the tester switched off and on took a new group the frame after");
            check.Expect(Helixor::Flares::FlareGroups::AliveGroup(testerHeld->FlareGroupClip_ID) != nullptr,
                         "the tester's group alive");
            check.Expect(beamHeld->laser != nullptr && Helixor::VolumeLaser::ActiveCount() == 1,
                         "the beam's laser out");
            check.Expect(spiralHeld->points().size() == 360 && lineHeld->DrawnMesh() != nullptr &&
                             lineHeld->DrawnMesh()->vertexCount() > 0,
                         "the spiral's 360 points drawn as a line");
            const engine::Vector2 size = debugFlareTester::sizeAtDistance(90.0f, 1.0f);
            check.Expect(std::fabs(size.x - 2.0f) < 1e-5f && std::fabs(size.y - 2.0f) < 1e-5f,
                         "sizeAtDistance(90, 1) = (2, 2)");
        },
        [=](int frame) {
            if (!testerHeld) return;
            if (frame == kOffFrame) {
                ids->first = testerHeld->FlareGroupClip_ID;
                testerHeld->SetEnabled(false);
                testerHeld->SetEnabled(true);
            }
            if (frame == kOffFrame + 2) ids->second = testerHeld->FlareGroupClip_ID;
        });
}

}  // namespace QORxDebugging::DevSceneBuilders
