#pragma once
// A list of listeners called in the order they were added. Add returns a token for Remove, since
// listeners cannot be compared; the token 0 is never handed out and Remove ignores it. A listener may
// also be added under an owner key (any address: the object it belongs to, or a plain function's own
// address), and then be taken out by that key: RemoveLatestOf takes the one of that key added last,
// RemoveAllOf every one; a key with no listener changes nothing.
//
// During a call: every listener present when the call began, and not removed before its turn, is
// called exactly once. One added during a call waits for the next call; one removed during a call
// (itself included) is not called again, and its function is destroyed only after the outermost call
// has returned, so a listener may remove itself while it runs.
//
// A listener that throws is logged and the others are still called: saves run behind some of these
// lists (a player's before-save listeners on focus loss), and one faulty listener must not cost them.
//
// Calling allocates nothing; Add may (the list and the function's own storage). Main thread only.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/log.h"

namespace QORCore {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint32_t;

    // `listenerKind` names the listeners in the line logged when one throws ("a record listener").
    explicit Signal(engine::LogChannel channel = engine::LogChannel::Core,
                    const char* listenerKind = "a listener")
        : channel_(channel), listenerKind_(listenerKind) {}
    // Listeners belong to one owner's signal: no copies. Moving (a record state reset) is for a
    // signal that is not being called.
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    // An empty function is not added: the token 0 is returned.
    Token Add(Listener listener, const void* owner = nullptr) {
        if (!listener) return 0;
        const Token token = ++lastToken_;
        if (calling_ > 0) {
            pending_.push_back({token, owner, std::move(listener)});
        } else {
            entries_.push_back({token, owner, std::move(listener)});
        }
        return token;
    }

    // The listener of that owner added last (the pending ones are the latest), by its token.
    void RemoveLatestOf(const void* owner) {
        for (std::size_t i = pending_.size(); i-- > 0;) {
            if (pending_[i].owner != owner) continue;
            Remove(pending_[i].token);
            return;
        }
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (entries_[i].token == 0 || entries_[i].owner != owner) continue;
            Remove(entries_[i].token);
            return;
        }
    }

    void RemoveAllOf(const void* owner) {
        std::erase_if(pending_, [owner](const Entry& entry) { return entry.owner == owner; });
        for (Entry& entry : entries_) {
            if (entry.token == 0 || entry.owner != owner) continue;
            entry.token = 0;
            ++removed_;
        }
        Compact();
    }

    void Remove(Token token) {
        if (token == 0) return;
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            if (pending_[i].token != token) continue;
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        for (Entry& entry : entries_) {
            if (entry.token != token) continue;
            entry.token = 0;
            ++removed_;
            break;
        }
        Compact();
    }

    void Clear() {
        pending_.clear();
        for (Entry& entry : entries_) {
            if (entry.token == 0) continue;
            entry.token = 0;
            ++removed_;
        }
        Compact();
    }

    bool Empty() const { return Count() == 0; }
    std::size_t Count() const { return entries_.size() - removed_ + pending_.size(); }

    void Call(Args... args) {
        ++calling_;
        // Adds during the call go to pending_, so entries_ neither grows nor moves while a listener runs.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].token == 0) continue;
            try {
                entries_[i].listener(args...);
            } catch (const std::exception& e) {
                engine::Log::Error(channel_, std::string(listenerKind_) + " threw: " + e.what());
            } catch (...) {
                engine::Log::Error(channel_, std::string(listenerKind_) + " threw");
            }
        }
        --calling_;
        Compact();
    }

private:
    struct Entry {
        Token token;  // 0 once removed
        const void* owner;
        Listener listener;
    };

    void Compact() {
        if (calling_ > 0) return;
        if (removed_ > 0) {
            std::erase_if(entries_, [](const Entry& entry) { return entry.token == 0; });
            removed_ = 0;
        }
        if (!pending_.empty()) {
            for (Entry& entry : pending_) entries_.push_back(std::move(entry));
            pending_.clear();
        }
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    Token lastToken_ = 0;
    std::size_t removed_ = 0;
    int calling_ = 0;
    engine::LogChannel channel_;
    const char* listenerKind_;
};

}  // namespace QORCore
