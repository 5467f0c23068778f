/*
 * Keeps the catalogue of playable levels and answers questions about it: lookup by name, display
 * order, the next visible level and the highest open stage. The entries are built when Store() is
 * first used; init() then completes them once, filling missing callbacks and sorting the names.
 * Lookups that depend on the order call init() themselves, while IsLevel() and
 * CompareLevelSorting() read the store directly.
 */
#include "game/level/level_setups.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "app/persistent/player_manager.h"
#include "engine/scene/log.h"
#include "helpers/text/extensions_number.h"
#include "helpers/text/extensions_string.h"

namespace Helixor {
namespace {
// The cast to unsigned char is required because std::tolower is undefined for negative char
// values.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The infinite mode forces the stage length to 0, so baseLengthInMeters does not shape the course.
// scoreForFinishingLevel stays 0, which leaves the reward line empty.
LevelSetup MakeRush() {
    LevelSetup s;
    s.className = "Logic_Rush";
    s.titleName = "Rush";
    s.desc = "Infinite Tunnel. Rush boosts Score!";
    s._scoreBoardName = "survival_score";
    s.sortingValue = 0;
    s.levelLengthMode = LevelSetup::LevelLengthMode::Infinite;
    s.baseTimeInSeconds = 30.0f;
    s.baseLengthInMeters = 1000;
    s.timeScalePerDifficulty = 0.03f;
    s.lengthScalePerDifficulty = 0.1f;
    s.baseSpeed = 27.0f;
    s.speedScalePerStage = 0.18f;
    s.scorePerMeterTravelled = 0.04f;
    s.scorePerMeterTravelledSpeedBonus = 0.07f;
    s.seedWalls = 166;
    s.seedEnemy = 83;
    s.seedItems = 1452;
    s.seedTurns = 772;
    s.seedVisuals = 7325;
    s.onCreateStageName = &LevelSetups::onCreateRushNameSimple;
    s.musicType = 1;  // Fast
    return s;
}

// Length follows from time and speed in this mode, so baseTimeInSeconds and baseSpeed set it and
// baseLengthInMeters does not.
LevelSetup MakeStage() {
    LevelSetup s;
    s.className = "Logic_Stage";
    s.titleName = "Stage";
    s.desc = "Collect Stars!";
    s._scoreBoardName = "star_score";
    s.sortingValue = 4;
    s.levelLengthMode = LevelSetup::LevelLengthMode::MetersIsAdjusted;
    s.baseTimeInSeconds = 25.0f;
    s.baseLengthInMeters = 500;
    s.timeScalePerDifficulty = 0.003f;
    s.lengthScalePerDifficulty = 0.001f;
    s.baseSpeed = 28.0f;
    s.speedScalePerStage = 0.18f;
    s.scorePerMeterTravelled = 0.1f;
    s.scorePerMeterTravelledSpeedBonus = 0.1f;
    s.scoreForFinishingLevel = 800;
    s.scoreMultiplierPerDifficulty = 0.1f;
    s.seedWalls = 245;
    s.seedEnemy = 826;
    s.seedItems = 9426;
    s.seedTurns = 826;
    s.seedVisuals = 473;
    s.onCreateStageName = &LevelSetups::onCreateStageNameSimple;
    s.musicType = 1;  // Fast
    return s;
}
}  // namespace

struct LevelSetups::Catalogue {
    // Insertion order is kept beside the map: the display order is derived from it.
    std::vector<std::string> insertionOrder;
    // Pointers from GetLevelStaticData() point into this map. An unordered_map keeps its elements
    // in place when it rehashes, but erasing an entry would leave such pointers dangling.
    std::unordered_map<std::string, LevelSetup> levelStore;
    std::vector<std::string> _refNames;
    bool _initialized = false;

    Catalogue() {
        levelStore.reserve(10);
        Add("level_rush", MakeRush());
        Add("level_stage", MakeStage());
    }
    // Keys must be unique: emplace() keeps the first entry for a repeated key, while
    // insertionOrder would list the name twice. Lookups compare exactly, so case matters.
    void Add(const std::string& key, LevelSetup setup) {
        insertionOrder.push_back(key);
        levelStore.emplace(key, std::move(setup));
    }
};

// A function-local static is built on first use, so the catalogue is ready even for callers that
// run during static initialisation.
LevelSetups::Catalogue& LevelSetups::Store() {
    static Catalogue catalogue;
    return catalogue;
}

void LevelSetups::init() {
    Catalogue& c = Store();
    if (c._initialized) return;
    c._initialized = true;
    c._refNames.clear();
    for (const std::string& key : c.insertionOrder) {
        LevelSetup& entry = c.levelStore.at(key);
        c._refNames.push_back(key);
        entry.myLevelRefName = Lower(key);
        entry.className = Lower(entry.className);
        // After this loop the three callbacks are non-null in every entry.
        if (!entry.onIsVisible_call) entry.onIsVisible_call = &isAlwaysVisible;
        if (!entry.onIsPlayable_call) entry.onIsPlayable_call = &isAlwaysPlayable;
        if (!entry.onCreateStageName) entry.onCreateStageName = &onCreateStageNameSimple;
    }
    if (c._refNames.size() >= 2) {
        // The stable sort keeps insertion order for levels with equal sortingValue. The comparison
        // must not depend on the names being sorted, so it looks only at the store.
        std::stable_sort(
            c._refNames.begin(), c._refNames.end(),
            [](const std::string& a, const std::string& b) { return CompareLevelSorting(a, b) < 0; });
    }
}

// Does not return null: an unknown name yields the first level in display order, which is
// level_rush with sorting value 0 against 4. Use IsLevel() to tell whether a name exists.
const LevelSetup* LevelSetups::GetLevelStaticData(std::string_view refName) {
    init();
    Catalogue& c = Store();
    auto it = c.levelStore.find(std::string(refName));
    if (it != c.levelStore.end()) return &it->second;
    return &c.levelStore.at(c._refNames.front());
}

const std::vector<std::string>& LevelSetups::RefNames() {
    init();
    return Store()._refNames;
}

int LevelSetups::LevelCount() {
    init();
    int count = 0;
    for (const std::string& name : Store()._refNames)
        if (GetLevelStaticData(name)) ++count;
    return count;
}

// An unknown name gives 0, the same as the first level.
int LevelSetups::LevelIndex4Name(std::string_view name) {
    const auto& names = RefNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return 0;
}

// Steps before testing, so the starting level is returned only if the walk comes back to it. Mod
// wraps both ways: with two levels, index 1 plus 1 becomes 0, and index 0 minus 1 becomes 1. The
// walk ends after as many tries as there are levels, and the first name is returned if no visible
// one was met.
const std::string& LevelSetups::GetNextName(std::string_view fromName, int steps) {
    const auto& names = RefNames();
    const int length = static_cast<int>(names.size());
    int i = LevelIndex4Name(fromName);
    for (int tries = 0; tries < length; ++tries) {
        i = QORHelpers::ExtensionsIntFloatDouble::Mod(i + steps, length);
        if (GetLevelStaticData(names[static_cast<std::size_t>(i)])->isVisible())
            return names[static_cast<std::size_t>(i)];
    }
    return names.front();
}

bool LevelSetups::IsLevel(std::string_view refName) {
    Catalogue& c = Store();
    return c.levelStore.find(std::string(refName)) != c.levelStore.end();
}

// Returns the highest open stage, counted from 0: one past the last cleared, so nothing cleared
// (-1) opens stage 0. A maxPlayableStage of -1 means no cap; with a cap of 9 and stage 9 cleared,
// the result stays 9.
int LevelSetups::MaxStageLimit(std::string_view refName) {
    const LevelSetup* setup = GetLevelStaticData(refName);
    int cleared = -1;
    if (auto* player = QORPersistent::PlayerManager::Default()) {
        cleared = player->Games().Helixor().GetPersistentLevelData(std::string(refName)).MaxStageCleared();
    } else {
        engine::Log::WarningOnce(
            engine::LogChannel::Game,
            "LevelSetups.MaxStageLimit: no default player; only the first stage is open");
    }
    if (setup->maxPlayableStage == -1) return cleared + 1;
    return std::min(setup->maxPlayableStage, cleared + 1);
}

void LevelSetups::ShowInfoPrint(std::string_view refName, int, std::string*) { GetLevelStaticData(refName); }

// The difference a comes to 4, so the result is stageIndex - 2 + 6.4 * t, where t is the position
// in the cycle of 5. At stage 1 with t at 0 this would be -1, which the max lifts to 0.
float LevelSetups::calcFinalDif(int stageIndex) {
    const float t = QORHelpers::ExtensionsIntFloatDouble::ModLerp(stageIndex, 5);
    const float a = static_cast<float>(stageIndex + 4) - static_cast<float>(stageIndex);
    return std::max(0.0f, static_cast<float>(stageIndex) - 0.5f * a + (a / 2.5f) * (a * t));
}

void LevelSetups::onCreateRushNameSimple(std::string& label, int) { label = "Rush"; }

// Stages are counted from 0 internally, so index 0 reads "Stage - 1".
void LevelSetups::onCreateStageNameSimple(std::string& label, int stageNum) {
    label = "Stage - " + QORHelpers::ExtensionsString::ToDottedNumberString(std::to_string(stageNum + 1), 3);
}

// Gives -1, 0 or 1 by comparing rather than subtracting, which cannot overflow; unknown names
// count as 0. It must not rely on the sorted names, because init() calls it while sorting them.
int LevelSetups::CompareLevelSorting(std::string_view ref1, std::string_view ref2) {
    Catalogue& c = Store();
    auto a = c.levelStore.find(std::string(ref1));
    auto b = c.levelStore.find(std::string(ref2));
    int va = a != c.levelStore.end() ? a->second.sortingValue : 0;
    int vb = b != c.levelStore.end() ? b->second.sortingValue : 0;
    return (va > vb) - (va < vb);
}

}  // namespace Helixor
