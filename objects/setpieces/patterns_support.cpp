// What the set-piece patterns share: the wall width and the bonus-item choice.
#include <algorithm>

#include "core/qor_mathf.h"
#include "engine/math/mathf.h"
#include "objects/setpieces/setpiece_patterns.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

using QORMaths::RandomGenerator;

float SetPiecePatterns::calcNiceWallWidth(bool vertOrHorizMovement, const Creator& me) {
    const engine::Vector2 r = SetPieces::StepperTunnel(me.myStepper).RawRadius();
    const float radius = vertOrHorizMovement ? r.x : r.y;
    const float t = static_cast<float>(SetPieces::WallDifficulty(me)) / 5.0f;
    const float max = std::max(3.0f, radius * engine::Mathf::Lerp(0.3f, 0.8f, t));
    // The quantised range begins at the first whole number strictly above 1 (the library's ceiling of an
    // exact multiple is the next one), so bars are 2 m wide at least.
    return randomGenerators_.RangeQuantizedFitted(RandomGenerator::Walls_2nd, 1.0f, max, 1.0f);
}

const std::string& SetPiecePatterns::getRandomItem(int randomIndex, Creator::BonusGroup group) {
    const int* weights = probAll.data();
    int total = probAllWeight;
    if (group == Creator::BonusGroup::StarStages) {
        weights = probStarStages.data();
        total = probStarStagesWeight;
    } else if (group == Creator::BonusGroup::RushMode) {
        weights = probRushMode.data();
        total = probRushModeWeight;
    }
    int a = QORCore::QORMathf::Mod(randomIndex, total);
    for (std::size_t i = 0; i < itemsAll.size(); ++i) {
        if (weights[i] > a) return itemsAll[i];
        a -= weights[i];
    }
    return itemsAll[0];
}

}  // namespace Helixor
