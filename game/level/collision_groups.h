#pragma once
// Collision groups: objects made while a group is open copy its id, and the group's gate lets only the
// first member that touches the player through. Group ids are odd and advance by two per group (the
// close also moves the counter). The gate's registry outlives the objects until the logic is stopped by
// force. The logic forwards its statics of the same names here. Main thread only.
#include <unordered_map>

namespace Helixor {

class CollisionGroups {
public:
    // The scope object of an open group; Dispose (or leaving the scope) closes it.
    class usingClassCollisionID {
    public:
        void Dispose();
        static inline int counterCollisionCreationID = 0;
    };
    // Closes the group when the creating code leaves its block.
    class Scope {
    public:
        Scope() { NewCollisionGroup(); }
        ~Scope() { usingClassCollisionID().Dispose(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    static inline int CurrentCollisionCreationID = 0;

    // Opens a group: its id becomes the current one and the gate registers it as still open.
    static usingClassCollisionID& NewCollisionGroup();
    // True for an id that is not a registered group; else the stored flag, which becomes false.
    static bool IsCollisionGroupAndReset(int groupIndex);
    // The logic's forced stop: every registered group passes again.
    static void ForceStopLogic_ClearGroups();
    // Start-up state (tests and a new game).
    static void Reset();

    static std::unordered_map<int, bool>& alreadyDamagedPlayerAtMeter();
};

}  // namespace Helixor
