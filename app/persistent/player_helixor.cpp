#include "app/persistent/player_helixor.h"

#include <bit>

#include "app/persistent/decoy_numbers.h"
#include "app/persistent/level_names.h"

namespace QORPersistent::PlayerDataPersistent {

namespace {
constexpr std::size_t kStarArrayStep = 50;
}

// An equal or lower score is ignored without notice, and since the field starts at 0 a negative
// score is never kept.
void Player_Helixor::LevelData::HiScore(std::int32_t score) {
    if (score > _OBF_hiScore) _OBF_hiScore = score;
}

// The field starts at -1, so clearing stage 0 already counts (0 > -1) and makes stage 1 playable.
// Lowering the value takes MaxStageFix.
void Player_Helixor::LevelData::MaxStageCleared(std::int32_t stage) {
    if (stage > _OBF_maxStageCleared) _OBF_maxStageCleared = stage;
}

// A stage past the end of the array, or a missing array, reads as no star, so callers need not
// grow it first.
bool Player_Helixor::LevelData::IsStarSet4Stage(std::int32_t stage, std::int32_t starIndex) const {
    if (!starMaskPerStage || stage < 0 || static_cast<std::size_t>(stage) >= starMaskPerStage->size())
        return false;
    if (starIndex < 0 || starIndex > 7) return false;
    // The shift binds tighter than the &: with a mask of 5 (binary 101), stars 0 and 2 are set and
    // star 1 is not.
    return ((*starMaskPerStage)[static_cast<std::size_t>(stage)] >> starIndex & 1) != 0;
}

void Player_Helixor::LevelData::SetStarMask4Stage(std::int32_t stage, std::int32_t starIndex, bool set) {
    // Stages count from 0 and a byte holds 8 bits; anything else has no place in the array.
    if (stage < 0 || starIndex < 0 || starIndex > 7) return;
    const auto index = static_cast<std::size_t>(stage);
    // Rounds up to whole steps that include the index: stage 49 gives (0 + 1) * 50 = 50 bytes,
    // stage 50 gives 100.
    const std::size_t wanted = (index / kStarArrayStep + 1) * kStarArrayStep;
    if (!starMaskPerStage) starMaskPerStage.emplace();
    // Clearing a star can grow the array too. An array already longer than wanted keeps its
    // length.
    if (starMaskPerStage->size() < wanted) starMaskPerStage->resize(wanted, 0);
    const auto bit = static_cast<std::uint8_t>(1u << starIndex);
    // Taken only after the resize, which may move the bytes and would leave an earlier reference
    // dangling.
    std::uint8_t& mask = (*starMaskPerStage)[index];
    mask = static_cast<std::uint8_t>(set ? (mask | bit) : (mask & ~bit));
}

std::int32_t Player_Helixor::LevelData::CalcCollectedStars(std::int32_t stage) const {
    if (!starMaskPerStage || stage < 0 || static_cast<std::size_t>(stage) >= starMaskPerStage->size())
        return 0;
    // Only bits 0 to 2 count as stars, although the setter accepts bits up to 7: a mask of 13
    // (binary 1101) is cut to 101 and gives 2.
    return std::popcount(static_cast<unsigned>((*starMaskPerStage)[static_cast<std::size_t>(stage)] & 0x7u));
}

Json Player_Helixor::LevelData::ToDocument() const {
    Json document = Json::object();
    document["_OBF_lastStage"] = _OBF_lastStage;
    document["_OBF_hiScore"] = _OBF_hiScore;
    document["_OBF_itemsCollected"] = _OBF_itemsCollected;
    document["_OBF_maxStageCleared"] = _OBF_maxStageCleared;
    document["_OBF_lostCount"] = _OBF_lostCount;
    document["_OBF_cancelledCount"] = _OBF_cancelledCount;
    document["_OBF_wonCount"] = _OBF_wonCount;
    // A level without a star array is stored as null, which FromDocument takes as no array and not
    // as damage.
    document["starMaskPerStage"] = starMaskPerStage ? Json::binary(*starMaskPerStage, 0) : Json(nullptr);
    return document;
}

void Player_Helixor::LevelData::FromDocument(RecordKeys::KeyReader& keys) {
    keys.Read("_OBF_lastStage", _OBF_lastStage);
    keys.Read("_OBF_hiScore", _OBF_hiScore);
    keys.Read("_OBF_itemsCollected", _OBF_itemsCollected);
    keys.Read("_OBF_maxStageCleared", _OBF_maxStageCleared);
    keys.Read("_OBF_lostCount", _OBF_lostCount);
    keys.Read("_OBF_cancelledCount", _OBF_cancelledCount);
    keys.Read("_OBF_wonCount", _OBF_wonCount);
    const Json* stars = keys.Value("starMaskPerStage");
    if (stars == nullptr || stars->is_null()) return;
    if (!stars->is_binary()) {
        // Noted as damage, but the counters read above are kept; only the stars are left out.
        keys.Note("'" + keys.Path("starMaskPerStage") + "' holds a value of another kind");
        return;
    }
    // The stored length is taken as it is and need not be a multiple of 50, so the star methods
    // check against size().
    starMaskPerStage = std::vector<std::uint8_t>(stars->get_binary().begin(), stars->get_binary().end());
}

void Player_Helixor::SetCompared(std::int32_t& field, std::int32_t value) {
    if (field == value) return;
    field = value;
    dirty();
}

void Player_Helixor::CurrentControllerType(std::int32_t value) {
    // In C++ the remainder takes the sign of the dividend: -3 % 2 is -1, which the next line turns
    // into 1.
    const std::int32_t r = value % 2;
    SetCompared(_OBF_controllerType, r < 0 ? r + 2 : r);
}

void Player_Helixor::LastPlayedLevelRefName(const std::string& name) {
    // The conditional yields a temporary string in both cases, and binding it to a const reference
    // keeps it alive to the end of the function. The fallback is applied before the comparison, so
    // an unknown name changes nothing when "level_rush" is already stored.
    const std::string& known = IsKnownLevelName(name) ? name : std::string("level_rush");
    if (known == _OBF_lastPlayedLevelRefName) return;
    _OBF_lastPlayedLevelRefName = known;
    dirty();
}

// Even a plain lookup creates the map, so HasLevelMap is true afterwards.
Player_Helixor::LevelData Player_Helixor::GetPersistentLevelData(const std::string& levelName) {
    if (!_OBF_persistentLevelData) _OBF_persistentLevelData.emplace();
    auto it = _OBF_persistentLevelData->find(levelName);
    if (it == _OBF_persistentLevelData->end()) {
        it = _OBF_persistentLevelData->emplace(levelName, LevelData::empty()).first;
    }
    return it->second;
}

// Replaces the whole entry and marks the player dirty even when nothing differs. If two copies of
// one level are edited, the one stored last wins and the other's changes are lost.
void Player_Helixor::SetPersistentLevelData(const std::string& levelName, const LevelData& data) {
    if (!_OBF_persistentLevelData) _OBF_persistentLevelData.emplace();
    (*_OBF_persistentLevelData)[levelName] = data;
    dirty();
}

void Player_Helixor::WriteKeys(Json& document) const {
    // These three keys carry no state of the record: no member backs them, and ReadKeys only hands
    // their names to Decoy.
    document["RandomSeedTunnel"] = DecoyNumbers::Next();
    document["RandomSeedReds"] = DecoyNumbers::Next();
    document["RandomSeedGrounds"] = DecoyNumbers::Next();
    document["_OBF_shieldStorage"] = _OBF_shieldStorage;
    document["_OBF_gamesStartedCount"] = _OBF_gamesStartedCount;
    document["_OBF_gamesFinishedSuccessCount"] = _OBF_gamesFinishedSuccessCount;
    document["_OBF_gamesFinishedDeadCount"] = _OBF_gamesFinishedDeadCount;
    document["_OBF_flipControlsX"] = _OBF_flipControlsX;
    document["_OBF_controllerType"] = _OBF_controllerType;
    document["_OBF_tutorialMovementClicker"] = _OBF_tutorialMovementClicker;
    document["_OBF_tutorialMovementSwiper"] = _OBF_tutorialMovementSwiper;
    document["_OBF_lastPlayedLevelRefName"] = _OBF_lastPlayedLevelRefName;
    // A missing map is written as null and an empty one as an empty object, so the document keeps
    // the two apart.
    if (_OBF_persistentLevelData) {
        Json levels = Json::object();
        for (const auto& [name, data] : *_OBF_persistentLevelData) levels[name] = data.ToDocument();
        document["_OBF_persistentLevelData"] = std::move(levels);
    } else {
        document["_OBF_persistentLevelData"] = nullptr;
    }
}

// Values go straight into the fields and not through the setters, so loading a record does not
// mark its player dirty.
void Player_Helixor::ReadKeys(RecordKeys::KeyReader& keys) {
    keys.Decoy("RandomSeedTunnel");
    keys.Decoy("RandomSeedReds");
    keys.Decoy("RandomSeedGrounds");
    keys.Read("_OBF_shieldStorage", _OBF_shieldStorage);
    keys.Read("_OBF_gamesStartedCount", _OBF_gamesStartedCount);
    keys.Read("_OBF_gamesFinishedSuccessCount", _OBF_gamesFinishedSuccessCount);
    keys.Read("_OBF_gamesFinishedDeadCount", _OBF_gamesFinishedDeadCount);
    keys.Read("_OBF_flipControlsX", _OBF_flipControlsX);
    keys.Read("_OBF_controllerType", _OBF_controllerType);
    keys.Read("_OBF_tutorialMovementClicker", _OBF_tutorialMovementClicker);
    keys.Read("_OBF_tutorialMovementSwiper", _OBF_tutorialMovementSwiper);
    keys.Read("_OBF_lastPlayedLevelRefName", _OBF_lastPlayedLevelRefName);
    const Json* levels = keys.Document("_OBF_persistentLevelData");
    // Without a level document the current map stays as it was.
    if (levels == nullptr) return;
    // Filled aside and moved in at the end, so the loaded levels replace the old map and are not
    // merged into it.
    NameMap<LevelData> map;
    for (const auto& entry : levels->items()) {
        LevelData data;
        RecordKeys::KeyReader levelKeys = keys.Sub(entry.value(), "_OBF_persistentLevelData/" + entry.key());
        data.FromDocument(levelKeys);
        levelKeys.Finish();
        map[entry.key()] = std::move(data);
    }
    // A level renamed by damage is kept under the name it has now (it cannot be told from a newer
    // version's level), and the level it was starts fresh. Its entry is made here rather than on
    // first use, so that the record stored again from a damaged file reads as whole next time.
    for (const std::string_view missing :
         keys.KnownNames(*levels, "_OBF_persistentLevelData", kKnownLevelNames)) {
        // An empty entry has -1 as its highest cleared stage, so IsPlayable allows stage 0 (-1 + 1
        // >= 0) and refuses stage 1.
        map[std::string(missing)] = LevelData::empty();
    }
    _OBF_persistentLevelData = std::move(map);
}

}  // namespace QORPersistent::PlayerDataPersistent
