#pragma once
// Per-user material copies, recycled per source material. A copy handed out belongs to its user
// until freed; a freed copy waits on its source's free list and is handed out again, last freed
// first, keeping the values its previous user set. A waiting copy that was destroyed meanwhile is
// replaced by a new copy. Copies are never destroyed here. Anything not handed out by the recycler
// is ignored when freed, and a copy freed twice is kept once.
//
// Taking and returning copies of a source seen before allocates nothing: the bookkeeping keeps its
// storage, and its records for kLinksMadeAhead copies handed out at once are made by init. Main
// thread only.
#include <cstdint>

#include "engine/render/mesh_backend.h"

namespace QORHelpers {

class EngineMaterialRecycler {
public:
    static constexpr int PreallocatedListSize = 4;
    // Copies that can be handed out at once before the bookkeeping allocates.
    static constexpr int kLinksMadeAhead = 1024;

    static bool isInitialized();
    static void init();
    // A copy of origMaterial for the caller alone; null (one log line) for a missing source or
    // without a mesh backend to copy with.
    static engine::Material* getUniqueEngineMaterial(const engine::Material* origMaterial);
    static void freeUniqueEngineMaterial(engine::Material* clonedMat);

    // Copies of the source waiting for reuse, and whether a material is a copy handed out now.
    static int FreeCount(const engine::Material& origMaterial);
    static bool IsHandedOut(const engine::Material& material);
    // Forgets every record (tests start clean).
    static void ResetForTests();
};

}  // namespace QORHelpers
