/*
 * Carries one tunnel section from its pool through its time in the chain and back. It starts with
 * a request, is given a track by the builder, and picks up a rim group and a render cursor the
 * first time its rims are prepared; the release step hands all of these back. Preparing runs
 * before the rim job and its result decides whether the section is built in that job. Without a
 * track the length is 0 and no point can be read.
 */
#include "game/world/world_bit.h"

#include <cmath>

#include "core/memory/recyclable.h"
#include "core/qor_mathf.h"
#include "game/tunnel_manager.h"
#include "game/world/bit_setup.h"
#include "game/world/lerper.h"
#include "game/world/rim_group.h"
#include "game/world/tunnel_neighbours.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "maths/color/color_helpers.h"
#include "maths/spline/game_spline.h"

namespace Helixor {

QORCore::ObjectPool_SAFE<WorldBit>& WorldBit::pooled() {
    // The second argument is the release step: Recycle() gives the section to the pool, and
    // recycle(bit) then hands back its parts.
    static QORCore::ObjectPool_SAFE<WorldBit> pool(nullptr, &WorldBit::recycle);
    return pool;
}

void WorldBit::Warmup(int elementsCount) { pooled().Warmup(elementsCount); }
int WorldBit::PooledCount() { return pooled().CountSpare(); }
void WorldBit::Recycle() { pooled().Release(this); }

WorldBit* WorldBit::NewWorldBit(BitSetup* bitSetup_Shared) {
    WorldBit* bit = pooled().Get();
    bit->set_bitSetup_Shared(bitSetup_Shared);
    // The dimensions and the track are not set here. A reused record still has its earlier
    // dimensions until the builder assigns new ones.
    bit->prevBit = nullptr;
    bit->nextBit = nullptr;
    bit->startMeters_Norm = 0.0f;
    bit->endMeters_Norm = 0.0f;
    bit->bitGenerationIndex = _globalBitsGeneratedCount++;
    return bit;
}

void WorldBit::recycle(WorldBit* bit) {
    if (bit->_myRimGroup != nullptr) {
        // The group is cleaned while the section still holds it, because once released it can be
        // handed to another section. Clearing the pointer makes the next use of this record fetch
        // a group of its own.
        bit->_myRimGroup->Clean();
        TunnelNeighbours::Get().ReleaseRimGroup(bit->_myRimGroup);
        bit->_myRimGroup = nullptr;
    }
    if (bit->myTempLerper_recycle != nullptr) {
        bit->myTempLerper_recycle->Recycle();
        bit->myTempLerper_recycle = nullptr;
    }
    if (bit->splinePath_Recyclable != nullptr) {
        bit->splinePath_Recyclable->Recycle();
        bit->splinePath_Recyclable = nullptr;
    }
    bit->set_bitSetup_Shared(nullptr);
    bit->prevBit = nullptr;
    bit->nextBit = nullptr;
}

void WorldBit::set_bitSetup_Shared(BitSetup* value) { QORCore::SetSharedRecyclable(_bitSetup_Shared, value); }

void WorldBit::TakePath_Recycle(QORMaths::QORSpline::GameSpline* stealSplinePath) {
    // Passing in the track already held must not recycle it, or the section would go on using a
    // track that is back in its pool.
    if (splinePath_Recyclable != nullptr && splinePath_Recyclable != stealSplinePath)
        splinePath_Recyclable->Recycle();
    splinePath_Recyclable = stealSplinePath;
}

float WorldBit::LengthGameMeters() const {
    return splinePath_Recyclable != nullptr ? splinePath_Recyclable->TotalLength() : 0.0f;
}

bool WorldBit::GetPoint(float lerp, QORMaths::QORSpline::GameSplinePoint& pout) const {
    if (splinePath_Recyclable == nullptr) return false;
    splinePath_Recyclable->Evaluate(lerp, pout);
    return true;
}

void WorldBit::Translate(engine::Vector3 origoShift) {
    if (splinePath_Recyclable != nullptr) splinePath_Recyclable->Translate(origoShift);
    if (_myRimGroup != nullptr) _myRimGroup->TranslateRenderers(origoShift);
}

float WorldBit::CalcBrightess(float playerLerpPos, float maxDist, float distanceGamma) const {
    // Distance is measured from the section's middle. For a section from 50 to 75, a player at 40
    // and maxDist 80, d is 22.5 and the weight before gamma is 1 - 0.28125 = 0.71875.
    float d = std::fabs((startMeters_Norm + endMeters_Norm) / 2.0f - playerLerpPos);
    float w = QORCore::QORMathf::Gamma(1.0f - QORCore::QORMathf::Clamp01(d / maxDist), distanceGamma);
    // Sections out of range leave before the visuals are summed. The negated test also turns a NaN
    // weight into 0.
    if (!(w > 0.0f) || _bitSetup_Shared == nullptr) return 0.0f;
    float sum = 0.0f;
    for (const SectionVisual* v : _bitSetup_Shared->visualSetup_Shared())
        if (v != nullptr) sum += v->CalcBrightness();
    return w * sum;
}

bool WorldBit::OnPrepareRimGroup(int debugIndex) {
    if (_myRimGroup == nullptr) {
        TunnelManager* manager = TunnelManager::instance();
        _myRimGroup = TunnelNeighbours::Get().GetRimGroup(manager != nullptr ? manager->rootRims : nullptr);
        if (_myRimGroup == nullptr) return false;  // nobody draws rims
        // This runs once per use of the section, so the colour follows the index of that first
        // call, whatever index later frames pass.
        _myRimGroup->SetupNewGroup(_bitSetup_Shared,
                                   QORMaths::QORColor::ColorHelpers::PastelColor(debugIndex, 1.0f));
    }
    if (myTempLerper_recycle == nullptr)
        myTempLerper_recycle = Lerper::NewTempLerper(Lerper::LerperType::Render);
    // The cursor is set up again every frame, since the copy below may have left it at the
    // player's place the last time.
    myTempLerper_recycle->SetupTo(this);

    World* world = WorldCreator::world;
    Lerper* player = world != nullptr ? world->PlayerLerper() : nullptr;
    if (player == nullptr) return false;
    // The rims of the player's own section are built from the player's position to the section's end.
    if (player->currentBit == this) player->CopyTo(*myTempLerper_recycle);
    // This must come after the copy above, so that the player's own section is compared from the
    // player's position. A section already passed is hidden here but stays in the chain until the
    // near cursor leaves it.
    if (player->IsFutureOf(*myTempLerper_recycle)) {
        _myRimGroup->HideMeshes();
        return false;
    }
    _myRimGroup->Setup4ThisFrame(*myTempLerper_recycle);
    return _myRimGroup->CheckVisibilities();
}

}  // namespace Helixor
