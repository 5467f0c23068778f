/*
 * Draws line graphs in screen pixels through the engine's immediate-mode line batch. Start makes
 * the material on demand, sets its pass and opens a batch. Render closes that batch, draws three
 * channels in a batch of its own and puts the matrices back. It leaves its scale, time and alpha
 * in static members that render2 and samplePos read, so samplePos answers for the latest Render
 * call.
 */
#include "render/qorgl_lines.h"

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

namespace QORRendering::QORGL {

void Lines::createLine() {
    if (_lineMaterial) return;
    _lineMaterial = engine::GLMaterial::Create("lines_colored");
    engine::GLMaterial* material = _lineMaterial.Get();
    if (material == nullptr) return;
    material->SetName("QORGL.Lines");
    material->SetFloat("_SrcBlend", 5.0f);
    material->SetFloat("_DstBlend", 10.0f);
    material->SetFloat("_Cull", 0.0f);
    material->SetFloat("_ZWrite", 0.0f);
}

void Lines::Start(engine::Camera*) {
    createLine();
    if (engine::GLMaterial* material = _lineMaterial.Get()) engine::Graphics::SetPass(*material);
    engine::Lines::Begin();
}

void Lines::End() { engine::Lines::End(); }

engine::Color Lines::GetColor(int channel, float alpha) {
    // Out-of-range channels are clamped: -1 takes entry 0 and 7 takes entry 2. The table's own
    // alpha of 0.8 is replaced below.
    engine::Color c = chcolor[channel < 0 ? 0 : (channel > 2 ? 2 : channel)];
    c.a = alpha;
    return c;
}

engine::Vector3 Lines::samplePos(const engine::Vector4& sample, int channel, float startX, float startY) {
    const float value = channel == 0 ? sample.x : (channel == 1 ? sample.y : sample.z);
    // A sample taken at timeOffset lands on startX. With xScale 1000, one half a second older
    // lands 500 pixels to its left.
    return {(sample.w - timeOffset) * xScale + startX, value * yScale + startY, 0.0f};
}

void Lines::Render(const std::vector<engine::Vector4>& samples, float startY, float ySpacing, float ySCA,
                   float time, Alpha colorAlpha) {
    // A screen 1275 pixels high gives 0.5, so a second spans 500 pixels; with startY 100 and
    // ySpacing 200 the channels' base lines are at 50, 150 and 250.
    const float a = static_cast<float>(engine::Screen::height()) / 2550.0f;
    xScale = 1000.0f * a;
    yScale = a * ySCA;
    timeOffset = time;
    color.a = colorAlpha == Alpha::Lit ? 0.9f : 0.4f;
    // Lines draw with the matrices current when their batch ends: what came before goes with the old
    // ones, the graph's own at once with pixel matrices, before they are restored.
    engine::Lines::End();
    engine::Graphics::PushMatrix();
    engine::Graphics::LoadPixelMatrix();
    engine::Lines::Begin();
    const float startX = static_cast<float>(engine::Screen::width()) - 10.0f;
    for (int k = 0; k < 3; ++k)
        render2(samples, k, startX, a * startY + static_cast<float>(k) * a * ySpacing);
    engine::Lines::End();
    engine::Graphics::PopMatrix();
}

void Lines::render2(const std::vector<engine::Vector4>& samples, int channel, float startX, float startY) {
    // This also keeps back() and size() - 1 valid for an empty list.
    if (samples.size() < 3) return;
    engine::Lines::Color(color);
    engine::Vector3 previous = samplePos(samples.back(), channel, startX, startY);
    // Walks from newest to oldest; the index is compared before it is decremented, so four samples
    // give 2, 1, 0 and the unsigned index is not used after wrapping.
    for (std::size_t i = samples.size() - 1; i-- > 0;) {
        const engine::Vector3 p = samplePos(samples[i], channel, startX, startY);
        // Stopping here relies on samples being in ascending time order. The segment that crosses
        // the limit is left out whole, not clipped.
        if (p.x < 10.0f) break;
        engine::Lines::Vertex(previous);
        engine::Lines::Vertex(p);
        previous = p;
    }
}

}  // namespace QORRendering::QORGL
