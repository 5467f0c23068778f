#include "app/persistent/decoy_numbers.h"

#include <random>
#include <utility>

namespace QORPersistent {

namespace {
std::function<std::int32_t()>& Source() {
    static std::function<std::int32_t()> source;
    return source;
}
}  // namespace

std::int32_t DecoyNumbers::Next() {
    if (const auto& source = Source()) return source();
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<std::int32_t>(kMin, kMax)(generator);
}

void DecoyNumbers::SetSource(std::function<std::int32_t()> source) { Source() = std::move(source); }

}  // namespace QORPersistent
