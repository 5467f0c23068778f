/*
 * Runs an endless level by restarting its stage set-up while sections are being created. Section 1
 * creates the path stepper, whose events advance the track, and later sections count towards the
 * next stage. startNewStage_AtBitCreation serves both the first preparation and each stage change,
 * so whatever it sets up must be removable and repeatable. The path stepper is the exception and
 * lives on through the changes.
 */
#include "game/logic/logic_rush.h"

#include <algorithm>
#include <memory>

#include "game/logic/flow_neighbours.h"
#include "game/logic/logic.h"
#include "game/logic/playing_main_tube.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"

namespace Helixor {

Logic_Base* Logic_Rush::onActivate(const ActivationSettings& useSettings) {
    Logic_Base* l = Logic::Renew<Logic_Rush>();
    l->InitAndActivate(useSettings);
    return l;
}

void Logic_Rush::InitAndPrepare() {
    // Set first, because startNewStage_AtBitCreation saves and restores this value and the stage
    // length is counted from it.
    LevelSettings.rhythmBase = RHYTHM_BASE;
    startNewStage_AtBitCreation(LevelSettings.levelStageNum);
    mainTrack.resetForNewGame(&randomGenerators, LevelSettings.levelStageNum);
    mainTrack.updateTrajectory(5, 9);
    // Section 1 creates a path stepper only when this is null.
    pathCreator = nullptr;
}

void Logic_Rush::startNewStage_AtBitCreation(int stageNum) {
    justStartedNewStage = true;
    mainTrack.CurStage = stageNum;
    const LevelSetup* level = storedInitSettings_HACK.nextSetupInfo;
    if (level != nullptr) {
        // Kept across the call so that the next stage's settings cannot change the number of
        // sections per stage.
        const int rhythm = LevelSettings.rhythmBase;
        level->AdvanceLevelSettingsToNextStage(LevelSettings, stageNum);
        LevelSettings.rhythmBase = rhythm;
    }
    // Comes after the advance so that the speed change of the new stage is the one added.
    AddSpeedToCurrentStage(LevelSettings.stageSpeedChange);
    setLastTurn(TurnSetup::NewTurnSetup(0.0f, 0.0f, 0.0f, 0.0f));
    LevelCreatorExtensions::RecycleAll_AtLogicEnded(
        levelCreators_Recycle, LevelCreatorExtensions::RecycleType::RecycleNonKeepAlives);
    // The old tube visual is removed before another is added, otherwise one more would pile up
    // with each stage.
    visualComposite_Recycle.RemoveVisualType(VisualFactory::StepperIDs::Main_0);
    AddPlayingMainTube(*this);
    nextGeneratorChangeBit = 0;
}

void Logic_Rush::processEvent(Lerper* eventLerper, Lerper::LerperEvent eve, WorldBit*) {
    World* world = WorldCreator::world;
    if (world != nullptr && eventLerper == world->PlayerLerper() && eve == Lerper::LerperEvent::Series_Ended)
        FlowNeighbours::Get().ActivateControls(false);
}

BitSetup* Logic_Rush::onRequestBit_Shared() {
    lastBit_AutoRecycled = BitSetup::NewBitSetup(this, BitType::Turn, lastTurn(), &visualSetups);
    return lastBit_AutoRecycled;
}

void Logic_Rush::onGameOnlyBitCreatorFrom1(int bitIndex) {
    // With a rhythmBase of 3, sections 12, 24 and 36 start a new stage: from stage 2, section 12
    // records 2 and begins 3. rhythmBase must not be zero, as it is part of the divisor.
    if (bitIndex == 1) {
        startingStage = LevelSettings.difficultyLevel;
        if (pathCreator == nullptr) {
            pathCreator = LevelCreatorExtensions::NewStepper(
                levelCreators_Recycle,
                [this](LevelStepper::EventType t, Creator me) { onPlayableTrack_Rush(t, me); },
                Creator::NewInfiniteMeters(this, static_cast<float>(PATH_GENERATOR_METER_SPACING)));
            // The stepper is created only at section 1, so the recycling at a stage change must
            // spare it or the course would end there.
            if (pathCreator != nullptr) pathCreator->survivesRecycling = true;
        }
    } else if (bitIndex % (LevelSettings.rhythmBase * 4) == 0) {
        const LevelSetup* level = storedInitSettings_HACK.nextSetupInfo;
        if (level != nullptr) {
            FlowNeighbours& flow = FlowNeighbours::Get();
            // The stage just finished raises the stored progress; a higher stored stage is kept.
            const int stored = flow.GetMaxStageCleared(level->myLevelRefName);
            flow.SetMaxStageCleared(level->myLevelRefName, std::max(stored, LevelSettings.levelStageNum));
        }
        LevelSettings.levelStageNum += 1;
        startNewStage_AtBitCreation(LevelSettings.levelStageNum);
    }
    testTurnAlways(bitIndex, 4);
}

void Logic_Rush::onPlayableTrack_Rush(LevelStepper::EventType even, const Creator& me) {
    // Uses the same period range, 5 to 9, as the first trajectory update in InitAndPrepare.
    playableTrackStep(even, me, false, 5, 9);
}

}  // namespace Helixor
