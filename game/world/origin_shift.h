#pragma once
// OriginShift: the parts above the tunnel that keep world positions of their own and move them when the
// world shifts its floating origin: the live level objects (kept poses and meshes), the projectiles
// (heads and last segments), the HUD markers (the positions they follow), the volume lasers (stored end
// points) and the triangle explosions. Each part joins once, at start-up, with its shift in a slot of
// fixed rank; the world calls the slots in rank order, after the sky, the player and the cursors have
// moved, whatever order the parts joined in. An empty slot is skipped. Fixed slots: a shift allocates
// nothing. Main thread.
#include <array>
#include <cstddef>

#include "engine/math/vector3.h"

namespace Helixor {

class OriginShift {
public:
    // The order the world calls the parts in.
    enum class Rank : int { LevelObjects = 0, Projectiles, HUDMarkers, VolumeLasers, Explosions, Count };
    using Listener = void (*)(engine::Vector3 offset);

    // The part's shift takes the slot of its rank (a later join replaces the earlier one); null empties it.
    static void Join(Rank rank, Listener listener) { listeners_[index(rank)] = listener; }
    static void Leave(Rank rank) { listeners_[index(rank)] = nullptr; }
    // The shift in that slot (null when it is empty).
    static Listener Listening(Rank rank) { return listeners_[index(rank)]; }
    // Every joined part moves by offset, in rank order.
    static void Shift(engine::Vector3 offset) {
        for (Listener listener : listeners_)
            if (listener != nullptr) listener(offset);
    }

private:
    static std::size_t index(Rank rank) { return static_cast<std::size_t>(rank); }
    // Constant-initialised, so parts may join from their files' start-up code in any order.
    static inline std::array<Listener, static_cast<std::size_t>(Rank::Count)> listeners_{};
};

}  // namespace Helixor
