#pragma once
// List pools: one static pool of std::vector<T> per element type and pool class. Get() returns an empty
// list whose capacity is at least the request (grown to the next multiple of the step above it);
// Release() gives it back, emptied, capacity kept, so warmed lists never grow again. The caller must
// not use a list after releasing it. ListPool and ListPool2 are unsynchronised (main thread);
// ListPool_SAFE may be used from any thread (its take and give-back are locked). The three classes keep
// separate pools even for the same T.
#include <vector>

#include "core/memory/object_pool.h"
#include "helpers/collections/extensions_list.h"

namespace QORCore {

namespace pool_detail {
template <class T>
void ClearList(std::vector<T>* list) {
    list->clear();
}
}  // namespace pool_detail

template <class T>
class ListPool {
public:
    static std::vector<T>* Get(int capacity, int minGrowSize = 10) {
        std::vector<T>* list = Pool().Get();
        QORHelpers::ExtensionsList::EnsureCapacity(*list, capacity, minGrowSize);
        list->clear();
        return list;
    }
    static void Release(std::vector<T>* toRelease) { Pool().Release(toRelease); }
    // At least rootCount spare lists, each with capacity for elementsCount.
    static void Warmup2(int rootCount, int elementsCount) {
        if (rootCount <= 0) return;
        std::vector<std::vector<T>*> taken;
        taken.reserve(static_cast<std::size_t>(rootCount));
        for (int i = 0; i < rootCount; ++i) taken.push_back(Get(elementsCount, 10));
        for (auto* list : taken) Release(list);
    }
    static ObjectPool<std::vector<T>>& Pool() {
        // Never destroyed: lists may be released by other objects during exit.
        static auto* s_ListPool = new ObjectPool<std::vector<T>>(nullptr, &pool_detail::ClearList<T>);
        return *s_ListPool;
    }
};

template <class T>
class ListPool_SAFE {
public:
    static constexpr int GrowStep = 20;

    static std::vector<T>* Get(int capacity = 10) {
        std::vector<T>* list = Pool().Get();
        QORHelpers::ExtensionsList::EnsureCapacity(*list, capacity, GrowStep);
        list->clear();
        return list;
    }
    static void Release(std::vector<T>* toRelease) { Pool().Release(toRelease); }
    static void Warmup2(int rootCount, int elementsCount) {
        if (rootCount <= 0) return;
        std::vector<std::vector<T>*> taken;
        taken.reserve(static_cast<std::size_t>(rootCount));
        for (int i = 0; i < rootCount; ++i) taken.push_back(Get(elementsCount));
        for (auto* list : taken) Release(list);
    }
    static ObjectPool_SAFE<std::vector<T>>& Pool() {
        // Never destroyed: lists may be released by other objects during exit.
        static auto* s_ListPool = new ObjectPool_SAFE<std::vector<T>>(nullptr, &pool_detail::ClearList<T>);
        return *s_ListPool;
    }
};

// A separate unsynchronised pool of the same kind as ListPool (no warm-up).
template <class T>
class ListPool2 {
public:
    static std::vector<T>* Get(int capacity, int minGrowSize = 10) {
        std::vector<T>* list = Pool().Get();
        QORHelpers::ExtensionsList::EnsureCapacity(*list, capacity, minGrowSize);
        list->clear();
        return list;
    }
    static void Release(std::vector<T>* toRelease) { Pool().Release(toRelease); }
    static ObjectPool<std::vector<T>>& Pool() {
        // Never destroyed: lists may be released by other objects during exit.
        static auto* s_ListPool = new ObjectPool<std::vector<T>>(nullptr, &pool_detail::ClearList<T>);
        return *s_ListPool;
    }
};

}  // namespace QORCore
