#pragma once
// MainTrackCreator: the meandering track a level lays its course on: an angle around the tunnel axis
// that drifts from event to event, coin strips along it, the spacing of walls and the queue of stars.
// Every decision is drawn from the owning logic's seeded streams in a fixed order, so a level and stage
// always give the same course. A plain value held by each logic; no allocation after its reset.
#include <vector>

#include "core/int_vectors.h"
#include "maths/random/recyclable_random_states.h"

namespace Helixor {

struct MainTrackCreator {
    struct Frequ {
        float curLeftRightPower = 0.0f;
    };
    enum class CoinMode : int { None = 0, Every2nd = 1, Burst = 2 };

    int TrackEventCounter = 0;
    Frequ GeneratorAngleMain;
    Frequ GeneratorAngleSec;
    float CurAngle = 0.0f;
    int nextMainTurnAtIndex = 0;
    double prevEventMeter = 0.0;
    // x: the track event at which to release, y: star index (-1 none), z: star colour.
    std::vector<QORCore::Int3> nextStarLocationAndType;
    int lastCoinCreationIndex = 0;
    int lastRotatingWallCreationIndex = 0;
    std::vector<int> lastStarCreationIndices;
    int CurStage = 0;

    void resetForNewGame(QORMaths::RecyclableRandomStates* gen, int stageNum);
    // Every field as after construction, the two lists emptied with their storage kept.
    void ResetKeepingStorage();
    // Advances the coin strip; true when this event is a coin slot.
    bool CreateCoinAndStep();
    bool IsLocationTooCloseToCoin() const;
    bool IsLocationTooCloseToStar() const;
    // The wall countdown: true when a wall is due at this event (the next gap is then drawn).
    bool WallDue();
    void randomizeNextWall();
    void randomizeNextTrajectoryChange(int fastest, int slowest);
    void randAngleMain();
    void randAngleSec();
    // The steering change after each event's coin; the period range differs by level.
    void updateTrajectory(int fastest, int slowest);
    // The angle change at an event due at distance d, with the player's roll rate c in degrees per metre.
    void stepAngle(double d, float c);

    CoinMode coinMode() const { return isBurstCoins; }
    int nextWallIn() const { return nextWallAt; }
    int coinEventsLeft() const { return nextCoinRandomEvent; }

private:
    void randomizeCoins();
    void forceRandomCoinStrip();
    static bool within1(int counter, int index) { return counter > index - 2 && counter < index + 2; }

    CoinMode isBurstCoins = CoinMode::None;
    int nextCoinRandomEvent = 0;
    int nextWallAt = 0;
    QORMaths::RecyclableRandomStates* randomGen = nullptr;
};

}  // namespace Helixor
