#pragma once
// RetroerCPU: turns a texture into the 16-colour look of an old home computer, once, on the CPU. At start
// its retro quad gets an own material copy whose main texture (a readable 2D texture) is the source; a
// new point-filtered texture of the same size ("RetroDebugTexture") replaces it and receives the result.
// The palette's colours and even mixes of every pair are baked into two 32^3 lookup volumes (the two
// colours of each grid colour's closest mix); each source pixel looks up its 5-bit colour and takes the
// first colour or the second on a checkerboard, so a mix shows as alternating pixels. Only where a scene
// holds it; nothing of the game creates one. Main thread only.
#include <array>

#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "maths/color/color_space_retro.h"

namespace QORRendering {

class RetroerCPU final : public engine::Component {
public:
    static constexpr int VOLUMEDIM = 32;
    static constexpr int VOLUMESHIFT = 3;
    static const std::array<engine::Color32, 16> retroPalette;

    // Editor-set; no code reads quadOrig.
    engine::Handle<engine::MeshRenderer> quadOrig;
    engine::Handle<engine::MeshRenderer> quadRetro;
    QORMaths::QORColor::ColorSpaceRetro::RetroVolume palette1;
    QORMaths::QORColor::ColorSpaceRetro::RetroVolume palette2;

    engine::Material* retroMat() const { return _retroMat.Get(); }
    engine::Texture2D* sourceTex() const { return _sourceTex.Get(); }
    engine::Texture2D* retroTex() const { return _retroTex.Get(); }

    // The texel of both volumes a colour reads: (r >> 3) + 32 (b >> 3) + 1024 (g >> 3).
    static int LookupIndex(engine::Color32 c) {
        return (c.r >> VOLUMESHIFT) + VOLUMEDIM * (c.b >> VOLUMESHIFT) +
               VOLUMEDIM * VOLUMEDIM * (c.g >> VOLUMESHIFT);
    }
    // Quantises source into target (the same size) and uploads it; false (one log line) for an unreadable
    // source or a target of another size.
    bool process(const engine::Texture2D& source, engine::Texture2D& target);

    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override;

private:
    engine::Handle<engine::Material> _retroMat;
    engine::Handle<engine::Texture2D> _sourceTex;
    engine::Handle<engine::Texture2D> _retroTex;
};

}  // namespace QORRendering
