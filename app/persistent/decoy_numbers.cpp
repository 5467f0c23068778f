#include "app/persistent/decoy_numbers.h"

#include <utility>

#include "engine/math/random.h"

namespace QORPersistent {

namespace {
std::function<std::int32_t()>& Source() {
    static std::function<std::int32_t()> source;
    return source;
}
}  // namespace

std::int32_t DecoyNumbers::Next() {
    if (const auto& source = Source()) return source();
    return engine::Random::Range(kMin, kMax + 1);
}

void DecoyNumbers::SetSource(std::function<std::int32_t()> source) { Source() = std::move(source); }

}  // namespace QORPersistent
