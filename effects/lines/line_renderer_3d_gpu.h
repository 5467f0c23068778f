#pragma once
// LineRenderer3D_GPU: each segment of the world-space polyline is uploaded as six vertices on its centre
// line, with the signed width in UV0.z, the segment's direction in UV1 and the neighbouring segments'
// directions (the joints) in UV2; the line shader widens the strip across the view. Its engine mesh is
// named "QuadLineMesh_" and its object's name. Fewer than two points draw nothing.
#include <vector>

#include "effects/lines/line_renderer_base.h"
#include "game/decoration/curve_types.h"

namespace Helixor {

class LineRenderer3D_GPU final : public LineRendererBase {
public:
    QORRendering::LightningCurveType laser = QORRendering::LightningCurveType::Laser1;
    std::vector<engine::Vector3> worldPoints;

    void UpdateMeshWithWorldPoints(engine::Camera* viewer, const std::vector<engine::Vector3>* points);

private:
    engine::Texture* lookupTexture() const override;
    const char* meshNamePrefix() const override { return "QuadLineMesh_"; }
};

}  // namespace Helixor
