#pragma once
// DictionaryList<T>: a list of distinct items that also maps every item to its position, so Contains,
// IndexOf, Remove and RemoveAt take constant time and callers walk the items by position. Removal
// moves the last item into the freed position (order is not kept). Every failing operation (a duplicate
// Add, an index outside 0..Count-1, a write that would duplicate an item) throws before it changes
// anything: list and map stay consistent. Holds class-type items by reference, never owns them.
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "helpers/collections/extensions_list.h"

namespace QORCore {

template <class T, class Hash = std::hash<T>>
class DictionaryList {
public:
    static constexpr int Initial_Capacity = 50;

    DictionaryList() : DictionaryList(Initial_Capacity) {}
    explicit DictionaryList(int capa) {
        if (capa > 0) {
            m_List.reserve(static_cast<std::size_t>(capa));
            m_Dictionary.reserve(static_cast<std::size_t>(capa));
        }
    }

    // The items in position order, for bulk reading only.
    const std::vector<T>& GetRawList() const { return m_List; }
    void EnsureCapacity(int capa) { QORHelpers::ExtensionsList::EnsureCapacity(m_List, capa, 20); }

    // A present item throws std::invalid_argument (TryAdd tolerates it).
    void Add(const T& item) {
        if (m_Dictionary.contains(item)) throw std::invalid_argument("DictionaryList: item already present");
        m_List.push_back(item);
        try {
            m_Dictionary.emplace(item, static_cast<int>(m_List.size()) - 1);
        } catch (...) {
            m_List.pop_back();
            throw;
        }
    }
    void TryAdd(const T& item) {
        if (!m_Dictionary.contains(item)) Add(item);
    }
    bool Remove(const T& item) {
        auto found = m_Dictionary.find(item);
        if (found == m_Dictionary.end()) return false;
        RemoveAt(found->second);
        return true;
    }
    // Swap-with-last removal: only the former last item changes position.
    void RemoveAt(int index) {
        CheckIndex(index);
        m_Dictionary.erase(m_List[static_cast<std::size_t>(index)]);
        int last = static_cast<int>(m_List.size()) - 1;
        if (index != last) {
            m_List[static_cast<std::size_t>(index)] = m_List[static_cast<std::size_t>(last)];
            m_Dictionary[m_List[static_cast<std::size_t>(index)]] = index;
        }
        m_List.pop_back();
    }
    bool Contains(const T& item) const { return m_Dictionary.contains(item); }
    int IndexOf(const T& item) const {
        auto found = m_Dictionary.find(item);
        return found == m_Dictionary.end() ? -1 : found->second;
    }
    const T& operator[](int index) const {
        CheckIndex(index);
        return m_List[static_cast<std::size_t>(index)];
    }
    // Replaces the item at index. A value present at another position throws (no duplicate entries).
    void Set(int index, const T& value) {
        CheckIndex(index);
        auto found = m_Dictionary.find(value);
        if (found != m_Dictionary.end()) {
            if (found->second == index) return;
            throw std::invalid_argument("DictionaryList: value already present at another position");
        }
        m_Dictionary.erase(m_List[static_cast<std::size_t>(index)]);
        m_List[static_cast<std::size_t>(index)] = value;
        m_Dictionary.emplace(value, index);
    }
    int Count() const { return static_cast<int>(m_List.size()); }
    bool IsReadOnly() const { return false; }
    void Clear() {
        m_List.clear();
        m_Dictionary.clear();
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
    void CheckIndex(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("DictionaryList: index outside 0..Count-1");
    }

    std::vector<T> m_List;
    std::unordered_map<T, int, Hash> m_Dictionary;
};

}  // namespace QORCore
