/*
 * Derives the playable values of one stage from a catalogue entry, and fills the description panel
 * for that entry. CalcLevelSettings4Difficulty() starts from empty(), lets
 * AdvanceLevelSettingsToNextStage() work out difficulty, time, speed, length, seeds and scores,
 * then adds the tunnel and fits the length to whole sections. The entry itself is only read; the
 * one state that changes during play is the last tunnel event, kept inside each
 * LevelDifficultyValues.
 */
#include "game/level/level_setup.h"

#include <cmath>

#include "app/persistent/player_manager.h"
#include "core/lerpers.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "game/level/level_setups.h"
#include "game/tunnel_size.h"
#include "game/world/world_creator.h"
#include "helpers/text/extensions_number.h"
#include "helpers/text/extensions_string.h"
#include "maths/random/qor_randoms.h"

namespace Helixor {
namespace {
using TunnelEvents = LevelSetup::LevelDifficultyValues::TunnelEvents;

// The seed offset of a finite stage: the product wraps in 32 bits, the remainder is never negative.
std::int32_t StageSeedOffset(int stage, std::int32_t factor, std::int32_t modulus) {
    // The multiplication is done unsigned because signed overflow is undefined in C++. Stage 3
    // with factor 456 gives 1368, which is below the modulus and stays as it is.
    auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(stage) * static_cast<std::uint32_t>(factor));
    return QORHelpers::ExtensionsIntFloatDouble::Mod(product, modulus);
}

std::string Dotted(int value) {
    return QORHelpers::ExtensionsString::ToDottedNumberString(std::to_string(value), 3);
}
}  // namespace

// tunnelBitLength has no initialiser in the class, so it would be indeterminate if it were not set
// here.
LevelSetup::LevelSetup()
    : tunnelBitLength(WorldCreator::DefaultBitLength()),
      tunnelDimension(TunnelSize::radial_10().RawRadius()) {}

LevelSetup::LevelDifficultyValues LevelSetup::LevelDifficultyValues::empty() {
    LevelDifficultyValues v;
    v.baseTimeInSeconds = 50.0f;
    v.tunnelBitLength = WorldCreator::DefaultBitLength();
    // The length is rounded first so that the division below yields a whole number of sections.
    v.levelLengthInMeters =
        QORHelpers::ExtensionsIntFloatDouble::RoundToClosestStepping(500.0f, v.tunnelBitLength);
    v.levelLengthInBits = engine::Mathf::RoundToInt(v.levelLengthInMeters / v.tunnelBitLength);
    v.curStageSpeed = 10.0f;
    v.tunnelDimensions = TunnelSize::radial_10().RawRadius();
    return v;
}

LevelSetup::LevelDifficultyValues LevelSetup::LevelDifficultyValues::RandomSeeds() {
    LevelDifficultyValues v = empty();
    v.seedWalls = engine::Random::Range(12, 99999);
    v.seedEnemy = engine::Random::Range(12, 99999);
    v.seedItems = engine::Random::Range(12, 99999);
    v.seedTurns = engine::Random::Range(12, 99999);
    v.seedVisuals = engine::Random::Range(12, 99999);
    return v;
}

// Fixed seeds give the same five values on every call, unlike RandomSeeds().
LevelSetup::LevelDifficultyValues LevelSetup::LevelDifficultyValues::RandomPresetSeeds() {
    LevelDifficultyValues v = empty();
    v.seedWalls = 1825;
    v.seedEnemy = 18525;
    v.seedItems = 11325;
    v.seedTurns = 18625;
    v.seedVisuals = 11225;
    return v;
}

bool LevelSetup::LevelDifficultyValues::IsLast5PhaseStage() const {
    return LevelSetups::IsLast5PhaseStage(levelStageNum);
}
bool LevelSetup::LevelDifficultyValues::IsEvery2ndStage() const {
    return LevelSetups::IsEvery2ndStage(levelStageNum);
}

// Section numbers start at 1 but the rhythm counts from 0, hence the subtraction. In an active
// group the stage alone picks the kind: up to 3 LeftRight, 4 to 7 TopDown, 8 and 9 Roll, from 10
// on Curve.
TunnelEvents LevelSetup::LevelDifficultyValues::currentTunnelEvent(int bitIndexFrom1,
                                                                   int& indexInGroup) const {
    bool active = QORHelpers::ExtensionsIntFloatDouble::RepeatingSteps(
        bitIndexFrom1 - 1, rhythmBase, QORHelpers::ExtensionsIntFloatDouble::GroupNames::Every4th,
        indexInGroup, rhythmBase, -1);
    if (!active) return TunnelEvents::Normal;
    if (levelStageNum < 4) return TunnelEvents::LeftRight;
    if (levelStageNum < 8) return TunnelEvents::TopDown;
    if (levelStageNum < 10) return TunnelEvents::Roll;
    return TunnelEvents::Curve;
}

// Sections reading Normal, Normal, TopDown, TopDown are reported as Normal, None, TopDown, None.
// The memory starts at None, which currentTunnelEvent() does not return, so the first call always
// reports an event. Asking twice for the same section gives None the second time, so ask once per
// section and in order.
TunnelEvents LevelSetup::LevelDifficultyValues::calcEventChange(int bitIndexFrom1) {
    int indexInGroup = 0;
    TunnelEvents e = currentTunnelEvent(bitIndexFrom1, indexInGroup);
    if (e == lastEvent) return TunnelEvents::None;
    lastEvent = e;
    return e;
}

// With the default rhythmBase of 4, stages 0 to 2 get Normal for every section, even where nothing
// changed, so LeftRight is first reported at stage 3. LastEvent() can still hold LeftRight in
// those early stages.
TunnelEvents LevelSetup::LevelDifficultyValues::IsEventChange(int bitIndexFrom1) {
    TunnelEvents result = calcEventChange(bitIndexFrom1);
    // Early stages fly straight: the event memory still moves on.
    if (levelStageNum < rhythmBase - 1) result = TunnelEvents::Normal;
    return result;
}

// Overwrites the stage's difficulty, time, speed, length, seeds and scores in ret, but leaves the
// section count and tunnel fields as the caller had them. The steps build on each other: the
// difficulty scales time and length, the length mode then replaces one of the values, and the
// final length selects how seeds are made.
void LevelSetup::AdvanceLevelSettingsToNextStage(LevelDifficultyValues& ret, int s) const {
    ret.levelStageNum = s;
    const int a = LevelSetups::CalcLevelDifficultyCurve(s);
    ret.difficultyLevel = a;
    ret.difficultyEnemy = LevelSetups::CalcEnemyDifficultyCurve(s, a);
    ret.difficultyWalls = LevelSetups::CalcWallDifficultyCurve(s, a);
    const float af = static_cast<float>(a);

    ret.baseTimeInSeconds = baseTimeInSeconds + (af * baseTimeInSeconds) * timeScalePerDifficulty;
    ret.curStageSpeed = CalcSpeed4Level(s);
    // For stage 0 the change is 0, because CalcSpeed4Level() returns the base speed for negative
    // stages too.
    ret.stageSpeedChange = CalcSpeed4Level(s) - CalcSpeed4Level(s - 1);

    const float lengthBase = static_cast<float>(baseLengthInMeters);
    ret.levelLengthInMeters = lengthBase + lengthScalePerDifficulty * (af * lengthBase);
    // Length, time and speed must agree, so each finite mode recomputes one from the other two.
    // The default mode discards the length computed above: 25 s at 28 m/s gives 700 m, whatever
    // baseLengthInMeters says.
    switch (levelLengthMode) {
        case LevelLengthMode::SpeedIsAdjusted:
            ret.curStageSpeed = ret.levelLengthInMeters / ret.baseTimeInSeconds;
            break;
        case LevelLengthMode::TimeIsAdjusted:
            ret.baseTimeInSeconds = ret.levelLengthInMeters / ret.curStageSpeed;
            break;
        case LevelLengthMode::Infinite:
            // Zero is the mark of an endless stage; the seed choice below,
            // CalcLevelSettings4Difficulty() and ImInfiniteMode() all test for it.
            ret.levelLengthInMeters = 0.0f;
            break;
        default:
            ret.levelLengthInMeters = ret.baseTimeInSeconds * ret.curStageSpeed;
            break;
    }

    if (ret.levelLengthInMeters != 0.0f) {
        // A finite stage gets the same seeds on every run. The separate factors pull equal base
        // seeds apart: with 826 for both enemy and turns, stage 1 gives 5395 and 1182, though
        // stage 0 leaves both at 826.
        ret.seedWalls = seedWalls + StageSeedOffset(s, 456, 666667);
        ret.seedEnemy = seedEnemy + StageSeedOffset(s, 4569, 666663);
        ret.seedItems = seedItems + StageSeedOffset(s, 156, 666661);
        ret.seedTurns = seedTurns + StageSeedOffset(s, 356, 666669);
        ret.seedVisuals = seedVisuals + StageSeedOffset(s, 756, 666677);
    } else {
        // Endless runs differ every time: each seed gets its own engine draw, in this order.
        ret.seedWalls = seedWalls + QORMaths::QORRandoms::RandomRange(1, 2358);
        ret.seedEnemy = seedEnemy + QORMaths::QORRandoms::RandomRange(1, 2358);
        ret.seedItems = seedItems + QORMaths::QORRandoms::RandomRange(1, 2358);
        ret.seedTurns = seedTurns + QORMaths::QORRandoms::RandomRange(1, 2358);
        ret.seedVisuals = seedVisuals + QORMaths::QORRandoms::RandomRange(1, 2358);
    }

    ret.scorePerBit = CalcScore4Bit(ret.difficultyLevel, ret.curStageSpeed);
    ret.baseScorePerMeterTravelled = scorePerMeterTravelled;
    ret.scoreMeterMult4Speed = scorePerMeterTravelledSpeedBonus;
}

// The tunnel values are set after the stage is derived and replace the defaults from empty(). An
// endless stage skips the rounding block and keeps the section count of empty().
LevelSetup::LevelDifficultyValues LevelSetup::CalcLevelSettings4Difficulty(int levelStageIndex) const {
    LevelDifficultyValues v = LevelDifficultyValues::empty();
    AdvanceLevelSettingsToNextStage(v, levelStageIndex);
    v.tunnelDimensions = tunnelDimension;
    v.tunnelBitLength = tunnelBitLength;
    v.tunnelShape = tunnelShape;
    if (v.levelLengthInMeters != 0.0f) {
        const float b = tunnelBitLength;
        const float whole =
            QORHelpers::ExtensionsIntFloatDouble::RoundToClosestStepping(v.levelLengthInMeters, b);
        // The count must come from the whole length, before the shortening below. With 10 m
        // sections, 503 m becomes 500 m and 50 sections, and the stage ends at 498 m.
        v.levelLengthInBits = engine::Mathf::RoundToInt(whole / b);
        // The stage ends a fifth of a section before the end of its last whole section.
        v.levelLengthInMeters = whole + b * -0.2f;
    }
    return v;
}

// The divisor r grows with the stage, from 1 at stage 0 to 2 at stage 20, so later stages add less
// speed each. With base 28 and scale 0.18, stage 10 has r 1.5 and gives 28 + 10 * 0.12 * 28 =
// 61.6.
float LevelSetup::CalcSpeed4Level(int n) const {
    const float r = QORMaths::Lerpers::LinearRemap2OtherRange(static_cast<float>(n), 0.0f, 20.0f, 1.0f, 2.0f);
    const float stages = n < 0 ? 0.0f : static_cast<float>(n);
    return baseSpeed + stages * ((speedScalePerStage / r) * baseSpeed);
}

// The speed argument has no effect. With 10 points and a multiplier of 0.1, level 5 gives 10 + 10
// * 0.5 = 15; fractions are dropped.
int LevelSetup::CalcScore4Bit(int level, float) const {
    const float s = scorePerMeterTravelled;
    return engine::Mathf::FloorToInt(s + s * (static_cast<float>(level) * scoreMultiplierPerDifficulty));
}

int LevelSetup::CalcFinishingScore(int level) const {
    const float f = static_cast<float>(scoreForFinishingLevel);
    return engine::Mathf::FloorToInt(f + f * (static_cast<float>(level) * scoreMultiplierPerDifficulty));
}

float LevelSetup::CalcScore4Meter2(int meter, float, int) const {
    return static_cast<float>(meter) * scoreMultiplierPerDifficulty;
}

// Integer division makes the result climb in steps: difficulty 11 with offset 3 and 4 steps gives
// 2, and anything up to the offset gives 0. Zero steps is caught first, since dividing by it is
// undefined.
int LevelSetup::easedDifficulty(int dif, int steps, int easeOffset) const {
    if (steps == 0) {
        engine::Log::Warning(engine::LogChannel::Game, "LevelSetup.easedDifficulty: steps of 0");
        return 0;
    }
    return engine::Mathf::Max(dif - easeOffset, 0) / steps;
}

void LevelSetup::onDescription(const LevelData&, LevelPrintData& lines) const { lines.desc = desc; }

// The labels are cleared before filling so that no text of a previously shown level remains.
// onDescription() is virtual, and fillBasicInfo() runs after it and has the last word on the
// reward, score and stage lines.
void LevelSetup::onDesc(bool canBeVisible, LevelPrintData& labels) const {
    LevelData data = LevelData::empty();
    if (auto* player = QORPersistent::PlayerManager::Default()) {
        data = player->Games().Helixor().GetPersistentLevelData(myLevelRefName);
    } else {
        engine::Log::WarningOnce(engine::LogChannel::Game,
                                 "LevelSetup.onDesc: no default player; showing an empty record");
    }
    labels.ClearAll();
    onDescription(data, labels);
    fillBasicInfo(canBeVisible, data, labels);
}

// A level without a finishing score, such as Rush, shows no reward line. Cleared stages count from
// 0, so a stored 0 is shown as 1 and a negative value hides the line.
void LevelSetup::fillBasicInfo(bool, const LevelData& data, LevelPrintData& o) const {
    const int reward = CalcFinishingScore(data.CurSelectedStageNum());
    if (reward < 1) {
        o.lRewardName.clear();
        o.lRewardValue.clear();
    } else {
        o.lRewardName = "Reward Credits";
        o.lRewardValue = Dotted(reward);
    }
    o.lHiScoreName = "Hi-Score";
    o.lHiScoreValue = data.HiScore() < 1 ? strNone : Dotted(data.HiScore());
    if (data.MaxStageCleared() < 0) {
        o.lStageName.clear();
        o.lStageValue.clear();
    } else {
        o.lStageName = "Cleared";
        o.lStageValue = Dotted(data.MaxStageCleared() + 1);
    }
}

}  // namespace Helixor
