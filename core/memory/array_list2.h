#pragma once
// ArrayList2<T>: a growable list for bulk data rebuilt over and over (mesh buffers, mesher scratch,
// baked samples). Unlike std::vector:
//  - its storage is open: GetRawArray() is the storage itself (length = capacity, or the count after
//    StripEndBuffer), handed to the engine's mesh without a copy;
//  - capacities are multiples of 3 and grow by one step of 100 slots (then rounded), never by doubling;
//  - reads are checked against the storage, not the count: a slot past the count returns what it holds,
//    and a read past the storage returns the zero value.
// Every operation that cannot complete throws std::out_of_range / std::invalid_argument before it
// changes anything: count, capacity and storage stay as they were. Holds class-type elements by
// reference without owning them. One thread at a time.
#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/memory/arrays.h"
#include "core/qor_mathf.h"

namespace QORCore {

template <class T>
class ArrayList2 {
public:
    static constexpr int DataGrowSize = 100;
    static constexpr int RoundToSize = 3;

    ArrayList2() : ArrayList2(10) {}
    explicit ArrayList2(int capacity) {
        AllocatedLength = QORMathf::RoundUp(capacity, RoundToSize);
        QORMemory::Arrays::ResizeArray_Discard_Capacity(arr, AllocatedLength);
    }

    int Count() const { return DataLength; }
    // Also the count, not the storage's length.
    int Length() const { return DataLength; }
    int Capacity() const { return AllocatedLength; }
    void SetCapacity(int v) { EnsureCapacity(v); }
    // Raises the capacity to at least v (rounded to a multiple of 3); never lowers it.
    void EnsureCapacity(int v) {
        if (AllocatedLength >= v) return;
        int newCapacity = QORMathf::RoundUp(v, RoundToSize);
        QORMemory::Arrays::ResizeArray_Keep_Capacity(arr, newCapacity);
        AllocatedLength = newCapacity;
    }

    // Read: a negative index throws; an index at or past the storage gives the zero value.
    T Get(int index) const {
        if (arr.empty() || index >= StorageLength()) return T{};
        if (index < 0) throw std::out_of_range("ArrayList2: negative index");
        return arr[static_cast<std::size_t>(index)];
    }
    T operator[](int index) const { return Get(index); }

    // Write: raises the count to index + 1 when needed, and takes one growth step whenever the count
    // would reach the capacity, so a set never leaves the list exactly full. A negative index stores
    // nothing. An index the grown storage would still not hold is refused before anything changes.
    void Set(int index, const T& value) {
        int newCount = index >= DataLength ? index + 1 : DataLength;
        bool grow = newCount >= AllocatedLength;
        int capacityAfter = grow ? GrownCapacity() : AllocatedLength;
        if (index >= capacityAfter)
            throw std::out_of_range("ArrayList2: index more than one growth step past the capacity");
        if (grow) GrowOneStep();
        if (index < 0) return;
        DataLength = newCount;
        arr[static_cast<std::size_t>(index)] = value;
    }

    void Add(const T& item) { Set(DataLength, item); }

    // One capacity test for the three stores.
    void Add(const T& item, const T& item2, const T& item3) {
        bool grow = DataLength + 3 >= AllocatedLength;
        int capacityAfter = grow ? GrownCapacity() : AllocatedLength;
        if (DataLength + 3 > capacityAfter)
            throw std::out_of_range("ArrayList2: three items do not fit one growth step");
        if (grow) GrowOneStep();
        arr[static_cast<std::size_t>(DataLength)] = item;
        arr[static_cast<std::size_t>(DataLength + 1)] = item2;
        arr[static_cast<std::size_t>(DataLength + 2)] = item3;
        DataLength += 3;
    }

    // Reserves once, then adds item by item (each add keeps its own growth test).
    void Add(std::span<const T> items) {
        if (OverlapsStorage(items)) {  // growth would move the source: add from a copy
            std::vector<T> copy(items.begin(), items.end());
            Add(std::span<const T>(copy));
            return;
        }
        resizeUp(DataLength + static_cast<int>(items.size()), true);
        for (const T& item : items) Add(item);
    }
    void Add(const std::vector<T>& items) { Add(std::span<const T>(items)); }

    // Reserves, then copies the block; may leave the list exactly full.
    void Add(const ArrayList2<T>& from) {
        int n = from.DataLength;
        resizeUp(DataLength + n, true);
        const std::vector<T>& source = (&from == this) ? arr : from.arr;
        for (int i = 0; i < n; ++i)
            arr[static_cast<std::size_t>(DataLength + i)] = source[static_cast<std::size_t>(i)];
        DataLength += n;
    }

    // Count = source's count; storage replaced (zeroed) only when too small, otherwise its tail is kept.
    void CopyFrom(std::span<const T> from) {
        if (OverlapsStorage(from)) {  // a discarding resize would zero the source first
            std::vector<T> copy(from.begin(), from.end());
            CopyFrom(std::span<const T>(copy));
            return;
        }
        int n = static_cast<int>(from.size());
        resizeUp(n, false);
        std::copy(from.begin(), from.end(), arr.begin());
        DataLength = n;
    }
    void CopyFrom(const std::vector<T>& from) { CopyFrom(std::span<const T>(from)); }
    void CopyFrom(const ArrayList2<T>& from) {
        if (&from == this) return;
        CopyFrom(std::span<const T>(from.arr.data(), static_cast<std::size_t>(from.DataLength)));
    }

    // Copies the items into to[0..count); a destination shorter than the count throws and copies nothing.
    void CopyTo(std::span<T> to) const {
        if (static_cast<int>(to.size()) < DataLength)
            throw std::invalid_argument("ArrayList2: destination shorter than the count");
        std::copy(arr.begin(), arr.begin() + DataLength, to.begin());
    }

    std::vector<T> GetAsList() const {
        std::vector<T> list;
        list.reserve(static_cast<std::size_t>(DataLength));
        for (int i = 0; i < DataLength; ++i) list.push_back(Get(i));
        return list;
    }

    void FillUnusedBuffer(const T& value) {
        for (int i = DataLength; i < StorageLength(); ++i) arr[static_cast<std::size_t>(i)] = value;
    }

    // Storage cut to exactly the count, so it can be handed out whole.
    void StripEndBuffer() {
        QORMemory::Arrays::ResizeArray_Keep(arr, DataLength);
        AllocatedLength = DataLength;
    }

    // The storage itself; it stops being the list's storage when the list reallocates.
    std::vector<T>& GetRawArray() { return arr; }
    const std::vector<T>& GetRawArray() const { return arr; }

    // Count to 0; storage and contents stay.
    void Clear() { DataLength = 0; }
    void RemoveLast() {
        if (DataLength >= 1) --DataLength;
    }
    // Keeps slots 0..index-1; the index is clipped to 0..count.
    void RemoveAllAfterIndex(int index) { DataLength = std::clamp(index, 0, DataLength); }
    void RemoveRange(int startIndexInclusive, int endIndexExclusive) {
        int s = std::max(startIndexInclusive, 0);
        if (s >= DataLength) return;
        int e = std::min(endIndexExclusive, DataLength);
        if (e <= s) return;
        for (int k = 0; e + k < DataLength; ++k)
            arr[static_cast<std::size_t>(s + k)] = arr[static_cast<std::size_t>(e + k)];
        DataLength -= e - s;
    }
    void RemoveAt(int index) { RemoveRange(index, index + 1); }

    // The zero value when empty.
    T Last() const {
        if (DataLength == 0) return T{};
        if (DataLength > StorageLength()) throw std::out_of_range("ArrayList2: count beyond the storage");
        return arr[static_cast<std::size_t>(DataLength - 1)];
    }

    // Stores without touching count or capacity.
    void RawSet(int index, const T& value) {
        if (index < 0 || index >= StorageLength())
            throw std::out_of_range("ArrayList2: RawSet outside the storage");
        arr[static_cast<std::size_t>(index)] = value;
    }

private:
    bool OverlapsStorage(std::span<const T> items) const {
        if (items.empty() || arr.empty()) return false;
        std::less<const T*> before;
        const T* first = arr.data();
        const T* last = arr.data() + arr.size();
        return !before(items.data() + items.size() - 1, first) && before(items.data(), last);
    }
    int StorageLength() const { return static_cast<int>(arr.size()); }
    int GrownCapacity() const { return QORMathf::RoundUp(AllocatedLength + DataGrowSize, RoundToSize); }
    void GrowOneStep() {
        int newCapacity = GrownCapacity();
        QORMemory::Arrays::ResizeArray_Keep(arr, newCapacity);
        AllocatedLength = newCapacity;
    }
    // Reserves for count; does nothing while count is below the capacity.
    void resizeUp(int count, bool keepOld) {
        if (count < AllocatedLength) return;
        int newCapacity = QORMathf::RoundUp(count, RoundToSize);
        if (keepOld)
            QORMemory::Arrays::ResizeArray_Keep(arr, newCapacity);
        else
            QORMemory::Arrays::ResizeArray_Discard(arr, newCapacity);
        AllocatedLength = newCapacity;
    }

    std::vector<T> arr;
    int AllocatedLength = 0;
    int DataLength = 0;
};

// Copies me into the list held by toList, creating it when toList holds none; a null me empties toList.
template <class T>
void CopyToRef(const ArrayList2<T>* me, std::unique_ptr<ArrayList2<T>>& toList) {
    if (me == nullptr) {
        toList.reset();
        return;
    }
    int n = me->Count();
    if (!toList)
        toList = std::make_unique<ArrayList2<T>>(n);
    else
        toList->EnsureCapacity(n);
    toList->CopyFrom(*me);
}

}  // namespace QORCore
