#pragma once
// PlayNeighbours: what the player craft asks of the parts around it, answered for the first playable
// game: the view camera takes the craft's clip planes and field of view (the game camera the starter
// set, else the main camera), and the rush and shield sounds play on the audio manager. Every other
// call keeps its default until the HUD and sky box install their own forwarding object, which then
// takes this one's place. Main thread only.
#include "game/player/player_neighbours.h"

namespace helixor_scenes {

class PlayNeighbours : public Helixor::PlayerNeighbours {
public:
    void ApplyViewCamera(float nearClip, float farClip, float fieldOfView) override;
    // The sound store's id on the audio manager; an id outside 0..65535 plays nothing.
    void PlaySound(int soundId) override;

    // Installs the program's one instance as the craft's neighbours.
    static void Install();
};

}  // namespace helixor_scenes
