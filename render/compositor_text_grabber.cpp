/*
 * Turns lines of text into textures: labels are laid out in a grid on a canvas, drawn by a
 * disabled camera in one rendering, and each is cut out with a black border. A caller gets the
 * grabber from instanceCreate, then calls Setup, SetGridSize, AddText for each line and last
 * RenderAndGrab. The order matters, since the cell width comes from Setup's width and the first
 * label may raise the cell height. RenderAndGrab ends in cleanUp, which destroys the labels and
 * the render texture but keeps the camera, canvas and grid for the next batch.
 */
#include "render/compositor_text_grabber.h"

#include <algorithm>
#include <cmath>

#include "app/startup/game_runtime_setup.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/rect_transform.h"
#include "helpers/engine/extensions_gui.h"

namespace QORRendering::Compositing {

using engine::Handle;
using engine::Vector2;

namespace {
// Far from the game's screens, so that no other camera sees the canvas.
const engine::Vector3 kGrabberPlace{0.0f, 10000.0f, 0.0f};
}  // namespace

// Stores a builder under the template path; the objects are made when the template is
// instantiated. It puts a camera, a canvas and a grid below the root, then adds the grabber and
// hands it their handles.
void CompositorTextGrabber::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        const int layer = std::max(0, engine::Layers::NameToLayer("UI"));
        root.layer = layer;
        root.transform().SetPosition(kGrabberPlace);
        Handle<engine::GameObject> cameraObject = engine::GameObject::Create("GrabberCamera");
        cameraObject->layer = layer;
        cameraObject->transform().SetParent(&root.transform(), false);
        engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
        // The camera sees this one layer, so the canvas, the grid and each label must be on it.
        camera.cullingMask = 1 << layer;
        camera.nearClipPlane = 1.0f;
        camera.farClipPlane = 1000.0f;
        camera.clearFlags = engine::CameraClearFlags::SolidColor;
        camera.backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
        // Disabled, the camera draws only when Render is called on it.
        camera.SetEnabled(false);
        Handle<engine::GameObject> canvasObject =
            engine::GameObject::CreateWith<engine::RectTransform>("GrabberCanvas");
        canvasObject->layer = layer;
        canvasObject->transform().SetParent(&root.transform(), false);
        engine::Canvas& canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas.SetWorldCamera(&camera);
        Handle<engine::GameObject> grid =
            engine::GameObject::CreateWith<engine::RectTransform>("GrabberGrid");
        grid->layer = layer;
        grid->transform().SetParent(&canvasObject->transform(), false);
        auto& gridRect = static_cast<engine::RectTransform&>(grid->transform());
        // Anchors at opposite corners with a size delta of zero stretch the grid over the whole
        // canvas, whatever size the canvas takes from the camera's target.
        gridRect.SetAnchorMin(Vector2(0.0f, 0.0f));
        gridRect.SetAnchorMax(Vector2(1.0f, 1.0f));
        gridRect.SetSizeDelta(Vector2(0.0f, 0.0f));
        engine::GridLayoutGroup& layout = grid->AddComponent<engine::GridLayoutGroup>();
        CompositorTextGrabber& grabber = root.AddComponent<CompositorTextGrabber>();
        grabber.compCanvas = engine::HandleOf(canvas);
        grabber.guiCameraToRender = engine::HandleOf(camera);
        grabber.gridRoot = engine::HandleOf(layout);
    });
}

// Tries the registered grabber, then one already in the scene, and only then builds one from the
// template. Each find is registered, so later calls return at the first line.
CompositorTextGrabber* CompositorTextGrabber::instanceCreate() {
    if (_instance) return _instance.Get();
    if (auto* found = engine::World::Instance().FindObjectOfType<CompositorTextGrabber>()) {
        _instance = engine::HandleOf(found);
        return found;
    }
    // A template already stored under this path is used as it is.
    if (!engine::Resources::HasTemplate(kTemplatePath)) RegisterTemplate();
    // The grabber cannot be copied: each instance is built afresh by the template's builder.
    engine::Resources::Instantiate(kTemplatePath);
    if (auto* found = engine::World::Instance().FindObjectOfType<CompositorTextGrabber>()) {
        _instance = engine::HandleOf(found);
        return found;
    }
    engine::Log::WarningOnce(engine::LogChannel::Render,
                             std::string(kTemplatePath) + " made no text grabber");
    return nullptr;
}

// Empties the registered grabber, but its object stays and remains registered. It does not search
// the scene, and with none registered it does nothing.
void CompositorTextGrabber::DestroyIfExists() {
    if (CompositorTextGrabber* grabber = _instance.Get()) grabber->cleanUp();
}

void CompositorTextGrabber::Awake() { _instance = engine::HandleOf(this); }

void CompositorTextGrabber::OnDestroy() {
    cleanUp();
    // The registration may belong to a newer grabber, which must keep it.
    if (_instance.Get() == this) _instance.Reset();
}

// The height is fixed at 1080, the canvas's reference height; only the width varies. Clearing the
// list forgets the labels' handles, while the label objects stay under the grid until cleanUp.
void CompositorTextGrabber::Setup(int screenWidth) {
    guiRenderingWidth = screenWidth;
    guiRenderingHeight = 1080;
    _grabLabels.clear();
    setupDone = true;
}

// Needs the width from Setup: 1920 with 4 columns gives cells 480 wide. A column count of zero or
// less is turned away before the division and leaves the grid as it was.
void CompositorTextGrabber::SetGridSize(int columns, int height) {
    engine::GridLayoutGroup* grid = gridRoot.Get();
    if (grid == nullptr || columns <= 0) return;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    grid->startAxis = engine::GridLayoutGroup::Axis::Vertical;
    grid->SetSpacing(Vector2(0.0f, 0.0f));
    grid->SetCellSize(Vector2(static_cast<float>(guiRenderingWidth / columns), static_cast<float>(height)));
}

// The label belongs to the grid, and cleanUp destroys it, so the returned pointer must not be used
// after RenderAndGrab. Without a grid the result is null.
engine::Text* CompositorTextGrabber::AddText(const std::string& text, int size) {
    engine::Log::Info(engine::LogChannel::Render, "AddText() " + text);
    engine::GridLayoutGroup* grid = gridRoot.Get();
    if (grid == nullptr) return nullptr;
    Handle<engine::GameObject> object = engine::GameObject::CreateWith<engine::RectTransform>("GrabLabel");
    // The label takes the grid's layer; on another one the camera's culling mask would leave it
    // out.
    object->layer = grid->gameObject().layer;
    object->transform().SetParent(&grid->transform(), false);
    engine::Text& label = object->AddComponent<engine::Text>();
    label.SetRaycastTarget(false);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    // One line whatever its length: wrapped at the new label's width, a long word would measure many
    // lines high and push every row of the grid out of the rendering.
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    // The override font is used only when it is set and the game is not initialized; in the other
    // cases the default font is.
    const bool gameFont =
        QORPersistent::GameRuntimeSetup::IsGameInitialized() || !debugOverrideFontWithoutGame;
    label.SetFont(gameFont ? engine::Text::defaultFont.Get() : debugOverrideFontWithoutGame.Get());
    label.SetFontSize(size);
    engine::Log::Error(engine::LogChannel::Render, "obsolete, LOCALIZATION disabled");
    label.SetText(text);
    // Only the first label of a batch can raise the row height, and it never lowers it: with cells
    // 40 high and a preferred height of 52.3 the cells become 53. The measure depends on font,
    // size and text, so it must come after those are set. A taller label added later leaves the
    // rows as they are.
    if (_grabLabels.empty() && std::ceil(grid->cellSize().y) < std::ceil(label.preferredHeight()))
        SetGridSize(grid->constraintCount, static_cast<int>(std::ceil(label.preferredHeight())));
    _grabLabels.push_back(engine::HandleOf(label));
    return &label;
}

// Widens the label's box by the margin on each side and clamps it to the screen. Centre (100, 10),
// half size (30, 10) and margin 4 give x 66..134 and y -4..24; the y range becomes 0..24 and cut
// is true. A box wholly off the screen shrinks to no width or no height at the edge.
engine::Rect CompositorTextGrabber::GrabArea(Vector2 centre, Vector2 halfSize, QORCore::Int2 screen, int safe,
                                             bool& cut) {
    const float s = static_cast<float>(safe);
    const float x0 = centre.x - (halfSize.x + s), x1 = centre.x + (halfSize.x + s);
    const float y0 = centre.y - (halfSize.y + s), y1 = centre.y + (halfSize.y + s);
    const float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
    const float cx0 = std::clamp(x0, 0.0f, w), cx1 = std::clamp(x1, 0.0f, w);
    const float cy0 = std::clamp(y0, 0.0f, h), cy1 = std::clamp(y1, 0.0f, h);
    cut = cx0 != x0 || cx1 != x1 || cy0 != y0 || cy1 != y1;
    return engine::Rect::MinMaxRect(cx0, cy0, cx1, cy1);
}

// The camera must exist, as it is used unchecked here; RenderAndGrab has tested it. The layout
// must be up to date too, since the label's centre is read from it. With a rendering 540 high, a
// preferred width of 200 gives a half width of 50 pixels. safePixels is added afterwards and is
// not scaled.
engine::Rect CompositorTextGrabber::calcGrabAreaInPixels(const engine::Text& label, bool& cut) const {
    const engine::Camera* camera = guiCameraToRender.Get();
    const engine::Vector3 centre = QORHelpers::ExtensionsGUI::CalcTextCenter(label, *camera, screenSize(), 0);
    // The preferred size is in canvas units, 1080 to the rendering's height: halved with the rendering.
    // The centre is already in the halved rendering's pixels.
    const float toPixels = static_cast<float>(screenSize().y) / engine::Canvas::kReferenceHeight;
    const Vector2 half(label.preferredWidth() * 0.5f * toPixels, label.preferredHeight() * 0.5f * toPixels);
    return GrabArea(Vector2(centre.x, centre.y), half, screenSize(), safePixels, cut);
}

// Reads from the active render texture, which the caller must have set. ex and ey are totals for
// both sides: an area 68 wide with ex = 8 gives a texture 76 wide, with black columns 0..3 and
// 72..75 and the text from column 4. When no texture can be made, the returned handle is empty.
Handle<engine::Texture2D> CompositorTextGrabber::crop(const engine::Rect& area, int ex, int ey) {
    const int w = static_cast<int>(std::floor(area.width)) + ex;
    const int h = static_cast<int>(std::floor(area.height)) + ey;
    Handle<engine::Texture2D> texture = engine::Texture2D::Create(w, h, engine::TextureFormat::ARGB32, false);
    engine::Texture2D* out = texture.Get();
    if (out == nullptr) return texture;
    out->SetWrapMode(engine::TextureWrapMode::Clamp);
    out->SetFilterMode(engine::FilterMode::Bilinear);
    // The same black as the camera's background, so the border joins the grabbed pixels without a
    // visible edge.
    const engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
    const int bx = ex / 2, by = ey / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < bx; ++x) {
            out->SetPixel(x, y, black);
            out->SetPixel(w - 1 - x, y, black);
        }
    }
    // Starts at bx because the loop above has already filled the side columns over the full
    // height, corners included.
    for (int x = bx; x < w - bx; ++x) {
        for (int y = 0; y < by; ++y) {
            out->SetPixel(x, y, black);
            out->SetPixel(x, h - 1 - y, black);
        }
    }
    out->ReadPixels(area, bx, by);
    out->Apply(false, false);
    return texture;
}

// Only the camera is required. The canvas, if there is one, is hidden so that nothing but the
// background is drawn, and then gets its former state back.
void CompositorTextGrabber::clear(engine::RenderTexture& target) {
    engine::Camera* camera = guiCameraToRender.Get();
    engine::Canvas* canvas = compCanvas.Get();
    if (camera == nullptr) return;
    const bool shown = canvas != nullptr && canvas->enabled();
    if (canvas != nullptr) canvas->SetEnabled(false);
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    camera->SetTargetTexture(&target);
    camera->Render();
    camera->SetTargetTexture(nullptr);
    if (canvas != nullptr) canvas->SetEnabled(shown);
}

// Returns one texture per living label, in the order of AddText. A label destroyed in the meantime
// is skipped and leaves no gap, while a texture that could not be made stays in the list as an
// empty handle. Each way out goes through cleanUp, so a failed run drops its labels too.
std::vector<Handle<engine::Texture2D>> CompositorTextGrabber::RenderAndGrab(QORCore::Int2 extraPixels,
                                                                            int sizeHalving) {
    std::vector<Handle<engine::Texture2D>> textures;
    // A negative halving counts as none.
    usedSizeHalving = std::max(0, sizeHalving);
    usedExtraPixels = {validateExtraPixels(extraPixels.x), validateExtraPixels(extraPixels.y)};
    engine::Camera* camera = guiCameraToRender.Get();
    if (camera == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render, "text grabber: no camera; nothing grabbed");
        cleanUp();
        return textures;
    }
    const QORCore::Int2 size = screenSize();
    engine::RenderTexture* target = fullScreenTarget.Get();
    if (target == nullptr || target->width() != size.x || target->height() != size.y) {
        if (target != nullptr) engine::World::Instance().Destroy(target);
        fullScreenTarget = engine::RenderTexture::Create(size.x, size.y, 24);
        target = fullScreenTarget.Get();
        if (target == nullptr) {
            cleanUp();
            return textures;
        }
        target->SetWrapMode(engine::TextureWrapMode::Clamp);
        target->SetFilterMode(engine::FilterMode::Bilinear);
    }
    // This must come before the layout update, because the canvas is sized by the camera's target.
    camera->SetTargetTexture(target);
    // The canvas takes the target's size, the labels their layout, now.
    engine::CanvasUpdateRegistry::PerformUpdate();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    camera->Render();

    // All labels are cut from the one rendering, so the target is made active once for the whole
    // loop.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(target);
    for (const Handle<engine::Text>& label : _grabLabels) {
        if (!label) continue;
        bool cut = false;
        const engine::Rect area = calcGrabAreaInPixels(*label, cut);
        textures.push_back(crop(area, usedExtraPixels.x, usedExtraPixels.y));
    }
    // The target is released here as the active texture and below as the camera's, before cleanUp
    // destroys it.
    engine::RenderTexture::SetActive(previous);
    camera->SetTargetTexture(nullptr);
    cleanUp();
    return textures;
}

// May be called at any time and repeatedly: a missing target or grid is passed over.
void CompositorTextGrabber::cleanUp() {
    if (engine::RenderTexture* target = fullScreenTarget.Get()) engine::World::Instance().Destroy(target);
    fullScreenTarget.Reset();
    _grabLabels.clear();
    if (engine::GridLayoutGroup* grid = gridRoot.Get()) {
        engine::Transform& root = grid->transform();
        // Runs from the last child to the first, since each one destroyed at once leaves the list
        // and would shift the indices of those after it. Immediate destruction also means that the
        // next batch starts with an empty grid.
        for (int i = root.childCount() - 1; i >= 0; --i)
            engine::World::Instance().DestroyImmediate(&root.GetChild(i)->gameObject());
    }
}

void CompositorTextGrabber::DestroyImmediate() {
    cleanUp();
    if (_instance.Get() == this) _instance.Reset();
    // Comes last because it ends this component together with its object; no member may be used
    // after it.
    engine::World::Instance().DestroyImmediate(&gameObject());
}

}  // namespace QORRendering::Compositing
