#pragma once
// Scene singletons: managers and stores placed in a scene or template and reached through a static
// instance(). T is the concrete subclass itself and implements initSingleton(), which ends with
// initDone_CallThisLast(this) (Singleton) or initDone(this) (SingletonLumo). The instance is found on
// demand among the loaded scenes' active objects and initialised once; afterwards the component keeps
// itself or destroys itself or its object, as its mode says, while IsInitialized stays true and
// instance() stops searching (a destroyed instance then reads as null). A search that finds none is
// remembered until the next scene load or until an instance is enabled (its wake included), so reads
// on a per-frame path never search the whole World again and again.
//   Singleton<T>     over PlainBehavior: persistent by default, and a second copy destroys its object.
//   SingletonLumo<T> over LumoBehavior: registered with the frame loop while enabled; no persistence and
//                    no duplicate handling.
// Main thread only.
#include "core/lumo_behavior.h"
#include "core/plain_behavior.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/searched_none.h"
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

// The one implementation under both singleton kinds: the instance of T and whether it has been
// initialised. A class is one kind or the other, so the state is kept per T.
template <class T>
class Instance {
public:
    // The instance, found among the loaded scenes and initialised on the first read that finds it.
    static T* Get() {
        if (!initialized) {
            if (none.Holds()) return instance.Get();
            T* found = engine::World::Instance().FindObjectOfType<T>();
            instance = engine::Handle<T>::From(found);
            if (found == nullptr) {
                none.Remember();
            } else {
                none.Forget();
                found->initSingleton();
            }
        }
        return instance.Get();
    }
    // An instance came (or came back): the next read searches again.
    static void ForgetNone() { none.Forget(); }
    static T* Stored() { return instance.Get(); }
    static void Store(T* inst) { instance = engine::Handle<T>::From(inst); }
    static bool Initialized() { return initialized; }
    // Marks the instance initialised, then lets it keep or destroy itself as its mode says.
    static void Done(T* inst, SingletonInitMode mode, engine::Component& self) {
        initialized = true;
        Store(inst);
        ApplyMode(mode, self);
    }
    static void Reset() {
        initialized = false;
        none.Forget();
        instance.Reset();
    }

private:
    static inline bool initialized = false;
    static inline engine::SearchedNone none;
    static inline engine::Handle<T> instance;
};
}  // namespace singleton_detail

template <class T>
class Singleton : public PlainBehavior, public ISingletonInitialize {
    using State = singleton_detail::Instance<T>;

public:
    bool isPersistent = true;
    SingletonInitMode singletonMode = SingletonInitMode::Keep;
    bool destroyImmediateDuplicates = true;

    static T* instance() { return State::Get(); }
    static bool IsInitialized() { return State::Initialized(); }

    void initDone_CallThisLast(T* inst) { State::Done(inst, singletonMode, *this); }
    void doMode() { singleton_detail::ApplyMode(singletonMode, *this); }

    // For subclasses' Start: a copy made after initialisation destroys its own object.
    void CheckDoubleStartAndDestroyDuplicates() {
        if (State::Initialized() && destroyImmediateDuplicates && State::Stored() != static_cast<T*>(this))
            engine::World::Instance().Destroy(&gameObject());
    }

    void Awake() override {
        T* stored = State::Stored();
        if (destroyImmediateDuplicates && stored != nullptr && stored != static_cast<T*>(this)) {
            engine::World::Instance().Destroy(&gameObject());
            return;
        }
        if (isPersistent) gameObject().MarkPersistent();
        State::Store(static_cast<T*>(this));
        State::ForgetNone();
        PlainBehavior::Awake();
    }
    void OnEnable() override {
        PlainBehavior::OnEnable();
        State::ForgetNone();
    }

    // Forgets the instance and the initialised flag (tests).
    static void ResetSingleton() { State::Reset(); }
};

template <class T>
class SingletonLumo : public LumoBehavior, public ISingletonInitialize {
    using State = singleton_detail::Instance<T>;

public:
    SingletonInitMode mode = SingletonInitMode::Keep;

    static T* instance() { return State::Get(); }
    static bool IsInitialized() { return State::Initialized(); }

    void initDone(T* inst) { State::Done(inst, mode, *this); }
    void doMode() { singleton_detail::ApplyMode(mode, *this); }

    void OnEnable() override {
        LumoBehavior::OnEnable();
        State::ForgetNone();
    }

    static void ResetSingleton() { State::Reset(); }
};

}  // namespace QORCore
