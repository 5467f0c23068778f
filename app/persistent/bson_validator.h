#pragma once
// Checks a BSON document before the parser sees it. The parser trusts declared sizes and has no
// depth limit, so a damaged or hostile save could make it read past its input or recurse
// without end. Accepted: one root document filling the input exactly; every document, string
// and binary size inside its parent; strings and keys terminated; nesting at most maxDepth;
// only the element kinds our records use (double, string, document, array, binary, boolean,
// null, int32, int64).
#include <cstddef>
#include <cstdint>

namespace QORCore::QORIO {

class BsonValidator {
public:
    static constexpr int maxDepth = 32;
    static bool IsValidDocument(const std::uint8_t* bytes, std::size_t length);
};

}  // namespace QORCore::QORIO
