#pragma once
// A non-owning reference to an engine object.
//
// Three states, which the game tells apart on purpose:
//   - empty:     never set (IsSet() false, IsDestroyed() false, bool false);
//   - alive:     set and the object exists (IsSet() true, bool true);
//   - destroyed: set, but the engine has destroyed the object (IsSet() true, IsDestroyed() true, bool false).
// The bool conversion is the engine's own presence test; IsSet() is the plain reference test.
// Copying a handle allocates nothing. Get() returns a pointer that is valid until the next destroy step
// of the engine; do not keep it across frames, keep the handle.
#include <memory>
#include <type_traits>

#include "engine/scene/object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(const std::shared_ptr<T>& owner) : ref_(owner) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : ref_(other.ref_) {}

    // Made from an object the engine already owns (a component's `this`, a reference from a search).
    static Handle From(T* object) {
        if (object == nullptr) return Handle();
        return Handle(std::static_pointer_cast<T>(static_cast<Object*>(object)->shared_from_this()));
    }
    static Handle From(T& object) { return From(&object); }

    bool IsSet() const {
        const std::weak_ptr<T> empty;
        return ref_.owner_before(empty) || empty.owner_before(ref_);
    }
    bool IsDestroyed() const { return IsSet() && Get() == nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* Get() const {
        // The owner is kept by the engine, so the object outlives this lock; the destroyed flag is set
        // before the engine lets go, which makes a destroy visible at once.
        T* object = ref_.lock().get();
        if (object == nullptr || static_cast<const Object*>(object)->destroyed()) return nullptr;
        return object;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Null when not alive or not of type U.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    void Reset() { ref_.reset(); }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return !ref_.owner_before(other.ref_) && !other.ref_.owner_before(ref_);
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Handle;
    std::weak_ptr<T> ref_;
};

template <class T>
Handle<T> HandleOf(T& object) {
    return Handle<T>::From(&object);
}
template <class T>
Handle<T> HandleOf(T* object) {
    return Handle<T>::From(object);
}

// The engine's presence test for a raw pointer obtained from a search: non-null and not destroyed.
inline bool IsAlive(const Object* object) { return object != nullptr && !object->destroyed(); }

}  // namespace engine
