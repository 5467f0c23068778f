#pragma once
// A multicast callback list of the persisted records' events. Add returns a token for Remove,
// since callbacks cannot be compared. Callbacks added during a call wait for the next one. A callback
// that throws is logged and the others are still called: saves run behind these lists (a player's
// before-save listeners on focus loss), and one faulty listener must not cost the save.
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/log.h"

namespace QORPersistent {

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;
    using Token = std::size_t;

    Token Add(Callback callback) {
        entries_.push_back({++lastToken_, std::move(callback)});
        return lastToken_;
    }
    void Remove(Token token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    void Call(Args... args) const {
        const std::vector<Entry> snapshot = entries_;  // a callback may add or remove others
        for (const Entry& entry : snapshot) {
            try {
                entry.callback(args...);
            } catch (const std::exception& e) {
                engine::Log::Error(engine::LogChannel::Persistence,
                                   std::string("a record listener threw: ") + e.what());
            } catch (...) {
                engine::Log::Error(engine::LogChannel::Persistence, "a record listener threw");
            }
        }
    }

private:
    struct Entry {
        Token token;
        Callback callback;
    };
    std::vector<Entry> entries_;
    Token lastToken_ = 0;
};

}  // namespace QORPersistent
