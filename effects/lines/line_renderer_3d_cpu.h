#pragma once
// LineRenderer3D_CPU: projects the points to the screen, builds a mitred strip there (LineGenerator3D,
// screenLineThickness / depth pixels either side) and projects its corners back into the world, so the
// strip is complete on the processor. Its buffers are fixed at maxQuadCount segments (6 indices and 4
// vertices each); a line of more segments draws its first maxQuadCount and logs once. Spare index slots are
// zeroed (degenerate triangles) rather than the buffers shrunk. Fewer than two points draw nothing (the
// earlier mesh stays).
#include <vector>

#include "effects/lines/line_generator_3d.h"
#include "effects/lines/line_renderer_base.h"
#include "game/decoration/curve_stores.h"

namespace Helixor {

class LineRenderer3D_CPU final : public LineRendererBase {
public:
    QORRendering::CurveMathStore::CurveType laser = QORRendering::CurveMathStore::CurveType::Linear;
    float screenLineThickness = 100.0f;
    std::vector<engine::Vector3> screenPoints;
    LineGenerator3D::Line3D line;

    void UpdateMeshWithWorldPoints(engine::Camera* viewer, const std::vector<engine::Vector3>& points);
    // Vertices written by the last build (2 x S + 2 to 4 x S for S segments).
    int UsedVertexCount() const { return usedVertices_; }

private:
    engine::Texture* lookupTexture() const override;
    void process();
    int usedVertices_ = 0;
    bool lineMade_ = false;
};

}  // namespace Helixor
