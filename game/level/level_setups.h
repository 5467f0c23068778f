#pragma once
// The level catalogue: the endless level "level_rush" and the stage level "level_stage", built in
// code and keyed by reference name. Every lookup but IsLevel initialises the catalogue once
// (lower-cased names, default delegates, display order by sorting value). Names compare exactly.
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "game/level/level_setup.h"

namespace Helixor {

class LevelSetups {
public:
    static constexpr float MEAN_GAME_DIFFICULTY_TO_STAGE = 1.0f;
    static inline const std::string RushModeLevelName = "level_rush";
    static inline const std::string StageRunLevelName = "level_stage";
    static inline const std::string DefaultFirstLevel_Name = "level_rush";

    // The entry, or the first entry in display order for an unknown name (never null).
    static const LevelSetup* GetLevelStaticData(std::string_view refName);
    static const std::vector<std::string>& RefNames();
    static int LevelCount();
    // Position in RefNames; 0 when absent.
    static int LevelIndex4Name(std::string_view name);
    // The next visible level `steps` positions on, wrapping; the first name when none is visible.
    static const std::string& GetNextName(std::string_view fromName, int steps);
    static bool IsLevel(std::string_view refName);
    // The highest stage the default player may select: one past the highest cleared, capped by
    // the level's own limit.
    static int MaxStageLimit(std::string_view refName);
    static void ShowInfoPrint(std::string_view refName, int stageNum, std::string* printLabel);

    static int CalcLevelDifficultyCurve(int stageIndex) { return stageIndex > 1 ? stageIndex : 1; }
    static int CalcEnemyDifficultyCurve(int stageIndex, int) { return CalcLevelDifficultyCurve(stageIndex); }
    static int CalcWallDifficultyCurve(int stageIndex, int) { return CalcLevelDifficultyCurve(stageIndex); }
    // Remainders keep the dividend's sign, so negative stages give false.
    static bool IsLast5PhaseStage(int stageNum) { return stageNum % 5 == 4; }
    static bool IsEvery2ndStage(int stageNum) { return stageNum % 2 == 1; }
    static int stageIn5PhasedStages(int stageNum) { return stageNum % 5; }
    static float calcLevelDiffRamp(int stageIndex) { return static_cast<float>(stageIndex); }
    static float calcFinalDif(int stageIndex);

    static bool isAlwaysVisible(const LevelSetup&) { return true; }
    static bool isAlwaysPlayable(const LevelSetup&) { return true; }
    static void onCreateRushNameSimple(std::string& label, int stageNum);
    static void onCreateStageNameSimple(std::string& label, int stageNum);

    // Negative, zero or positive as ref1's sorting value is below, equal to or above ref2's.
    static int CompareLevelSorting(std::string_view ref1, std::string_view ref2);

private:
    struct Catalogue;
    static Catalogue& Store();
    static void init();
};

}  // namespace Helixor
