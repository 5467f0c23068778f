#pragma once
// Reading and writing the stored keys of a record. Each record lists its keys explicitly, in
// file order, with these helpers. The free Read functions: a missing key keeps the record's
// default (true); a value of the wrong kind leaves it too and gives false. Numbers accept int32,
// int64 or double, as older writers may have chosen any of them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
bool Read(const Json& doc, const char* key, std::optional<NameIntMap>& value);
bool Read(const Json& doc, const char* key, std::optional<std::vector<std::string>>& value);

// The sub-document under key, or nullptr when the key is missing or null; false when the key
// holds something else.
bool FindDocument(const Json& doc, const char* key, const Json*& found);

// Reads the keys of one record (or sub-record) from its document, as tolerantly as files of
// other versions need: a missing key keeps the record's default, an unknown key is ignored.
// What no intact file of any version holds is noted in `damage` (the first finding, naming the
// key) while the read goes on with what can be taken:
//  - a known key holding a value of another kind (that key keeps its default);
//  - a document that lacks one of its record's keys while it holds a key the record does not
//    know: the form a flipped bit gives a key name (no version renames a key);
//  - a sub-record that is not a document (it is read as empty);
//  - a keyed list whose names the game knows that holds a name it does not know while it lacks
//    one it knows (KnownNames): the same form, in the names of a list's entries.
// Every key the record writes is named here, the decoys too, so that a renamed one is seen.
// Finish() runs the second check once all keys are named.
class KeyReader {
public:
    // where: the key path of this document in its file, for the damage note ("" for the root).
    KeyReader(const Json& document, std::string& damage, std::string where = {});

    template <class T>
    void Read(const char* key, T& value) {
        known_.push_back(key);
        if (!RecordKeys::Read(*doc_, key, value)) Note("'" + Path(key) + "' holds a value of another kind");
    }
    void Read(const char* key, DateStamp& value);
    // A key whose stored value is discarded (it is written fresh at every save).
    void Decoy(const char* key);
    // The sub-document under key; nullptr when it is missing, null or (noted) of another kind.
    const Json* Document(const char* key);
    // The value stored under key as it is, for the caller to check; nullptr when missing.
    const Json* Value(const char* key);
    // A sub-record's reader over the document found under key (the entries of a map, too).
    KeyReader Sub(const Json& document, const std::string& key) {
        return KeyReader(document, damage_, Path(key));
    }

    // Checks the names of a keyed list found under key whose names the game knows (the levels of
    // its catalogue, its score boards). A name the game does not know while one it knows is
    // missing is what a flipped bit in a name leaves, and is noted; the known names the list lacks
    // are given back then (so the caller can start them fresh), none otherwise. An unknown name
    // beside every known one is a newer version's entry, and a known name missing alone one never
    // made: both are read as they are.
    std::vector<std::string_view> KnownNames(const Json& list, const std::string& key,
                                             std::span<const std::string_view> knownNames);
    // The same check over a list already read into a map.
    std::vector<std::string_view> KnownNames(const NameIntMap& list, const std::string& key,
                                             std::span<const std::string_view> knownNames);

    void Finish();
    void Note(const std::string& finding);
    std::string Path(const std::string& key) const { return where_.empty() ? key : where_ + "/" + key; }
    std::string& damage() { return damage_; }

private:
    std::vector<std::string_view> CheckNames(std::span<const std::string_view> names, const std::string& key,
                                             std::span<const std::string_view> knownNames);

    const Json* doc_;
    std::string& damage_;
    std::string where_;
    std::vector<const char*> known_;
};

Json Write(const DateStamp& date);
Json Write(const NameIntMap& map);
Json Write(const std::optional<NameIntMap>& map);
Json Write(const std::optional<std::string>& text);
Json Write(const std::optional<std::vector<std::string>>& list);

}  // namespace RecordKeys
}  // namespace QORPersistent
