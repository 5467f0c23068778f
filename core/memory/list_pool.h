#pragma once
// List pools: one static pool of std::vector<T> per element type and pool class. Get() returns an empty
// list whose capacity is at least the request (grown to the next multiple of the step above it);
// Release() gives it back, emptied, capacity kept, so warmed lists never grow again. The caller must
// not use a list after releasing it. ListPool and ListPool2 are unsynchronised (main thread);
// ListPool_SAFE may be used from any thread (its take and give-back are locked). The three classes keep
// separate pools even for the same T.
#include <vector>

#include "core/memory/list_growth.h"
#include "core/memory/object_pool.h"

namespace QORCore {

namespace pool_detail {
template <class T>
void ClearList(std::vector<T>* list) {
    list->clear();
}

// The one implementation under the three list pool classes. Pool is the object pool kind (locked or
// not); Owner is the class built on it and only keeps the classes' pools apart.
template <class T, class Pool, class Owner>
class ListPoolOf {
public:
    static std::vector<T>* Take(int capacity, int growStep) {
        std::vector<T>* list = Lists().Get();
        QORHelpers::ExtensionsList::EnsureCapacity(*list, capacity, growStep);
        list->clear();
        return list;
    }
    static void Give(std::vector<T>* toRelease) { Lists().Release(toRelease); }
    // At least rootCount spare lists, each with capacity for elementsCount.
    static void Warm(int rootCount, int elementsCount, int growStep) {
        if (rootCount <= 0) return;
        std::vector<std::vector<T>*> taken;
        taken.reserve(static_cast<std::size_t>(rootCount));
        for (int i = 0; i < rootCount; ++i) taken.push_back(Take(elementsCount, growStep));
        for (auto* list : taken) Give(list);
    }
    static Pool& Lists() {
        // Never destroyed: lists may be released by other objects during exit.
        static auto* s_ListPool = new Pool(nullptr, &ClearList<T>);
        return *s_ListPool;
    }
};
}  // namespace pool_detail

template <class T>
class ListPool : private pool_detail::ListPoolOf<T, ObjectPool<std::vector<T>>, ListPool<T>> {
    using Shared = pool_detail::ListPoolOf<T, ObjectPool<std::vector<T>>, ListPool<T>>;

public:
    static std::vector<T>* Get(int capacity, int minGrowSize = 10) {
        return Shared::Take(capacity, minGrowSize);
    }
    static void Release(std::vector<T>* toRelease) { Shared::Give(toRelease); }
    static void Warmup2(int rootCount, int elementsCount) { Shared::Warm(rootCount, elementsCount, 10); }
    static ObjectPool<std::vector<T>>& Pool() { return Shared::Lists(); }
};

template <class T>
class ListPool_SAFE : private pool_detail::ListPoolOf<T, ObjectPool_SAFE<std::vector<T>>, ListPool_SAFE<T>> {
    using Shared = pool_detail::ListPoolOf<T, ObjectPool_SAFE<std::vector<T>>, ListPool_SAFE<T>>;

public:
    static constexpr int GrowStep = 20;

    static std::vector<T>* Get(int capacity = 10) { return Shared::Take(capacity, GrowStep); }
    static void Release(std::vector<T>* toRelease) { Shared::Give(toRelease); }
    static void Warmup2(int rootCount, int elementsCount) {
        Shared::Warm(rootCount, elementsCount, GrowStep);
    }
    static ObjectPool_SAFE<std::vector<T>>& Pool() { return Shared::Lists(); }
};

// A separate unsynchronised pool of the same kind as ListPool (no warm-up).
template <class T>
class ListPool2 : private pool_detail::ListPoolOf<T, ObjectPool<std::vector<T>>, ListPool2<T>> {
    using Shared = pool_detail::ListPoolOf<T, ObjectPool<std::vector<T>>, ListPool2<T>>;

public:
    static std::vector<T>* Get(int capacity, int minGrowSize = 10) {
        return Shared::Take(capacity, minGrowSize);
    }
    static void Release(std::vector<T>* toRelease) { Shared::Give(toRelease); }
    static ObjectPool<std::vector<T>>& Pool() { return Shared::Lists(); }
};

}  // namespace QORCore
