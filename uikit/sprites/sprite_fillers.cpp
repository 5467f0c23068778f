// What one sprite writes into its layer's mesh: its quad count, its texture rectangle (with the
// animation frame), and the quads of the split and tiled modes. All lengths are atlas texels.
//
// Split modes keep the borders at their texel size (border × sprite size / texture rectangle size,
// 1 for a sprite that is not animated) and stretch the middle between them; an element smaller than
// its two borders makes the end pieces meet at the middle of the inner edges, with a middle of no
// size. Tiled modes lay whole tiles (the sprite's rectangle size) from the left or bottom edge; the
// last one ends at the far edge and shows the matching part of the sprite.
#include <algorithm>
#include <cmath>

#include "core/qor_mathf.h"
#include "uikit/sprites/sprite_2d_renderer.h"
#include "uikit/sprites/sprite_updator.h"

namespace QORUI {

using engine::Vector2;
using engine::Vector4;
using Data = SpriteUpdator::SpriteCachedData;

namespace {

// Indexed by the numeric value of the sprite mode: plain, split horizontally, split vertically,
// split both ways. Tiled modes have no fixed count and are worked out in QuadCount.
constexpr int kQuadsPerMode[4] = {1, 3, 3, 9};

// Four stops along one axis: the element's low edge, the two inner edges, the high edge.
struct Stops {
    float s[4];
};

// A rectangle of no length, as when the sprite is gone, returns the border unscaled and so avoids
// a division by zero.
float Drawn(float border, float spriteLength, float uvLength) {
    return uvLength > 0.0f ? border * spriteLength / uvLength : border;
}

// An element from 0 to 100 with borders 20 and 30 gives stops 0, 20, 70, 100. From 0 to 30 with
// borders of 20 the inner edges cross at 20 and 10, so both move to 15: 0, 15, 15, 30.
Stops SplitPositions(float lo, float hi, float drawnLow, float drawnHigh) {
    float a = lo + drawnLow, b = hi - drawnHigh;
    if (a > b) a = b = (a + b) * 0.5f;
    return {{lo, a, b, hi}};
}

// The element's size plays no part here. When the end pieces are shortened in SplitPositions they
// still show their whole border texture, squeezed and not cropped.
Stops SplitUVs(float lo, float hi, float borderLow, float borderHigh) {
    return {{lo, lo + borderLow, hi - borderHigh, hi}};
}

// Along x (axis 0) or y (axis 1).
Stops PositionStops(const Data& d, int axis) {
    // Texture rectangles are ordered u min, u max, v min, v max, but borders are low x, low y,
    // high x, high y. That is why the x axis pairs b.x with b.z, and the y axis b.y with b.w.
    const Vector4 uv = d.spriteUVs();
    const Vector4 b = d.spriteBorders();
    const Vector2 size = d.spriteSize();
    if (axis == 0)
        return SplitPositions(d._position.x - d._sizeHalf.x, d._position.x + d._sizeHalf.x,
                              Drawn(b.x, size.x, uv.y - uv.x), Drawn(b.z, size.x, uv.y - uv.x));
    return SplitPositions(d._position.y - d._sizeHalf.y, d._position.y + d._sizeHalf.y,
                          Drawn(b.y, size.y, uv.w - uv.z), Drawn(b.w, size.y, uv.w - uv.z));
}

Stops UVStops(const Data& d, int axis) {
    const Vector4 uv = d.spriteUVs();
    const Vector4 b = d.spriteBorders();
    return axis == 0 ? SplitUVs(uv.x, uv.y, b.x, b.z) : SplitUVs(uv.z, uv.w, b.y, b.w);
}

// Turns edges into the centre and half sizes that SetSpritePos expects: x from 10 to 30 becomes
// centre 20, half width 10.
void Quad(Sprite2DRenderer& r, float x0, float x1, float y0, float y1) {
    r.SetSpritePos(Vector2((x0 + x1) * 0.5f, (y0 + y1) * 0.5f), (x1 - x0) * 0.5f, (y1 - y0) * 0.5f);
}

// Tiles along one axis: how many, and piece k's extent in the element and in the texture.
struct Tiling {
    int count = 0;
    float lo = 0, tile = 0, hi = 0, fraction = 1;

    Tiling(float elementLo, float elementLength, float tileLength) : lo(elementLo), tile(tileLength) {
        hi = elementLo + elementLength;
        // Count stays 0 for an empty element or tile, so the fillers' loops write nothing. The
        // negated comparisons also catch NaN, which must not reach the conversion to int.
        if (!(tileLength > 0.0f) || !(elementLength > 0.0f)) return;
        const float tiles = elementLength / tileLength;
        count = static_cast<int>(std::ceil(tiles));
        // An element of 250 with tiles of 100 holds 2.5 tiles: count is 3 and fraction 0.5. An
        // exact 200 gives count 2 and fraction 1, so its last tile is shown whole.
        fraction = 1.0f - (static_cast<float>(count) - tiles);
    }
    float From(int k) const { return lo + tile * static_cast<float>(k); }
    // The last piece ends at hi itself, which keeps rounding in the tile sum from moving the far
    // edge. Other pieces end where From(k + 1) begins, leaving no gap.
    float To(int k) const { return k == count - 1 ? hi : lo + tile * static_cast<float>(k + 1); }
    // Only the last tile is cut: with fraction 0.5 and a texture from 0 to 100 it shows 0 to 50,
    // while the others run to 100.
    float UVTo(int k, float uvLo, float uvHi) const {
        return k == count - 1 ? uvLo + fraction * (uvHi - uvLo) : uvHi;
    }
};

Tiling TilingX(const Data& d) { return Tiling(d._position.x - d._sizeHalf.x, d._size.x, d.spriteSize().x); }
Tiling TilingY(const Data& d) { return Tiling(d._position.y - d._sizeHalf.y, d._size.y, d.spriteSize().y); }

}  // namespace

// ---- the cached data and the sprite ----

Vector2 Data::spriteSize() const {
    // The sprite is held by handle and may be gone. The zero size returned then also makes the
    // tile count 0.
    const engine::Sprite* sprite = _sprite.Get();
    return sprite != nullptr ? Vector2(sprite->rect().width, sprite->rect().height) : Vector2();
}

Vector4 Data::spriteBorders() const {
    const engine::Sprite* sprite = _sprite.Get();
    return sprite != nullptr ? sprite->border() : Vector4();
}

Vector4 Data::spriteUVs() const {
    const engine::Sprite* sprite = _sprite.Get();
    if (sprite == nullptr) return Vector4();
    const engine::Rect& r = sprite->rect();
    Vector4 uv(r.x, r.x + r.width, r.y, r.y + r.height);
    // A frame count of 0 means not animated, and the whole rectangle is used; it also protects the
    // divisions below.
    if (_animMaxFrame == 0) return uv;
    const float frames = static_cast<float>(_animMaxFrame);
    if (_animDir == SpriteUpdator::AnimationDirection::Horizontal) {
        const float w = r.width / frames;
        // For a rectangle at x 0, 400 wide, with 4 frames, frame 2 covers u from 200 to 300.
        uv.x = r.x + static_cast<float>(_animFrame) * w;
        uv.y = uv.x + w;
    } else {
        const float h = r.height / frames;
        // Vertical frames are counted down from the high v end: in a rectangle at y 0, 400 high,
        // with 4 frames, frame 0 covers v from 300 to 400 and frame 3 from 0 to 100.
        uv.z = r.y + static_cast<float>(_animMaxFrame - 1 - _animFrame) * h;
        uv.w = uv.z + h;
    }
    return uv;
}

// Choosing a sprite resets mode, animation and size but keeps the position, so set those after
// this call. The handle is stored first because spriteSize reads it.
void SpriteUpdator::SpriteBase::Sprite(engine::Sprite* sprite) {
    cached._sprite = engine::Handle<engine::Sprite>::From(sprite);
    cached._spriteMode = SpriteMode::None;
    cached._animFrame = 0;
    cached._animMaxFrame = 0;
    Size(cached.spriteSize());
}

// Keeps _sizeHalf in step with _size; the fillers and the alignment code read the half, so the
// size should change through here. The centre stays put, so a resized element grows or shrinks on
// both sides.
void SpriteUpdator::SpriteBase::Size(Vector2 size) {
    cached._size = size;
    cached._sizeHalf = size * 0.5f;
}

void SpriteUpdator::SpriteBase::SetWidth(float width) { Size(Vector2(width, cached._size.y)); }

void SpriteUpdator::SpriteBase::SetHeight(float height) { Size(Vector2(cached._size.x, height)); }

// The count is stored in 8 bits, hence the clamp: 300 becomes 255. A count of 0 or less turns
// animation off, and SetFrame then returns without touching the size.
void SpriteUpdator::SpriteBase::SetupAnim(int maxFrames, AnimationDirection direction) {
    cached._animMaxFrame = static_cast<std::uint8_t>(std::clamp(maxFrames, 0, 255));
    cached._animDir = direction;
    SetFrame(0);
}

void SpriteUpdator::SpriteBase::SetFrame(int frame) {
    if (cached._animMaxFrame == 0) return;
    // Brings the frame into range before it is narrowed to 8 bits: frame 5 of 4 becomes 1.
    cached._animFrame = static_cast<std::uint8_t>(QORCore::QORMathf::Mod(frame, cached._animMaxFrame));
    // The element takes the size of one frame along the animated axis, replacing any width or
    // height set there before. The other axis is kept.
    const Vector2 rect = cached.spriteSize();
    const float frames = static_cast<float>(cached._animMaxFrame);
    if (cached._animDir == AnimationDirection::Horizontal)
        SetWidth(rect.x / frames);
    else
        SetHeight(rect.y / frames);
}

// Turns an edge into the stored centre: x = 100 aligned left with width 40 stores 120. Other
// alignments take x as the centre. The current half size is used, so set the size first.
void SpriteUpdator::SpriteBase::SetX(float x, SpriteAlignment alignment) {
    if (alignment == SpriteAlignment::Left)
        x += cached._sizeHalf.x;
    else if (alignment == SpriteAlignment::Right)
        x -= cached._sizeHalf.x;
    cached._position.x = x;
}

// Same rule upward: y = 10 aligned to the bottom with height 20 stores 20.
void SpriteUpdator::SpriteBase::SetY(float y, SpriteAlignment alignment) {
    if (alignment == SpriteAlignment::Bot)
        y += cached._sizeHalf.y;
    else if (alignment == SpriteAlignment::Top)
        y -= cached._sizeHalf.y;
    cached._position.y = y;
}

// Must agree with the number of quads the fillers write for the mode, since the mesh is sized from
// this sum. An element of 2.5 by 1.5 tiles needs 3 × 2 = 6.
int SpriteUpdator::QuadCount(const Data& sprite) {
    switch (sprite._spriteMode) {
        case SpriteMode::TiledHoriztontal:
            return TilingX(sprite).count;
        case SpriteMode::TiledVertical:
            return TilingY(sprite).count;
        case SpriteMode::Tiled3x3:
            return TilingX(sprite).count * TilingY(sprite).count;
        default: {
            const int mode = static_cast<int>(sprite._spriteMode);
            return mode < 4 ? kQuadsPerMode[mode] : 0;
        }
    }
}

// ---- texture coordinates ----

void SpriteUpdator::create_SplittedHorizontal_UVs(Sprite2DRenderer& r, const Data& s) {
    // The three pieces go from left to right, the order in which the matching position filler
    // writes them.
    const Stops u = UVStops(s, 0);
    const Vector4 uv = s.spriteUVs();
    for (int k = 0; k < 3; ++k) r.SetSpriteUV(Vector4(u.s[k], u.s[k + 1], uv.z, uv.w));
}

void SpriteUpdator::create_SplittedVertical_UVs(Sprite2DRenderer& r, const Data& s) {
    const Stops v = UVStops(s, 1);
    const Vector4 uv = s.spriteUVs();
    // Goes from the high piece to the low one. The position filler loops the same way; changing
    // only one of them would put the high border's texture on the low end.
    for (int k = 2; k >= 0; --k) r.SetSpriteUV(Vector4(uv.x, uv.y, v.s[k], v.s[k + 1]));
}

void SpriteUpdator::create_Splitted3x3_UVs(Sprite2DRenderer& r, const Data& s) {
    const Stops u = UVStops(s, 0), v = UVStops(s, 1);
    // Rows run from high to low and columns from left to right, giving 9 quads in the order used
    // for the positions.
    for (int row = 2; row >= 0; --row)
        for (int column = 0; column < 3; ++column)
            r.SetSpriteUV(Vector4(u.s[column], u.s[column + 1], v.s[row], v.s[row + 1]));
}

void SpriteUpdator::create_TilingHorizontal_UVs(Sprite2DRenderer& r, const Data& s) {
    const Tiling x = TilingX(s);
    const Vector4 uv = s.spriteUVs();
    for (int k = 0; k < x.count; ++k) r.SetSpriteUV(Vector4(uv.x, x.UVTo(k, uv.x, uv.y), uv.z, uv.w));
}

void SpriteUpdator::create_TilingVertical_UVs(Sprite2DRenderer& r, const Data& s) {
    const Tiling y = TilingY(s);
    const Vector4 uv = s.spriteUVs();
    for (int k = 0; k < y.count; ++k) r.SetSpriteUV(Vector4(uv.x, uv.y, uv.z, y.UVTo(k, uv.z, uv.w)));
}

void SpriteUpdator::create_Tiling3x3_UVs(Sprite2DRenderer& r, const Data& s) {
    // Despite the name, the grid is as many tiles as the element needs, and borders are not used.
    // A corner tile may be cut along both axes at once.
    const Tiling x = TilingX(s), y = TilingY(s);
    const Vector4 uv = s.spriteUVs();
    for (int row = 0; row < y.count; ++row)
        for (int column = 0; column < x.count; ++column)
            r.SetSpriteUV(Vector4(uv.x, x.UVTo(column, uv.x, uv.y), uv.z, y.UVTo(row, uv.z, uv.w)));
}

// ---- positions ----

void SpriteUpdator::create_SplittedHorizontal_Verts(Sprite2DRenderer& r, const Data& s) {
    const Stops x = PositionStops(s, 0);
    const float y0 = s._position.y - s._sizeHalf.y, y1 = s._position.y + s._sizeHalf.y;
    for (int k = 0; k < 3; ++k) Quad(r, x.s[k], x.s[k + 1], y0, y1);
}

void SpriteUpdator::create_SplittedVertical_Verts(Sprite2DRenderer& r, const Data& s) {
    const Stops y = PositionStops(s, 1);
    const float x0 = s._position.x - s._sizeHalf.x, x1 = s._position.x + s._sizeHalf.x;
    for (int k = 2; k >= 0; --k) Quad(r, x0, x1, y.s[k], y.s[k + 1]);
}

void SpriteUpdator::create_Splitted3x3_Verts(Sprite2DRenderer& r, const Data& s) {
    const Stops x = PositionStops(s, 0), y = PositionStops(s, 1);
    for (int row = 2; row >= 0; --row)
        for (int column = 0; column < 3; ++column)
            Quad(r, x.s[column], x.s[column + 1], y.s[row], y.s[row + 1]);
}

void SpriteUpdator::create_TilingHorizontal_Verts(Sprite2DRenderer& r, const Data& s) {
    const Tiling x = TilingX(s);
    const float y0 = s._position.y - s._sizeHalf.y, y1 = s._position.y + s._sizeHalf.y;
    for (int k = 0; k < x.count; ++k) Quad(r, x.From(k), x.To(k), y0, y1);
}

void SpriteUpdator::create_TilingVertical_Verts(Sprite2DRenderer& r, const Data& s) {
    const Tiling y = TilingY(s);
    const float x0 = s._position.x - s._sizeHalf.x, x1 = s._position.x + s._sizeHalf.x;
    for (int k = 0; k < y.count; ++k) Quad(r, x0, x1, y.From(k), y.To(k));
}

void SpriteUpdator::create_Tiling3x3_Verts(Sprite2DRenderer& r, const Data& s) {
    const Tiling x = TilingX(s), y = TilingY(s);
    // Starts at the low row, unlike the split grid, and matches the loops of the tiled texture
    // filler.
    for (int row = 0; row < y.count; ++row)
        for (int column = 0; column < x.count; ++column)
            Quad(r, x.From(column), x.To(column), y.From(row), y.To(row));
}

// Indexed by mode number minus 1, as a plain sprite needs no filler. This table and
// positionFillers must keep the same order, which also has to follow the mode values.
const SpriteUpdator::Filler SpriteUpdator::uvFillers[6] = {
    &SpriteUpdator::create_SplittedHorizontal_UVs, &SpriteUpdator::create_SplittedVertical_UVs,
    &SpriteUpdator::create_Splitted3x3_UVs,        &SpriteUpdator::create_TilingHorizontal_UVs,
    &SpriteUpdator::create_TilingVertical_UVs,     &SpriteUpdator::create_Tiling3x3_UVs};

const SpriteUpdator::Filler SpriteUpdator::positionFillers[6] = {
    &SpriteUpdator::create_SplittedHorizontal_Verts, &SpriteUpdator::create_SplittedVertical_Verts,
    &SpriteUpdator::create_Splitted3x3_Verts,        &SpriteUpdator::create_TilingHorizontal_Verts,
    &SpriteUpdator::create_TilingVertical_Verts,     &SpriteUpdator::create_Tiling3x3_Verts};

}  // namespace QORUI
