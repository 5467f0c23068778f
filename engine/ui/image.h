#pragma once
// A graphic that shows a sprite (or, without one, its material's texture over the whole rectangle):
//   Simple  the sprite stretched over the rectangle (or fitted inside it with preserveAspect);
//   Sliced  the borders kept at their size (in canvas units: border pixels / pixelsPerUnit), the
//           centre stretched, every part shrunk in proportion when the rectangle is smaller than
//           the two borders; without borders, as Simple;
//   Filled  cut to fillAmount of its width from the left or the right (fillOrigin); only the
//           horizontal fill method is drawn, the others draw as Simple;
//   Tiled   drawn as Sliced.
// Vertex colours are the graphic's colour. As a layout element it offers the sprite's size.
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };

    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite);
    Type type() const { return type_; }
    void SetType(Type type);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value);
    // Clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int value);
    float pixelsPerUnitMultiplier = 1.0f;

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    bool hasBorder() const;

    Texture* mainTexture() const override;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void GenerateSimple(VertexHelper& vh, const Rect& r, const Vector4& uv) const;
    void GenerateSliced(VertexHelper& vh, const Rect& r) const;
    void GenerateFilled(VertexHelper& vh, const Rect& r, const Vector4& uv) const;
    Rect PreserveAspectRect(const Rect& r) const;

    Handle<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
};

// A graphic that shows a texture (its material's when none is set) through the uvRect window.
class RawImage : public MaskableGraphic {
public:
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    Texture* texture() const { return texture_.Get(); }
    void SetTexture(Texture* texture);
    const Rect& uvRect() const { return uvRect_; }
    void SetUVRect(const Rect& value);

    Texture* mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Handle<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
