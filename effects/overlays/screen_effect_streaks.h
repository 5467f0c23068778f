#pragma once
// ScreenEffect_Streaks: a burst of streakCount radial streaks in the plane z = 0 of the overlay: each a
// blob (a fan of blobSegments triangles around a centre vertex) stretched along +y and turned about z by
// 360 / streakCount per streak. The second UV set holds each vertex's expansion direction, along which the
// shader pushes it by "_Thickness"; "_Radius" scales the burst about the overlay's origin.
#include "effects/overlays/screen_effect_base.h"

namespace Helixor {

class ScreenEffect_Streaks final : public ScreenEffect_Base {
public:
    int streakCount = 10;
    int blobSegments = 8;
    float atRadius = 0.2f;  // does not enter the mesh
    float streakWidth = 1.0f;
    float streakStretch = 1.0f;
    float blobMidLerp = 0.5f;

    // Shows (radius and brightness above 0) or hides, then writes the three values clamped to 0 or more.
    void UpdateValues(float radius, float thickness, float brightness) override;

protected:
    void requestedMeshNow() override;

private:
    void processMesh();
    void createBlob(int segments, float radius, float blobDist);
};

}  // namespace Helixor
