#pragma once
// LineRenderer3D_GPU_2D: six centre-line vertices per segment from A to B, each with the signed width in
// UV0.z (the opposite sign of the other GPU strips) and, in UV1 (w = 1), the point it looks towards: B from
// the A end, B + (B - A) from the B end; the line shader widens the strip in screen space across the
// projected direction. Fewer than two points draw nothing.
#include <vector>

#include "effects/lines/line_renderer_base.h"
#include "game/decoration/curve_types.h"

namespace Helixor {

class LineRenderer3D_GPU_2D final : public LineRendererBase {
public:
    QORRendering::LightningCurveType laser = QORRendering::LightningCurveType::Laser1;
    std::vector<engine::Vector3> worldPoints;

    void UpdateMeshWithWorldPoints(engine::Camera* viewer, const std::vector<engine::Vector3>* points);

private:
    engine::Texture* lookupTexture() const override;
    void process();
    std::vector<engine::Vector4> _targets;
};

}  // namespace Helixor
