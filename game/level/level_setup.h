#pragma once
// One level of the catalogue: which logic plays it, its texts and scoreboard, how a stage's
// length, time and speed are derived, and the five base seeds. LevelDifficultyValues is what a
// logic plays: the values of one stage, derived in single precision in a fixed order (courses
// and seeds depend on the exact results). Entries are shared and never change after the
// catalogue initialises; LevelDifficultyValues is a plain value each logic holds a copy of.
#include <cstdint>
#include <string>

#include "app/persistent/player_helixor.h"
#include "engine/math/vector2.h"

namespace Helixor {

class LevelSetup;

// The labels of a level description panel. The screens copy these texts into their text
// components; the two line animators of the panel belong to the screen itself.
struct LevelPrintData {
    std::string lWeaponsName, lEmpty, lWeaponLeft, lWeaponRight, lHiScoreName, lHiScoreValue, lRewardName,
        lRewardValue, lRemarksName, lRemarksValue, lClearedName, lClearedValue, lStageName, lStageValue, desc;

    void ClearAll() { *this = LevelPrintData{}; }
};

using isAvailableDelegate = bool (*)(const LevelSetup& setup);
// Writes a stage's display name into a text label.
using createStageNameDelegate = void (*)(std::string& label, int stageNum);

class LevelSetup {
public:
    using LevelData = QORPersistent::PlayerDataPersistent::Player_Helixor::LevelData;

    enum class LevelLengthMode : std::int32_t {
        MetersIsAdjusted = 0,
        Default = 0,
        SpeedIsAdjusted = 1,
        TimeIsAdjusted = 2,
        Infinite = 3
    };
    enum class TunnelShape : std::int32_t {
        Square = 0,
        Round = 1,
        Horizon = 2,
        Vertical = 3,
        Room = 4,
        Empty = 5,
        Ground = 6,
        Sky = 7,
        WallLeft = 8,
        WallRight = 9
    };

    struct LevelDifficultyValues {
        enum class TunnelEvents : std::int32_t {
            None = 0,
            Normal = 1,
            LeftRight = 2,
            TopDown = 3,
            Roll = 4,
            Curve = 5
        };

        std::int32_t levelStageNum = 0;
        std::int32_t difficultyLevel = 0;
        std::int32_t difficultyEnemy = 0;
        std::int32_t difficultyWalls = 0;
        float baseTimeInSeconds = 0.0f;
        float levelLengthInMeters = 0.0f;  // 0 for an endless level
        std::int32_t levelLengthInBits = 0;
        float curStageSpeed = 0.0f;
        float stageSpeedChange = 0.0f;
        float tunnelBitLength = 0.0f;
        engine::Vector2 tunnelDimensions;
        TunnelShape tunnelShape = TunnelShape::Square;
        std::int32_t rhythmBase = 4;
        std::int32_t scorePerBit = 0;
        float baseScorePerMeterTravelled = 0.0f;
        float scoreMeterMult4Speed = 0.0f;
        std::int32_t seedWalls = 0, seedEnemy = 0, seedItems = 0, seedTurns = 0, seedVisuals = 0;

        // Defaults: stage 0, 50 s at 10 m/s, 500 m in whole default sections, no seeds.
        static LevelDifficultyValues empty();
        // empty() with five seeds from the engine's random generator (12 to 99998).
        static LevelDifficultyValues RandomSeeds();
        static LevelDifficultyValues RandomPresetSeeds();

        bool ImInfiniteMode() const { return levelLengthInMeters == 0.0f; }
        bool IsLast5PhaseStage() const;
        bool IsEvery2ndStage() const;

        // The event of section bitIndexFrom1 when it differs from the last one reported, else None;
        // in the first rhythmBase - 1 stages always Normal. Remembers the event either way.
        TunnelEvents IsEventChange(int bitIndexFrom1);
        // Normal outside the active groups of the rhythm, else the stage's event kind.
        TunnelEvents currentTunnelEvent(int bitIndexFrom1, int& indexInGroup) const;
        TunnelEvents LastEvent() const { return lastEvent; }

    private:
        TunnelEvents calcEventChange(int bitIndexFrom1);

        TunnelEvents tunnelEvents = TunnelEvents::None;
        TunnelEvents lastEvent = TunnelEvents::None;
    };

    static inline const std::string strNone = "-";

    std::string myLevelRefName;
    std::string className;
    std::int32_t logicPar1 = 0;
    std::string titleName;
    std::string desc;
    std::string _scoreBoardName;
    std::int32_t sortingValue = 0;
    LevelLengthMode levelLengthMode = LevelLengthMode::MetersIsAdjusted;
    std::int32_t maxPlayableStage = -1;
    std::int32_t musicType = 0;  // the audio manager's music list; nothing reads it
    float baseTimeInSeconds = 30.0f;
    std::int32_t baseLengthInMeters = 500;
    float baseSpeed = 10.0f;
    float timeScalePerDifficulty = 0.03f;
    float lengthScalePerDifficulty = 0.1f;
    float speedScalePerStage = 0.05f;
    float scorePerMeterTravelled = 10.0f;
    float scorePerMeterTravelledSpeedBonus = 0.0f;
    std::int32_t scoreForFinishingLevel = 0;
    float scoreMultiplierPerDifficulty = 0.1f;
    float customValue = 0.0f;
    std::int32_t seedWalls = 1;
    std::int32_t seedEnemy = 12;
    std::int32_t seedItems = 123;
    std::int32_t seedTurns = 1234;
    std::int32_t seedVisuals = 12345;
    TunnelShape tunnelShape = TunnelShape::Square;
    float tunnelBitLength;
    engine::Vector2 tunnelDimension;
    isAvailableDelegate onIsPlayable_call = nullptr;
    isAvailableDelegate onIsVisible_call = nullptr;
    createStageNameDelegate onCreateStageName = nullptr;

    LevelSetup();
    virtual ~LevelSetup() = default;

    LevelDifficultyValues CalcLevelSettings4Difficulty(int levelStageIndex) const;
    void AdvanceLevelSettingsToNextStage(LevelDifficultyValues& ret, int levelStageIndex) const;
    int CalcScore4Bit(int level, float curSpeed) const;
    int CalcFinishingScore(int level) const;
    float CalcScore4Meter2(int meter, float curSpeed, int curStage) const;
    float CalcSpeed4Level(int lvl) const;
    int easedDifficulty(int dif, int steps, int easeOffset) const;

    bool isVisible() const { return onIsVisible_call ? onIsVisible_call(*this) : true; }
    bool isPlayable() const { return onIsPlayable_call ? onIsPlayable_call(*this) : true; }
    // The scoreboard's reference name; the games service maps it to its own id.
    const std::string& GetMappedScoreboardName() const { return _scoreBoardName; }

    virtual void onDescription(const LevelData& data, LevelPrintData& lines) const;
    // Fills a description panel from the default player's progress in this level.
    virtual void onDesc(bool canBeVisible, LevelPrintData& labels) const;
    void fillBasicInfo(bool canBeVisible, const LevelData& data, LevelPrintData& o) const;
};

}  // namespace Helixor
