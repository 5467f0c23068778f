#pragma once
// A part of a texture drawn by images: its rectangle in texture pixels, its pivot, its pixels per
// unit and its borders (left, bottom, right, top, in pixels) that sliced images keep unstretched.
// An engine asset owned by the World.
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {

class Sprite final : public Object {
public:
    // None, with one log line, without a texture.
    static Handle<Sprite> Create(Texture* texture, const Rect& rect,
                                 const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f,
                                 const Vector4& border = Vector4());

    Texture* texture() const { return texture_.Get(); }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Vector4& border() const { return border_; }
    // Texture coordinates of the rectangle (xMin, yMin, xMax, yMax), and of the part inside the borders.
    Vector4 outerUV() const;
    Vector4 innerUV() const;

private:
    Handle<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
};

}  // namespace engine
