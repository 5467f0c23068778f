#pragma once
// The special items of the set-piece library: pooled level objects without a kind or a mesh instance,
// moved by one or two locators and drawn (where they draw at all) with volume lasers. Each class has its
// own locked pool; an item lives from its factory until its locators die, when the object core ends it
// and hands it back. Every hand-back runs the base clean-up, returns the behaviour, the mover with its
// locators and their cursor copies, and then the class's own clean-up. Main thread only.
#include "core/memory/object_pool.h"
#include "objects/level_object_base.h"

namespace Helixor {

class World;

class ItemBase : public LevelObjectBase {
public:
    // The pool's release action.
    void recycle() override;

    // The world with its cursors, or null with a log line naming the factory.
    static World* worldFor(const char* factory);

protected:
    // What the class frees of its own (lasers, points) after the shared clean-up.
    virtual void clean() {}
};

template <class T>
class PooledItem : public ItemBase {
public:
    void Recycle() override {
        if (liveStatus == ObjectLiveStatus::Recycled) return;  // already back in its pool
        pooled().Release(static_cast<T*>(this));
    }
    static void Warmup(int elementsCount) { pooled().Warmup(elementsCount); }
    static int PooledCount() { return pooled().CountSpare(); }

protected:
    static T* take() {
        T* item = pooled().Get();
        item->liveStatus = ObjectLiveStatus::Live;
        item->canCollide2Player_OrCauseTrigger = true;
        return item;
    }

private:
    static QORCore::ObjectPool_SAFE<T>& pooled() {
        static QORCore::ObjectPool_SAFE<T> pool(nullptr, [](T* item) { item->recycle(); });
        return pool;
    }
};

}  // namespace Helixor
