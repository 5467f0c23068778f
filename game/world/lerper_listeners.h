#pragma once
// LerperListeners: the multicast list of a cursor's section-event handlers, each added and removed under
// a key (usually the subscribing logic). Handlers may add or remove handlers, themselves included, while
// an event is being delivered: one added then is first called for the next event, one removed then is not
// called again. Nothing a handler does moves or destroys a handler that is running: changes made during a
// delivery are applied once the outermost delivery ends. Delivery and removal never allocate; adding
// allocates only when the list grows past its largest size. Main thread only.
#include <cstddef>
#include <functional>
#include <vector>

namespace Helixor {

template <class... Args>
class LerperListeners {
public:
    using Handler = std::function<void(Args...)>;

    LerperListeners() {
        entries_.reserve(4);
        pending_.reserve(4);
    }

    void Add(const void* key, Handler handler) {
        (delivering_ > 0 ? pending_ : entries_).push_back({key, std::move(handler), false});
    }
    // Removes the first handler added under key; false when there is none.
    bool Remove(const void* key) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].removed || entries_[i].key != key) continue;
            if (delivering_ > 0) {
                entries_[i].removed = true;  // it may be running: destroyed after the delivery
                needsCompaction_ = true;
            } else {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            if (pending_[i].key != key) continue;
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));  // never running yet
            return true;
        }
        return false;
    }
    void Clear() {
        pending_.clear();
        if (delivering_ > 0) {
            for (Entry& e : entries_) e.removed = true;
            needsCompaction_ = true;
        } else {
            entries_.clear();
        }
    }
    int Count() const {
        int n = static_cast<int>(pending_.size());
        for (const Entry& e : entries_) n += e.removed ? 0 : 1;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    // Calls every handler present when the delivery starts, in the order they were added.
    void Invoke(Args... args) {
        ++delivering_;
        std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (!entries_[i].removed && entries_[i].handler) entries_[i].handler(args...);
        if (--delivering_ == 0) applyChanges();
    }

private:
    struct Entry {
        const void* key = nullptr;
        Handler handler;
        bool removed = false;
    };
    void applyChanges() {
        if (needsCompaction_) {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                if (entries_[i].removed) continue;
                if (kept != i) entries_[kept] = std::move(entries_[i]);
                ++kept;
            }
            entries_.resize(kept);
            needsCompaction_ = false;
        }
        if (!pending_.empty()) {
            for (Entry& e : pending_) entries_.push_back(std::move(e));
            pending_.clear();
        }
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    int delivering_ = 0;
    bool needsCompaction_ = false;
};

}  // namespace Helixor
