#pragma once
// RimGroup: what a section needs of its group of rim meshes (one group per section). The render folder
// builds the real groups; the tunnel takes one from the neighbours' cache on a section's first
// preparation, prepares it every frame, builds it in the rim job and hands it back when the section is
// recycled. A group never outlives the section that holds it.
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace Helixor {

class BitSetup;
class Lerper;
class WorldBit;

class RimGroup {
public:
    virtual ~RimGroup() = default;
    // Stores the set-up (a counted reference) and the group colour, then creates the rim renderers.
    virtual void SetupNewGroup(BitSetup* bitSetup, engine::Color colour) = 0;
    // Copies the cursor the rims are built from; false when the group has nothing to draw.
    virtual bool Setup4ThisFrame(const Lerper& renderPositionLerper) = 0;
    // Builds this frame's rim meshes from the group cursor to the section's end (inside the rim job).
    virtual void RenderAllInGroup_T(WorldBit* section, bool isAmbientBit) = 0;
    // True when any rim is visible.
    virtual bool CheckVisibilities() = 0;
    // Hides every renderer and frees the set-up reference.
    virtual void HideMeshes() = 0;
    // Hides and recycles every renderer, resets the caches and frees the set-up reference.
    virtual void Clean() = 0;
    // The floating origin: every rim renderer's local position moves by the shift.
    virtual void TranslateRenderers(engine::Vector3 origoShift) = 0;
};

}  // namespace Helixor
