#include "objects/behaviours/ai_event_name.h"

#include <unordered_set>

namespace Helixor {
namespace {

// Node-based: an element's address never changes when the set grows.
std::unordered_set<std::string>& InternedTexts() {
    static std::unordered_set<std::string> texts;
    return texts;
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

AIEventName::AIEventName(std::string_view text) {
    if (text.empty()) return;
    text_ = &*InternedTexts().emplace(text).first;
}

const std::string& AIEventName::str() const { return text_ != nullptr ? *text_ : EmptyText(); }

}  // namespace Helixor
