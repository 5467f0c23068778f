#pragma once
// Scene singletons: managers and stores placed in a scene or template and reached through a static
// instance(). T is the concrete subclass itself and implements initSingleton(), which ends with
// initDone_CallThisLast(this) (Singleton) or initDone(this) (SingletonLumo). The instance is found on
// demand among the loaded scenes' active objects and initialised once; afterwards the component keeps
// itself or destroys itself or its object, as its mode says, while IsInitialized stays true and
// instance() stops searching (a destroyed instance then reads as null).
//   Singleton<T>     over PlainBehavior: persistent by default, and a second copy destroys its object.
//   SingletonLumo<T> over LumoBehavior: registered with the frame loop while enabled; no persistence and
//                    no duplicate handling.
// Main thread only.
#include "core/lumo_behavior.h"
#include "core/plain_behavior.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace QORCore {

class ISingletonInitialize {
public:
    virtual ~ISingletonInitialize() = default;
    virtual void initSingleton() = 0;
};

// What a singleton does with itself once initialised. The *_KeepInEditor forms act as their plain
// counterparts (there is no editor at run time).
enum class SingletonInitMode {
    Keep = 0,
    DestroyComponent = 1,
    DestroyGameObject = 2,
    DestroyComponent_KeepInEditor = 3,
    DestroyGameObject_KeepInEditor = 4,
};

namespace singleton_detail {
inline void ApplyMode(SingletonInitMode mode, engine::Component& self) {
    switch (mode) {
        case SingletonInitMode::DestroyComponent:
        case SingletonInitMode::DestroyComponent_KeepInEditor:
            engine::World::Instance().Destroy(&self);
            break;
        case SingletonInitMode::DestroyGameObject:
        case SingletonInitMode::DestroyGameObject_KeepInEditor:
            engine::World::Instance().Destroy(&self.gameObject());
            break;
        default:
            break;
    }
}
}  // namespace singleton_detail

template <class T>
class Singleton : public PlainBehavior, public ISingletonInitialize {
public:
    bool isPersistent = true;
    SingletonInitMode singletonMode = SingletonInitMode::Keep;
    bool destroyImmediateDuplicates = true;

    static T* instance() {
        if (!_isInitialized) {
            T* found = engine::World::Instance().FindObjectOfType<T>();
            _instance = engine::Handle<T>::From(found);
            if (found != nullptr) found->initSingleton();
        }
        return _instance.Get();
    }
    static bool IsInitialized() { return _isInitialized; }

    void initDone_CallThisLast(T* inst) {
        _isInitialized = true;
        _instance = engine::Handle<T>::From(inst);
        doMode();
    }
    void doMode() { singleton_detail::ApplyMode(singletonMode, *this); }

    // For subclasses' Start: a copy made after initialisation destroys its own object.
    void CheckDoubleStartAndDestroyDuplicates() {
        if (_isInitialized && destroyImmediateDuplicates && _instance.Get() != static_cast<T*>(this))
            engine::World::Instance().Destroy(&gameObject());
    }

    void Awake() override {
        T* stored = _instance.Get();
        if (destroyImmediateDuplicates && stored != nullptr && stored != static_cast<T*>(this)) {
            engine::World::Instance().Destroy(&gameObject());
            return;
        }
        if (isPersistent) gameObject().MarkPersistent();
        _instance = engine::Handle<T>::From(static_cast<T*>(this));
        PlainBehavior::Awake();
    }

    // Forgets the instance and the initialised flag (tests).
    static void ResetSingleton() {
        _isInitialized = false;
        _instance.Reset();
    }

private:
    static inline bool _isInitialized = false;
    static inline engine::Handle<T> _instance;
};

template <class T>
class SingletonLumo : public LumoBehavior, public ISingletonInitialize {
public:
    SingletonInitMode mode = SingletonInitMode::Keep;

    static T* instance() {
        if (!_isInitialized) {
            T* found = engine::World::Instance().FindObjectOfType<T>();
            _instance = engine::Handle<T>::From(found);
            if (found != nullptr) found->initSingleton();
        }
        return _instance.Get();
    }
    static bool IsInitialized() { return _isInitialized; }

    void initDone(T* inst) {
        _isInitialized = true;
        _instance = engine::Handle<T>::From(inst);
        doMode();
    }
    void doMode() { singleton_detail::ApplyMode(mode, *this); }

    static void ResetSingleton() {
        _isInitialized = false;
        _instance.Reset();
    }

private:
    static inline bool _isInitialized = false;
    static inline engine::Handle<T> _instance;
};

}  // namespace QORCore
