#pragma once
// Reading and writing the stored keys of a record. Each record lists its keys explicitly, in
// file order, with these helpers. Reading: a missing key keeps the record's default (true); a
// value of the wrong kind fails the whole read (false), so the file counts as unreadable.
// Numbers accept int32, int64 or double, as older writers may have chosen any of them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/persistent/date_stamp.h"

namespace QORPersistent {

using Json = nlohmann::ordered_json;
// Maps keep their insertion order, as the files list them.
template <class V>
using NameMap = nlohmann::ordered_map<std::string, V>;
using NameIntMap = NameMap<std::int32_t>;

namespace RecordKeys {

bool ToInt32(const Json& value, std::int32_t& out);
bool ToInt64(const Json& value, std::int64_t& out);
bool ToDouble(const Json& value, double& out);

bool Read(const Json& doc, const char* key, std::int32_t& value);
bool Read(const Json& doc, const char* key, std::int64_t& value);
bool Read(const Json& doc, const char* key, double& value);
// A stored double read into a single-precision member.
bool Read(const Json& doc, const char* key, float& value);
bool Read(const Json& doc, const char* key, bool& value);
bool Read(const Json& doc, const char* key, std::string& value);
// Null gives no value.
bool Read(const Json& doc, const char* key, std::optional<std::string>& value);
bool Read(const Json& doc, const char* key, DateStamp& value);
bool Read(const Json& doc, const char* key, std::optional<NameIntMap>& value);
bool Read(const Json& doc, const char* key, std::optional<std::vector<std::string>>& value);

// The sub-document under key, or nullptr when the key is missing or null; false when the key
// holds something else.
bool FindDocument(const Json& doc, const char* key, const Json*& found);

Json Write(const DateStamp& date);
Json Write(const NameIntMap& map);
Json Write(const std::optional<NameIntMap>& map);
Json Write(const std::optional<std::string>& text);
Json Write(const std::optional<std::vector<std::string>>& list);

}  // namespace RecordKeys
}  // namespace QORPersistent
