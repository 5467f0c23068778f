#pragma once
// What a component is to the canvas walk: a graphic, a canvas, a 3D drawable, or none of these.
//
// The walk asks this of every component under every root canvas each frame. Asked with dynamic_cast
// it cost most of the UI's frame (three failing casts for most components, each walking a deep class
// tree); the answer depends only on the component's dynamic type, so it is worked out once per type
// and kept in a fixed table (no allocation, ever). Main thread only.
#include <cstdint>

namespace engine {

class Canvas;
class Component;
class Drawable;
class Graphic;

class ComponentKinds {
public:
    enum Bits : std::uint8_t { kGraphic = 1, kCanvas = 2, kDrawable = 4 };

    // The kind bits of the component's dynamic type.
    static std::uint8_t Of(const Component& component);

    // Null unless the component is one; checked against the kind bits, no cast search for the others.
    static Graphic* AsGraphic(Component& component);
    static Canvas* AsCanvas(Component& component);
    static Drawable* AsDrawable(Component& component);
};

}  // namespace engine
