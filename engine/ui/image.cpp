/*
 * Turns a sprite or texture into the quads of a graphic's mesh. The setters store a changed value
 * and mark the graphic dirty; the later rebuild calls OnPopulateMesh, which picks a generator by
 * image type, and the quads are appended through AddQuad. Sprite pixels become canvas units by one
 * scale, pixelsPerUnit(), shared by the sliced borders and the preferred sizes so that both agree.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/render/material_property.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Each quad brings four vertices of its own, in the order lower left, upper left, upper right,
// lower right. The indices count from the vertices already in the buffer, so quads can be appended
// one after another.
void AddQuad(VertexHelper& vh, const Vector2& low, const Vector2& high, Color32 color, const Vector2& uvLow,
             const Vector2& uvHigh) {
    const int start = vh.currentVertCount();
    vh.AddVert(Vector3(low.x, low.y, 0.0f), color, Vector4(uvLow.x, uvLow.y, 0.0f, 0.0f));
    vh.AddVert(Vector3(low.x, high.y, 0.0f), color, Vector4(uvLow.x, uvHigh.y, 0.0f, 0.0f));
    vh.AddVert(Vector3(high.x, high.y, 0.0f), color, Vector4(uvHigh.x, uvHigh.y, 0.0f, 0.0f));
    vh.AddVert(Vector3(high.x, low.y, 0.0f), color, Vector4(uvHigh.x, uvLow.y, 0.0f, 0.0f));
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

}  // namespace

void Image::SetSprite(Sprite* sprite) {
    if (sprite_.Get() == sprite) return;
    sprite_ = HandleOf(sprite);
    // A sprite supplies the texture, the UVs and borders, and the preferred size, so marking the
    // vertices alone would not be enough.
    SetAllDirty();
}

void Image::SetType(Type type) {
    if (type_ == type) return;
    type_ = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (preserveAspect_ == value) return;
    preserveAspect_ = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (fillCenter_ == value) return;
    fillCenter_ = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    if (fillMethod_ == value) return;
    fillMethod_ = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // Clamping comes before the comparison, so setting 1.5 on a full image compares 1 with 1 and
    // queues no rebuild.
    const float clamped = Mathf::Clamp01(value);
    if (fillAmount_ == clamped) return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    if (fillOrigin_ == value) return;
    fillOrigin_ = value;
    SetVerticesDirty();
}

// A sprite of 200 pixels per unit on a canvas with a reference of 100 and a multiplier of 1 gives
// 2, so a 20-pixel border takes 10 units. The result is kept above 0 because callers divide by it.
float Image::pixelsPerUnit() const {
    const float spritePixels = sprite() != nullptr ? sprite()->pixelsPerUnit() : 100.0f;
    const float reference = canvas() != nullptr ? canvas()->rootCanvas()->referencePixelsPerUnit : 100.0f;
    const float ppu = spritePixels / (reference > 0.0f ? reference : 100.0f) * pixelsPerUnitMultiplier;
    return ppu > 0.0f ? ppu : 1.0f;
}

bool Image::hasBorder() const {
    const Sprite* s = sprite();
    if (s == nullptr) return false;
    const Vector4& b = s->border();
    return b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f;
}

Texture* Image::mainTexture() const {
    if (const Sprite* s = sprite()) return s->texture();
    return Graphic::mainTexture();
}

float Image::preferredWidth() const {
    const Sprite* s = sprite();
    if (s == nullptr) return 0.0f;
    // These types ask only for room for their two borders, as the centre may shrink to nothing:
    // borders of 12 and 8 pixels at 2 pixels per unit prefer 10 units.
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* s = sprite();
    if (s == nullptr) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

// Shrinks one side and shares the freed space out by the pivot. A 200x100 sprite in a 100x100
// rectangle gets height 50, and a pivot y of 0.5 raises its lower edge by 25. Heights of 0 or less
// return early, before they can be divisors.
Rect Image::PreserveAspectRect(const Rect& r) const {
    const Sprite* s = sprite();
    if (!preserveAspect_ || s == nullptr || s->rect().height <= 0.0f || r.height <= 0.0f) return r;
    const float spriteRatio = s->rect().width / s->rect().height;
    const float rectRatio = r.width / r.height;
    Rect fitted = r;
    if (spriteRatio > rectRatio) {
        const float height = r.width / spriteRatio;
        fitted.y += (r.height - height) * rectTransform().pivot().y;
        fitted.height = height;
    } else {
        const float width = r.height * spriteRatio;
        fitted.x += (r.width - width) * rectTransform().pivot().x;
        fitted.width = width;
    }
    return fitted;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // Without a sprite the type is ignored, so the fill amount cuts nothing.
    if (sprite() == nullptr) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    const Vector4 uv = sprite()->outerUV();
    switch (type_) {
        case Type::Simple:
            GenerateSimple(vh, PreserveAspectRect(r), uv);
            break;
        case Type::Sliced:
        case Type::Tiled:
            if (hasBorder()) {
                GenerateSliced(vh, r);
            } else {
                // Preserve-aspect has no effect on sliced and tiled images, even when they are
                // drawn as one quad.
                GenerateSimple(vh, r, uv);
            }
            break;
        case Type::Filled:
            if (fillMethod_ == FillMethod::Horizontal) {
                GenerateFilled(vh, PreserveAspectRect(r), uv);
            } else {
                GenerateSimple(vh, PreserveAspectRect(r), uv);
            }
            break;
    }
}

void Image::GenerateSimple(VertexHelper& vh, const Rect& r, const Vector4& uv) const {
    AddQuad(vh, r.min(), r.max(), Color32(color_), Vector2(uv.x, uv.y), Vector2(uv.z, uv.w));
}

// Rectangle and UVs are cut by the same fraction, so the sprite is cropped and not squeezed. With
// 0.25 of a width of 200 and u from 0 to 1, the left origin draws x 0..50 with u 0..0.25, the
// right one x 150..200 with u 0.75..1. An amount of 0 leaves the mesh empty.
void Image::GenerateFilled(VertexHelper& vh, const Rect& r, const Vector4& uv) const {
    if (fillAmount_ <= 0.0f) return;
    Vector2 low = r.min();
    Vector2 high = r.max();
    Vector2 uvLow(uv.x, uv.y);
    Vector2 uvHigh(uv.z, uv.w);
    if (fillOrigin_ == static_cast<int>(OriginHorizontal::Right)) {
        low.x = high.x - (high.x - low.x) * fillAmount_;
        uvLow.x = uvHigh.x - (uvHigh.x - uvLow.x) * fillAmount_;
    } else {
        high.x = low.x + (high.x - low.x) * fillAmount_;
        uvHigh.x = uvLow.x + (uvHigh.x - uvLow.x) * fillAmount_;
    }
    AddQuad(vh, low, high, Color32(color_), uvLow, uvHigh);
}

void Image::GenerateSliced(VertexHelper& vh, const Rect& r) const {
    const Sprite& s = *sprite();
    const Vector4 outer = s.outerUV();
    const Vector4 inner = s.innerUV();
    const float ppu = pixelsPerUnit();
    Vector4 border(s.border().x / ppu, s.border().y / ppu, s.border().z / ppu, s.border().w / ppu);
    // Borders wider (or taller) than the rectangle shrink in proportion.
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? r.width : r.height;
        const float sum = axis == 0 ? border.x + border.z : border.y + border.w;
        if (sum > size && sum > 0.0f) {
            // Borders of 30 and 10 in a width of 20 give k = 0.5 and become 15 and 5; the inner
            // cuts then meet and the centre column vanishes. Each axis shrinks on its own.
            const float k = size / sum;
            if (axis == 0) {
                border.x *= k;
                border.z *= k;
            } else {
                border.y *= k;
                border.w *= k;
            }
        }
    }
    const float xs[4] = {r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
    // The UV cuts stay where they are when borders shrink, so a narrowed border still shows its
    // whole part of the sprite.
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    const Color32 c(color_);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            // Cells without area add no quad: a sprite with only left and right borders yields one
            // row of three.
            if (xs[x + 1] - xs[x] <= 0.0f || ys[y + 1] - ys[y] <= 0.0f) continue;
            AddQuad(vh, Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), c, Vector2(us[x], vs[y]),
                    Vector2(us[x + 1], vs[y + 1]));
        }
    }
}

void RawImage::SetTexture(Texture* texture) {
    if (texture_.Get() == texture) return;
    texture_ = WeakHandleOf(texture);
    // The quad does not depend on the texture, so the geometry can stay as it is.
    SetMaterialDirty();
}

void RawImage::SetUVRect(const Rect& value) {
    if (uvRect_ == value) return;
    uvRect_ = value;
    SetVerticesDirty();
}

Texture* RawImage::mainTexture() const {
    if (Texture* own = texture_.Get()) return own;
    return Graphic::mainTexture();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    // The window goes into the UVs unclamped: a width of 0.5 shows half the texture, and a width
    // of 2 runs past its edge.
    AddQuad(vh, r.min(), r.max(), Color32(color_), uvRect_.min(), uvRect_.max());
}

}  // namespace engine
