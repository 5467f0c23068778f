#pragma once
// ScreenEffect_Grid: a line grid over the whole view: uCount vertical and vCount horizontal lines, each a
// flat strip of two quads (centre row v = 1, edges v = 0) at z = near + 0.06 in the overlay's space, on top
// of the overlay object's own z (show places it there too, so the grid draws at twice that distance). It
// keeps the base's empty UpdateValues: an animator driving a grid changes nothing.
#include "effects/overlays/screen_effect_base.h"

namespace Helixor {

class ScreenEffect_Grid final : public ScreenEffect_Base {
public:
    float lineWidth = 2.0f;
    int uCount = 20;
    int vCount = 20;

protected:
    void requestedMeshNow() override;

private:
    void processMesh();
    void createVerticals(engine::Vector2 hv, engine::Vector2 step, engine::Vector2 width, float dist);
    void createHorizontals(engine::Vector2 hv, engine::Vector2 step, engine::Vector2 width, float dist);
};

}  // namespace Helixor
