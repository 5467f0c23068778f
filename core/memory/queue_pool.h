#pragma once
// Static pools of queues, one per element type: Get() returns an empty queue, Release() gives one back
// (emptied on the way in). QueuePool is unsynchronised; QueuePool_SAFE may be used from any thread.
#include "core/memory/fifo_queue.h"
#include "core/memory/object_pool.h"

namespace QORCore {

template <class T>
class QueuePool {
public:
    static FifoQueue<T>* Get() {
        FifoQueue<T>* queue = Pool().Get();
        queue->Clear();
        return queue;
    }
    static void Release(FifoQueue<T>* toRelease) { Pool().Release(toRelease); }
    static ObjectPool<FifoQueue<T>>& Pool() {
        // Never destroyed: lists may be released by other objects during exit.
        static auto* s_ListPool = new ObjectPool<FifoQueue<T>>(nullptr, [](FifoQueue<T>* q) { q->Clear(); });
        return *s_ListPool;
    }
};

template <class T>
class QueuePool_SAFE {
public:
    static FifoQueue<T>* Get() {
        FifoQueue<T>* queue = Pool().Get();
        queue->Clear();
        return queue;
    }
    static void Release(FifoQueue<T>* toRelease) { Pool().Release(toRelease); }
    static ObjectPool_SAFE<FifoQueue<T>>& Pool() {
        // Never destroyed: lists may be released by other objects during exit.
        static auto* s_ListPool =
            new ObjectPool_SAFE<FifoQueue<T>>(nullptr, [](FifoQueue<T>* q) { q->Clear(); });
        return *s_ListPool;
    }
};

}  // namespace QORCore
