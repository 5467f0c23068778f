#pragma once
// ScreenEffect_Wave: ringCount concentric rings in the plane z = 0 of the overlay, from minRadius to
// maxRadius (shaped by the radiusMode curve) with line widths shaped by lineWidthMode and minSubdivision
// to maxSubdivision segments; every segment is six vertices of its own (a strip of two quads, centre line
// v = 1, edges v = 0) whose second UV set points across the ring, for "_Thickness". The mesh is marked no
// longer readable after its upload.
#include "effects/overlays/screen_effect_base.h"
#include "game/decoration/curve_stores.h"

namespace Helixor {

class ScreenEffect_Wave final : public ScreenEffect_Base {
public:
    int ringCount = 10;
    float minRadius = 0.2f;
    float maxRadius = 1.0f;
    QORRendering::CurveMathStore::CurveType radiusMode = QORRendering::CurveMathStore::CurveType::Linear;
    int minSubdivision = 20;
    int maxSubdivision = 40;
    float lineWidth = 0.07f;
    QORRendering::CurveMathStore::CurveType lineWidthMode = QORRendering::CurveMathStore::CurveType::Linear;

    // As the streaks': shows or hides, then writes the three values clamped to 0 or more.
    void UpdateValues(float radius, float thickness, float brightness) override;

protected:
    void requestedMeshNow() override;

private:
    void processMesh();
    void createRing(int segments, float width, float radius);
};

}  // namespace Helixor
