#pragma once
// NamedEvents: a logic's named events. Each id may have a state (while the event is active), a stored
// value and a callback, each present or absent on its own, as three maps keyed by the id would. A logic
// uses a handful of ids, so the records are a short list searched in order; a record whose three parts
// are all absent is reused, id string included, so events come and go without allocating once the list
// has reached its size. Main thread only.
#include <functional>
#include <string>
#include <vector>

namespace Helixor {

class NamedEvents {
public:
    using Callback = std::function<void(const std::string&, int)>;

    NamedEvents() { records_.reserve(10); }

    // Sets the id's state, replacing a previous one.
    void SetState(const std::string& id, int state) {
        Record& r = acquire(id);
        r.hasState = true;
        r.state = state;
    }
    // The id's state, or null when it has none.
    int* State(const std::string& id) {
        Record* r = find(id);
        return r != nullptr && r->hasState ? &r->state : nullptr;
    }
    bool HasState(const std::string& id) const {
        const Record* r = find(id);
        return r != nullptr && r->hasState;
    }
    // Stores the callback unless the id already has one (the first is kept).
    void SetCallbackIfNone(const std::string& id, Callback callback) {
        Record& r = acquire(id);
        if (!r.callback) r.callback = std::move(callback);
    }
    // The id's callback, or null when it has none.
    const Callback* CallbackOf(const std::string& id) const {
        const Record* r = find(id);
        return r != nullptr && r->callback ? &r->callback : nullptr;
    }
    void SetValue(const std::string& id, float value) {
        Record& r = acquire(id);
        r.hasValue = true;
        r.value = value;
    }
    // The id's stored value, or fallback.
    float Value(const std::string& id, float fallback) const {
        const Record* r = find(id);
        return r != nullptr && r->hasValue ? r->value : fallback;
    }
    // Every state and callback goes; stored values stay.
    void ClearStatesAndCallbacks() {
        for (Record& r : records_) {
            r.hasState = false;
            r.callback = nullptr;
        }
    }
    void Clear() {
        ClearStatesAndCallbacks();
        for (Record& r : records_) r.hasValue = false;
    }

private:
    struct Record {
        std::string id;
        bool hasState = false;
        int state = 0;
        bool hasValue = false;
        float value = 0.0f;
        Callback callback;
        bool Used() const { return hasState || hasValue || static_cast<bool>(callback); }
    };

    Record* find(const std::string& id) {
        for (Record& r : records_)
            if (r.Used() && r.id == id) return &r;
        return nullptr;
    }
    const Record* find(const std::string& id) const {
        for (const Record& r : records_)
            if (r.Used() && r.id == id) return &r;
        return nullptr;
    }
    Record& acquire(const std::string& id) {
        if (Record* r = find(id)) return *r;
        for (Record& r : records_) {
            if (r.Used()) continue;
            r.id.assign(id);
            return r;
        }
        records_.emplace_back();
        records_.back().id = id;
        return records_.back();
    }

    std::vector<Record> records_;
};

}  // namespace Helixor
