#pragma once
// The base of every drawn UI element (images, labels and the program's own graphics). A graphic
// lives under a Canvas, owns the mesh it draws, and rebuilds it only when something marked it dirty:
//
//   SetVerticesDirty  the geometry is rebuilt at the next canvas update (OnPopulateMesh, then every
//                     enabled mesh modifier on the object in component order, then the boolean-group
//                     hook when the graphic has a group and the hook is installed);
//   SetMaterialDirty  the material and texture are taken again;
//   SetLayoutDirty    the layout around the rectangle is rebuilt.
// A graphic rebuilds only at its own stage (CustomMeshUpdateOrder, default pre-render 3; the canvas
// update passes 3, then 4) and not while culled. Dirtying twice before an update rebuilds once.
//
// Raycasting: only raycast targets are in their canvas's graphic registry, so a graphic whose flag
// is cleared leaves it at once. A hit needs the point inside the rectangle and every enabled
// raycast filter on the object and its ancestors to accept it (the graphic itself is one: the
// virtual IsRaycastLocationValid accepts every point here).
//
// Drawing: the canvas draws its graphics in hierarchy order; depth() is that order (-1 while not
// drawn). The mesh is drawn with materialForRendering() and mainTexture(). Main thread only.
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/gl_mesh.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class Texture;

class Graphic : public Component,
                public ICanvasElement,
                public ICanvasRaycastFilter,
                public RectTransformListener {
public:
    Graphic();
    Graphic(const Graphic& other);
    ~Graphic() override;

    // The cut-out hook: called with the group, the rectangle and the buffer while a graphic of a
    // group other than 0 generates its mesh, after the mesh modifiers. Empty until installed.
    using BooleanModifier = std::function<void(int group, RectTransform& rect, VertexHelper& vh)>;
    static inline BooleanModifier onBooleanModifier;

    // The only rebuild stage at which this graphic updates its geometry and material; any value
    // other than 3 or 4 means never.
    CanvasUpdate CustomMeshUpdateOrder = CanvasUpdate::PreRender;

    const Color& color() const { return color_; }
    virtual void SetColor(const Color& value);

    virtual bool raycastTarget() const { return raycastTarget_; }
    // A new value is stored and the registry follows at once; the same value does nothing.
    virtual void SetRaycastTarget(bool value);
    virtual int booleanGroup() const { return m_BooleanGroup; }
    // Stores a different value; marks nothing dirty.
    virtual void SetBooleanGroup(int value);

    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    // SetVerticesDirty after taking the graphic out of the rebuild queues, so it is queued anew.
    void ForceReSetVerticesDirty();
    bool verticesDirty() const { return vertsDirty_; }
    bool materialDirty() const { return materialDirty_; }

    // Told when the graphic marks itself dirty (after it queued itself).
    void RegisterDirtyVerticesCallback(std::function<void()> callback);
    void RegisterDirtyMaterialCallback(std::function<void()> callback);
    void RegisterDirtyLayoutCallback(std::function<void()> callback);
    void ClearDirtyCallbacks();

    RectTransform& rectTransform() const;
    // The nearest enabled canvas above (or on) the object, or null.
    Canvas* canvas() const { return canvas_; }
    int depth() const;
    const Handle<GLMesh>& mesh() const { return mesh_; }

    // The material set on this graphic, or defaultMaterial() when none is.
    Material* material() const;
    void SetMaterial(Material* material);
    virtual Material* defaultMaterial() const;
    // What the canvas draws the mesh with.
    virtual Material* materialForRendering() const { return material(); }
    // The texture "_MainTex" samples when drawn: the material's, or white when it has none.
    virtual Texture* mainTexture() const;

    // A tint over the graphic's own colour (selectables show their state with it): every vertex
    // colour is multiplied by it when the mesh is built. Applied at once; the fade time is not used.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    const Color& tint() const { return tint_; }

    // The mesh is not drawn or rebuilt, and the raycaster skips it, while culled (masks set it).
    bool culled() const { return culled_; }
    void SetCulled(bool value);

    // The rectangle, moved to whole pixels when the canvas is pixel perfect.
    Rect GetPixelAdjustedRect() const;
    Vector2 PixelAdjustPoint(const Vector2& point) const;

    // Whether the screen point hits this graphic, by the filters on its object and its ancestors.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera);
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) override;

    // ICanvasElement.
    void Rebuild(CanvasUpdate update) override;
    Transform* canvasElementTransform() const override;
    void GraphicUpdateComplete() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;

    // The canvas's side: attaches the graphic to the canvas it was found under, or lets it go when
    // that canvas goes (the graphic then waits for another canvas to find it).
    void AttachToCanvas(Canvas* canvas);
    void ForgetCanvas(const Canvas& canvas) {
        if (canvas_ == &canvas) canvas_ = nullptr;
    }
    void SetDrawOrder(int depth, std::uint64_t stamp);

protected:
    // The geometry: the base fills the pixel-adjusted rectangle with one quad of the colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();
    // Regenerates the mesh (population, modifiers, boolean hook) and gives it to the mesh.
    void DoMeshGeneration();
    bool HasCanvas() const { return canvas_ != nullptr; }

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    int m_BooleanGroup = 0;
    Handle<Material> material_;

    // The buffer every graphic's generation fills in turn; valid only during one generation.
    static VertexHelper& SharedVertexHelper();

private:
    void validateRaycasting();
    Canvas* FindCanvas() const;
    void CacheCanvas();

    Canvas* canvas_ = nullptr;
    Handle<GLMesh> mesh_;
    bool vertsDirty_ = false;
    bool materialDirty_ = false;
    bool culled_ = false;
    Color tint_ = Color::white();
    int depth_ = -1;
    std::uint64_t depthStamp_ = 0;
    std::vector<std::function<void()>> onDirtyVertices_;
    std::vector<std::function<void()>> onDirtyMaterial_;
    std::vector<std::function<void()>> onDirtyLayout_;
};

// A graphic that masks can cut. The flag is kept for the masks that read it.
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool value);

private:
    bool maskable_ = true;
};

}  // namespace engine
