/*
 * Quantises the main texture of a quad once, in Start, and shows the result through a private copy
 * of the quad's material. Start finds the source and makes the target, then hands both to process,
 * which bakes the two lookup volumes and writes each pixel from one of them. The volumes are
 * members and are rebuilt on every call of process, so their contents always belong to the latest
 * bake.
 */
#include "render/retroer_cpu.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace QORRendering {

using engine::Color32;

// The entries carry alpha 0; process sets the alpha of its output itself.
const std::array<Color32, 16> RetroerCPU::retroPalette = {
    Color32{20, 12, 28, 0},    Color32{68, 36, 52, 0},    Color32{48, 52, 109, 0},
    Color32{78, 74, 78, 0},    Color32{133, 76, 48, 0},   Color32{52, 101, 36, 0},
    Color32{208, 70, 72, 0},   Color32{117, 113, 97, 0},  Color32{89, 125, 206, 0},
    Color32{210, 125, 44, 0},  Color32{133, 149, 161, 0}, Color32{109, 170, 44, 0},
    Color32{210, 170, 153, 0}, Color32{109, 194, 202, 0}, Color32{218, 212, 94, 0},
    Color32{222, 238, 214, 0}};

// Copies the references and volumes but leaves the material and texture handles empty, so the
// clone makes its own in its own Start.
std::shared_ptr<engine::Component> RetroerCPU::Clone() const {
    auto copy = std::make_shared<RetroerCPU>();
    copy->quadOrig = quadOrig;
    copy->quadRetro = quadRetro;
    copy->palette1 = palette1;
    copy->palette2 = palette2;
    return copy;
}

void RetroerCPU::Start() {
    engine::MeshRenderer* renderer = quadRetro.Get();
    engine::MeshBackend* backend = engine::MeshBackend::Current();
    if (renderer == nullptr || renderer->materialSlots().empty() || !renderer->materialSlots()[0] ||
        backend == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "RetroerCPU on '" + gameObject().name() + "': no retro quad material");
        return;
    }
    // Working on a clone keeps the texture change below away from other renderers that share the
    // original material.
    engine::Material* copy = backend->CloneMaterial(renderer->materialSlots()[0].Get());
    renderer->SetSharedMaterial(copy);
    _retroMat = engine::Handle<engine::Material>::From(copy);
    // The source must be fetched before the new texture takes its place in the same slot.
    auto* source = dynamic_cast<engine::Texture2D*>(copy->GetTexture("_MainTex"));
    if (source == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render, "RetroerCPU on '" + gameObject().name() +
                                                                 "': its main texture is not a 2D texture");
        return;
    }
    _sourceTex = engine::HandleOf(source);
    _retroTex =
        engine::Texture2D::Create(source->width(), source->height(), engine::TextureFormat::RGBA32, false);
    engine::Texture2D* target = _retroTex.Get();
    if (target == nullptr) return;
    target->SetName("RetroDebugTexture");
    target->SetFilterMode(engine::FilterMode::Point);
    copy->SetTexture("_MainTex", target);
    process(*source, *target);
}

// Both failure paths return before the target is written, so its pixels stay as they were.
bool RetroerCPU::process(const engine::Texture2D& source, engine::Texture2D& target) {
    std::vector<Color32> in;
    if (!source.GetPixels32(in) || source.width() != target.width() || source.height() != target.height()) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "RetroerCPU: the source '" + source.name() +
                                     "' cannot be read, or its size is not the target's; nothing quantised");
        return false;
    }
    if (!QORMaths::QORColor::ColorSpaceRetro::CreateRetro3DVolumes(retroPalette, VOLUMEDIM, palette1,
                                                                   palette2))
        return false;
    const int w = source.width();
    const int h = source.height();
    std::vector<Color32> out(in.size());
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            const std::size_t at =
                static_cast<std::size_t>(i) * static_cast<std::size_t>(w) + static_cast<std::size_t>(j);
            // Dropping the low three bits of each channel gives 0 to 31. For (208, 70, 72) that is
            // 26, 8 and 9, so the index is 26 + 32 * 9 + 1024 * 8 = 8506; the largest possible is
            // 32767, the last texel.
            const auto index = static_cast<std::size_t>(LookupIndex(in[at]));
            // Row and column parity form the checkerboard: (0,0) and (1,1) read palette1, (0,1)
            // and (1,0) read palette2. Where both volumes hold the same colour, the area comes out
            // solid.
            Color32 c = (i % 2 + j % 2) % 2 == 0 ? palette1.pixels[index] : palette2.pixels[index];
            // The result is opaque; the source's alpha has no influence.
            c.a = 255;
            out[at] = c;
        }
    }
    target.SetPixels32(out);
    target.Apply(false, false);
    return true;
}

}  // namespace QORRendering
