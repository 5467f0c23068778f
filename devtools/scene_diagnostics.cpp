// "diagnostics": the pointer-event log with its size markers over the whole screen, the finger paths of
// the native touch ring drawn over the frame, the games service's user, a scanline quad in front of
// the scene camera, the native input starter, and the components that only carry settings or remove
// themselves. The scene clicks once by itself (a finger down and up), so the log and the
// paths have something to show, and checks what that left behind.
#include <cmath>
#include <string>
#include <vector>

#include "core/screen_resizer.h"
#include "devtools/debug_connected_apis.h"
#include "devtools/debug_print_click_events.h"
#include "devtools/debug_set_scanlines.h"
#include "devtools/dev_scene_builders.h"
#include "devtools/dev_scene_parts.h"
#include "devtools/finger_buffer.h"
#include "devtools/finger_buffer_view.h"
#include "devtools/init_android_native_input.h"
#include "devtools/self_removing_placeholders.h"
#include "devtools/settings_only_components.h"
#include "engine/platform/application.h"
#include "engine/platform/scripted_input.h"
#include "engine/render/gl_material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "engine/ui/image.h"
#include "gui/screens/layout_parts.h"
#include "input/android_native_input.h"
#include "input/lumo_touch_module.h"
#include "render/screen_quad.h"

namespace QORxDebugging::DevSceneBuilders {
namespace {

using namespace DevSceneParts;
using Helixor::ScreenParts::kBottomLeft;
using Helixor::ScreenParts::kTopLeft;

// Well inside the smallest window the program opens (portrait 540 x 960, or less on a short display).
constexpr engine::Vector2 kTapAt{200.0f, 300.0f};

// Thin dark lines every other row, mostly transparent: the scanline look over the scene.
engine::Material* ScanlineMaterial() {
    // One texel wide, because the pattern does not change across the screen. Of the 256 rows the
    // even ones are black at 0.35 alpha and the odd ones fully clear, which makes 128 lines over
    // the height of the quad.
    engine::Handle<engine::Texture2D> stripes =
        engine::Texture2D::Create(1, 256, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 256; ++y)
        stripes->SetPixel(0, y, engine::Color(0.0f, 0.0f, 0.0f, y % 2 == 0 ? 0.35f : 0.0f));
    // Smooth filtering would mix neighbouring rows, 0.35 with 0, into an even haze of about 0.175
    // wherever the rows do not meet the pixels exactly.
    stripes->SetFilterMode(engine::FilterMode::Point);
    stripes->Apply(false, false);
    engine::Handle<engine::GLMaterial> material = engine::GLMaterial::Create("unlit_texture");
    material->SetFloat("_SrcBlend", 5.0f);
    material->SetFloat("_DstBlend", 10.0f);
    material->SetFloat("_ZWrite", 0.0f);
    material->SetRenderQueue(3000);
    material->SetTexture("_MainTex", stripes.Get());
    return material.Get();
}

// A 24-unit square sitting exactly on its anchor. Callers choose the anchor to suit the later
// moves, because the anchored position is then the distance from that point.
engine::Image& Marker(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                      engine::Color colour) {
    engine::RectTransform& rect = Element(name, parent, {0.0f, 0.0f}, {24.0f, 24.0f}, anchor);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(colour);
    // A marker lying under the finger would otherwise take the pointer events meant for the
    // full-screen area.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

// The order of building matters here: the event system comes before the framework, and the input
// starter after everything else. Components that need a setting when they wake are added to an
// inactive object, which is switched on once the setting is made. The tap is played by the last
// callback, and the check reads its traces.
void Diagnostics(engine::Scene&) {
    // The finger paths are static and outlive a scene. Paths left from before would break the
    // check for exactly one finished path.
    FingerBuffer::Reset();
    // The toolkit's own input module (the engine's mouse and fingers) for the pointer log: the native
    // ring's samples go to the finger paths alone.
    engine::Handle<engine::GameObject> events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::TouchInputModule>().forceModuleActive = true;
    // The framework starts when the log wakes, after the event system.
    PrepareScene(false);

    engine::Handle<engine::GameObject> sceneCamera = engine::GameObject::Create("SceneCamera");
    engine::Camera& camera = sceneCamera->AddComponent<engine::Camera>();
    camera.backgroundColor = engine::Color(0.05f, 0.07f, 0.12f, 1.0f);
    camera.cullingMask = 1;  // "Default": the scanline quad
    engine::Handle<engine::GameObject> scanlines = engine::GameObject::Create("Scanlines");
    // Attached with its local pose kept, so the quad follows the camera and the next line puts it
    // 5 units in front. The check computes the expected height from that same 5.
    scanlines->transform().SetParent(&sceneCamera->transform(), false);
    scanlines->transform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    scanlines->AddComponent<engine::MeshFilter>().SetSharedMesh(QORRendering::ScreenQuad::Create());
    scanlines->AddComponent<engine::MeshRenderer>().SetSharedMaterial(ScanlineMaterial());
    debug_SetScanlines& scanlineAligner = scanlines->AddComponent<debug_SetScanlines>();

    engine::Camera& gui = QORUI::BuildGuiCamera();
    engine::Canvas& canvas = MakeCanvas("Diagnostics");
    Caption(canvas, "Diagnostics: pointer log, 5 mm / 1 cm / 1 inch markers, finger paths");
    engine::Transform& root = canvas.transform();

    // The whole screen takes the pointer events.
    engine::RectTransform& area = Helixor::ScreenParts::FullElement("PointerArea", root);
    auto& catcher = area.gameObject().AddComponent<engine::Image>();
    // The image is there to be hit by the pointer; an alpha of 0.02 leaves the scene behind it
    // visible.
    catcher.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.02f));
    DebugPrintClickEvents& logger = area.gameObject().AddComponent<DebugPrintClickEvents>();
    QORUI::Text& log = Label("Log", root, "", {220.0f, -560.0f}, {400.0f, 900.0f}, kTopLeft);
    log.SetAlignment(engine::TextAnchor::UpperLeft);
    logger.labelDebugInfo = engine::Handle<engine::Text>::From(&log);
    // Anchored at the bottom left corner, so the anchored position of the marker is its offset
    // from the corner of the screen.
    logger.fingerPos =
        engine::HandleOf(Marker("FingerPos", root, kBottomLeft, {0.2f, 1.0f, 0.2f, 1.0f}).rectTransform());
    logger.fixedPos =
        engine::HandleOf(Marker("FixedPos", root, kBottomLeft, {0.2f, 0.6f, 1.0f, 1.0f}).rectTransform());
    // Anchored on the bottom edge at 45, 55 and 65 percent of the width. With the anchor's height
    // at 0, a marker's anchored y is its height above the edge, and that is the length being
    // shown.
    const std::pair<const char*, engine::Vector2> sizes[3] = {
        {"5 mm", {0.45f, 0.0f}}, {"1 cm", {0.55f, 0.0f}}, {"1 inch", {0.65f, 0.0f}}};
    // Paired with sizes by index: entry 0 ties "5 mm" to mm5Pos. Reordering one array without the
    // other would put the wrong name on a marker.
    engine::Handle<engine::RectTransform>* slots[3] = {&logger.mm5Pos, &logger.cm1Pos, &logger.inch1Pos};
    for (int i = 0; i < 3; ++i) {
        engine::Image& marker = Marker(sizes[i].first, root, sizes[i].second, {1.0f, 0.8f, 0.2f, 1.0f});
        *slots[i] = engine::HandleOf(marker.rectTransform());
        Label("Name", marker.rectTransform(), sizes[i].first, {0.0f, 40.0f}, {200.0f, 50.0f},
              Helixor::ScreenParts::kCentre);
    }

    QORUI::Text& user =
        Label("SocialUser", root, "", {-300.0f, 60.0f}, {500.0f, 60.0f}, Helixor::ScreenParts::kBottomRight);
    user.gameObject().AddComponent<debugConnectedAPIs>().debugMode =
        debugConnectedAPIs::DebugConnectedSocialsType::Social;

    engine::Handle<engine::GameObject> paths = engine::GameObject::Create("FingerPaths");
    // Inactive while the component is added, so overCamera is already set when the view wakes.
    paths->SetActive(false);
    paths->AddComponent<FingerBufferView>().overCamera = engine::HandleOf(gui);
    paths->SetActive(true);

    // These components share one object. The two placeholders below get an object each, because
    // the check expects those objects to be gone, and removing a shared one would take the others
    // with it.
    engine::Handle<engine::GameObject> settings = engine::GameObject::Create("SettingsOnly");
    settings->AddComponent<FPSRootMenu>();
    settings->AddComponent<GUI_ShowCurrentRaycastAreas>();
    settings->AddComponent<UIFrameTimerGizmo>();
    settings->AddComponent<DeviceInfoPrinter>();
    settings->AddComponent<debug_FastGammaHack>();
    settings->AddComponent<debug_gizmoUpdateMover>();
    settings->AddComponent<debug_gizmoUpdatePingpong>();
    settings->AddComponent<debug_gizmoUpdateRoller>();
    settings->AddComponent<debugPauseState>();
    settings->AddComponent<debug_cullertypes>();
    engine::Handle<engine::GameObject> framerate = engine::GameObject::Create("Framerate");
    framerate->AddComponent<Framerate>();
    engine::Handle<engine::GameObject> frameTimer = engine::GameObject::Create("FrameTimer_Renderer");
    frameTimer->AddComponent<FrameTimer_Renderer>();

    // Last: the framework's start (the first of its components to wake) sets the device's frame pacing,
    // which the starter then overrides.
    engine::Handle<engine::GameObject> starter = engine::GameObject::Create("InitAndroidNativeInput");
    starter->SetActive(false);
    // The check expects this same 20 as the target frame rate. Any other rate there means that the
    // starter did not have the last word.
    starter->AddComponent<InitAndroidNativeInput>().fps = 20;
    starter->SetActive(true);

    // Handles for the check, which runs after the local references here have gone out of scope.
    engine::Handle<DebugPrintClickEvents> loggerHandle = engine::HandleOf(logger);
    engine::Handle<engine::Transform> scanlineQuad = engine::HandleOf(scanlineAligner.transform());
    engine::Handle<engine::Camera> cameraHandle = engine::HandleOf(camera);
    AddCheck(
        40,
        [=](DevSceneCheck& check) {
            using QORCore::QORInput::AndroidNativeInput;
            check.Expect(AndroidNativeInput::isActive(), "the native touch input switched on by the starter");
            check.Expect(engine::Application::targetFrameRate() == 20 &&
                             engine::Application::vSyncCount() == 0 &&
                             engine::Application::maxQueuedFrames() == 0,
                         "20 frames a second, no vertical sync, no queued frames");
            // These handles refer to the whole objects, so the test passes when the objects
            // themselves are destroyed, not just their components.
            check.Expect(!framerate && !frameTimer, "the two frame-rate placeholders gone");
            // Counts every event system in the world. A second one, or a game touch module, would
            // mean that the framework had set up its own input beside the one made at the top of
            // this function.
            std::vector<engine::EventSystem*> systems;
            engine::World::Instance().FindObjectsOfType(systems);
            check.Expect(systems.size() == 1 &&
                             engine::FindObjectOfType<QORCore::QORInput::LumoTouchModule>() == nullptr,
                         "the scene's own event system the only one (no game touch module)");
            DebugPrintClickEvents* shown = loggerHandle.Get();
            // The remaining checks are skipped without the log, since several of them read its
            // fields.
            if (!check.Expect(shown != nullptr, "the pointer log")) return;
            std::string lines;
            // Each entry is followed by a space, so the expected text ends in one too. One tap
            // must leave exactly three entries; a stray extra event changes the text and fails the
            // check.
            for (const std::string& line : shown->curLines) lines += line + " ";
            check.Expect(lines == "UP CLICK DOWN ",
                         "the scripted tap logged, newest first, not \"" + lines + "\"");
            // inchOffset is in screen pixels and the marker's position in interface units, so the
            // inch is converted before the two are compared.
            const float inch =
                QORCore::ScreenResizer::ScreenPixelToGUI({0.0f, DebugPrintClickEvents::inchOffset()}).y;
            check.Expect(std::fabs(shown->inch1Pos->anchoredPosition().y - inch) < 0.01f,
                         "the 1 inch marker one inch up");
            // The count is tested first, so the first path is read only when there is one.
            check.Expect(FingerBuffer::oldLines().size() == 1 && FingerBuffer::oldLines()[0].size() == 1,
                         "the click's path finished with its one sample");
            // The height a camera sees at distance d is 2 * tan(half the field of view) * d, with
            // 0.017453292 turning degrees into radians. For a field of view of 60 degrees and d =
            // 5 that is 2 * 0.57735 * 5, about 5.77.
            const float height = 2.0f * std::tan(cameraHandle->fieldOfView * 0.017453292f * 0.5f) * 5.0f;
            check.Expect(std::fabs(scanlineQuad->localScale().y - height) < 0.001f,
                         "the scanline quad as high as the view at its distance");
        },
        [](int frame) {
            // The same finger id goes down and up at the same point, so the pair forms a click and
            // not a drag. The two frames between them let the press be handled before the release
            // arrives.
            if (frame == 10) engine::ScriptedInput::FingerDown(1, kTapAt);
            if (frame == 12) engine::ScriptedInput::FingerUp(1, kTapAt);
        });
}

}  // namespace QORxDebugging::DevSceneBuilders
