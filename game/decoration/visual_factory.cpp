/*
 * Turns section requests into decoration records. For each request the composite steps its
 * reservers; one that is due clears its slots and records, runs its callback and has its rims
 * relit, while the others keep what they had, and then all records are gathered into the caller's
 * list. AddSetup takes a reference and releaseSetups gives it back. Removed reservers are parked
 * in spare for the next AddVisual.
 */
#include "game/decoration/visual_factory.h"

#include "helpers/collections/extensions_list.h"

namespace Helixor {

using Reserver = VisualFactory::Reserver;
using VisualComposite = VisualFactory::VisualComposite;

Reserver::Reserver(Logic_Base* owner, StepperIDs id_, ReserveType type)
    : id(id_), myOwner(owner), reserved(type) {
    setups.reserve(10);
    currentRims.reserve(DEFAULT_RIM_SIZE);
}

Reserver::~Reserver() { releaseSetups(); }

void Reserver::AddSetup(VisualSetup* vs) {
    if (vs == nullptr) return;
    vs->AddReference();
    setups.push_back(vs);
}

void Reserver::releaseSetups() {
    for (VisualSetup* vs : setups)
        if (vs != nullptr) vs->FreeReference();
    setups.clear();
}

// A maxCount of 0 turns the reserver off. bitCounter starts at 0, so the first step fires at once:
// with maxCount 3, events come on steps 1, 4 and 7.
void Reserver::Step() {
    if (maxCount == 0) return;
    --bitCounter;
    if (bitCounter > 0) return;
    // Reset before the callback test, so a reserver without a callback keeps counting and keeps
    // its records.
    bitCounter = maxCount;
    if (!onEvent) return;
    // The callback's generators need a free grid and an empty rim list; leftovers would block
    // slots and end up in the next rim.
    clearAllReservations_BeforeOnEventCallback();
    onEvent(id, *this);
    VisualFactory::RecalcGlobalIllumination4Rims(*this);
}

void Reserver::clearAllReservations_BeforeOnEventCallback() {
    reserved.Clear();
    releaseSetups();
    currentRims.clear();
}

void Reserver::Recycle() {
    releaseSetups();
    currentRims.clear();
    reserved.Clear();
}

void Reserver::SetGlobalBrightness(float value) {
    for (VisualSetup* vs : setups) vs->globalBrightness = value;
}

Reserver& VisualComposite::AddVisual(StepperIDs id, ReserveType type, int eventEveryBit,
                                     Reserver::Callback onEvent) {
    if (!spare.empty()) {
        std::unique_ptr<Reserver> reused = std::move(spare.back());
        spare.pop_back();
        reused->id = id;
        reused->myOwner = ownerLogic;
        reused->bitCounter = 0;
        // The reserve kind lives inside the SlotReserver, so a reused reserver needs a new one to
        // change kind.
        reused->reserved = SlotReserver(type);
        reused->Recycle();
        reservers.push_back(std::move(reused));
    } else {
        reservers.push_back(std::make_unique<Reserver>(ownerLogic, id, type));
    }
    // The reserver is held by pointer, so this reference survives growth of the list.
    Reserver& r = *reservers.back();
    r.maxCount = eventEveryBit;
    r.onEvent = std::move(onEvent);
    return r;
}

Reserver* VisualComposite::GetVisual(StepperIDs id) const {
    for (const auto& r : reservers)
        if (r->id == id) return r.get();
    return nullptr;
}

void VisualComposite::RemoveVisualType(StepperIDs id) {
    // Searches from the back, whereas GetVisual returns the first match; with duplicate ids the
    // two pick different reservers.
    for (std::size_t i = reservers.size(); i-- > 0;) {
        if (reservers[i]->id != id) continue;
        reservers[i]->Recycle();
        spare.push_back(std::move(reservers[i]));
        reservers.erase(reservers.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

bool VisualComposite::IsGloballyFreeSlot(const SlotReserver::Indexer& si) const {
    for (const auto& r : reservers)
        if (r->myType() == si.resType && !r->reserved.IsFreeSlot(si)) return false;
    return true;
}

void VisualComposite::StepAndTriggerVisualEvents_atOnRequestBit(std::vector<SectionVisual*>& refList) {
    // Indexed because a callback may add reservers, which can invalidate iterators; one added
    // during the pass is stepped in it too.
    for (std::size_t i = 0; i < reservers.size(); ++i) reservers[i]->Step();
    refList.clear();
    std::size_t total = 0;
    for (const auto& r : reservers) total += r->setups.size();
    QORHelpers::ExtensionsList::EnsureCapacity(refList, static_cast<int>(total), 20);
    // No reference is added here, so whoever keeps a record beyond the reserver's next event needs
    // its own.
    for (const auto& r : reservers) refList.insert(refList.end(), r->setups.begin(), r->setups.end());
}

void VisualComposite::Recycle_AtLogicEnded() {
    for (auto& r : reservers) {
        r->Recycle();
        spare.push_back(std::move(r));
    }
    reservers.clear();
}

std::unique_ptr<VisualComposite> VisualFactory::CreateNewComposite(Logic_Base* owner) {
    auto composite = std::make_unique<VisualComposite>();
    composite->ownerLogic = owner;
    return composite;
}

void VisualFactory::RecalcGlobalIllumination4Rims(Reserver& reserver) {
    for (VisualSetup* vs : reserver.setups) {
        if (RimSetup* rim = vs->rimSetup_Shared())
            rim->ProcessLightingData(vs->isGameTunnelRim
                                         ? RimSetup::RimShadowMode_OBSOLETE::ShadowSquareTunnelParts
                                         : RimSetup::RimShadowMode_OBSOLETE::NoShadowing);
    }
}

}  // namespace Helixor
