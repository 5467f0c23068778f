#pragma once
// What the screens check reads of every drawn element of a screen (its icons, images, rings, bars,
// plates, 3D objects and labels), on plain data: where it draws (the pixels its mesh lays light or
// shadow on, counted past the window's edges too, so a ring cut by the edge shows as off the screen)
// and whether it keeps its place:
//   - off screen: it draws past the window's edge;
//   - clipped: a figure (icon, bar, 3D object, label) draws past the button it is part of, or past
//     the plate laid under it;
//   - overlapping: two figures touch or cross (a tick over a label, a count over its icon), a figure
//     crosses the edge of a plate, frame or ring it does not belong to or lies on another button, a
//     button's ground (its plate, frame or ring) touches a ground it does not hold or lie on whole, or
//     two page plates cross.
// Parts of one drawing (the slots of one slider, the layers stretched over one rect) do not count
// against each other. Screen pixels count from the bottom left; boxes are half-open, as in
// label_reading.h.
#include <functional>
#include <string>
#include <vector>

#include "devtools/label_reading.h"
#include "engine/math/vector2.h"

namespace QORxDebugging::ElementReading {

using LabelReading::PixelBox;

enum class ElementKind { Label, Icon, Bar, Object3D, Image, Plate, Frame };
// Plates, frames and rings (Frame) and images are what other elements lie on.
bool IsGround(ElementKind kind);
const char* KindName(ElementKind kind);

struct DrawnElement {
    std::string screen;  // the root canvas's object
    std::string name;    // the element's object, under its parent's name
    ElementKind kind = ElementKind::Icon;
    PixelBox extent;                // every pixel it draws, not cut by the window
    const void* object = nullptr;   // its scene object
    const void* owner = nullptr;    // the button it is part of, if any
    const void* plate = nullptr;    // the plate laid under it for it (a label's own plate), if any
    const void* drawing = nullptr;  // the drawing it is one part of (a slider, a stretched layer), if any
    std::vector<const void*> ancestors;  // the objects it lies under
    bool hasContainer = false;
    PixelBox container;  // the button or plate it must keep within
    // Findings (a label's clipped and overlapping may come from the label survey already).
    bool offScreen = false;
    bool clipped = false;
    bool overlapping = false;
    std::string overlapsWith;
    bool faulty() const { return offScreen || clipped || overlapping; }
};

// Pixels of slack for rounding where a box meets its container, the window or a neighbour.
inline constexpr int kSlack = 1;

// Marks every element that leaves the window, its container, or crosses a neighbour (pairs on one
// screen only). Labels' containment is the label survey's; label pairs are not compared here.
void JudgeElements(std::vector<DrawnElement>& elements, const PixelBox& window);

// Whether two boxes share a pixel or lie side by side with no clear pixel between them.
bool Touch(const PixelBox& a, const PixelBox& b);

// One triangle of an element's mesh as drawn: corners in screen pixels, their texture coordinates and
// their vertex alpha.
struct MeshTriangle {
    engine::Vector2 screen[3];
    engine::Vector2 uv[3];
    float alpha[3] = {1.0f, 1.0f, 1.0f};
};
// The light (0..1) an element's texture lays down at texture coordinates.
using LightAt = std::function<float(float u, float v)>;
// Light times vertex alpha above this is a pixel the element draws (its fading fringe is left out).
inline constexpr float kDrawnLight = 0.2f;

// The box of the pixels whose centres lie in a triangle where the element draws, searched within
// `bounds` (which may reach past the window).
PixelBox DrawnExtent(const std::vector<MeshTriangle>& triangles, const LightAt& light,
                     const PixelBox& bounds);
// The pixels within a width x height window where the element draws, as y x width + x, each once.
std::vector<int> DrawnPixels(const std::vector<MeshTriangle>& triangles, const LightAt& light, int width,
                             int height);

}  // namespace QORxDebugging::ElementReading
