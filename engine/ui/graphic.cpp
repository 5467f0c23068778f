/*
 * Keeps a UI element's mesh, canvas link and raycast registration up to date. Setters and rect
 * changes set a dirty flag and queue the graphic in CanvasUpdateRegistry; Rebuild later does the
 * flagged work at the graphic's own stage. Geometry runs from OnPopulateMesh through the mesh
 * modifiers and the tint into the graphic's mesh. Enabling finds the canvas, registers for
 * raycasts and marks everything dirty, and disabling undoes the links, so changes made while
 * disabled need no marking.
 */
#include "engine/ui/graphic.h"

#include "engine/render/builtin_materials.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_registry.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

Graphic::Graphic() = default;

// The canvas, mesh, tint, dirty flags and callbacks are not copied. The copy finds its own canvas
// and builds its own mesh when it is enabled.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      ICanvasElement(other),
      ICanvasRaycastFilter(other),
      RectTransformListener(other),
      CustomMeshUpdateOrder(other.CustomMeshUpdateOrder),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      m_BooleanGroup(other.m_BooleanGroup),
      material_(other.material_) {}

Graphic::~Graphic() {
    // canvas_ is still set here if OnDisable did not run. The registry, the canvas and the rebuild
    // queue must all let go of the object before its memory does.
    if (canvas_ != nullptr) {
        GraphicRegistry::UnregisterGraphicForCanvas(canvas_, *this);
        canvas_->DetachGraphic(*this);
    }
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
}

VertexHelper& Graphic::SharedVertexHelper() {
    // One buffer for all graphics, never freed. It still holds the previous graphic's vertices, so
    // whoever fills it must clear it first, and one mesh must be finished before another is begun.
    static auto* helper = new VertexHelper();
    return *helper;
}

RectTransform& Graphic::rectTransform() const {
    // Graphics live on objects made with a rect transform; anything else is a scene-building error.
    return static_cast<RectTransform&>(transform());
}

Transform* Graphic::canvasElementTransform() const { return &transform(); }

void Graphic::SetColor(const Color& value) {
    if (color_ == value) return;
    color_ = value;
    SetVerticesDirty();
}

void Graphic::SetRaycastTarget(bool value) {
    if (raycastTarget_ == value) return;
    raycastTarget_ = value;
    // Being a raycast target changes nothing that is drawn, so only the registration is updated.
    validateRaycasting();
}

void Graphic::SetBooleanGroup(int value) {
    if (m_BooleanGroup != value) m_BooleanGroup = value;
}

void Graphic::validateRaycasting() {
    // Registered only while it is both a target and active, so this has to run again whenever
    // either changes.
    if (raycastTarget_ && isActiveAndEnabled()) {
        GraphicRegistry::RegisterGraphicForCanvas(canvas_, *this);
    } else {
        GraphicRegistry::UnregisterGraphicForCanvas(canvas_, *this);
    }
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    for (const auto& callback : onDirtyLayout_) callback();
}

void Graphic::SetVerticesDirty() {
    // Ignored while inactive, because OnEnable marks everything dirty anyway.
    if (!isActiveAndEnabled()) return;
    vertsDirty_ = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
    for (const auto& callback : onDirtyVertices_) callback();
}

void Graphic::SetMaterialDirty() {
    if (!isActiveAndEnabled()) return;
    materialDirty_ = true;
    // Shares one queue with the vertices; the two flags tell Rebuild which work is due.
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
    for (const auto& callback : onDirtyMaterial_) callback();
}

void Graphic::ForceReSetVerticesDirty() {
    if (!isActiveAndEnabled()) return;
    // Leaves the queue first; done after SetVerticesDirty, it would undo the new registration.
    CanvasUpdateRegistry::DisableCanvasElementForRebuild(*this);
    SetVerticesDirty();
    // Leaving the queue dropped a pending material update's place in it, not the flag.
    if (materialDirty_) CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
}

void Graphic::RegisterDirtyVerticesCallback(std::function<void()> callback) {
    onDirtyVertices_.push_back(std::move(callback));
}
void Graphic::RegisterDirtyMaterialCallback(std::function<void()> callback) {
    onDirtyMaterial_.push_back(std::move(callback));
}
void Graphic::RegisterDirtyLayoutCallback(std::function<void()> callback) {
    onDirtyLayout_.push_back(std::move(callback));
}
void Graphic::ClearDirtyCallbacks() {
    onDirtyVertices_.clear();
    onDirtyMaterial_.clear();
    onDirtyLayout_.clear();
}

int Graphic::depth() const {
    if (canvas_ == nullptr) return -1;
    // A depth counts only if it was stamped by the root canvas's current walk. A graphic stamped 7
    // with depth 3 reports -1 once the walk stamp is 8 and it was not visited again, so old depths
    // need no resetting.
    return depthStamp_ == canvas_->rootCanvas()->walkStamp() ? depth_ : -1;
}

void Graphic::SetDrawOrder(int depth, std::uint64_t stamp) {
    depth_ = depth;
    depthStamp_ = stamp;
}

Material* Graphic::material() const {
    if (Material* own = material_.Get()) return own;
    return defaultMaterial();
}

void Graphic::SetMaterial(Material* value) {
    // Compares with the graphic's own material, not the default in use. Setting null drops the own
    // material, and material() falls back to the default.
    if (material_.Get() == value) return;
    material_ = HandleOf(value);
    SetMaterialDirty();
}

Material* Graphic::defaultMaterial() const { return BuiltinMaterials::UIDefault(); }

Texture* Graphic::mainTexture() const {
    Material* used = material();
    return used != nullptr ? used->GetTexture("_MainTex") : nullptr;
}

// The duration and time-scale arguments are unused: the tint changes at once. Without useAlpha the
// current alpha stays, so a tint of (1, 1, 1, 0.5) faded to (1, 0, 0, 1) becomes (1, 0, 0, 0.5).
// The tint is multiplied into the vertex colours, hence the vertex rebuild.
void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    Color next = target;
    if (!useAlpha) next.a = tint_.a;
    if (tint_ == next) return;
    tint_ = next;
    SetVerticesDirty();
}

void Graphic::SetCulled(bool value) {
    if (culled_ == value) return;
    culled_ = value;
    // Rebuild skips a culled graphic but leaves its flags set, so work put off meanwhile is queued
    // again here.
    if (!culled_ && (vertsDirty_ || materialDirty_) && isActiveAndEnabled())
        CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
}

Rect Graphic::GetPixelAdjustedRect() const {
    const Rect r = rectTransform().rect();
    if (canvas_ == nullptr) return r;
    const Canvas& root = *canvas_->rootCanvas();
    // The rect is snapped only for a pixel-perfect root canvas that is not in world space and has
    // a scale other than 0; otherwise it is returned as it is.
    if (root.renderMode == RenderMode::WorldSpace || root.scaleFactor() == 0.0f || !root.pixelPerfect)
        return r;
    return RectTransformUtility::PixelAdjustRect(rectTransform(), root);
}

Vector2 Graphic::PixelAdjustPoint(const Vector2& point) const {
    if (canvas_ == nullptr) return point;
    const Canvas& root = *canvas_->rootCanvas();
    if (root.renderMode == RenderMode::WorldSpace || root.scaleFactor() == 0.0f || !root.pixelPerfect)
        return point;
    return RectTransformUtility::PixelAdjustPoint(point, transform(), root);
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) {
    if (!isActiveAndEnabled()) return false;
    // Walks from the graphic's object to the root, and a single rejecting filter is enough to
    // fail. Graphics are filters themselves, so this graphic and any on its ancestors are asked
    // too; the default answer below accepts every point.
    for (Transform* t = &transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            if (component->destroyed()) continue;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get());
            if (filter == nullptr || !component->isActiveAndEnabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
    }
    return true;
}

bool Graphic::IsRaycastLocationValid(const Vector2&, const Camera*) { return true; }

void Graphic::Rebuild(CanvasUpdate update) {
    // Called for a stage of the canvas update and does nothing unless it is this graphic's stage.
    // Returning early leaves the flags set for a later call.
    if (culled_ || update != CustomMeshUpdateOrder) return;
    if (vertsDirty_) {
        UpdateGeometry();
        vertsDirty_ = false;
    }
    if (materialDirty_) {
        UpdateMaterial();
        materialDirty_ = false;
    }
}

void Graphic::GraphicUpdateComplete() {
    // Dirtied after its stage had passed: rebuilt in the next frame's update.
    const bool rebuildable = CustomMeshUpdateOrder == CanvasUpdate::PreRender ||
                             CustomMeshUpdateOrder == CanvasUpdate::LatePreRender;
    // A culled graphic is left out, as SetCulled queues it when it shows again.
    if ((vertsDirty_ || materialDirty_) && rebuildable && !culled_ && isActiveAndEnabled())
        CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
}

void Graphic::UpdateGeometry() { DoMeshGeneration(); }

void Graphic::UpdateMaterial() {}

void Graphic::DoMeshGeneration() {
    VertexHelper& vh = SharedVertexHelper();
    const Rect r = rectTransform().rect();
    // A zero size still goes to OnPopulateMesh, while a negative one starts from an empty mesh.
    // Overrides of OnPopulateMesh must clear the helper themselves, since it is not cleared on
    // that path.
    if (r.width >= 0.0f && r.height >= 0.0f) {
        OnPopulateMesh(vh);
    } else {
        vh.Clear();
    }
    // Modifiers run in component order, each working on the result of the one before, and they run
    // for the emptied mesh as well.
    for (const auto& component : gameObject().components()) {
        if (component->destroyed() || !component->isActiveAndEnabled()) continue;
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get())) modifier->ModifyMesh(vh);
    }
    if (m_BooleanGroup != 0 && onBooleanModifier) onBooleanModifier(m_BooleanGroup, rectTransform(), vh);
    // Applied after the modifiers so that vertices they added are tinted too. White would change
    // nothing and is skipped.
    if (!(tint_ == Color::white())) vh.MultiplyColors(tint_);
    // Created on the first build and refilled from then on.
    if (!mesh_) {
        mesh_ = GLMesh::Create();
        mesh_->SetName(gameObject().name());
    }
    vh.FillMesh(*mesh_);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c(color_);
    vh.Clear();
    // The corners go from the minimum corner up, across and down. A rect from (0, 0) to (100, 50)
    // gives (0, 0), (0, 50), (100, 50) and (100, 0), with texture coordinates from 0 to 1; the two
    // triangles share the diagonal between vertices 0 and 2.
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    vh.AddVert(Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector4(0.0f, 1.0f, 0.0f, 0.0f));
    vh.AddVert(Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector4(1.0f, 1.0f, 0.0f, 0.0f));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector4(1.0f, 0.0f, 0.0f, 0.0f));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

Canvas* Graphic::FindCanvas() const {
    // The nearest active canvas wins, starting with the graphic's own object; a disabled one is
    // passed over for one further up.
    for (Transform* t = &transform(); t != nullptr; t = t->parent()) {
        Canvas* found = t->gameObject().GetComponent<Canvas>();
        if (found != nullptr && found->isActiveAndEnabled()) return found;
    }
    return nullptr;
}

void Graphic::AttachToCanvas(Canvas* canvas) {
    if (canvas_ == canvas) return;
    // The old canvas is left while canvas_ still points to it, so the graphic is never attached to
    // two canvases.
    if (canvas_ != nullptr) {
        GraphicRegistry::UnregisterGraphicForCanvas(canvas_, *this);
        canvas_->DetachGraphic(*this);
    }
    canvas_ = canvas;
    if (canvas_ != nullptr) {
        canvas_->AttachGraphic(*this);
        if (isActiveAndEnabled()) validateRaycasting();
    }
}

void Graphic::CacheCanvas() { AttachToCanvas(FindCanvas()); }

void Graphic::OnEnable() {
    // Comes first because the raycast registration is made with canvas_.
    CacheCanvas();
    validateRaycasting();
    SetAllDirty();
}

void Graphic::OnDisable() {
    // Both links are undone before canvas_ is cleared, as they need it.
    GraphicRegistry::UnregisterGraphicForCanvas(canvas_, *this);
    if (canvas_ != nullptr) canvas_->DetachGraphic(*this);
    canvas_ = nullptr;
    CanvasUpdateRegistry::DisableCanvasElementForRebuild(*this);
    // The layout around the element changes when it goes.
    if (RectTransform* parent = rectTransform().parentRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void Graphic::OnDestroy() {
    // The mesh was made by this graphic and belongs to it alone, so it goes with it.
    if (GLMesh* mesh = mesh_.Get()) World::Instance().Destroy(*mesh);
    mesh_.Reset();
}

void Graphic::OnRectTransformDimensionsChange() {
    if (!isActiveAndEnabled()) return;
    // The mesh is built from the rect, so a new size always needs new vertices.
    SetVerticesDirty();
    // A layout rebuild resizes rects itself; marking the layout again from inside it would ask for
    // another rebuild of what is being laid out.
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

void MaskableGraphic::SetMaskable(bool value) {
    if (maskable_ == value) return;
    maskable_ = value;
    // Masking affects the material and not the vertices, so the mesh is kept.
    SetMaterialDirty();
}

}  // namespace engine
