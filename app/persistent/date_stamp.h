#pragma once
// A date stamp as the player record stores it: eight int32 parts, all zero meaning never set.
// Stands in for LumoDateTime of the helpers until it lands; then this becomes an alias of it.
#include <cstdint>

namespace QORPersistent {

struct DateStamp {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t ms = 0;
    std::int32_t creationCounter = 0;

    friend bool operator==(const DateStamp&, const DateStamp&) = default;
};

}  // namespace QORPersistent
