#pragma once
// LockedArrayPool<T>: free arrays of one element type behind one lock, so geometry code (possibly in job
// workers) reuses arrays instead of allocating them. Arrays of every length share one list, oldest
// first. A request that nothing fits gets a new zero-filled array, and a pool that holds more than the
// request's leave count drops its oldest array at that moment. Reused arrays keep their old contents.
// An empty array given back is ignored (it is the "no array" value). New arrays are made outside the lock.
#include <mutex>
#include <vector>

#include "core/memory/arrays.h"

namespace QORCore::QORMemory {

template <class T>
class LockedArrayPool {
public:
    explicit LockedArrayPool(int listCapacity) { pooled_.reserve(static_cast<std::size_t>(listCapacity)); }

    // The most recently pooled array of exactly this length; otherwise a new one (and the oldest pooled
    // array is dropped when more than leaveCount are pooled).
    std::vector<T> GetExact(int length, int leaveCount) {
        std::vector<T> taken;
        {
            std::lock_guard<std::mutex> hold(lock_);
            if (!TakeLast([length](const std::vector<T>& a) { return static_cast<int>(a.size()) == length; },
                          taken))
                DropOldestAbove(leaveCount, taken);
        }
        Arrays::ResizeArray_Discard(taken, length);
        return taken;
    }

    // The most recently pooled array at least capacity long, unchanged; otherwise a new array of exactly
    // capacity (and the oldest is dropped when more than leaveCount are pooled).
    std::vector<T> GetAtLeast(int capacity, int leaveCount) {
        std::vector<T> taken;
        {
            std::lock_guard<std::mutex> hold(lock_);
            if (!TakeLast(
                    [capacity](const std::vector<T>& a) { return static_cast<int>(a.size()) >= capacity; },
                    taken))
                DropOldestAbove(leaveCount, taken);
        }
        Arrays::ResizeArray_Discard_Capacity(taken, capacity);
        return taken;
    }

    // Exact length; a request nothing fits leaves the pool untouched.
    std::vector<T> GetExactNoTrim(int length) {
        std::vector<T> taken;
        {
            std::lock_guard<std::mutex> hold(lock_);
            TakeLast([length](const std::vector<T>& a) { return static_cast<int>(a.size()) == length; },
                     taken);
        }
        Arrays::ResizeArray_Discard(taken, length);
        return taken;
    }

    void Recycle(std::vector<T>&& array) {
        if (array.empty()) return;
        std::lock_guard<std::mutex> hold(lock_);
        pooled_.push_back(std::move(array));
    }

    // Unlocked append for the start-up warm-up.
    void AppendNewUnlocked(int length) { pooled_.emplace_back(static_cast<std::size_t>(length), T{}); }

    int PooledCount() const {
        std::lock_guard<std::mutex> hold(lock_);
        return static_cast<int>(pooled_.size());
    }

private:
    template <class Fits>
    bool TakeLast(Fits fits, std::vector<T>& taken) {
        for (int i = static_cast<int>(pooled_.size()) - 1; i >= 0; --i) {
            if (fits(pooled_[static_cast<std::size_t>(i)])) {
                taken = std::move(pooled_[static_cast<std::size_t>(i)]);
                pooled_.erase(pooled_.begin() + i);
                return true;
            }
        }
        return false;
    }
    // The dropped array leaves the pool through `taken`, which the caller then resizes (zero-filled)
    // outside the lock.
    void DropOldestAbove(int leaveCount, std::vector<T>& taken) {
        if (static_cast<int>(pooled_.size()) <= leaveCount) return;
        taken = std::move(pooled_.front());
        pooled_.erase(pooled_.begin());
    }

    mutable std::mutex lock_;
    std::vector<std::vector<T>> pooled_;
};

}  // namespace QORCore::QORMemory
