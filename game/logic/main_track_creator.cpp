/*
 * Decides the course event by event, using countdowns and random draws and creating no objects
 * itself. resetForNewGame must run first, as it stores the generator that the draws use. After
 * that the caller asks at each event whether a coin or wall is due and whether the place is free,
 * and steers through updateTrajectory and stepAngle. The answers depend on TrackEventCounter,
 * which is only read here apart from the resets, so the caller has to advance it.
 */
#include "game/logic/main_track_creator.h"

#include <array>
#include <utility>
#include <vector>

#include "core/qor_mathf.h"
#include "engine/math/mathf.h"
#include "helpers/collections/random_picks.h"
#include "helpers/text/extensions_number.h"

namespace Helixor {

using QORMaths::RandomGenerator;

namespace {
constexpr std::array<MainTrackCreator::CoinMode, 3> kBurstTypes = {MainTrackCreator::CoinMode::None,
                                                                   MainTrackCreator::CoinMode::Every2nd,
                                                                   MainTrackCreator::CoinMode::Burst};
// Weights in the order of kBurstTypes: a forced strip is Every2nd with 6 parts in 7 and Burst with
// 1, while None has no weight. kProbAllWeightAlways has to stay equal to their sum.
constexpr std::array<int, 3> kBurstProbsAlways = {0, 6, 1};
constexpr int kProbAllWeightAlways = 7;
}  // namespace

void MainTrackCreator::resetForNewGame(QORMaths::RecyclableRandomStates* gen, int stageNum) {
    TrackEventCounter = 0;
    randomGen = gen;
    CurStage = stageNum;
    randomizeCoins();
    // Overrides the outcome of the call above, so a game starts on a coin strip and not in a gap.
    // Both calls draw from the item streams, so dropping one would change the course of every
    // seed.
    forceRandomCoinStrip();
    // Room for a stage's three stars is taken now, so that queuing them later does not allocate.
    nextStarLocationAndType.reserve(3);
    lastStarCreationIndices.reserve(3);
    nextStarLocationAndType.clear();
    lastStarCreationIndices.clear();
    GeneratorAngleMain.curLeftRightPower = 0.0f;
    GeneratorAngleSec.curLeftRightPower = 0.0f;
    nextMainTurnAtIndex = 0;
    prevEventMeter = 0.0;
    lastCoinCreationIndex = 0;
    CurAngle = randomGen->Range(RandomGenerator::Turns_1st, 135.0f, 225.0f);
    nextWallAt = randomGen->Range(RandomGenerator::Walls_1st, 0, 4);
    randomizeNextTrajectoryChange(0, 0);
    randAngleMain();
    randAngleSec();
}

void MainTrackCreator::ResetKeepingStorage() {
    // The lists are moved out because assigning a fresh value would drop their storage. The
    // assignment also clears the generator pointer, so resetForNewGame has to follow before
    // anything is drawn.
    std::vector<QORCore::Int3> stars = std::move(nextStarLocationAndType);
    std::vector<int> starIndices = std::move(lastStarCreationIndices);
    *this = MainTrackCreator{};
    stars.clear();
    starIndices.clear();
    nextStarLocationAndType = std::move(stars);
    lastStarCreationIndices = std::move(starIndices);
}

void MainTrackCreator::forceRandomCoinStrip() {
    nextCoinRandomEvent = randomGen->Range(RandomGenerator::Item_1st, 1, 2) * 5;
    const int r = randomGen->RangeInt1024(RandomGenerator::Item_2nd);
    isBurstCoins = QORHelpers::ExtensionsIList::RandomItemWeighted(kBurstTypes, r, kBurstProbsAlways,
                                                                   kProbAllWeightAlways);
}

void MainTrackCreator::randomizeCoins() {
    // Alternates strips and gaps: after a gap comes a strip, after a strip a gap.
    if (isBurstCoins == CoinMode::None) {
        forceRandomCoinStrip();
    } else {
        isBurstCoins = CoinMode::None;
        nextCoinRandomEvent = randomGen->Range(RandomGenerator::Item_1st, 3, 8);
    }
}

bool MainTrackCreator::CreateCoinAndStep() {
    const int n = nextCoinRandomEvent;
    nextCoinRandomEvent = n - 1;
    // A count of 5 lasts five calls, seeing 5 down to 1; the sixth sees 0 and draws the next strip
    // or gap, which already decides this same event. The count runs on even where no coin is
    // placed.
    if (n < 1) randomizeCoins();
    if (isBurstCoins == CoinMode::None) return false;
    if (isBurstCoins == CoinMode::Every2nd && (TrackEventCounter % 2) != 0) return false;
    if (within1(TrackEventCounter, lastRotatingWallCreationIndex)) return false;
    lastCoinCreationIndex = TrackEventCounter;
    return true;
}

bool MainTrackCreator::IsLocationTooCloseToCoin() const {
    // Zero means no coin yet; without this test, events 0 and 1 would count as close to one.
    if (lastCoinCreationIndex < 1) return false;
    return within1(TrackEventCounter, lastCoinCreationIndex);
}

bool MainTrackCreator::IsLocationTooCloseToStar() const {
    for (const QORCore::Int3& s : nextStarLocationAndType)
        if (within1(TrackEventCounter, s.x)) return true;
    for (int i : lastStarCreationIndices)
        if (within1(TrackEventCounter, i)) return true;
    return false;
}

bool MainTrackCreator::WallDue() {
    const int n = nextWallAt;
    nextWallAt = n - 1;
    // A gap of 3 gives three calls without a wall, and the fourth, seeing 0, reports one and draws
    // the next gap.
    if (n > 0) return false;
    randomizeNextWall();
    return true;
}

void MainTrackCreator::randomizeNextWall() {
    // The lower bound of the gap does not fall steadily with the stage: 3 up to stage 3, 2 at
    // stage 4, 7 up to 8, 6 up to 12, then 5.
    int low = 5;
    if (CurStage <= 3)
        low = 3;
    else if (CurStage == 4)
        low = 2;
    else if (CurStage <= 8)
        low = 7;
    else if (CurStage <= 12)
        low = 6;
    nextWallAt = randomGen->Range(RandomGenerator::Walls_1st, low, 8);
}

void MainTrackCreator::randomizeNextTrajectoryChange(int fastest, int slowest) {
    nextMainTurnAtIndex = randomGen->Range(RandomGenerator::Turns_2nd, fastest, slowest);
}

void MainTrackCreator::randAngleMain() {
    GeneratorAngleMain.curLeftRightPower =
        2.0f * QORHelpers::ExtensionsIntFloatDouble::Gamma(
                   randomGen->Range(RandomGenerator::Turns_1st, -1.0f, 1.0f), 1.3f);
}

void MainTrackCreator::randAngleSec() {
    GeneratorAngleSec.curLeftRightPower = randomGen->Range(RandomGenerator::Turns_1st, -1.0f, 1.0f);
}

void MainTrackCreator::updateTrajectory(int fastest, int slowest) {
    // nextMainTurnAtIndex serves as a period, not as an index. The weaker secondary angle is
    // redrawn at half of it, rounded down (9 gives 4), and the else keeps both from changing at
    // one event.
    if (QORHelpers::ExtensionsIntFloatDouble::IsEveryNth_First(TrackEventCounter, nextMainTurnAtIndex)) {
        randAngleMain();
        randomizeNextTrajectoryChange(fastest, slowest);
    } else if (QORHelpers::ExtensionsIntFloatDouble::IsEveryNth_First(TrackEventCounter,
                                                                      nextMainTurnAtIndex / 2)) {
        randAngleSec();
    }
}

void MainTrackCreator::stepAngle(double d, float c) {
    // A power sum of 0 gives x = 0.5 and no drift. The clamp holds the drift within 80 percent of
    // the player's roll rate, so the course stays followable: powers 0.4 and 0.2 give x = 0.8, and
    // with c = 5 a rate of 3, or 24 degrees over 8 m.
    const float x = engine::Mathf::Clamp(
        (GeneratorAngleMain.curLeftRightPower + GeneratorAngleSec.curLeftRightPower + 1.0f) * 0.5f, 0.1f,
        0.9f);
    const float rate = engine::Mathf::Lerp(-c, c, x);
    // The distances are subtracted as doubles and only the difference is narrowed, which keeps
    // short steps exact far into a run.
    CurAngle += rate * static_cast<float>(d - prevEventMeter);
    prevEventMeter = d;
}

}  // namespace Helixor
