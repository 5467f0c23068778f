#pragma once
// "A class or a function by name": a table filled at start-up and looked up by name, either exactly
// or ignoring letter case (ASCII). Registering a name again replaces its value; two names that differ
// only in case are both kept; a case-insensitive lookup prefers the exact spelling, then the first
// registered.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

template <class Value>
class NameRegistry {
public:
    void Register(std::string name, Value value) {
        for (auto& entry : entries_) {
            if (entry.first == name) {
                entry.second = std::move(value);
                return;
            }
        }
        entries_.emplace_back(std::move(name), std::move(value));
    }

    const Value* Find(std::string_view name) const {
        for (const auto& entry : entries_) {
            if (entry.first == name) return &entry.second;
        }
        return nullptr;
    }

    const Value* FindIgnoringCase(std::string_view name) const {
        if (const Value* exact = Find(name)) return exact;
        for (const auto& entry : entries_) {
            if (EqualsIgnoringCase(entry.first, name)) return &entry.second;
        }
        return nullptr;
    }

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, Value>> entries_;
};

}  // namespace engine
