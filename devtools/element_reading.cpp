#include "devtools/element_reading.h"

#include <algorithm>
#include <cmath>

namespace QORxDebugging::ElementReading {

using LabelReading::Inside;
using LabelReading::Overlaps;

bool IsGround(ElementKind kind) {
    return kind == ElementKind::Plate || kind == ElementKind::Frame || kind == ElementKind::Image;
}

const char* KindName(ElementKind kind) {
    switch (kind) {
        case ElementKind::Label:
            return "label";
        case ElementKind::Icon:
            return "icon";
        case ElementKind::Bar:
            return "bar";
        case ElementKind::Object3D:
            return "3D object";
        case ElementKind::Image:
            return "image";
        case ElementKind::Plate:
            return "plate";
        case ElementKind::Frame:
            return "frame";
    }
    return "element";
}

bool Touch(const PixelBox& a, const PixelBox& b) {
    if (a.empty() || b.empty()) return false;
    const int w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const int h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    return w >= 0 && h >= 0;
}

namespace {

bool Holds(const std::vector<const void*>& list, const void* object) {
    return object != nullptr && std::find(list.begin(), list.end(), object) != list.end();
}

// One is part of the other, lies on the plate laid for it, or both are parts of one drawing.
bool Related(const DrawnElement& a, const DrawnElement& b) {
    return Holds(b.ancestors, a.object) || Holds(a.ancestors, b.object) ||
           (a.plate != nullptr && a.plate == b.object) || (b.plate != nullptr && b.plate == a.object) ||
           (a.drawing != nullptr && a.drawing == b.drawing);
}

void Mark(DrawnElement& element, const DrawnElement& other, const char* how) {
    if (element.overlapping) return;
    element.overlapping = true;
    element.overlapsWith = std::string(how) + " " + KindName(other.kind) + " " + other.name;
}

// A ground drawn as a part of the button itself (its frame, ring or shadow), under which the button's
// other parts lie.
bool OwnGround(const DrawnElement& ground, const DrawnElement& of) {
    return of.owner != nullptr && !ground.ancestors.empty() && ground.ancestors.front() == of.owner;
}

void JudgePair(DrawnElement& a, DrawnElement& b) {
    const bool groundA = IsGround(a.kind);
    const bool groundB = IsGround(b.kind);
    if (!groundA && !groundB) {
        // Two figures: a clear pixel between them, or one reads as a part of the other.
        if (Touch(a.extent, b.extent)) {
            Mark(a, b, "touches the");
            Mark(b, a, "touches the");
        }
        return;
    }
    if (groundA != groundB) {
        DrawnElement& figure = groundA ? b : a;
        DrawnElement& ground = groundA ? a : b;
        // A figure on its own button: whether it keeps within it is the container's rule.
        if (OwnGround(ground, figure) || !Overlaps(figure.extent, ground.extent, kSlack)) return;
        if (!Inside(figure.extent, ground.extent, kSlack)) {
            Mark(figure, ground, "crosses the edge of the");
            Mark(ground, figure, "is crossed by the");
        } else if (ground.owner != nullptr) {
            // On a page's plate a figure lies where it was put; on a button's it lies on another element.
            Mark(figure, ground, "lies on the");
            Mark(ground, figure, "lies under the");
        }
        return;
    }
    if (OwnGround(a, b) || OwnGround(b, a)) return;
    // A button lies on a page's plate (or a popup's backdrop) whole.
    if ((a.owner == nullptr && Inside(b.extent, a.extent, kSlack)) ||
        (b.owner == nullptr && Inside(a.extent, b.extent, kSlack)))
        return;
    if (a.owner != nullptr || b.owner != nullptr) {
        // A button keeps a clear pixel from every ground it does not hold, or they read as one.
        if (Touch(a.extent, b.extent)) {
            Mark(a, b, "touches the");
            Mark(b, a, "touches the");
        }
        return;
    }
    if (Overlaps(a.extent, b.extent, kSlack)) {
        Mark(a, b, "crosses the");
        Mark(b, a, "crosses the");
    }
}

}  // namespace

void JudgeElements(std::vector<DrawnElement>& elements, const PixelBox& window) {
    for (DrawnElement& element : elements) {
        if (element.extent.empty()) continue;
        if (!Inside(element.extent, window, kSlack)) element.offScreen = true;
        if (element.kind != ElementKind::Label && !IsGround(element.kind) && element.hasContainer &&
            !Inside(element.extent, element.container, kSlack))
            element.clipped = true;
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            DrawnElement& a = elements[i];
            DrawnElement& b = elements[j];
            if (a.screen != b.screen || a.extent.empty() || b.extent.empty()) continue;
            if (a.kind == ElementKind::Label && b.kind == ElementKind::Label) continue;
            if (Related(a, b)) continue;
            JudgePair(a, b);
        }
    }
}

namespace {

float Cross(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Calls `at(x, y)` for every pixel of `bounds` whose centre lies in a triangle where the element draws.
template <class At>
void ForEachDrawnPixel(const std::vector<MeshTriangle>& triangles, const LightAt& light,
                       const PixelBox& bounds, At&& at) {
    for (const MeshTriangle& t : triangles) {
        const float area = Cross(t.screen[0], t.screen[1], t.screen[2]);
        if (std::fabs(area) < 1e-6f) continue;
        const float minX = std::min({t.screen[0].x, t.screen[1].x, t.screen[2].x});
        const float maxX = std::max({t.screen[0].x, t.screen[1].x, t.screen[2].x});
        const float minY = std::min({t.screen[0].y, t.screen[1].y, t.screen[2].y});
        const float maxY = std::max({t.screen[0].y, t.screen[1].y, t.screen[2].y});
        const int x0 = std::max(bounds.x0, static_cast<int>(std::floor(minX)));
        const int x1 = std::min(bounds.x1, static_cast<int>(std::ceil(maxX)));
        const int y0 = std::max(bounds.y0, static_cast<int>(std::floor(minY)));
        const int y1 = std::min(bounds.y1, static_cast<int>(std::ceil(maxY)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const engine::Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float w0 = Cross(t.screen[1], t.screen[2], p) / area;
                const float w1 = Cross(t.screen[2], t.screen[0], p) / area;
                const float w2 = 1.0f - w0 - w1;
                constexpr float kEdge = -1e-4f;
                if (w0 < kEdge || w1 < kEdge || w2 < kEdge) continue;
                const float u = w0 * t.uv[0].x + w1 * t.uv[1].x + w2 * t.uv[2].x;
                const float v = w0 * t.uv[0].y + w1 * t.uv[1].y + w2 * t.uv[2].y;
                const float alpha = w0 * t.alpha[0] + w1 * t.alpha[1] + w2 * t.alpha[2];
                if (light(u, v) * alpha > kDrawnLight) at(x, y);
            }
        }
    }
}

}  // namespace

PixelBox DrawnExtent(const std::vector<MeshTriangle>& triangles, const LightAt& light,
                     const PixelBox& bounds) {
    PixelBox extent;
    ForEachDrawnPixel(triangles, light, bounds, [&extent](int x, int y) {
        extent.Add({x, y, x + 1, y + 1});
    });
    return extent;
}

std::vector<int> DrawnPixels(const std::vector<MeshTriangle>& triangles, const LightAt& light, int width,
                             int height) {
    std::vector<int> pixels;
    ForEachDrawnPixel(triangles, light, PixelBox{0, 0, width, height},
                      [&pixels, width](int x, int y) { pixels.push_back(y * width + x); });
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

}  // namespace QORxDebugging::ElementReading
