#pragma once
// A stage run's end as the game flow leaves it for the score screen: the level played, the stage, the
// record's cleared stages and stored stars, and the stars of the run itself.
#include <cstddef>
#include <vector>

#include "app/persistent/player_helixor.h"
#include "game/game_manager.h"

namespace gui_test {

// A run of `stage` from a record with `maxCleared` cleared and the stored star masks (one a stage, a
// bit a star); the run collected the stars of `runStarMask`.
inline void SetUpStageRun(QORPersistent::PlayerDataPersistent::Player_Helixor& record,
                          Helixor::GameManager& gm, int stage, int maxCleared,
                          const std::vector<int>& storedMasks, int runStarMask) {
    record.LastPlayedLevelRefName("level_stage");
    auto data = record.GetPersistentLevelData("level_stage");
    data.CurSelectedStageNum(stage);
    data.MaxStageFix(maxCleared);
    for (std::size_t s = 0; s < storedMasks.size(); ++s)
        for (int star = 0; star < 3; ++star)
            if ((storedMasks[s] >> star & 1) != 0) data.SetStarMask4Stage(static_cast<int>(s), star, true);
    record.SetPersistentLevelData("level_stage", data);
    gm.lastGameStartingSettings.usedStage = stage;
    gm.SummedScores = {};
    gm.SummedScores.starMask = runStarMask;
}

}  // namespace gui_test
