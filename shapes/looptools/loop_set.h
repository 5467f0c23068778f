#pragma once
// A small set of loops kept as a list: the links of a loop (loops it crosses, its parents,
// its children). Removal moves the last entry into the freed position, so callers that walk
// it by position and remove look at the moved entry next. Membership is a linear scan: these
// sets hold a handful of loops, and a hash map would allocate on every insert, which the
// clipper must not do once warmed up.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace QORMaths::QORLoopTools {

template <typename T>
class LoopSet {
public:
    explicit LoopSet(std::size_t capacity = 10) { items_.reserve(capacity); }

    int Count() const { return static_cast<int>(items_.size()); }
    T* operator[](int index) const { return items_[static_cast<std::size_t>(index)]; }
    bool Contains(const T* item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    // Adds when absent; true when it was added.
    bool TryAdd(T* item) {
        if (Contains(item)) return false;
        items_.push_back(item);
        return true;
    }
    // Removes when present; true when it was there.
    bool Remove(const T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return false;
        RemoveAt(static_cast<int>(it - items_.begin()));
        return true;
    }
    void RemoveAt(int index) {
        items_[static_cast<std::size_t>(index)] = items_.back();
        items_.pop_back();
    }
    // Takes the last entry off the set and returns it.
    T* PopLast() {
        T* last = items_.back();
        items_.pop_back();
        return last;
    }
    void Clear() { items_.clear(); }
    const std::vector<T*>& GetRawList() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace QORMaths::QORLoopTools
