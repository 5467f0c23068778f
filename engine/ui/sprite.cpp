/*
 * Builds sprites, hands them to the World, and turns their pixel rectangles into texture
 * coordinates, dividing by the texture's current size on each call.
 */
#include "engine/ui/sprite.h"

#include "engine/render/material_property.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine {

Handle<Sprite> Sprite::Create(Texture* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
                              const Vector4& border) {
    if (texture == nullptr) {
        Log::Error(LogChannel::Ui, "Sprite: no texture given; no sprite made");
        return {};
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = WeakHandleOf(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // A zero, negative or NaN value falls back to 100, so the stored scale is positive.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->border_ = border;
    return World::Instance().AdoptAsset(std::move(sprite));
}

// In a 256 x 128 texture, a rectangle from (64, 0) to (128, 32) gives (0.25, 0, 0.5, 0.25).
Vector4 Sprite::outerUV() const {
    const Texture* t = texture();
    // Also keeps the divisions below from dividing by zero.
    if (t == nullptr || t->width() == 0 || t->height() == 0) return Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    const float w = static_cast<float>(t->width());
    const float h = static_cast<float>(t->height());
    return Vector4(rect_.xMin() / w, rect_.yMin() / h, rect_.xMax() / w, rect_.yMax() / h);
}

// With borders of 8 on each side, that same rectangle gives (72 / 256, 8 / 128, 120 / 256, 24 /
// 128).
Vector4 Sprite::innerUV() const {
    const Texture* t = texture();
    if (t == nullptr || t->width() == 0 || t->height() == 0) return Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    const float w = static_cast<float>(t->width());
    const float h = static_cast<float>(t->height());
    return Vector4((rect_.xMin() + border_.x) / w, (rect_.yMin() + border_.y) / h,
                   (rect_.xMax() - border_.z) / w, (rect_.yMax() - border_.w) / h);
}

}  // namespace engine
