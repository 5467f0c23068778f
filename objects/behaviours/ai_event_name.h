#pragma once
// AIEventName: the event id an action raises, held as a pointer into a process-wide table of
// interned texts. Action settings are copied into every call of every action each tick; an id held
// this way copies as one pointer and never allocates, whatever its length. Interning allocates the
// first time a text is seen (at creation, not per frame). Interned texts live until exit.
// Main thread only.
#include <string>
#include <string_view>

namespace Helixor {

class AIEventName {
public:
    AIEventName() = default;
    explicit AIEventName(std::string_view text);

    // "" for the default id.
    const std::string& str() const;
    bool empty() const { return text_ == nullptr || text_->empty(); }

    friend bool operator==(AIEventName a, AIEventName b) { return a.str() == b.str(); }
    friend bool operator!=(AIEventName a, AIEventName b) { return !(a == b); }

private:
    const std::string* text_ = nullptr;
};

}  // namespace Helixor
