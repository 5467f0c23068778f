#pragma once
// LerperListeners: the multicast list of a cursor's section-event handlers, each added and removed under
// a key (usually the subscribing logic). Handlers may add or remove handlers while an event is being
// delivered: one added then is first called for the next event, one removed then is not called again
// (its slot is cleared at once and compacted once the outermost delivery ends). Delivery and removal
// never allocate; adding allocates only when the list grows past its largest size. Main thread only.
#include <cstddef>
#include <functional>
#include <vector>

namespace Helixor {

template <class... Args>
class LerperListeners {
public:
    using Handler = std::function<void(Args...)>;

    LerperListeners() { entries_.reserve(4); }

    void Add(const void* key, Handler handler) { entries_.push_back({key, std::move(handler)}); }
    // Removes the first handler added under key; false when there is none.
    bool Remove(const void* key) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].key != key || !entries_[i].handler) continue;
            if (delivering_ > 0) {
                entries_[i].handler = nullptr;
                entries_[i].key = nullptr;
                needsCompaction_ = true;
            } else {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
        return false;
    }
    void Clear() {
        if (delivering_ > 0) {
            for (Entry& e : entries_) e = Entry{};
            needsCompaction_ = true;
        } else {
            entries_.clear();
        }
    }
    int Count() const {
        int n = 0;
        for (const Entry& e : entries_) n += e.handler ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    // Calls every handler present when the delivery starts, in the order they were added.
    void Invoke(Args... args) {
        ++delivering_;
        std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n && i < entries_.size(); ++i)
            if (entries_[i].handler) entries_[i].handler(args...);
        if (--delivering_ == 0 && needsCompaction_) compact();
    }

private:
    struct Entry {
        const void* key = nullptr;
        Handler handler;
    };
    void compact() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].handler) {
                if (kept != i) entries_[kept] = std::move(entries_[i]);
                ++kept;
            }
        entries_.resize(kept);
        needsCompaction_ = false;
    }

    std::vector<Entry> entries_;
    int delivering_ = 0;
    bool needsCompaction_ = false;
};

}  // namespace Helixor
