#pragma once
// One named value of a material: a float, a four-component vector (colours are vectors), a 4x4
// matrix or a texture. A texture is held by handle, so a destroyed texture reads as none (and
// samples black) instead of dangling.
#include <cstdint>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector4.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"

namespace engine {

enum class PropertyKind : std::uint8_t { Float, Vector, Matrix, Texture };

struct MaterialProperty {
    int id = -1;
    PropertyKind kind = PropertyKind::Float;
    float number = 0.0f;
    Vector4 vector;
    Matrix4x4 matrix;
    Handle<Texture> texture;

    // The value read as another kind: a float reads a vector's x, a vector reads (f, 0, 0, 0).
    float AsFloat() const { return kind == PropertyKind::Vector ? vector.x : number; }
    Vector4 AsVector() const { return kind == PropertyKind::Float ? Vector4(number, 0, 0, 0) : vector; }
};

// The engine's handle of an object that may or may not be shared-owned (a texture made on the stack
// by a test gives an empty handle rather than an exception).
template <class T>
Handle<T> WeakHandleOf(T* object) {
    if (object == nullptr) return {};
    auto owner = static_cast<Object*>(object)->weak_from_this().lock();
    if (!owner) return {};
    return Handle<T>(std::shared_ptr<T>(owner, object));
}

}  // namespace engine
