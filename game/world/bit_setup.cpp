#include "game/world/bit_setup.h"

#include "core/memory/object_pool.h"
#include "game/decoration/visual_setup.h"

namespace Helixor {

namespace {
int ensureTurnPoolOutlivesThis() { return TurnSetup::PooledCount(); }
// The visual set-ups' pool builds the rim and outline pools before itself.
int ensureVisualPoolsOutliveThis() { return VisualSetup::PooledCount(); }

QORCore::ObjectPool_SAFE<BitSetup>& pooled() {
    // The turn and visual pools are built first, so they are destroyed after this one: spare records
    // still holding a turn or visuals hand them back to live pools when they are deleted at exit.
    static const int turnPoolFirst = ensureTurnPoolOutlivesThis();
    (void)turnPoolFirst;
    static const int visualPoolsFirst = ensureVisualPoolsOutliveThis();
    (void)visualPoolsFirst;
    // The release keeps the record's references: they are freed when it is given new set-ups.
    static QORCore::ObjectPool_SAFE<BitSetup> pool(nullptr, nullptr);
    return pool;
}
}  // namespace

BitSetup::BitSetup() { _visualSetup_Shared.reserve(30); }

// A spare record deleted at exit still holds its turn and visuals: both pools were built before this
// one, so they are still there to take them back.
BitSetup::~BitSetup() {
    set_turnSetup_Shared(nullptr);
    set_visualSetup_Shared(nullptr);
}

BitSetup* BitSetup::NewBitSetup(const SectionOwner* owner, BitType type, TurnSetup* turn,
                                const VisualList* visSetups) {
    BitSetup* b = pooled().Get();
    b->init(owner, type, turn, visSetups);
    return b;
}

void BitSetup::init(const SectionOwner* owner, BitType _typ, TurnSetup* _turn, const VisualList* visSetups) {
    ownerLogic = owner;
    set_turnSetup_Shared(_turn);
    bitType = _typ;
    set_visualSetup_Shared(visSetups);
}

void BitSetup::set_visualSetup_Shared(const VisualList* value) {
    if (value == &_visualSetup_Shared) return;  // the same entries again: references stay balanced
    if (value != nullptr)
        for (SectionVisual* v : *value)
            if (v != nullptr) v->AddReference();
    for (SectionVisual* v : _visualSetup_Shared)
        if (v != nullptr) v->FreeReference();
    _visualSetup_Shared.clear();
    if (value != nullptr) _visualSetup_Shared.insert(_visualSetup_Shared.end(), value->begin(), value->end());
}

void BitSetup::Warmup(int elementsCount) { pooled().Warmup(elementsCount); }
void BitSetup::Recycle() { pooled().Release(this); }
int BitSetup::PooledCount() { return pooled().CountSpare(); }

}  // namespace Helixor
