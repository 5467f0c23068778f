/*
 * Builds the pieces a developer scene is put together from: the start-up state, simple meshes and
 * materials, a clearing camera, a canvas with labels, and the check object. A scene calls
 * PrepareScene before it makes labels, so that the default font is there. The label and canvas
 * helpers hand the work to the game's own screen parts, so the scenes look like its screens.
 */
#include "devtools/dev_scene_parts.h"

#include <array>
#include <span>

#include "app/startup/game_runtime_setup.h"
#include "core/execution_order_pre.h"
#include "core/screen_resizer.h"
#include "engine/math/bounds.h"
#include "engine/render/gl_material.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "gui/screens/layout_parts.h"

namespace QORxDebugging::DevSceneParts {

void PrepareScene(bool startFramework) {
    // The framework's frame driver, as the first framework component of a scene would start it: it also
    // reads the device profile and adds an event system when the scene has made none.
    if (startFramework) QORCore::QORThreading2::ExecutionOrderPre::Initialize();
    QORCore::ScreenResizer::UpdateScreenResizing();
    // A default font that is already set is kept, so a later scene does not ask for it again.
    if (!engine::Text::defaultFont) QORPersistent::GameRuntimeSetup::defaultFont("Fonts/Comfortaa-Bold.ttf");
}

// The corners run bottom left, top left, top right, bottom right; a 2 x 1 quad has its first at
// (-1, -0.5). The uvs follow the same order, and a change to one list alone would turn or mirror
// the texture. Both triangles share the diagonal from corner 0 to corner 2.
engine::Mesh* QuadMesh(float w, float h) {
    engine::Mesh* mesh = engine::MeshBackend::Current()->CreateMesh();
    const std::array<engine::Vector3, 4> corners = {
        engine::Vector3(-w * 0.5f, -h * 0.5f, 0.0f), engine::Vector3(-w * 0.5f, h * 0.5f, 0.0f),
        engine::Vector3(w * 0.5f, h * 0.5f, 0.0f), engine::Vector3(w * 0.5f, -h * 0.5f, 0.0f)};
    const std::array<engine::Vector2, 4> uvs = {engine::Vector2(0.0f, 0.0f), engine::Vector2(0.0f, 1.0f),
                                                engine::Vector2(1.0f, 1.0f), engine::Vector2(1.0f, 0.0f)};
    // Clockwise as the camera sees it: the renderer's front faces.
    const std::array<int, 6> triangles = {0, 1, 2, 0, 2, 3};
    mesh->SetName("DevQuad");
    mesh->SetVertices(corners);
    mesh->SetUVs(0, std::span<const engine::Vector2>(uvs));
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(triangles, 0);
    // The small depth keeps the box from being completely flat.
    mesh->SetBounds(engine::Bounds(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(w, h, 0.01f)));
    mesh->UploadMeshData(false);
    return mesh;
}

engine::Material* FlatMaterial(engine::Color colour, bool ignoreDepth) {
    // One white pixel serves the materials made here; it is created on the first call, and again
    // if the handle has become empty.
    static engine::Handle<engine::Texture2D> white;
    if (!white) {
        white = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, false);
        white->SetPixel(0, 0, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        white->Apply(false, false);
    }
    // Each call makes its own material, so one object's colour and depth settings do not alter
    // another's.
    engine::Handle<engine::GLMaterial> material = engine::GLMaterial::Create("unlit_texture");
    material->SetTexture("_MainTex", white.Get());
    material->SetColor("_Color", colour);
    if (ignoreDepth) {
        material->SetFloat("_ZTest", 8.0f);  // always
        // Without depth writes the surface does not hide what is drawn after it.
        material->SetFloat("_ZWrite", 0.0f);
    }
    return material.Get();
}

engine::Camera& MakeBackdropCamera(engine::Color colour) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("BackdropCamera");
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    camera.depth = -100.0f;
    // An empty mask leaves out all layers, so the camera clears the screen without drawing an
    // object.
    camera.cullingMask = 0;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = colour;
    return camera;
}

engine::Canvas& MakeCanvas(const std::string& name, int sortOrder) {
    // The canvas gets a parent of its own: the name "Hud" gives a root called "HudRoot".
    engine::Handle<engine::GameObject> root = engine::GameObject::Create(name + "Root");
    return Helixor::ScreenParts::MakeScreenCanvas(name, root->transform(), sortOrder);
}

QORUI::Text& Caption(engine::Canvas& canvas, const std::string& text) {
    Helixor::ScreenParts::LabelStyle style;
    style.size = QORUI::FontSizeCode::Medium;
    style.anchor = Helixor::ScreenParts::kTop;
    // The offset is measured from the top anchor, so the negative y moves the caption down into
    // the canvas.
    return Helixor::ScreenParts::MakeLabel("Caption", canvas.transform(), text, {0.0f, -50.0f},
                                           {1000.0f, 80.0f}, style);
}

// Both functions are moved into the component and run in later frames, after the scene's builder
// has returned, so they must not capture its local variables by reference. An empty script is
// skipped by DevSceneCheck::Update.
DevSceneCheck& AddCheck(int afterFrames, std::function<void(DevSceneCheck&)> check,
                        std::function<void(int frame)> script) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("DevSceneCheck");
    DevSceneCheck& component = object->AddComponent<DevSceneCheck>();
    component.afterFrames = afterFrames;
    component.check = std::move(check);
    component.script = std::move(script);
    return component;
}

engine::RectTransform& Element(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                               engine::Vector2 size, engine::Vector2 anchor) {
    return Helixor::ScreenParts::Element(name, parent, position, size, anchor);
}

QORUI::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text,
                   engine::Vector2 position, engine::Vector2 size, engine::Vector2 anchor,
                   QORUI::FontSizeCode textSize) {
    // Only size and anchor are chosen here; the other style fields keep the defaults of
    // LabelStyle.
    Helixor::ScreenParts::LabelStyle style;
    style.size = textSize;
    style.anchor = anchor;
    return Helixor::ScreenParts::MakeLabel(name, parent, text, position, size, style);
}

}  // namespace QORxDebugging::DevSceneParts
