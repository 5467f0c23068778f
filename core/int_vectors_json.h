#pragma once
// JSON form of the integer vectors for save data: the components only. The derived squared
// magnitudes are never written (they would only bloat the records and go stale on edit).
#include <nlohmann/json.hpp>

#include "core/int_vectors.h"

namespace QORCore {

inline void to_json(nlohmann::json& j, const Int2& v) { j = nlohmann::json{{"x", v.x}, {"y", v.y}}; }
inline void from_json(const nlohmann::json& j, Int2& v) {
    v.x = j.value("x", 0);
    v.y = j.value("y", 0);
}
inline void to_json(nlohmann::json& j, const Int3& v) {
    j = nlohmann::json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
inline void from_json(const nlohmann::json& j, Int3& v) {
    v.x = j.value("x", 0);
    v.y = j.value("y", 0);
    v.z = j.value("z", 0);
}
inline void to_json(nlohmann::json& j, const Int4& v) {
    j = nlohmann::json{{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}};
}
inline void from_json(const nlohmann::json& j, Int4& v) {
    v.x = j.value("x", 0);
    v.y = j.value("y", 0);
    v.z = j.value("z", 0);
    v.w = j.value("w", 0);
}

}  // namespace QORCore
