#pragma once
// Logic_Rush plays "level_rush": an endless tunnel on the shared meandering track whose stage, and with
// it the base speed, rises every 12 sections. At each new stage the stage just finished is recorded in
// the player's progress (raised only: a higher stored stage is kept) and the logic's steppers other than
// the track are recycled.
#include "game/logic/logic_base.h"

namespace Helixor {

class Logic_Rush : public Logic_Base {
public:
    static constexpr double PATH_GENERATOR_METER_SPACING = 8.0;
    static constexpr int RHYTHM_BASE = 3;
    static constexpr float MAIN_TUBE_BRIGHTNESS = 1.0f;
    static inline int startingStage = 0;

    static Logic_Base* onActivate(const ActivationSettings& useSettings);

    void InitAndPrepare() override;
    void processEvent(Lerper* eventLerper, Lerper::LerperEvent eve, WorldBit* bit) override;
    BitSetup* onRequestBit_Shared() override;
    void onGameOnlyBitCreatorFrom1(int bitIndex) override;

    void startNewStage_AtBitCreation(int stageNum);
    void onPlayableTrack_Rush(LevelStepper::EventType even, const Creator& me);

    bool justStartedNewStage = false;
    int nextGeneratorChangeBit = 0;
    int generatorChangedCount = 0;
    int mainTubeDecorations = 0;

protected:
    void resetOwnState() override {
        justStartedNewStage = false;
        nextGeneratorChangeBit = 0;
        generatorChangedCount = 0;
        mainTubeDecorations = 0;
    }
};

}  // namespace Helixor
