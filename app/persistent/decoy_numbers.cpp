/*
 * Supplies the decoy values from an installed source, or from the game's random generator when
 * there is none.
 */
#include "app/persistent/decoy_numbers.h"

#include <utility>

#include "maths/random/qor_randoms.h"

namespace QORPersistent {

namespace {
std::function<std::int32_t()>& Source() {
    static std::function<std::int32_t()> source;
    return source;
}
}  // namespace

std::int32_t DecoyNumbers::Next() {
    // An empty function tests false, so a cleared source falls through to the generator.
    if (const auto& source = Source()) return source();
    return QORMaths::QORRandoms::RandomRange(kMin, kMax);
}

void DecoyNumbers::SetSource(std::function<std::int32_t()> source) { Source() = std::move(source); }

}  // namespace QORPersistent
