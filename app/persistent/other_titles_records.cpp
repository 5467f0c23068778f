/*
 * Carries several small game records to and from Json documents and keeps their values in range.
 * Setters go through SetCompared, so an equal value changes nothing and a new one marks the owning
 * player dirty; setting the heroes marks it regardless. The ReadKeys methods fill the fields
 * directly, past the setters, and stop at the first Read that fails. Validate is the step after a
 * read: it clamps levels through the setters, or links each hero to its record.
 */
#include "app/persistent/other_titles_records.h"

#include <algorithm>

namespace QORPersistent::PlayerDataPersistent {

namespace {
// The row is the item number, column 0 the level key and column 1 the bought key. Both writing and
// reading use this table, so a changed string no longer matches records already stored.
const char* const kDravenkoKeys[Player_Dravenko::itemCount][2] = {
    {"_engineLevel", "_engineBoughtLevel"},
    {"_steeringLevel", "_steeringBoughtLevel"},
    {"_brakingLevel", "_brakingBoughtLevel"},
    {"_suspensionLevel", "_suspensionBoughtLevel"},
};

bool IsItem(int item) { return item >= 0 && item < Player_Dravenko::itemCount; }
}  // namespace

// ---- Player_Pomquist ----

void Player_Pomquist::Validate() {
    // Going through the setter marks the player dirty only when the clamp changed the value, so a
    // repaired record is seen as changed and an intact one is not.
    infantryCount(std::clamp(_infantryCount, 0, 20000));
    mapProgress(std::clamp(_mapProgress, 0, 10));
}

std::int32_t Player_Pomquist::GetLevel(int index) const {
    if (index == 0) return _infantryCount;
    if (index == 1) return _mapProgress;
    return 0;
}

void Player_Pomquist::SetLevel(int index, std::int32_t value) {
    // An index other than 0 or 1 is ignored, as GetLevel answers 0 for it.
    if (index == 0) infantryCount(value);
    if (index == 1) mapProgress(value);
}

void Player_Pomquist::WriteKeys(Json& document) const {
    document["_infantryCount"] = _infantryCount;
    document["_mapProgress"] = _mapProgress;
}

bool Player_Pomquist::ReadKeys(const Json& document) {
    return RecordKeys::Read(document, "_infantryCount", _infantryCount) &&
           RecordKeys::Read(document, "_mapProgress", _mapProgress);
}

// ---- Player_Dravenko ----

void Player_Dravenko::Validate() {
    // The bought levels come first because they are the upper bounds of the second loop. Bought
    // 150 with level 120 becomes 100 and 100; in the other order the level would stay at 120,
    // above its bound.
    for (int i = 0; i < itemCount; ++i) SetBoughtLevel(i, std::clamp(items_[i].bought, 0, 100));
    for (int i = 0; i < itemCount; ++i) SetLevel(i, std::clamp(items_[i].level, 0, items_[i].bought));
}

std::int32_t Player_Dravenko::GetLevel(int item) const { return IsItem(item) ? items_[item].level : 0; }

std::int32_t Player_Dravenko::GetBoughtLevel(int item) const {
    return IsItem(item) ? items_[item].bought : 0;
}

void Player_Dravenko::SetLevel(int item, std::int32_t value) {
    if (IsItem(item)) SetCompared(items_[item].level, value);
}

void Player_Dravenko::SetBoughtLevel(int item, std::int32_t value) {
    if (IsItem(item)) SetCompared(items_[item].bought, value);
}

void Player_Dravenko::WriteKeys(Json& document) const {
    for (int i = 0; i < itemCount; ++i) {
        document[kDravenkoKeys[i][0]] = items_[i].level;
        document[kDravenkoKeys[i][1]] = items_[i].bought;
    }
}

bool Player_Dravenko::ReadKeys(const Json& document) {
    for (int i = 0; i < itemCount; ++i) {
        // A failure leaves the items read before it already overwritten.
        if (!RecordKeys::Read(document, kDravenkoKeys[i][0], items_[i].level) ||
            !RecordKeys::Read(document, kDravenkoKeys[i][1], items_[i].bought))
            return false;
    }
    return true;
}

// ---- run coins ----

void Player_RunCoins::ResetStats() { SetCompared(currentCoins, 0); }

// ---- Corvantis ----

void Corvantis::MarkDirty() {
    // A hero not yet linked to a record can be filled in without marking anything.
    if (myClicker != nullptr) myClicker->dirty();
}

void Corvantis::name(const std::string& value) { SetCompared(_name, value); }
void Corvantis::level(std::int64_t value) { SetCompared(_level, value); }
void Corvantis::secondsElapsed(double value) { SetCompared(_secondsElapsed, value); }
void Corvantis::intervalSeconds(double value) { SetCompared(_intervalSeconds, value); }
void Corvantis::activeModifiers(const std::optional<std::vector<std::string>>& value) {
    SetCompared(_activeModifiers, value);
}
void Corvantis::totalCashUsed(const std::string& value) { SetCompared(_totalCashUsed, value); }

Json Corvantis::ToDocument() const {
    Json document = Json::object();
    document["_name"] = _name;
    document["_level"] = _level;
    document["_secondsElapsed"] = _secondsElapsed;
    document["_intervalSeconds"] = _intervalSeconds;
    if (_activeModifiers) document["_activeModifiers"] = RecordKeys::Write(_activeModifiers);
    document["_totalCashUsed"] = _totalCashUsed;
    return document;
}

bool Corvantis::FromDocument(const Json& document) {
    using RecordKeys::Read;
    return Read(document, "_name", _name) && Read(document, "_level", _level) &&
           Read(document, "_secondsElapsed", _secondsElapsed) &&
           Read(document, "_intervalSeconds", _intervalSeconds) &&
           Read(document, "_activeModifiers", _activeModifiers) &&
           Read(document, "_totalCashUsed", _totalCashUsed);
}

// ---- Player_Mendorix ----

void Player_Mendorix::heroes(std::optional<std::vector<Corvantis>> value) {
    _heroes = std::move(value);
    // Links the new heroes before the record is marked, so that their own setters reach the player
    // from now on.
    Validate();
    dirty();
}

void Player_Mendorix::Validate() {
    if (!_heroes) return;
    // The link is this record's address, so Validate must run again if the heroes end up in
    // another record.
    for (Corvantis& hero : *_heroes) hero.myClicker = this;
}

void Player_Mendorix::WriteKeys(Json& document) const {
    document["_totalCash"] = _totalCash;
    document["_totalCashUsed"] = _totalCashUsed;
    document["_totalGameTime"] = _totalGameTime;
    document["_activeGlobalModifiers"] = RecordKeys::Write(_activeGlobalModifiers);
    if (_heroes) {
        Json list = Json::array();
        for (const Corvantis& hero : *_heroes) list.push_back(hero.ToDocument());
        document["_heroes"] = std::move(list);
    }
}

bool Player_Mendorix::ReadKeys(const Json& document) {
    using RecordKeys::Read;
    if (!(Read(document, "_totalCash", _totalCash) && Read(document, "_totalCashUsed", _totalCashUsed) &&
          Read(document, "_totalGameTime", _totalGameTime) &&
          Read(document, "_activeGlobalModifiers", _activeGlobalModifiers)))
        return false;
    const auto found = document.find("_heroes");
    // A missing or null list counts as success and leaves the current heroes untouched.
    if (found == document.end() || found->is_null()) return true;
    if (!found->is_array()) return false;
    // Built aside, so a bad entry leaves the earlier heroes in place, though the four fields above
    // have been replaced by then.
    std::vector<Corvantis> list;
    for (const Json& entry : *found) {
        if (!entry.is_object()) return false;
        Corvantis hero;
        if (!hero.FromDocument(entry)) return false;
        list.push_back(std::move(hero));
    }
    _heroes = std::move(list);
    // The heroes just read have a null link until this call.
    Validate();
    return true;
}

}  // namespace QORPersistent::PlayerDataPersistent
