#include "game/world/bit_setup.h"

#include "core/memory/object_pool.h"

namespace Helixor {

namespace {
int ensureTurnPoolOutlivesThis() { return TurnSetup::PooledCount(); }

QORCore::ObjectPool_SAFE<BitSetup>& pooled() {
    // The turn pool is built first, so it is destroyed after this one: spare records still holding a
    // turn hand it back to a live pool when they are deleted at exit.
    static const int turnPoolFirst = ensureTurnPoolOutlivesThis();
    (void)turnPoolFirst;
    // The release keeps the record's references: they are freed when it is given new set-ups.
    static QORCore::ObjectPool_SAFE<BitSetup> pool(nullptr, nullptr);
    return pool;
}
}  // namespace

BitSetup::BitSetup() { _visualSetup_Shared.reserve(30); }

// Visual set-ups are left alone here: their pools belong to the renderer and may already be gone at exit.
BitSetup::~BitSetup() { set_turnSetup_Shared(nullptr); }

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
