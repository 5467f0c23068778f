/*
 * Converts JSON values to typed record fields and back, and notices documents whose key names were
 * altered. The free Read functions share one contract: an absent key succeeds and leaves the
 * target as it was, while a value of the wrong kind or range returns false and also leaves it
 * alone. KeyReader remembers each key it is asked for and puts its first finding into a damage
 * text. Finish compares the remembered keys with those present, so it must come after the last key
 * was asked for. The Write functions produce the shapes Read accepts, with null for an unset
 * optional.
 */
#include "app/persistent/record_keys.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QORPersistent::RecordKeys {

namespace {
// Drops the fraction toward zero, then checks the range. For int32, 2147483647.9 becomes
// 2147483647, while 2147483648.0 is refused.
template <class Int>
bool DoubleToInt(double d, Int& out) {
    // NaN would pass both range comparisons below, as each is false for it, and reach a cast that
    // is undefined.
    if (!std::isfinite(d)) return false;
    const double truncated = std::trunc(d);
    // Both bounds as doubles: the upper one is exclusive because it rounds up for int64.
    if (truncated < static_cast<double>(std::numeric_limits<Int>::min()) ||
        truncated >= -static_cast<double>(std::numeric_limits<Int>::min()))
        return false;
    out = static_cast<Int>(truncated);
    return true;
}

// Points into doc, so the result lasts only while doc lives unchanged. Null means the key is
// absent; a key that holds JSON null still gives a pointer.
const Json* FindKey(const Json& doc, const char* key) {
    const auto it = doc.find(key);
    return it == doc.end() ? nullptr : &*it;
}
}  // namespace

bool ToInt64(const Json& value, std::int64_t& out) {
    // The JSON library also reports unsigned numbers as integers, so they are excluded here and
    // get the bounds check below; a plain get would wrap 9223372036854775808 to a negative number.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        out = value.get<std::int64_t>();
        return true;
    }
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    if (value.is_number_float()) return DoubleToInt(value.get<double>(), out);
    return false;
}

bool ToInt32(const Json& value, std::int32_t& out) {
    // Floats go straight to the 32-bit check; the integers take the way through 64 bits so that a
    // value too large is refused rather than cut.
    if (value.is_number_float()) return DoubleToInt(value.get<double>(), out);
    std::int64_t wide = 0;
    if (!ToInt64(value, wide)) return false;
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(wide);
    return true;
}

bool ToDouble(const Json& value, double& out) {
    if (!value.is_number()) return false;
    out = value.get<double>();
    return true;
}

bool Read(const Json& doc, const char* key, std::int32_t& value) {
    const Json* v = FindKey(doc, key);
    return v == nullptr || ToInt32(*v, value);
}

bool Read(const Json& doc, const char* key, std::int64_t& value) {
    const Json* v = FindKey(doc, key);
    return v == nullptr || ToInt64(*v, value);
}

bool Read(const Json& doc, const char* key, double& value) {
    const Json* v = FindKey(doc, key);
    return v == nullptr || ToDouble(*v, value);
}

bool Read(const Json& doc, const char* key, float& value) {
    // Starts from the current value, so an absent key writes the same number back.
    double wide = value;
    if (!Read(doc, key, wide)) return false;
    value = static_cast<float>(wide);
    return true;
}

bool Read(const Json& doc, const char* key, bool& value) {
    const Json* v = FindKey(doc, key);
    if (v == nullptr) return true;
    if (!v->is_boolean()) return false;
    value = v->get<bool>();
    return true;
}

bool Read(const Json& doc, const char* key, std::string& value) {
    const Json* v = FindKey(doc, key);
    if (v == nullptr) return true;
    if (!v->is_string()) return false;
    value = v->get<std::string>();
    return true;
}

bool Read(const Json& doc, const char* key, std::optional<std::string>& value) {
    const Json* v = FindKey(doc, key);
    if (v == nullptr) return true;
    // Null is a stored "unset" and clears the target, unlike an absent key, which keeps what is
    // there.
    if (v->is_null()) {
        value.reset();
        return true;
    }
    if (!v->is_string()) return false;
    value = v->get<std::string>();
    return true;
}

// Absent and null both return true with found null; only a value that is neither null nor an
// object returns false.
bool FindDocument(const Json& doc, const char* key, const Json*& found) {
    found = nullptr;
    const Json* v = FindKey(doc, key);
    if (v == nullptr || v->is_null()) return true;
    if (!v->is_object()) return false;
    found = v;
    return true;
}

bool Read(const Json& doc, const char* key, std::optional<NameIntMap>& value) {
    const Json* v = FindKey(doc, key);
    if (v == nullptr) return true;
    if (v->is_null()) {
        value.reset();
        return true;
    }
    if (!v->is_object()) return false;
    // Filled aside and moved in at the end, so one bad entry refuses the whole map and leaves the
    // old one intact.
    NameIntMap map;
    for (const auto& [name, entry] : v->items()) {
        std::int32_t number = 0;
        if (!ToInt32(entry, number)) return false;
        map[name] = number;
    }
    value = std::move(map);
    return true;
}

bool Read(const Json& doc, const char* key, std::optional<std::vector<std::string>>& value) {
    const Json* v = FindKey(doc, key);
    if (v == nullptr) return true;
    if (v->is_null()) {
        value.reset();
        return true;
    }
    if (!v->is_array()) return false;
    std::vector<std::string> list;
    list.reserve(v->size());
    for (const Json& entry : *v) {
        if (!entry.is_string()) return false;
        list.push_back(entry.get<std::string>());
    }
    value = std::move(list);
    return true;
}

namespace {
// Static, because a reader keeps a pointer to it beyond the constructor.
const Json& EmptyDocument() {
    static const Json empty = Json::object();
    return empty;
}
}  // namespace

KeyReader::KeyReader(const Json& document, std::string& damage, std::string where)
    : doc_(&document), damage_(damage), where_(std::move(where)) {
    known_.reserve(32);
    // After the note, lookups run on an empty document: every key counts as absent, the fields
    // keep their values, and Finish finds no unknown key to report.
    if (!document.is_object()) {
        Note("'" + where_ + "' is not a document");
        doc_ = &EmptyDocument();
    }
}

void KeyReader::Note(const std::string& finding) {
    // The first finding wins; later ones are often consequences of it and are dropped.
    if (damage_.empty()) damage_ = finding;
}

// Checks a key whose value is not used: it may be absent, but if present it must be a number, so
// null is noted too. Registering it keeps Finish from taking it for an unknown key.
void KeyReader::Decoy(const char* key) {
    known_.push_back(key);
    const Json* v = FindKey(*doc_, key);
    if (v != nullptr && !v->is_number()) Note("'" + Path(key) + "' holds a value of another kind");
}

const Json* KeyReader::Document(const char* key) {
    // Only the pointer is kept, so the key text must live until Finish has run; string literals
    // do.
    known_.push_back(key);
    const Json* found = nullptr;
    if (!FindDocument(*doc_, key, found)) Note("'" + Path(key) + "' holds a value of another kind");
    return found;
}

// Makes no check of the kind; the caller has to deal with null and unexpected types.
const Json* KeyReader::Value(const char* key) {
    known_.push_back(key);
    return FindKey(*doc_, key);
}

void KeyReader::Read(const char* key, DateStamp& value) {
    const Json* sub = Document(key);
    if (sub == nullptr) return;
    // Read into a fresh stamp, so parts missing from the document get their defaults instead of
    // mixing with the old value.
    DateStamp read;
    KeyReader parts = Sub(*sub, key);
    parts.Read("year", read.year);
    parts.Read("month", read.month);
    parts.Read("day", read.day);
    parts.Read("hour", read.hour);
    parts.Read("minute", read.minute);
    parts.Read("second", read.second);
    parts.Read("ms", read.ms);
    parts.Read("creationCounter", read.creationCounter);
    parts.Finish();
    // A stamp that is no real date counts as never set (its counter is kept), as the date
    // helpers do for the stamps they read.
    if (read.year != 0 && !read.IsValidStamp()) {
        // Saved first, as the reset on the next line would wipe it.
        const std::int32_t counter = read.creationCounter;
        read = DateStamp{};
        read.creationCounter = counter;
    }
    value = read;
}

std::vector<std::string_view> KeyReader::KnownNames(const Json& list, const std::string& key,
                                                    std::span<const std::string_view> knownNames) {
    // Views into the keys are safe for an object, which stores them; for an array the library
    // makes up index strings while iterating.
    if (!list.is_object()) return {};
    std::vector<std::string_view> names;
    names.reserve(list.size());
    for (const auto& item : list.items()) names.emplace_back(item.key());
    return CheckNames(names, key, knownNames);
}

std::vector<std::string_view> KeyReader::KnownNames(const NameIntMap& list, const std::string& key,
                                                    std::span<const std::string_view> knownNames) {
    std::vector<std::string_view> names;
    names.reserve(list.size());
    for (const auto& entry : list) names.emplace_back(entry.first);
    return CheckNames(names, key, knownNames);
}

// Reports a name only when one known name is missing and an unknown one is present, the trace a
// rename leaves. With a, b, c known, a stored a, x, c notes x and returns b. A stored a, c returns
// nothing, as does a, b, c, x. The result views knownNames, not the stored list.
std::vector<std::string_view> KeyReader::CheckNames(std::span<const std::string_view> names,
                                                    const std::string& key,
                                                    std::span<const std::string_view> knownNames) {
    const auto isIn = [](std::span<const std::string_view> list, std::string_view name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    std::vector<std::string_view> missing;
    for (const std::string_view name : knownNames) {
        if (!isIn(names, name)) missing.push_back(name);
    }
    if (missing.empty()) return missing;
    for (const std::string_view name : names) {
        if (!isIn(knownNames, name)) {
            Note("'" + Path(key + "/" + std::string(name)) + "' is not a name the game knows, and '" +
                 Path(key + "/" + std::string(missing.front())) + "' is missing");
            return missing;
        }
    }
    // Names that are merely absent are no damage, so the caller gets an empty list.
    missing.clear();
    return missing;
}

// Applies the same rule to the record's keys: a missing key alone or an extra key alone passes,
// both together are noted. A record holding "yeer" in place of "year" is caught this way.
void KeyReader::Finish() {
    const auto isKnown = [this](const std::string& key) {
        for (const char* k : known_) {
            if (key == k) return true;
        }
        return false;
    };
    const char* missing = nullptr;
    for (const char* k : known_) {
        if (doc_->find(k) == doc_->end()) {
            missing = k;
            break;
        }
    }
    if (missing == nullptr) return;
    for (const auto& item : doc_->items()) {
        if (!isKnown(item.key())) {
            Note("'" + Path(item.key()) + "' is not a key of its record, and '" + Path(missing) +
                 "' is missing");
            return;
        }
    }
}

// These names must match the ones the DateStamp reader asks for; a key spelled differently here
// would be both unknown and missing there, and mark the record damaged.
Json Write(const DateStamp& date) {
    Json doc = Json::object();
    doc["year"] = date.year;
    doc["month"] = date.month;
    doc["day"] = date.day;
    doc["hour"] = date.hour;
    doc["minute"] = date.minute;
    doc["second"] = date.second;
    doc["ms"] = date.ms;
    doc["creationCounter"] = date.creationCounter;
    return doc;
}

Json Write(const NameIntMap& map) {
    // Begins as an object so that an empty map is stored as {} and not as null, which would read
    // back as unset.
    Json doc = Json::object();
    for (const auto& [name, value] : map) doc[name] = value;
    return doc;
}

Json Write(const std::optional<NameIntMap>& map) { return map ? Write(*map) : Json(nullptr); }

Json Write(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json Write(const std::optional<std::vector<std::string>>& list) {
    if (!list) return Json(nullptr);
    // Likewise an explicit array: an empty list stays [] and remains distinct from an unset one.
    Json array = Json::array();
    for (const std::string& entry : *list) array.push_back(entry);
    return array;
}

}  // namespace QORPersistent::RecordKeys
