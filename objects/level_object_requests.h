#pragma once
// LevelObjectRequests: makes the level object a course logic asks for (a LevelObjectRequest of game
// flow): the kind at its cross-section position, rolled, with the game's behaviours (a bonus item's
// spin about y and up-alignment on the stepper's cursor, a wall's roll), its star index and colours,
// its cursor offset and, for a trigger, the call the player's touch runs. The installed flow hooks forward
// their CreateRootItem here. A trigger's call is kept in a fixed table of slots until it fires or its object
// is gone; with every slot taken by a live trigger the new trigger gets no call (logged). Main thread only.
#include "game/logic/flow_neighbours.h"
#include "objects/render_services.h"

namespace Helixor {

class LevelObject;

class LevelObjectRequests {
public:
    static constexpr int TRIGGER_SLOTS = 64;
    // The bonus items' spin, degrees per second about y.
    static constexpr float ITEM_SPIN_SPEED = 300.0f;

    // A star's main and edge colour for the course's star colour number (1, 2, anything else).
    struct StarColours {
        ColorSet main;
        ColorSet edge;
    };
    static StarColours StarColoursFor(int starColor);

    // Null when nothing was created (unknown kind, no mesh).
    static LevelObject* Create(const LevelObjectRequest& request);
    // Triggers whose call is still waiting.
    static int PendingTriggers();
    // Empties the table (a new game).
    static void Reset();
};

}  // namespace Helixor
