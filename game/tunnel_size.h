#pragma once
// TunnelSize: the tunnel's cross-section as half extents (half width, half height) in metres, with the
// mappings from normalised coordinates onto it. A plain value; 10 by 10 is the default tunnel.
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace Helixor {

struct TunnelSize {
    engine::Vector2 wh{0.0f, 0.0f};

    constexpr TunnelSize() = default;
    constexpr explicit TunnelSize(engine::Vector2 halfExtents) : wh(halfExtents) {}

    static constexpr TunnelSize one() { return TunnelSize({1.0f, 1.0f}); }
    static constexpr TunnelSize zero() { return TunnelSize({0.0f, 0.0f}); }
    static constexpr TunnelSize radial_10() { return TunnelSize({10.0f, 10.0f}); }

    engine::Vector2 RawRadius() const { return wh; }
    void SetRawRadius(engine::Vector2 value) { wh = value; }
    engine::Vector2 RawDiameter() const { return {2.0f * wh.x, 2.0f * wh.y}; }
    void SetRawDiameter(engine::Vector2 value) { wh = {value.x * 0.5f, value.y * 0.5f}; }
    // Left, bottom, right, top.
    engine::Vector4 RawArea_LB_RT() const { return {-wh.x, -wh.y, wh.x, wh.y}; }
    engine::Vector2 GetPaddedRadius(float padding) const { return {wh.x + padding, wh.y + padding}; }
    // The area shrunk by padding on every side.
    engine::Vector4 GetPaddedArea_LB_RT(float padding) const {
        return {padding - wh.x, padding - wh.y, wh.x - padding, wh.y - padding};
    }

    float Left() const { return -wh.x; }
    float Right() const { return wh.x; }
    float Top() const { return wh.y; }
    float Bot() const { return -wh.y; }
    // All four read the half extents: the names are kept for their call sites.
    float Width() const { return wh.x; }
    float Height() const { return wh.y; }
    float WidthRadius() const { return wh.x; }
    float HeightRadius() const { return wh.y; }
    float WidthFull() const { return 2.0f * wh.x; }
    float HeightFull() const { return 2.0f * wh.y; }
    void Add(engine::Vector2 value) { wh = {wh.x + value.x, wh.y + value.y}; }

    static constexpr engine::Vector4 TunnelNormalizedRange() { return {-1.0f, -1.0f, 1.0f, 1.0f}; }
    // -1..1 onto -w..w (or -h..h), unclamped.
    float CalcX4Normalized11(float lerp) const { return lerp * wh.x; }
    float CalcY4Normalized11(float lerp) const { return lerp * wh.y; }
    engine::Vector2 CalcPos4Normalized11(engine::Vector2 normPos) const {
        return {CalcX4Normalized11(normPos.x), CalcY4Normalized11(normPos.y)};
    }
    // 0..1 (clamped) onto -w..w (or -h..h).
    float CalcX4Lerp(float lerp) const { return -wh.x + 2.0f * wh.x * engine::Mathf::Clamp01(lerp); }
    float CalcY4Lerp(float lerp) const { return -wh.y + 2.0f * wh.y * engine::Mathf::Clamp01(lerp); }
};

}  // namespace Helixor
