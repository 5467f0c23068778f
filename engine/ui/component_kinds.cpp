#include "engine/ui/component_kinds.h"

#include <array>
#include <cstddef>
#include <typeinfo>

#include "engine/render/render_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

struct KindEntry {
    const std::type_info* type = nullptr;
    std::uint8_t bits = 0;
};

// Open addressing on the type_info's address: a dynamic type has one type_info object, so equal
// addresses are the same type. Far more slots than the program has component types.
constexpr std::size_t kSlots = 1024;
std::array<KindEntry, kSlots>& Table() {
    static std::array<KindEntry, kSlots> table{};
    return table;
}

std::uint8_t Classify(const Component& component) {
    std::uint8_t bits = 0;
    if (dynamic_cast<const Graphic*>(&component) != nullptr) bits |= ComponentKinds::kGraphic;
    if (dynamic_cast<const Canvas*>(&component) != nullptr) bits |= ComponentKinds::kCanvas;
    if (dynamic_cast<const Drawable*>(&component) != nullptr) bits |= ComponentKinds::kDrawable;
    return bits;
}

}  // namespace

std::uint8_t ComponentKinds::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    auto& table = Table();
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
    for (std::size_t probes = 0; probes < kSlots; ++probes) {
        KindEntry& entry = table[slot];
        if (entry.type == type) return entry.bits;
        if (entry.type == nullptr) {
            entry.type = type;
            entry.bits = Classify(component);
            return entry.bits;
        }
        slot = (slot + 1) % kSlots;
    }
    return Classify(component);  // a full table still answers, only slower
}

Graphic* ComponentKinds::AsGraphic(Component& component) {
    // Component is a plain (non-virtual) base of Graphic, so the static cast is exact once the kind
    // says the object is one.
    return (Of(component) & kGraphic) != 0 ? static_cast<Graphic*>(&component) : nullptr;
}

Canvas* ComponentKinds::AsCanvas(Component& component) {
    return (Of(component) & kCanvas) != 0 ? static_cast<Canvas*>(&component) : nullptr;
}

Drawable* ComponentKinds::AsDrawable(Component& component) {
    // Drawable is a side interface: a cross cast, asked only of the types that have it.
    return (Of(component) & kDrawable) != 0 ? dynamic_cast<Drawable*>(&component) : nullptr;
}

}  // namespace engine
