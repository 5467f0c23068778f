/*
 * Builds blank action settings stamped with the structure id in force at the call.
 */
#include "objects/behaviours/ai_creation_settings.h"

#include <type_traits>

#include "objects/behaviours/ai_neighbours.h"

namespace Helixor {

static_assert(std::is_trivially_copyable_v<AICreationSettings>,
              "action settings are copied into every action call and must never allocate");

AICreationSettings AICreationSettings::empty() {
    AICreationSettings s;
    // Gives 0 while no AINeighbours is installed.
    s.StructureID = AINeighbours::Get().CurrentStructureCreationID();
    return s;
}

}  // namespace Helixor
