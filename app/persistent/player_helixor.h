#pragma once
// This game's part of a player record: shields, game counters, controls, tutorials, the level
// played last and the progress per level. Setters compare first and mark the owning player
// dirty on a change. Level progress is handed out as copies (LevelData is a value): change the
// copy, then store it back with SetPersistentLevelData.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/persistent/player_data_game.h"
#include "app/persistent/record_keys.h"

namespace QORPersistent::PlayerDataPersistent {

class Player_Helixor : public PlayerData_Game {
public:
    enum class ControllerType : std::int32_t { MovementClicks = 0, MovementSwiper = 1 };

    // One level's progress. Stars: star k (0..2) of stage s is bit k of byte s; the array grows
    // in steps of 50 bytes and never shrinks.
    struct LevelData {
        std::int32_t _OBF_lastStage = 0;
        std::int32_t _OBF_hiScore = 0;
        std::int32_t _OBF_itemsCollected = 0;
        std::int32_t _OBF_maxStageCleared = -1;
        std::int32_t _OBF_lostCount = 0;
        std::int32_t _OBF_cancelledCount = 0;
        std::int32_t _OBF_wonCount = 0;
        std::optional<std::vector<std::uint8_t>> starMaskPerStage;

        // A level never played.
        static LevelData empty() { return {}; }

        std::int32_t CurSelectedStageNum() const { return _OBF_lastStage; }
        void CurSelectedStageNum(std::int32_t stage) { _OBF_lastStage = stage; }
        std::int32_t HiScore() const { return _OBF_hiScore; }
        void HiScore(std::int32_t score);  // only a higher score is kept
        std::int32_t MaxStageCleared() const { return _OBF_maxStageCleared; }
        void MaxStageCleared(std::int32_t stage);  // only a higher stage is kept
        void MaxStageFix(std::int32_t stage) { _OBF_maxStageCleared = stage; }
        bool IsPlayable(std::int32_t stage) const { return _OBF_maxStageCleared + 1 >= stage; }
        bool IsStarSet4Stage(std::int32_t stage, std::int32_t starIndex) const;
        void SetStarMask4Stage(std::int32_t stage, std::int32_t starIndex, bool set);
        std::int32_t CalcCollectedStars(std::int32_t stage) const;

        Json ToDocument() const;
        void FromDocument(RecordKeys::KeyReader& keys);
    };

    std::int32_t ShieldStorage() const { return _OBF_shieldStorage; }
    void ShieldStorage(std::int32_t value) { SetCompared(_OBF_shieldStorage, value); }
    std::int32_t GamesStartedCount() const { return _OBF_gamesStartedCount; }
    void GamesStartedCount(std::int32_t value) { SetCompared(_OBF_gamesStartedCount, value); }
    std::int32_t GamesFinishedSuccessCount() const { return _OBF_gamesFinishedSuccessCount; }
    void GamesFinishedSuccessCount(std::int32_t value) { SetCompared(_OBF_gamesFinishedSuccessCount, value); }
    std::int32_t GamesFinishedDiedCount() const { return _OBF_gamesFinishedDeadCount; }
    void GamesFinishedDiedCount(std::int32_t value) { SetCompared(_OBF_gamesFinishedDeadCount, value); }
    std::int32_t FlipControlsX() const { return _OBF_flipControlsX; }
    void FlipControlsX(std::int32_t value) { SetCompared(_OBF_flipControlsX, value); }
    ControllerType CurrentControllerType() const { return static_cast<ControllerType>(_OBF_controllerType); }
    // Stored modulo 2, never negative (-1 becomes 1).
    void CurrentControllerType(std::int32_t value);
    void CurrentControllerType(ControllerType type) {
        CurrentControllerType(static_cast<std::int32_t>(type));
    }
    std::int32_t TutorialsMovementClickCount() const { return _OBF_tutorialMovementClicker; }
    void TutorialsMovementClickCount(std::int32_t value) { SetCompared(_OBF_tutorialMovementClicker, value); }
    std::int32_t TutorialMovementSwipeCount() const { return _OBF_tutorialMovementSwiper; }
    void TutorialMovementSwipeCount(std::int32_t value) { SetCompared(_OBF_tutorialMovementSwiper, value); }
    const std::string& LastPlayedLevelRefName() const { return _OBF_lastPlayedLevelRefName; }
    // A name the level catalogue does not know becomes "level_rush".
    void LastPlayedLevelRefName(const std::string& name);

    // A copy of the level's progress; a level without an entry gets `empty` stored (the player
    // is not marked dirty by that).
    LevelData GetPersistentLevelData(const std::string& levelName);
    void SetPersistentLevelData(const std::string& levelName, const LevelData& data);
    bool HasLevelMap() const { return _OBF_persistentLevelData.has_value(); }
    void Validate() {}

    void WriteKeys(Json& document) const;
    // Level progress under a name the catalogue lacks while one of its levels is missing is noted
    // as damage (a renamed level); that entry is kept under its name and the missing level is
    // read as never played.
    void ReadKeys(RecordKeys::KeyReader& keys);

private:
    void SetCompared(std::int32_t& field, std::int32_t value);

    std::int32_t _OBF_shieldStorage = 0;
    std::int32_t _OBF_gamesStartedCount = 0;
    std::int32_t _OBF_gamesFinishedSuccessCount = 0;
    std::int32_t _OBF_gamesFinishedDeadCount = 0;
    std::int32_t _OBF_flipControlsX = 0;
    std::int32_t _OBF_controllerType = 0;
    std::int32_t _OBF_tutorialMovementClicker = 0;
    std::int32_t _OBF_tutorialMovementSwiper = 0;
    std::string _OBF_lastPlayedLevelRefName;
    std::optional<NameMap<LevelData>> _OBF_persistentLevelData;
};

}  // namespace QORPersistent::PlayerDataPersistent
