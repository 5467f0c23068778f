#pragma once
// FifoQueue<T>: a first-in first-out queue on one ring buffer. It grows by doubling when full and
// never shrinks, so a queue that has reached its working size cycles without allocating (unlike a
// deque, which allocates blocks as it walks). Not synchronised.
#include <cstddef>
#include <utility>
#include <vector>

namespace QORCore {

template <class T>
class FifoQueue {
public:
    explicit FifoQueue(int initialCapacity = 0) {
        if (initialCapacity > 0) ring_.resize(static_cast<std::size_t>(initialCapacity));
    }

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    int Capacity() const { return static_cast<int>(ring_.size()); }

    void Enqueue(T value) {
        if (count_ == Capacity()) Grow();
        ring_[(head_ + static_cast<std::size_t>(count_)) % ring_.size()] = std::move(value);
        ++count_;
    }

    // Precondition: not empty.
    T Dequeue() {
        T value = std::move(ring_[head_]);
        ring_[head_] = T{};
        head_ = (head_ + 1) % ring_.size();
        --count_;
        return value;
    }

    // The element that would be dequeued i-th (0 = next).
    const T& At(int i) const { return ring_[(head_ + static_cast<std::size_t>(i)) % ring_.size()]; }

    void Clear() {
        while (count_ > 0) Dequeue();
        head_ = 0;
    }

    // Makes room for at least `capacity` elements now (doubling, as a full queue would), so that
    // enqueuing up to that many later allocates nothing.
    void Reserve(int capacity) {
        while (Capacity() < capacity) Grow();
    }

private:
    void Grow() {
        std::size_t newSize = ring_.empty() ? 4 : ring_.size() * 2;
        std::vector<T> bigger(newSize);
        for (int i = 0; i < count_; ++i)
            bigger[static_cast<std::size_t>(i)] = std::move(ring_[(head_ + i) % ring_.size()]);
        ring_.swap(bigger);
        head_ = 0;
    }

    std::vector<T> ring_;
    std::size_t head_ = 0;
    int count_ = 0;
};

}  // namespace QORCore
