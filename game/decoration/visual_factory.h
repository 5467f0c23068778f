#pragma once
// The decoration factory of a tunnel logic. A logic owns one VisualComposite holding Reserver steppers;
// each reserver counts requested sections and, every maxCount sections, fires its callback (the logic's
// visual event), whose generators build VisualSetup records into the reserver. Every requested section
// then gets the current records of all reservers, so a set of rims repeats until its reserver fires again.
// Each reserver owns a slot grid; generators of one reserve kind avoid slots another reserver of that
// kind already uses. A reserver's list holds one reference to each of its records, so a record no section
// took still goes back to its pool. Lists are sized once and reused; the records come from their pools.
// Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "game/decoration/slot_reserver.h"
#include "game/decoration/visual_setup.h"
#include "mesh/rim_vertex.h"

namespace Helixor {

class Logic_Base;

class VisualFactory {
public:
    enum class StepperIDs : int {
        Main_0 = 0,
        Tunnel_Centers = 1,
        Tunnel_Sides = 2,
        Secondary = 3,
        Third = 4,
        Decals = 5
    };

    class Reserver {
    public:
        using ReserveType = Helixor::ReserveType;
        using Callback = std::function<void(StepperIDs, Reserver&)>;
        static constexpr int DEFAULT_RIM_SIZE = 64;

        StepperIDs id;
        Logic_Base* myOwner;
        int bitCounter = 0;
        int maxCount = 1;
        SlotReserver reserved;
        std::vector<VisualSetup*> setups;
        std::vector<QORMesh::RimVertex> currentRims;
        Callback onEvent;

        Reserver(Logic_Base* owner, StepperIDs id_, ReserveType type);
        // The reserver holds one reference to each record of its last event, freed when the next event
        // clears the list, at Recycle and at its end: a record no section took goes back to its pool.
        ~Reserver();
        Reserver(const Reserver&) = delete;
        Reserver& operator=(const Reserver&) = delete;
        void AddSetup(VisualSetup* vs);
        ReserveType myType() const { return reserved.myType; }
        // The countdown; on an event: the grid and lists are cleared, the callback runs, the rims' fill
        // areas are recomputed.
        void Step();
        void clearAllReservations_BeforeOnEventCallback();
        void Recycle();
        void SetGlobalBrightness(float value);

    private:
        void releaseSetups();
    };

    class VisualComposite {
    public:
        Logic_Base* ownerLogic = nullptr;
        std::vector<std::unique_ptr<Reserver>> reservers;

        VisualComposite() {
            reservers.reserve(10);
            spare.reserve(10);
        }
        Reserver& AddVisual(StepperIDs id, ReserveType type, int eventEveryBit, Reserver::Callback onEvent);
        Reserver* GetVisual(StepperIDs id) const;
        // Removes the last reserver with that id (at most one per call).
        void RemoveVisualType(StepperIDs id);
        // False when a reserver of the indexer's reserve kind holds the slot.
        bool IsGloballyFreeSlot(const SlotReserver::Indexer& si) const;
        // Once per requested section: every reserver steps (in order), then refList receives their records.
        void StepAndTriggerVisualEvents_atOnRequestBit(std::vector<SectionVisual*>& refList);
        void Recycle_AtLogicEnded();

    private:
        // Reservers removed earlier, reused by the next AddVisual (a logic that swaps its reserver at every
        // stage start makes no new one).
        std::vector<std::unique_ptr<Reserver>> spare;
    };

    static std::unique_ptr<VisualComposite> CreateNewComposite(Logic_Base* owner);
    static void RecalcGlobalIllumination4Rims(Reserver& reserver);
};

}  // namespace Helixor
