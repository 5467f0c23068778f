#include "devtools/element_reading.h"

#include <algorithm>
#include <cmath>

#include "devtools/triangle_pixels.h"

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

// Calls `at(x, y)` for every pixel of `bounds` whose centre lies in a triangle where the element draws.
template <class At>
void ForEachDrawnPixel(const std::vector<MeshTriangle>& triangles, const LightAt& light,
                       const PixelBox& bounds, At&& at) {
    for (const MeshTriangle& t : triangles) {
        TrianglePixels::ForEachPixelIn(t.screen, bounds.x0, bounds.y0, bounds.x1, bounds.y1,
                                       [&](int x, int y, float w0, float w1, float w2) {
                                           const float u = w0 * t.uv[0].x + w1 * t.uv[1].x + w2 * t.uv[2].x;
                                           const float v = w0 * t.uv[0].y + w1 * t.uv[1].y + w2 * t.uv[2].y;
                                           const float alpha =
                                               w0 * t.alpha[0] + w1 * t.alpha[1] + w2 * t.alpha[2];
                                           if (light(u, v) * alpha > kDrawnLight) at(x, y);
                                       });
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
