#pragma once
// Object pools: first-in first-out stores of spare records. Get() hands out the spare element released
// longest ago, or constructs a new T when none is spare; it never returns null. Release() queues an
// element back; the pool never shrinks and keeps every released element. The pool owns only its spare
// elements (it deletes them when it is destroyed at exit); an element that is out belongs to its taker.
// Get and release callbacks run outside any lock; an exception they throw is caught and logged (one
// line naming the callback), and the element is handed out or kept all the same. A null element given
// back is ignored.
//
// ObjectPool<T> is unsynchronised (main thread, or one thread at a time). ObjectPool_SAFE<T> has one
// lock per pool that guards the queue alone; construction and callbacks run outside it.
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/memory/fifo_queue.h"
#include "engine/scene/log.h"

namespace QORCore {

namespace pool_detail {
// Pool callbacks are cleanup hooks: a failing one must not lose the element, but it is reported.
template <class T>
void RunCallback(const std::function<void(T*)>& callback, T* element, const char* which) {
    if (!callback) return;
    try {
        callback(element);
    } catch (const std::exception& error) {
        engine::Log::Error(engine::LogChannel::Core, std::string("ObjectPool: the ") + which +
                                                         " callback failed (" + error.what() +
                                                         "); the element is kept");
    } catch (...) {
        engine::Log::Error(engine::LogChannel::Core,
                           std::string("ObjectPool: the ") + which + " callback failed; the element is kept");
    }
}
}  // namespace pool_detail

template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(T*)>;

    explicit ObjectPool(Callback actionOnGet = nullptr, Callback actionOnRelease = nullptr)
        : m_Queue(400),
          m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() {
        while (!m_Queue.Empty()) delete m_Queue.Dequeue();
    }

    T* Get() {
        T* element = nullptr;
        if (m_Queue.Empty()) {
            element = new T();
            // Room for every element this pool made, taken now while constructing allocates anyway:
            // a release later in play never grows the queue.
            m_Queue.Reserve(++m_Created);
        } else {
            element = m_Queue.Dequeue();
        }
        pool_detail::RunCallback(m_ActionOnGet, element, "get");
        return element;
    }

    void Release(T* element) {
        if (element == nullptr) return;
        pool_detail::RunCallback(m_ActionOnRelease, element, "release");
        m_Queue.Enqueue(element);
    }

    // Makes sure at least elementsCount elements are spare: spare ones are reused first, in queue
    // order, and only the shortfall is constructed. Both callbacks run once on every element taken.
    void Warmup(int elementsCount) {
        if (elementsCount <= 0) return;
        std::vector<T*> taken;
        taken.reserve(static_cast<std::size_t>(elementsCount));
        for (int i = 0; i < elementsCount; ++i) taken.push_back(Get());
        for (T* element : taken) Release(element);
    }

    int CountSpare() const { return m_Queue.Count(); }

private:
    FifoQueue<T*> m_Queue;
    int m_Created = 0;
    Callback m_ActionOnGet;
    Callback m_ActionOnRelease;
};

template <class T>
class ObjectPool_SAFE {
public:
    using Callback = std::function<void(T*)>;

    explicit ObjectPool_SAFE(Callback actionOnGet = nullptr, Callback actionOnRelease = nullptr)
        : m_Queue(10), m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool_SAFE(const ObjectPool_SAFE&) = delete;
    ObjectPool_SAFE& operator=(const ObjectPool_SAFE&) = delete;
    ~ObjectPool_SAFE() {
        while (!m_Queue.Empty()) delete m_Queue.Dequeue();
    }

    T* Get() {
        T* element = nullptr;
        {
            std::lock_guard<std::mutex> hold(locker);
            if (!m_Queue.Empty()) {
                element = m_Queue.Dequeue();
            } else {
                // See ObjectPool::Get: the queue has room for every element made before it is released.
                m_Queue.Reserve(++m_Created);
            }
        }
        if (element == nullptr) element = new T();
        pool_detail::RunCallback(m_ActionOnGet, element, "get");
        return element;
    }

    void Release(T* element) {
        if (element == nullptr) return;
        pool_detail::RunCallback(m_ActionOnRelease, element, "release");
        std::lock_guard<std::mutex> hold(locker);
        m_Queue.Enqueue(element);
    }

    void Warmup(int elementsCount) {
        if (elementsCount <= 0) return;
        std::vector<T*> taken;
        taken.reserve(static_cast<std::size_t>(elementsCount));
        for (int i = 0; i < elementsCount; ++i) taken.push_back(Get());
        for (T* element : taken) Release(element);
    }

    int CountSpare() const {
        std::lock_guard<std::mutex> hold(locker);
        return m_Queue.Count();
    }

private:
    mutable std::mutex locker;
    FifoQueue<T*> m_Queue;
    int m_Created = 0;
    Callback m_ActionOnGet;
    Callback m_ActionOnRelease;
};

// Raised by the start-up warmers while they pre-fill the pools; false otherwise.
class ObjectPool_Tools {
public:
    static bool GlobalPoolWarmingMode() { return _globalPoolWarmingMode; }
    static void SetGlobalPoolWarmingMode(bool on) { _globalPoolWarmingMode = on; }

private:
    static inline bool _globalPoolWarmingMode = false;
};

}  // namespace QORCore
