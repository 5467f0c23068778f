#pragma once
// Presence and identity tests that compare references only: a destroyed engine object that is
// still referenced counts as present here (use the handle's bool, the engine's own test, when a
// destroyed object must count as absent; IsNull_SAFE asks it for a camera). Works on raw pointers,
// smart pointers and engine handles.
#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/handle.h"

namespace QORHelpers::ExtensionsNull {

template <typename T>
bool IsNull(const T* me) {
    return me == nullptr;
}
template <typename T>
bool IsNull(const std::shared_ptr<T>& me) {
    return me == nullptr;
}
template <typename T>
bool IsNull(const std::unique_ptr<T>& me) {
    return me == nullptr;
}
// The reference test of a handle: never set. A destroyed object is still referenced.
template <typename T>
bool IsNull(const engine::Handle<T>& me) {
    return !me.IsSet();
}

template <typename P>
bool NotNull(const P& me) {
    return !IsNull(me);
}

template <typename T>
bool IsSame(const T* me, const T* to) {
    return me == to;
}
template <typename T>
bool IsSame(const std::shared_ptr<T>& me, const std::shared_ptr<T>& to) {
    return me == to;
}
// Same referenced object (two never-set handles are the same), destroyed or not.
template <typename T, typename U>
bool IsSame(const engine::Handle<T>& me, const engine::Handle<U>& to) {
    return me == to;
}

template <typename A, typename B>
bool NotSame(const A& me, const B& to) {
    return !IsSame(me, to);
}

// The engine's own test: true when never set or when the engine has destroyed the camera.
inline bool IsNull_SAFE(const engine::Handle<engine::Camera>& me) { return !me; }
// For a camera pointer from a search within this frame (Camera::main()): null or destroyed.
inline bool IsNull_SAFE(const engine::Camera* me) { return !engine::IsAlive(me); }

}  // namespace QORHelpers::ExtensionsNull
