#pragma once
// CompositorRenderer: draws effect chains for the compositor. Its camera (disabled: it draws only when
// asked) sees only its unit quad; an orthographic view one unit high, so the quad scaled to (W / H, 1, 1)
// fills a W x H target. A run copies input 0 into a render texture of its size, then for each effect
// draws the quad with the effect's material ("_Buffer0" the last result, "_Buffer1", "_Buffer2" inputs 1
// and 2, "_Sizes" (1/W, 1/H, 0.5/W, 0.5/H), "_Pars" the parameters, "_Pan" minus the input offsets in
// texture units) into the other of two render textures and swaps them; a Scale effect squeezes the quad
// by its (x, y) over a target cleared to black. The last result is read back into the caller's texture
// (ARGB32, made again only when its size differs).
//
// Effect materials come from CompositorEffectStore ("Compositing/Materials/Comp_<type>", loaded once per
// type and cached, failures too). A run that meets a missing material or a draw that cannot be made
// fails as a whole: it returns false with one error line, on every run that meets it (a cached failure
// too), and leaves the caller's texture as it was. The instance is the one that registered itself at
// creation, else the first in the scene; Create builds one in code (the tests' and the bake tool's). The two
// render textures live until CleanRenderTargets or the component's end. Main thread only.
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "render/compositor_effects.h"

namespace QORRendering::Compositing {

class CompositorEffectStore {
public:
    static constexpr const char* effectsBaseName = "Compositing/Materials/Comp_";

    // The type's material, loaded on its first request; none (logged once) when it cannot be loaded.
    static engine::Material* GetMaterial(EffectType type);
    // Drops the cache and the paths: the next request loads again.
    static void flushAllMaterials();
    // The 32 paths, "Compositing/Materials/Comp_Copy" .. "Comp_MixGradient" (built on first use).
    static const std::vector<std::string>& effectNamesCache();

private:
    friend class CompositorRenderer;
    // GetMaterial without its log line: a run reports a missing material in its own line.
    static engine::Material* find(EffectType type, bool& failedNow);

    static inline bool _built = false;
    static inline std::unordered_map<int, engine::Handle<engine::Material>> _effectMaterials;
    static inline std::vector<std::string> _effectNamesCache;
};

class CompositorRenderer final : public engine::Component {
public:
    static constexpr const char* kBufferNames[3] = {"_Buffer0", "_Buffer1", "_Buffer2"};

    engine::Handle<engine::Camera> compCamera;
    engine::Handle<engine::Transform> effectQuad;
    engine::Handle<engine::MeshRenderer> quadRenderer;

    // The registered instance, else the first one in the scene; none when the scene has none.
    static CompositorRenderer* instance();
    // A compositor object made in code: a disabled orthographic camera, far from everything else on the
    // "Ignore" layer, with the quad one unit in front of it.
    static CompositorRenderer& Create();

    // Runs the effects over the inputs (input 0 is the base image; at most three are read) and writes
    // the result into `result`. False with nothing written and one error line without a base image, when
    // an effect's material is missing or when a draw cannot be made: a chain cut short is no result.
    bool Render(engine::Handle<engine::Texture2D>& result, std::span<const Effect> effects,
                std::span<engine::Texture* const> inputs);
    void CleanRenderTargets();
    void CleanAll() { CleanRenderTargets(); }
    void swapTargetBuffers() { std::swap(currentSource, currentTarget); }
    // Renders the runtime's clearing rule into the texture: solid black.
    void clear(engine::RenderTexture& target);

    engine::RenderTexture* source() const { return currentSource.Get(); }

    void Awake() override;
    void OnDestroy() override;
    std::shared_ptr<engine::Component> Clone() const override { return nullptr; }

private:
    void scaleQuad(int width, int height, engine::Vector2 squeeze);
    // Why the draw could not be made, or none when it was.
    const char* drawInto(engine::Handle<engine::RenderTexture>& target, int width, int height,
                         engine::Material& material, bool clearFirst);

    engine::Handle<engine::RenderTexture> currentSource;
    engine::Handle<engine::RenderTexture> currentTarget;
    static inline engine::Handle<CompositorRenderer> _instance;
};

}  // namespace QORRendering::Compositing
