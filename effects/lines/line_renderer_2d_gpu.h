#pragma once
// LineRenderer2D_GPU: the GPU strip layout of LineRenderer3D_GPU fed from the caller's growable list of
// points, which it keeps a reference to. Fewer than two points draw nothing (one log line); the list is
// read only while an update runs.
#include <vector>

#include "effects/lines/line_renderer_base.h"
#include "game/decoration/curve_types.h"

namespace Helixor {

class LineRenderer2D_GPU final : public LineRendererBase {
public:
    QORRendering::LightningCurveType laser = QORRendering::LightningCurveType::Laser1;
    const std::vector<engine::Vector3>* worldPoints = nullptr;

    void UpdateMeshWithWorldPoints(engine::Camera* viewer, const std::vector<engine::Vector3>& points);
    void OnDestroy() override;

private:
    engine::Texture* lookupTexture() const override;
};

}  // namespace Helixor
