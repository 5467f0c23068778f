#pragma once
// PlayNeighbours: what the player craft asks of the parts around it, answered for the program: the view
// camera takes the craft's clip planes and field of view (the game camera the starter set, else the main
// camera), the sky creator's roots follow the camera and the cursor, the volume lasers are projected
// with the craft's view camera, and the rush and shield sounds play on the audio manager. Main thread
// only.
#include "game/player/player_neighbours.h"

namespace helixor_scenes {

class PlayNeighbours : public Helixor::PlayerNeighbours {
public:
    void ApplyViewCamera(float nearClip, float farClip, float fieldOfView) override;
    void SkyboxAlignToCamera() override;
    void SkyboxUpdateInfiniteScroller() override;
    void SkyboxFakeOffset(engine::Vector3 playerCursorOffset) override;
    // The camera on that transform (none when it has none) becomes the lasers' projection camera.
    void SetLaserProjectionCamera(engine::Transform* viewCamera) override;
    // The sound store's id on the audio manager; an id outside 0..65535 plays nothing.
    void PlaySound(int soundId) override;

    // Installs the program's one instance as the craft's neighbours.
    static void Install();
};

}  // namespace helixor_scenes
