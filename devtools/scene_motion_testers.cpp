// "motion_testers": a swaying board, two spinners (the simple one turns on real time, the pause one on
// the game's time, which stands still here: no game runs, so the game clock counts as paused), a small
// quad wandering through the camera's view, and three button backgrounds below (two waving sideways
// out of step, one turning). The scene checks each of them after 40 frames.
#include <cmath>

#include "core/tick.h"
#include "devtools/dev_scene_builders.h"
#include "devtools/dev_scene_parts.h"
#include "devtools/motion_testers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "gui/screens/layout_parts.h"

namespace QORxDebugging::DevSceneBuilders {
namespace {

using namespace DevSceneParts;

// Builds one board and returns the mover component, so the caller can set its fields and take a
// handle. Only the position is set, not the rotation: the check measures turns from identity, so a
// starting rotation given here would throw its angles off.
template <class Mover>
Mover& Board(const std::string& name, engine::Vector3 at, engine::Vector2 size, engine::Color colour) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create(name);
    object->transform().SetPosition(at);
    object->AddComponent<engine::MeshFilter>().SetSharedMesh(QuadMesh(size.x, size.y));
    auto& renderer = object->AddComponent<engine::MeshRenderer>();
    // The material goes on first, because the next step writes to slot 0 and needs something in
    // it.
    renderer.SetSharedMaterial(FlatMaterial(colour));
    // Seen from behind too while it turns.
    renderer.materialSlots()[0]->SetFloat("_Cull", 0.0f);
    return object->AddComponent<Mover>();
}

// Fields set on the returned component, like the wave mode here, arrive after AddComponent has
// returned, so nothing the component does while being added can count on them. The callers place
// the buttons 320 units apart; at 260 wide that leaves 60 units between neighbours at rest.
debug_ButtonBackgroundScroller& Scroller(engine::Transform& parent, const std::string& name, float x,
                                         debug_ButtonBackgroundScroller::ButtonWaveDirection mode) {
    engine::RectTransform& rect =
        Element(name, parent, {x, 170.0f}, {260.0f, 110.0f}, Helixor::ScreenParts::kBottom);
    rect.gameObject().AddComponent<engine::Image>().SetColor(engine::Color(0.3f, 0.5f, 0.9f, 1.0f));
    Label("Text", rect, name, {0.0f, 0.0f}, {260.0f, 110.0f}, Helixor::ScreenParts::kCentre);
    auto& scroller = rect.gameObject().AddComponent<debug_ButtonBackgroundScroller>();
    scroller.waveMode = mode;
    return scroller;
}

}  // namespace

void MotionTesters(engine::Scene&) {
    PrepareScene();
    engine::Handle<engine::GameObject> cameraObject = engine::GameObject::Create("SceneCamera");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.backgroundColor = engine::Color(0.05f, 0.07f, 0.12f, 1.0f);
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 30.0f;
    // Bit 0 alone, so this camera draws layer 0 only. Board sets no layer, and a board moved to
    // another one would vanish from the view.
    camera.cullingMask = 1;

    // The centres of the three boards lie 4 units apart. The half-diagonals, about 1.95 for 2.5 x
    // 3 and 1.77 for 2.5 x 2.5, add up to 3.72, so neighbours have room to turn; larger boards
    // need wider spacing.
    CameraSway& sway =
        Board<CameraSway>("SwayingBoard", {-4.0f, 1.0f, 12.0f}, {2.5f, 3.0f}, {0.9f, 0.8f, 0.2f, 1.0f});
    debug_SimpleRotator& simple = Board<debug_SimpleRotator>("SimpleRotator", {0.0f, 1.0f, 12.0f},
                                                             {2.5f, 2.5f}, {0.3f, 0.9f, 0.4f, 1.0f});
    debugGamePauseRotator& paused = Board<debugGamePauseRotator>("PauseRotator", {4.0f, 1.0f, 12.0f},
                                                                 {2.5f, 2.5f}, {0.9f, 0.3f, 0.3f, 1.0f});
    debug_ViewportPingPong& pingPong =
        Board<debug_ViewportPingPong>("PingPong", {0.0f, 0.0f, 5.0f}, {0.6f, 0.6f}, {1.0f, 1.0f, 1.0f, 1.0f});
    // The check projects through this same handle, so it must name the camera the quad is meant to
    // wander in.
    pingPong.refCamera = engine::HandleOf(camera);

    QORUI::BuildGuiCamera();
    engine::Canvas& canvas = MakeCanvas("MotionTesters");
    Caption(canvas,
            "Motion testers: sway, real-time spinner (turns), game-time spinner (stands: no game runs)");
    // Both get the same wave mode, so that only their random phases can set them apart in the
    // check.
    auto& left = Scroller(canvas.transform(), "scroller A", -320.0f,
                          debug_ButtonBackgroundScroller::ButtonWaveDirection::Horizontal);
    auto& right = Scroller(canvas.transform(), "scroller B", 0.0f,
                           debug_ButtonBackgroundScroller::ButtonWaveDirection::Horizontal);
    Scroller(canvas.transform(), "turning", 320.0f,
             debug_ButtonBackgroundScroller::ButtonWaveDirection::Rotating);

    // The check runs long after this function has returned. Handles are copied into it because [=]
    // on a reference would copy the component itself, and a handle can be tested before use.
    engine::Handle<CameraSway> swayHeld = engine::HandleOf(sway);
    engine::Handle<debug_SimpleRotator> simpleHeld = engine::HandleOf(simple);
    engine::Handle<debugGamePauseRotator> pausedHeld = engine::HandleOf(paused);
    engine::Handle<debug_ViewportPingPong> pingHeld = engine::HandleOf(pingPong);
    engine::Handle<debug_ButtonBackgroundScroller> leftHeld = engine::HandleOf(left);
    engine::Handle<debug_ButtonBackgroundScroller> rightHeld = engine::HandleOf(right);
    AddCheck(40, [=](DevSceneCheck& check) {
        if (!check.Expect(swayHeld && simpleHeld && pausedHeld && pingHeld && leftHeld && rightHeld,
                          "the testers"))
            return;
        const engine::Quaternion start = engine::Quaternion::identity();
        // Real time per frame varies from machine to machine, so the check asks for a lower bound
        // of 1 degree and no exact angle.
        check.Expect(engine::Quaternion::Angle(simpleHeld->transform().localRotation(), start) > 1.0f,
                     "the real-time spinner turned");
        // Both halves matter: a spinner at rest proves something only while the game tick is 0.
        // The exact comparison with 0 works because no turn at all is expected.
        check.Expect(QORCore::Tick::fDeltaGameTick() == 0.0f &&
                         engine::Quaternion::Angle(pausedHeld->transform().localRotation(), start) == 0.0f,
                     "the game-time spinner standing while the game clock stands");
        // Recomputed from the component's own timer, so the result does not depend on frame rate.
        // With speed 5 and magnitude 50, t = 0.1 gives sin(0.5) x 50, about 24 degrees.
        const float swing = std::sin(swayHeld->t * swayHeld->speed) * swayHeld->magnitude;
        // Angle has no sign, so the swing loses its own: at t = 0.7 it is about -17.5 degrees and
        // the board reads 17.5. The direction of the sway is therefore not tested.
        check.Expect(std::fabs(engine::Quaternion::Angle(swayHeld->transform().localRotation(), start) -
                               std::fabs(swing)) < 0.05f,
                     "the board swayed by sin(t x 5) x 50 degrees");
        // Each offset is taken from the scroller's own origPos. The raw x values would differ
        // anyway, as the buttons stand 320 units apart.
        check.Expect(leftHeld->randomPhase != rightHeld->randomPhase &&
                         leftHeld->me->anchoredPosition().x - leftHeld->origPos.x !=
                             rightHeld->me->anchoredPosition().x - rightHeld->origPos.x,
                     "the two scrollers out of step");
        // The expected point comes from the quad's current timer, so any moment of the path will
        // do; the position only has to match within 0.001 units.
        const engine::Vector3 expected =
            pingHeld->refCamera->ViewportToWorldPoint(pingHeld->ViewportAt(pingHeld->timer));
        check.Expect((pingHeld->transform().position() - expected).magnitude() < 1e-3f,
                     "the ping-pong quad at its viewport point");
    });
}

}  // namespace QORxDebugging::DevSceneBuilders
