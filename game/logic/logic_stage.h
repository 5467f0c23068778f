#pragma once
// Logic_Stage plays "level_stage": a finite stage of the level's length with three stars and a goal at
// its end. Its course is the shared meandering track (one event every 8 m); the stars not yet collected
// for the stage are queued at a quarter, half and three quarters of the stage and released two track
// events later; the first section past the length stops the steppers and lays out the goal, and once the
// goal's last trigger is touched the next section request ends the run with success.
#include <array>

#include "game/logic/logic_base.h"

namespace Helixor {

class Logic_Stage : public Logic_Base {
public:
    static constexpr double PATH_GENERATOR_METER_SPACING = 8.0;
    static constexpr int RHYTHM_BASE = 4;
    static constexpr float MAIN_TUBE_BRIGHTNESS = 0.4f;
    // Section index (from 0) -> star index, for the three stars of a stage (a later entry for the same
    // section replaces the earlier one); rebuilt at the first section of every stage game.
    class StarList {
    public:
        void Clear() { count_ = 0; }
        void Set(int section, int starIndex);
        // The star placed at the section, taken out of the list; -1 when there is none.
        int Take(int section);
        int Count() const { return count_; }

    private:
        std::array<int, 3> sections_{};
        std::array<int, 3> stars_{};
        int count_ = 0;
    };
    static StarList& createStarList();

    static Logic_Base* onActivate(const ActivationSettings& useSettings);

    void InitAndPrepare() override;
    void processEvent(Lerper* eventLerper, Lerper::LerperEvent eve, WorldBit* bit) override;
    BitSetup* onRequestBit_Shared() override;
    void onGameOnlyBitCreatorFrom1(int bitIndex) override;

    void levelGameCreator(int bitIndexStartFrom1);
    void onPlayableTrack_Stars(LevelStepper::EventType even, const Creator& me);

    int nextGeneratorChangeBit = 0;
    int generatorChangedCount = 0;
    int mainTubeDecorations = 0;

protected:
    void createStar(const Creator& me, int starIndex, int starColor) override;
    void resetOwnState() override {
        nextGeneratorChangeBit = 0;
        generatorChangedCount = 0;
        mainTubeDecorations = 0;
    }
};

}  // namespace Helixor
