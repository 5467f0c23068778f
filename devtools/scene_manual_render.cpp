// "manual_render": three cameras drawn by hand, enabled in the order depth 0, 2, 1, each seeing one
// layer group with one quad: green (layer 20, a spinning test mesh) for depth 0, blue (layer 21) for
// depth 1, orange (layer 31) for depth 2. The quads ignore depth, so each camera's quad lands over those
// drawn before: drawn by ascending depth, orange lies over blue over green, and only the depth-0 camera
// clears. The scene checks the order the cameras drew in and who cleared.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "devtools/dev_scene_builders.h"
#include "devtools/dev_scene_parts.h"
#include "devtools/manual_render_path.h"
#include "engine/render/gl_material.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace QORxDebugging::DevSceneBuilders {
namespace {

using namespace DevSceneParts;

constexpr int kGreenLayer = 20;
constexpr int kBlueLayer = 21;
constexpr int kOrangeLayer = 31;

template <class Renderer>
Renderer& Quad(const std::string& name, int layer, engine::Vector3 at, engine::Vector3 size,
               engine::Color colour) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create(name);
    object->layer = layer;
    object->transform().SetPosition(at);
    object->SetActive(false);
    Renderer& renderer = object->AddComponent<Renderer>();
    renderer.useMesh = engine::Handle<engine::Mesh>::From(QuadMesh(size.x, size.y));
    renderer.nmMaterial = engine::Handle<engine::Material>::From(FlatMaterial(colour, true));
    object->SetActive(true);
    return renderer;
}

LumoCamera& HandDrawnCamera(const std::string& name, float depth, int layer) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create(name);
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    camera.depth = depth;
    camera.cullingMask = 1 << layer;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 100.0f;
    return object->AddComponent<LumoCamera>();
}

}  // namespace

void ManualRender(engine::Scene&) {
    PrepareScene();
    engine::Handle<engine::GameObject> handlerObject = engine::GameObject::Create("LumoRenderHandler");
    LumoRenderHandler& handler = handlerObject->AddComponent<LumoRenderHandler>();
    handler.currentClearColor = engine::Color(0.1f, 0.12f, 0.16f, 1.0f);

    auto order = std::make_shared<std::vector<float>>();
    std::vector<engine::Handle<LumoCamera>> cameras;
    for (auto [name, depth, layer] :
         {std::tuple{"Camera_Depth0", 0.0f, kGreenLayer}, std::tuple{"Camera_Depth2", 2.0f, kOrangeLayer},
          std::tuple{"Camera_Depth1", 1.0f, kBlueLayer}}) {
        LumoCamera& camera = HandDrawnCamera(name, depth, layer);
        camera.listenPreRender.Add([order](LumoCamera& drawn) {
            if (order->size() < 3) order->push_back(drawn.cam->depth);
        });
        cameras.push_back(engine::HandleOf(camera));
    }
    debug_rendermesh& spinner = Quad<debug_rendermesh>("Green_Spinning", kGreenLayer, {-2.5f, -0.5f, 10.0f},
                                                       {7.0f, 6.0f, 1.0f}, {0.2f, 0.8f, 0.3f, 1.0f});
    Quad<LumoMeshRenderer>("Blue", kBlueLayer, {0.5f, -1.0f, 10.0f}, {5.0f, 4.0f, 1.0f},
                           {0.2f, 0.45f, 1.0f, 1.0f});
    Quad<LumoMeshRenderer>("Orange", kOrangeLayer, {3.0f, 1.0f, 10.0f}, {5.0f, 4.0f, 1.0f},
                           {1.0f, 0.55f, 0.1f, 1.0f});

    QORUI::BuildGuiCamera();
    engine::Canvas& canvas = MakeCanvas("ManualRender");
    Caption(canvas, "Manual render: depth 0 green, 1 blue, 2 orange, each drawn over the last");

    engine::Handle<debug_rendermesh> spinning = engine::HandleOf(spinner);
    AddCheck(
        30,
        [=](DevSceneCheck& check) {
            check.Expect(
                order->size() == 3 && (*order)[0] == 0.0f && (*order)[1] == 1.0f && (*order)[2] == 2.0f,
                "the cameras drawn in the order of depth 0, 1, 2");
            int clearing = 0;
            for (const engine::Handle<LumoCamera>& camera : cameras) {
                if (camera && camera->cam->clearFlags == engine::CameraClearFlags::SolidColor) {
                    ++clearing;
                    check.Expect(camera->cam->depth == 0.0f, "the depth-0 camera the one that clears");
                }
            }
            check.Expect(clearing == 1, "one camera clearing");
            check.Expect(LumoRenderHandler::group(kOrangeLayer).order.size() == 1,
                         "one renderer in layer 31's group");
            check.Expect(spinning && spinning->angle > 0.0f, "the test mesh spinning");
        },
        [order](int frame) {
            // Each frame's first three draws count; the check looks at the last frame before it.
            if (frame < 30) order->clear();
        });
}

}  // namespace QORxDebugging::DevSceneBuilders
