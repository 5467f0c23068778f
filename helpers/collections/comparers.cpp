/*
 * The object comparers pass both items through As, which checks and casts them, then compare a
 * name or a local x. Nothing is stored between calls.
 */
#include "helpers/collections/comparers.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace QORCode::QORComparers {
namespace {
template <typename T>
const T& As(const engine::Object* item) {
    // Tested before the cast because dynamic_cast turns a null pointer into null, which would
    // otherwise be reported as a wrong kind.
    if (item == nullptr) throw std::invalid_argument("comparer: item is missing");
    const auto* typed = dynamic_cast<const T*>(item);
    if (typed == nullptr) throw std::bad_cast();
    return *typed;
}

// string::compare promises only the sign of its result, not its size; this maps 7 to 1 - 0 = 1 and
// -3 to 0 - 1 = -1.
int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

int CompareComponentNames::Compare(const engine::Object* item1, const engine::Object* item2) const {
    const auto& a = As<engine::Component>(item1);
    const auto& b = As<engine::Component>(item2);
    return Sign(a.gameObject().name().compare(b.gameObject().name()));
}

int CompareGameObjectNames::Compare(const engine::Object* item1, const engine::Object* item2) const {
    return Sign(As<engine::GameObject>(item1).name().compare(As<engine::GameObject>(item2).name()));
}

int CompareGameObjectX::Compare(const engine::Object* item1, const engine::Object* item2) const {
    const float x1 = As<engine::GameObject>(item1).transform().localPosition().x;
    const float x2 = As<engine::GameObject>(item2).transform().localPosition().x;
    return x1 < x2 ? -1 : 1;
}

int Comparers::CompareAlphabetical(const std::string* i1, const std::string* i2) {
    if (i1 == nullptr) throw std::invalid_argument("CompareAlphabetical: first text is missing");
    // Reached only with i1 present, so two absent texts throw rather than compare as equal.
    if (i2 == nullptr) return 1;
    return Sign(i1->compare(*i2));
}

}  // namespace QORCode::QORComparers
