#pragma once
// Base and pool of the loop records. They follow the framework's pooled-record pattern
// (`Recyclable`, a first-in first-out `ObjectPool` with a release callback) with the same
// member names, so the records can move onto the framework's own types unchanged.
#include <cstddef>
#include <functional>
#include <vector>

namespace QORMaths::QORLoopTools {

// A pooled record shared by reference count; Recycle returns it to its pool whatever the count.
class PooledRecord {
public:
    virtual ~PooledRecord() = default;
    int ReferenceCount = 0;
    void AddReference() { ++ReferenceCount; }
    void FreeReference() {
        if (--ReferenceCount == 0) Recycle();
    }
    virtual void Recycle() {}
};

// Hands out the record released longest ago, or a new one; never shrinks. Main thread only.
template <class T>
class RecordPool {
public:
    using Callback = std::function<void(T*)>;

    explicit RecordPool(Callback actionOnGet = nullptr, Callback actionOnRelease = nullptr)
        : actionOnGet_(std::move(actionOnGet)), actionOnRelease_(std::move(actionOnRelease)) {
        ring_.resize(400);
    }
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;
    ~RecordPool() {
        while (count_ > 0) delete take();
    }

    T* Get() {
        T* element = count_ > 0 ? take() : new T();
        if (actionOnGet_) actionOnGet_(element);
        return element;
    }
    void Release(T* element) {
        if (element == nullptr) return;
        if (actionOnRelease_) actionOnRelease_(element);
        if (count_ == ring_.size()) grow();
        ring_[(head_ + count_) % ring_.size()] = element;
        ++count_;
    }
    void Warmup(int elementsCount) {
        std::vector<T*> taken;
        taken.reserve(static_cast<std::size_t>(elementsCount > 0 ? elementsCount : 0));
        for (int i = 0; i < elementsCount; ++i) taken.push_back(Get());
        for (T* element : taken) Release(element);
    }
    int CountSpare() const { return static_cast<int>(count_); }

private:
    T* take() {
        T* element = ring_[head_];
        head_ = (head_ + 1) % ring_.size();
        --count_;
        return element;
    }
    void grow() {
        std::vector<T*> bigger(ring_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) bigger[i] = ring_[(head_ + i) % ring_.size()];
        ring_.swap(bigger);
        head_ = 0;
    }

    std::vector<T*> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    Callback actionOnGet_;
    Callback actionOnRelease_;
};

}  // namespace QORMaths::QORLoopTools
