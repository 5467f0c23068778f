#pragma once
// RollerPool<T>: a fixed ring of slots with one cursor, every slot filled with a new object at
// construction so it never allocates afterwards: a value-initialised T, or for a ring of pointers
// (T = U*) a pointer to a new U that the ring creates and owns (deleted with the ring; a slot that is
// overwritten or cleared only stops pointing at it). Serves as a rotating supply of reusable objects
// (Get) and as a short history of the latest values (SetNext / Previous / CopyTo). Slot accesses
// outside the ring throw std::out_of_range and change nothing. Used by one thread; nothing is locked.
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/memory/list_growth.h"
#include "core/qor_mathf.h"

namespace QORCore {

namespace roller_detail {
// The objects a ring of pointers starts with; nothing for a ring of values.
template <class T>
struct InitialObjects {
    void Fill(std::vector<T>&) {}
};
template <class U>
struct InitialObjects<U*> {
    static_assert(std::is_default_constructible_v<U>, "RollerPool<U*> fills its slots with new U objects");
    void Fill(std::vector<U*>& slots) {
        objects = std::make_unique<U[]>(slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = &objects[i];
    }
    std::unique_ptr<U[]> objects;
};
}  // namespace roller_detail

template <class T>
class RollerPool {
public:
    explicit RollerPool(int bufferCount) {
        if (bufferCount < 0) throw std::length_error("RollerPool: negative ring length");
        array.resize(static_cast<std::size_t>(bufferCount));
        initial.Fill(array);
    }

    // The value at the cursor; then the cursor moves one slot forward.
    T& Get() {
        T& value = Slot(curPos);
        curPos = QORMathf::Mod(curPos + 1, Length());
        moved = true;
        return value;
    }
    int Count() const { return Length(); }
    int Length() const { return static_cast<int>(array.size()); }
    T& operator[](int i) { return Slot(i); }
    const T& operator[](int i) const { return Slot(i); }
    T& Peek() { return Slot(curPos); }
    void Set(const T& value) { Slot(curPos) = value; }
    // Moves forward first, then writes: after construction or ResetWritePos the first value lands in slot 1.
    void SetNext(const T& value) {
        T& slot = Slot(QORMathf::Mod(curPos + 1, Length()));
        curPos = QORMathf::Mod(curPos + 1, Length());
        moved = true;
        slot = value;
    }
    T& Previous() { return Slot(QORMathf::Mod(curPos - 1, Length())); }
    void ResetWritePos() {
        curPos = 0;
        startingPos = 0;
        moved = false;
    }
    // Slots written since the mark, modulo the length.
    int FilledCount() const {
        return curPos >= startingPos ? curPos - startingPos : curPos + Length() - startingPos;
    }
    int GetLastFilledIndex(int& startIndex, int& endIndex) const {
        startIndex = startingPos + 1;
        endIndex = curPos;
        return FilledCount();
    }
    // Replaces the list's contents with the slots written since the mark, oldest first. A full lap
    // (cursor back on the mark) copies the whole ring; a ring not advanced since the mark copies nothing.
    void CopyTo(std::vector<T>& list) const {
        list.clear();
        int start = 0, end = 0;
        int count = GetLastFilledIndex(start, end);
        if (!moved || Length() == 0) return;
        QORHelpers::ExtensionsList::EnsureCapacity(list, count, 20);
        if (start <= end) {
            for (int i = start; i <= end; ++i) list.push_back(Slot(i));
        } else {
            for (int i = start; i < Length(); ++i) list.push_back(Slot(i));
            for (int i = 0; i <= end; ++i) list.push_back(Slot(i));
        }
    }
    // Every slot back to the default value (null for a ring of pointers); cursor and mark stay.
    void Clear() {
        for (auto& slot : array) slot = T{};
    }
    // Takes from's length and a copy of its slots (for pointers, the same objects); cursor and mark
    // stay as they were.
    void CopyFrom(const RollerPool<T>& from) {
        if (&from == this) return;
        array = from.array;
    }

private:
    T& Slot(int i) {
        if (i < 0 || i >= Length()) throw std::out_of_range("RollerPool: slot index outside the ring");
        return array[static_cast<std::size_t>(i)];
    }
    const T& Slot(int i) const {
        if (i < 0 || i >= Length()) throw std::out_of_range("RollerPool: slot index outside the ring");
        return array[static_cast<std::size_t>(i)];
    }

    std::vector<T> array;
    [[no_unique_address]] roller_detail::InitialObjects<T> initial;
    int curPos = 0;
    int startingPos = 0;
    bool moved = false;  // the cursor moved since the mark: tells "nothing written" from "a full lap"
};

}  // namespace QORCore
