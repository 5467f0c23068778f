#pragma once
// QORGL::Lines: an immediate-mode line graph of up to three sample channels, drawn in screen pixels
// from the right edge leftwards (newest sample at the right). Samples are 4D: x, y, z are the channels'
// values and w the sample's time. Between Start and End, Render draws channels 0, 1 and 2 stacked by
// ySpacing, scaled for a 2550-pixel-high screen (a = screen height / 2550: x 1000a pixels per second,
// y a x ySCA per unit), in `color` with alpha 0.9 (Lit) or 0.4 (Dim); a channel of fewer than three
// samples draws nothing, and a channel stops where it reaches x < 10. Render draws its lines at once, with
// pixel matrices (End after it has nothing left to draw). Only where a tool calls it.
// Main thread only.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/render/camera.h"
#include "engine/render/gl_material.h"
#include "engine/scene/handle.h"

namespace QORRendering::QORGL {

class Lines {
public:
    enum class Alpha : int { Dim = 0, Lit = 1 };

    static inline float xScale = 1000.0f;
    static inline float yScale = 10.0f;
    static inline float timeOffset = 0.0f;
    static inline engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color chcolor[3] = {engine::Color(1.0f, 0.5f, 0.5f, 0.8f),
                                                 engine::Color(0.5f, 1.0f, 0.5f, 0.8f),
                                                 engine::Color(0.5f, 0.5f, 1.0f, 0.8f)};

    // The line material, made once from the built-in coloured-lines shader: alpha blended, no culling,
    // no depth writes.
    static void createLine();
    static engine::GLMaterial* lineMaterial() { return _lineMaterial.Get(); }
    // Begins immediate drawing with the line material (the camera is not used).
    static void Start(engine::Camera* camera);
    static void End();
    static void Render(const std::vector<engine::Vector4>& samples, float startY, float ySpacing, float ySCA,
                       float time, Alpha colorAlpha);
    static engine::Color GetColor(int channel, float alpha);
    // One sample as a pixel point of a channel.
    static engine::Vector3 samplePos(const engine::Vector4& sample, int channel, float startX, float startY);

private:
    static void render2(const std::vector<engine::Vector4>& samples, int channel, float startX, float startY);
    static inline engine::Handle<engine::GLMaterial> _lineMaterial;
};

}  // namespace QORRendering::QORGL
