#pragma once
// A list of callbacks called in the order they were added (the toolkit's multicast callbacks). Add
// returns a token that Remove takes; removing during a call is safe (the removed target is skipped and
// dropped after the call), and adding during a call takes effect from the next call. Calling allocates
// nothing. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace QORUI {

template <class... Args>
class Multicast {
public:
    using Token = std::uint32_t;
    using Function = std::function<void(Args...)>;

    // An empty function is not added: the token 0 is returned, which Remove ignores.
    Token Add(Function function) {
        if (!function) return 0;
        entries_.push_back({++lastToken_, std::move(function)});
        return lastToken_;
    }
    void Remove(Token token) {
        for (Entry& entry : entries_) {
            if (entry.token == token && entry.function) {
                entry.function = nullptr;
                ++removed_;
                break;
            }
        }
        Compact();
    }
    void Clear() {
        for (Entry& entry : entries_) {
            if (!entry.function) continue;
            entry.function = nullptr;
            ++removed_;
        }
        Compact();
    }
    bool empty() const { return entries_.size() == removed_; }
    std::size_t size() const { return entries_.size() - removed_; }

    void operator()(Args... args) {
        ++calling_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].function) entries_[i].function(args...);
        }
        --calling_;
        Compact();
    }

private:
    struct Entry {
        Token token;
        Function function;
    };
    void Compact() {
        if (calling_ > 0 || removed_ == 0) return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.function; });
        removed_ = 0;
    }

    std::vector<Entry> entries_;
    Token lastToken_ = 0;
    std::size_t removed_ = 0;
    int calling_ = 0;
};

}  // namespace QORUI
