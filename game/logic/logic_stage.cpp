/*
 * Plays a stage of fixed length as a small state machine that moves on as sections are created.
 * While playing, levelGameCreator finds the stars due at a section and queues them on mainTrack;
 * the path stepper's events work through the track, and createStar places a star and notes its
 * event. Past the length, the state changes and the goal is set up, and a killed state makes the
 * next section request return the end-of-game section. The star list is shared by all instances,
 * so it is refilled at section 1.
 */
#include "game/logic/logic_stage.h"

#include <memory>

#include "engine/math/mathf.h"
#include "game/level/level_object_creators.h"
#include "game/logic/flow_neighbours.h"
#include "game/logic/logic.h"
#include "game/logic/playing_main_tube.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "maths/vectors/qor_vectors.h"

namespace Helixor {

using QORMaths::RandomGenerator;

// A function-local static: built at the first call and kept until the program ends, so entries of
// an earlier game stay until Clear is called.
Logic_Stage::StarList& Logic_Stage::createStarList() {
    static StarList list;
    return list;
}

void Logic_Stage::StarList::Set(int section, int starIndex) {
    // An existing entry is looked for before the capacity check, so a replacement still works when
    // the list is full.
    for (int i = 0; i < count_; ++i) {
        if (sections_[static_cast<std::size_t>(i)] != section) continue;
        stars_[static_cast<std::size_t>(i)] = starIndex;
        return;
    }
    if (count_ == static_cast<int>(sections_.size())) return;  // a stage has three stars
    sections_[static_cast<std::size_t>(count_)] = section;
    stars_[static_cast<std::size_t>(count_)] = starIndex;
    ++count_;
}

int Logic_Stage::StarList::Take(int section) {
    for (int i = 0; i < count_; ++i) {
        if (sections_[static_cast<std::size_t>(i)] != section) continue;
        const int star = stars_[static_cast<std::size_t>(i)];
        // Removes by moving the last entry into the gap, so order is not kept: with sections 5,
        // 10, 17, taking 5 leaves 17, 10. If the entry is itself the last, it is copied onto
        // itself.
        --count_;
        sections_[static_cast<std::size_t>(i)] = sections_[static_cast<std::size_t>(count_)];
        stars_[static_cast<std::size_t>(i)] = stars_[static_cast<std::size_t>(count_)];
        return star;
    }
    return -1;
}

Logic_Base* Logic_Stage::onActivate(const ActivationSettings& useSettings) {
    Logic_Base* l = Logic::Renew<Logic_Stage>();
    l->InitAndActivate(useSettings);
    return l;
}

void Logic_Stage::InitAndPrepare() {
    LevelSettings.rhythmBase = RHYTHM_BASE;
    // Must precede updateTrajectory, which draws through the generator pointer stored here.
    mainTrack.resetForNewGame(&randomGenerators, LevelSettings.levelStageNum);
    mainTrack.updateTrajectory(6, 15);
    pathCreator = nullptr;
    setLastTurn(TurnSetup::NewTurnSetup(0.0f, 0.0f, 0.0f, 0.0f));
    AddPlayingMainTube(*this);
}

void Logic_Stage::processEvent(Lerper* eventLerper, Lerper::LerperEvent eve, WorldBit*) {
    World* world = WorldCreator::world;
    if (world != nullptr && eventLerper == world->PlayerLerper() && eve == Lerper::LerperEvent::Series_Ended)
        FlowNeighbours::Get().ActivateControls(false);
}

BitSetup* Logic_Stage::onRequestBit_Shared() {
    // Once the goal is reached, the section comes from the end-of-game call and no further stage
    // section is built.
    if (curLevelState == BossMode::BossKilled)
        return FlowNeighbours::Get().EndGameSuccess_ImmediateLogicChange();
    lastBit_AutoRecycled = BitSetup::NewBitSetup(this, BitType::Turn, lastTurn(), &visualSetups);
    return lastBit_AutoRecycled;
}

void Logic_Stage::onGameOnlyBitCreatorFrom1(int bitIndex) {
    if (bitIndex == 1 && pathCreator == nullptr) {
        pathCreator = LevelCreatorExtensions::NewStepper(
            levelCreators_Recycle,
            [this](LevelStepper::EventType t, Creator me) { onPlayableTrack_Stars(t, me); },
            Creator::NewInfiniteMeters(this, static_cast<float>(PATH_GENERATOR_METER_SPACING)));
        if (pathCreator != nullptr) pathCreator->survivesRecycling = true;
    }
    // bitIndex counts from 1, so with a length of 20 sections 1 to 20 are played and section 21 is
    // the first past the end. The state changes before the switch, so the goal is set up in this
    // same call, after the steppers have been stopped.
    if (curLevelState == BossMode::StillPlaying && bitIndex - 1 >= LevelSettings.levelLengthInBits) {
        curLevelState = BossMode::BossEncountered;
        ForceStopAllCreators4BossEncounter();
    }
    switch (curLevelState) {
        case BossMode::BossKilled:
            return;
        case BossMode::BossEncountered:
            initBossBattle(BossType::None);
            break;
        case BossMode::StillPlaying:
            levelGameCreator(bitIndex);
            break;
        case BossMode::BossBattle:
            break;
    }
    testTurnAlways(bitIndex, 4);
}

void Logic_Stage::levelGameCreator(int n) {
    StarList& stars = createStarList();
    if (n == 1) {
        stars.Clear();
        const int L = LevelSettings.levelLengthInBits;
        // Integer division rounds the quarter down: a length of 22 gives 5 and the sections 5, 10
        // and 17. The last is measured back from the end, so it keeps the same distance to it.
        const int q = L / 4;
        const int at[3] = {q, 2 * q, L - q};
        const LevelSetup* level = storedInitSettings_HACK.nextSetupInfo;
        // The conditional yields a temporary string; binding it to a const reference keeps it
        // alive for the loop below.
        const std::string& ref = level != nullptr ? level->myLevelRefName : std::string();
        for (int s = 0; s < 3; ++s)
            if (!FlowNeighbours::Get().IsStarSet4Stage(ref, LevelSettings.levelStageNum, s))
                stars.Set(at[s], s);
    }
    // Starting from 0, section 1 sets the countdown to rhythmBase. With 4, the following sections
    // see 4, 3, 2 and 1, and the 1 sets it again, so the block runs at sections 1, 5, 9 and so on.
    const int c = nextGeneratorChangeBit;
    nextGeneratorChangeBit = c - 1;
    if (c < 2) {
        nextGeneratorChangeBit = LevelSettings.rhythmBase;
        const float p =
            engine::Mathf::Lerp(0.0f, 80.0f, static_cast<float>(LevelSettings.difficultyWalls) / 10.0f);
        randomGenerators.Probability(RandomGenerator::Random_1, p);  // unused, but it advances the stream
        ++generatorChangedCount;
    }
    // The list is keyed from 0 while n counts from 1.
    const int starIndex = stars.Take(n - 1);
    if (starIndex >= 0) {
        // Queuing two events ahead lets the track keep the surroundings clear: at event 7 the star
        // is due at 9, and IsLocationTooCloseToStar then reports events 8, 9 and 10.
        mainTrack.nextStarLocationAndType.push_back(
            {mainTrack.TrackEventCounter + 2, starIndex,
             FlowNeighbours::Get().CountCurrentLevelAndSummedScoreStarCount()});
    }
}

void Logic_Stage::onPlayableTrack_Stars(LevelStepper::EventType even, const Creator& me) {
    playableTrackStep(even, me, true, 6, 15);
}

void Logic_Stage::createStar(const Creator& me, int starIndex, int starColor) {
    const engine::Vector2 p =
        me.myStepper != nullptr ? me.myStepper->CalcDistanceFromWall(1.8f) : engine::Vector2();
    const float o = starIndex == 0 ? -20.0f : (starIndex == 1 ? 40.0f : 90.0f);
    // The integer division widens the offsets in steps of 15 stages: stages below 15 use -20, 40
    // and 90 degrees from the track angle, while stage 20 doubles them to -40, 80 and 180.
    const float angle = mainTrack.CurAngle + static_cast<float>(LevelSettings.levelStageNum / 15 + 1) * o;
    const engine::Vector2 s = QORMaths::QORVectors::AngleToVectorXY(angle);
    LevelCreator_BonusItems::createBonus_Item_AbsXY(me, "star", {p.x * s.x, p.y * s.y}, starIndex, starColor);
    // Recorded so that IsLocationTooCloseToStar still covers this event once the star has left the
    // queue.
    mainTrack.lastStarCreationIndices.push_back(mainTrack.TrackEventCounter);
}

}  // namespace Helixor
