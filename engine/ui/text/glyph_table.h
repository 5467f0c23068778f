#pragma once
// The atlas entries of a font by glyph key (glyph, size and style packed in 64 bits): one flat table
// with open addressing. Its room is made once (Reserve) and only grows, by doubling, when it is half
// full, so a glyph added while the game plays costs no allocation (a node-based map allocates one per
// glyph). Clear keeps the room. Main thread only, as the font.
#include <cstdint>
#include <vector>

namespace engine {

template <class Entry>
class GlyphTable {
public:
    void Reserve(std::size_t glyphs) {
        std::size_t room = 16;
        while (room < glyphs * 2) room *= 2;
        if (room > slots_.size()) Rehash(room);
    }
    std::size_t size() const { return size_; }
    void Clear() {
        for (Slot& slot : slots_) slot.used = false;
        size_ = 0;
    }
    const Entry* Find(std::uint64_t key) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t at = Home(key);; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (!slot.used) return nullptr;
            if (slot.key == key) return &slot.entry;
        }
    }
    bool Contains(std::uint64_t key) const { return Find(key) != nullptr; }
    // Adds or replaces the entry of the key.
    void Insert(std::uint64_t key, const Entry& entry) {
        if ((size_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
        for (std::size_t at = Home(key);; at = (at + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[at];
            if (slot.used && slot.key != key) continue;
            if (!slot.used) ++size_;
            slot = {key, entry, true};
            return;
        }
    }
    // Calls visit(key) for every key held, in no particular order.
    template <class Visit>
    void ForEachKey(Visit visit) const {
        for (const Slot& slot : slots_) {
            if (slot.used) visit(slot.key);
        }
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        Entry entry{};
        bool used = false;
    };
    std::size_t Home(std::uint64_t key) const {
        // The glyph index is in the low bits and the size above it: mix both into the slot.
        key ^= key >> 29;
        key *= 0xBF58476D1CE4E5B9ull;
        key ^= key >> 32;
        return static_cast<std::size_t>(key) & (slots_.size() - 1);
    }
    void Rehash(std::size_t room) {
        std::vector<Slot> old(room);
        old.swap(slots_);
        size_ = 0;
        for (const Slot& slot : old) {
            if (slot.used) Insert(slot.key, slot.entry);
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace engine
