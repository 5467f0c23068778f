#pragma once
// DictionaryList<T>: a list of distinct items that also maps every item to its position, so Contains,
// IndexOf, Remove and RemoveAt take constant time and callers walk the items by position. Removal
// moves the last item into the freed position (order is not kept). Every failing operation (a duplicate
// Add, an index outside 0..Count-1, a write that would duplicate an item) throws before it changes
// anything: list and map stay consistent. Holds class-type items by reference, never owns them.
//
// The map is an open-addressing table of positions kept at no more than half full, so it allocates only
// when it grows past the capacity it was given (the constructor's, EnsureCapacity's, or a doubling when
// more items arrive): adding and removing items within that capacity allocates nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/memory/list_growth.h"

namespace QORCore {

template <class T, class Hash = std::hash<T>>
class DictionaryList {
public:
    static constexpr int Initial_Capacity = 50;

    DictionaryList() : DictionaryList(Initial_Capacity) {}
    explicit DictionaryList(int capa) {
        if (capa > 0) m_List.reserve(static_cast<std::size_t>(capa));
        reserveSlots(capa > 0 ? static_cast<std::size_t>(capa) : 0);
    }

    // The items in position order, for bulk reading only.
    const std::vector<T>& GetRawList() const { return m_List; }
    void EnsureCapacity(int capa) {
        QORHelpers::ExtensionsList::EnsureCapacity(m_List, capa, 20);
        reserveSlots(m_List.capacity());
    }

    // A present item throws std::invalid_argument (TryAdd tolerates it).
    void Add(const T& item) {
        if (findSlot(item) >= 0) throw std::invalid_argument("DictionaryList: item already present");
        // Both may allocate and throw; the table grows into new storage first, so either failure leaves
        // the set as it was.
        reserveSlots(m_List.size() + 1);
        m_List.push_back(item);
        insertSlot(static_cast<std::int32_t>(m_List.size()) - 1);
    }
    void TryAdd(const T& item) {
        if (findSlot(item) < 0) Add(item);
    }
    bool Remove(const T& item) {
        const std::ptrdiff_t slot = findSlot(item);
        if (slot < 0) return false;
        RemoveAt(m_Slots[static_cast<std::size_t>(slot)] - 1);
        return true;
    }
    // Swap-with-last removal: only the former last item changes position.
    void RemoveAt(int index) {
        CheckIndex(index);
        eraseSlot(findSlot(m_List[static_cast<std::size_t>(index)]));
        const int last = static_cast<int>(m_List.size()) - 1;
        if (index != last) {
            const std::ptrdiff_t moved = findSlot(m_List[static_cast<std::size_t>(last)]);
            m_Slots[static_cast<std::size_t>(moved)] = index + 1;
            m_List[static_cast<std::size_t>(index)] = m_List[static_cast<std::size_t>(last)];
        }
        m_List.pop_back();
    }
    bool Contains(const T& item) const { return findSlot(item) >= 0; }
    int IndexOf(const T& item) const {
        const std::ptrdiff_t slot = findSlot(item);
        return slot < 0 ? -1 : m_Slots[static_cast<std::size_t>(slot)] - 1;
    }
    const T& operator[](int index) const {
        CheckIndex(index);
        return m_List[static_cast<std::size_t>(index)];
    }
    // Replaces the item at index. A value present at another position throws (no duplicate entries).
    void Set(int index, const T& value) {
        CheckIndex(index);
        const std::ptrdiff_t found = findSlot(value);
        if (found >= 0) {
            if (m_Slots[static_cast<std::size_t>(found)] - 1 == index) return;
            throw std::invalid_argument("DictionaryList: value already present at another position");
        }
        eraseSlot(findSlot(m_List[static_cast<std::size_t>(index)]));
        m_List[static_cast<std::size_t>(index)] = value;
        insertSlot(index);
    }
    int Count() const { return static_cast<int>(m_List.size()); }
    bool IsReadOnly() const { return false; }
    void Clear() {
        m_List.clear();
        std::fill(m_Slots.begin(), m_Slots.end(), 0);
    }
    // Copies the items into array from arrayIndex on; a destination too short throws, nothing copied.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<std::size_t>(arrayIndex) < m_List.size())
            throw std::out_of_range("DictionaryList: destination too short");
        std::copy(m_List.begin(), m_List.end(), array.begin() + arrayIndex);
    }
    // to is emptied, then receives the items in position order.
    void Copy2List(std::vector<T>& to) const {
        if (&to == &m_List) return;
        QORHelpers::ExtensionsList::EnsureCapacity(to, Count(), 20);
        to.clear();
        to.insert(to.end(), m_List.begin(), m_List.end());
    }
    void AppendToList(std::vector<T>& list) const {
        if (&list == &m_List) return;
        QORHelpers::ExtensionsList::EnsureCapacity(list, static_cast<int>(list.size()) + Count(), 20);
        list.insert(list.end(), m_List.begin(), m_List.end());
    }
    void AppendFromList(const std::vector<T>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) TryAdd(list[i]);
    }
    // Positional inserts would break the index map: not supported.
    [[noreturn]] void Insert(int, const T&) {
        throw std::logic_error("DictionaryList: Insert is not implemented");
    }

    typename std::vector<T>::const_iterator begin() const { return m_List.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_List.end(); }

private:
    static constexpr std::size_t kMinSlots = 8;

    void CheckIndex(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("DictionaryList: index outside 0..Count-1");
    }

    // The item's first slot in a table of 2^(64 - shift) slots: the hash spread over the whole word
    // (std::hash of pointers and integers is the value itself, whose low bits alone would crowd aligned
    // pointers into a few slots), its top bits kept.
    static std::size_t homeSlot(const T& item, int shift) {
        const std::uint64_t h = static_cast<std::uint64_t>(Hash{}(item)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> shift);
    }
    // The slot holding the item's position, or -1.
    std::ptrdiff_t findSlot(const T& item) const {
        if (m_Slots.empty()) return -1;  // a moved-from set
        const std::size_t mask = m_Slots.size() - 1;
        for (std::size_t i = homeSlot(item, m_HomeShift);; i = (i + 1) & mask) {
            const std::int32_t entry = m_Slots[i];
            if (entry == 0) return -1;
            if (m_List[static_cast<std::size_t>(entry - 1)] == item) return static_cast<std::ptrdiff_t>(i);
        }
    }
    // Enters position index (its item not yet in the table) in the first free slot of its probe run.
    void insertSlot(std::int32_t index) { place(m_Slots, m_HomeShift, index); }
    void place(std::vector<std::int32_t>& slots, int shift, std::int32_t index) const {
        const std::size_t mask = slots.size() - 1;
        std::size_t i = homeSlot(m_List[static_cast<std::size_t>(index)], shift);
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = index + 1;
    }
    // Empties a slot and moves later entries of its probe run back, so every lookup still ends at the
    // first empty slot (no tombstones).
    void eraseSlot(std::ptrdiff_t slot) {
        const std::size_t mask = m_Slots.size() - 1;
        std::size_t hole = static_cast<std::size_t>(slot);
        for (std::size_t j = (hole + 1) & mask; m_Slots[j] != 0; j = (j + 1) & mask) {
            const std::size_t home = homeSlot(m_List[static_cast<std::size_t>(m_Slots[j] - 1)], m_HomeShift);
            // The entry stays when its home lies cyclically after the hole and up to j.
            const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
            if (stays) continue;
            m_Slots[hole] = m_Slots[j];
            hole = j;
        }
        m_Slots[hole] = 0;
    }
    // Grows the table so that `items` items keep it at most half full. The new table is built beside the
    // old one, so a failed allocation changes nothing.
    void reserveSlots(std::size_t items) {
        std::size_t wanted = kMinSlots;
        while (wanted < 2 * items) wanted *= 2;
        if (wanted <= m_Slots.size()) return;
        std::vector<std::int32_t> grown(wanted, 0);
        int shift = 64;
        for (std::size_t n = wanted; n > 1; n >>= 1) --shift;
        for (std::size_t i = 0; i < m_List.size(); ++i) place(grown, shift, static_cast<std::int32_t>(i));
        m_Slots.swap(grown);
        m_HomeShift = shift;
    }

    std::vector<T> m_List;
    // Each slot is empty (0) or holds an item's position + 1, on the item's probe run from its home slot.
    // The size is a power of two; m_HomeShift keeps the top log2(size) bits of the spread hash.
    std::vector<std::int32_t> m_Slots;
    int m_HomeShift = 64;
};

}  // namespace QORCore
