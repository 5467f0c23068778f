#pragma once
// BitSetup: what the owning logic asked for one section: its kind, its TurnSetup and the visual set-ups
// drawn along it. Pooled and reference counted: each section holds one reference on its BitSetup, and the
// BitSetup holds one on its TurnSetup and one on each visual. When the last reference on a BitSetup goes,
// it returns to its pool still holding its own references; it frees them only when it is taken again and
// given new set-ups (so a TurnSetup shared by several requests outlives every section that used it).
// Factories add no reference for the caller. Main thread only (the pool itself locks).
#include <vector>

#include "core/memory/recyclable.h"
#include "game/world/section_owner.h"
#include "game/world/section_visual.h"
#include "game/world/turn_setup.h"

namespace Helixor {

enum class BitType : int { Straight = 0, Turn = 1, Spline = 2 };

class BitSetup : public QORCore::Recyclable {
public:
    using VisualList = std::vector<SectionVisual*>;

    BitSetup();
    ~BitSetup() override;
    BitSetup(const BitSetup&) = delete;
    BitSetup& operator=(const BitSetup&) = delete;

    // The logic that asked for the section (never owned).
    const SectionOwner* ownerLogic = nullptr;
    BitType bitType = BitType::Straight;

    static BitSetup* NewBitSetup(const SectionOwner* owner, BitType type, TurnSetup* turn,
                                 const VisualList* visSetups);
    void init(const SectionOwner* owner, BitType _typ, TurnSetup* _turn, const VisualList* visSetups);

    TurnSetup* turnSetup_Shared() const { return _turnSetup_Shared; }
    // References the new turn (when present), then frees one on the old one, then stores the new one.
    void set_turnSetup_Shared(TurnSetup* value) { QORCore::SetSharedRecyclable(_turnSetup_Shared, value); }

    const VisualList& visualSetup_Shared() const { return _visualSetup_Shared; }
    // References every visual of the new list (when present), frees one on every visual held, then holds
    // copies of the new list's entries. An absent list leaves the record holding none.
    void set_visualSetup_Shared(const VisualList* value);

    static void Warmup(int elementsCount);
    void Recycle() override;
    static int PooledCount();

private:
    TurnSetup* _turnSetup_Shared = nullptr;
    VisualList _visualSetup_Shared;
};

}  // namespace Helixor
