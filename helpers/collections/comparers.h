#pragma once
// Comparers for an untyped comparison (two engine objects in, the sign of the int out) and one
// text comparison. Texts compare ordinally (byte order), a shorter prefix first. Items of the
// wrong kind are std::bad_cast; an absent item is std::invalid_argument.
#include <string>

#include "engine/scene/object.h"

namespace QORCode::QORComparers {

// Orders components by the names of the scene objects that carry them.
class CompareComponentNames {
public:
    int Compare(const engine::Object* item1, const engine::Object* item2) const;
};

// Orders scene objects by name.
class CompareGameObjectNames {
public:
    int Compare(const engine::Object* item1, const engine::Object* item2) const;
};

// -1 when item1's local x is less than item2's, otherwise 1: never 0 (equal x or NaN give 1).
class CompareGameObjectX {
public:
    int Compare(const engine::Object* item1, const engine::Object* item2) const;
};

class Comparers {
public:
    // Ordinal; an absent i2 orders before any text (positive result); an absent i1 is an error.
    static int CompareAlphabetical(const std::string* i1, const std::string* i2);
};

}  // namespace QORCode::QORComparers
