#pragma once
// The pixels a screen-space triangle covers, as the readings of drawn frames take them: a pixel is in when
// its centre lies in the triangle (a centre on a shared edge belongs to both triangles), and it is handed
// over with its barycentric weights, so that the reader can interpolate what the triangle's corners carry
// (texture coordinates, opacity).
#include <algorithm>
#include <cmath>

#include "engine/math/vector2.h"

namespace QORxDebugging::TrianglePixels {

inline float Cross(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Calls at(x, y, w0, w1, w2) for every pixel of [x0, x1) x [y0, y1) whose centre lies in the triangle,
// with the weights of its three corners. A triangle without area (a space, a dropped character) covers
// none.
template <class At>
void ForEachPixelIn(const engine::Vector2 (&corner)[3], int x0, int y0, int x1, int y1, At&& at) {
    const float area = Cross(corner[0], corner[1], corner[2]);
    if (std::fabs(area) < 1e-6f) return;
    const float minX = std::min({corner[0].x, corner[1].x, corner[2].x});
    const float maxX = std::max({corner[0].x, corner[1].x, corner[2].x});
    const float minY = std::min({corner[0].y, corner[1].y, corner[2].y});
    const float maxY = std::max({corner[0].y, corner[1].y, corner[2].y});
    const int fromX = std::max(x0, static_cast<int>(std::floor(minX)));
    const int toX = std::min(x1, static_cast<int>(std::ceil(maxX)));
    const int fromY = std::max(y0, static_cast<int>(std::floor(minY)));
    const int toY = std::min(y1, static_cast<int>(std::ceil(maxY)));
    for (int y = fromY; y < toY; ++y) {
        for (int x = fromX; x < toX; ++x) {
            const engine::Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float w0 = Cross(corner[1], corner[2], p) / area;
            const float w1 = Cross(corner[2], corner[0], p) / area;
            const float w2 = 1.0f - w0 - w1;
            constexpr float kEdge = -1e-4f;
            if (w0 < kEdge || w1 < kEdge || w2 < kEdge) continue;
            at(x, y, w0, w1, w2);
        }
    }
}

}  // namespace QORxDebugging::TrianglePixels
