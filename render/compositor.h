#pragma once
// The image-effect compositor: a Composition is a named graph of passes. A source pass holds an image; an
// effect pass runs a list of effects over the images of its input passes (input 0 the base, at most three
// read). Rendering a pass renders its inputs first, depth first in input order (names not in the
// composition are skipped; a pass reached twice is rendered twice), then runs its effects on the scene's
// CompositorRenderer into the pass's own result texture, reused while its size stays.
//
// Compositor::Render hands the named pass's result to the caller, who owns it from then on; the pass
// forgets it, so the next render makes a new texture. A composition owns its passes; the source images
// stay their owners'. Bad input (a duplicate pass name, an unknown name, a pass without a base image, no
// compositor renderer in the scene) changes nothing and is logged once. A run the renderer fails (a
// missing effect material, a draw it cannot make) leaves the pass without a result, so Compositor::Render
// hands out none. Main thread only.
//
// Usage (a bake tool's outline of a label):
//     auto comp = Compositor::CreateEffect("glow");
//     comp->AddEffect("source0");
//     comp->AddEffect("wide", CompositeHelpers::Blur2D(12, 12));
//     comp->Link("wide", {"source0"});
//     comp->Link("source0", labelTexture);
//     Handle<Texture2D> glow = Compositor::Render(*comp, "wide");
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "render/compositor_effects.h"

namespace QORRendering::Compositing {

class Composition;
class CompositorRenderer;

class Pass {
public:
    Composition* owner = nullptr;
    std::string passName;
    std::vector<Effect> eff;
    bool isSourceImage = false;
    std::vector<std::string> inputs;
    // How many times the pass has been rendered (tools and tests).
    int renders = 0;

    // The source image, or the last result (none before the first render).
    engine::Texture* lastRendered() const;
    void SetInputs(std::span<const std::string> names) { inputs.assign(names.begin(), names.end()); }
    void Render();
    // Hands the last result out: the pass forgets it.
    engine::Handle<engine::Texture2D> TakeResult();

private:
    friend class Composition;
    engine::Handle<engine::Texture> sourceImage;
    engine::Handle<engine::Texture2D> rendered;
};

class Composition {
public:
    explicit Composition(std::string name) : effectName(std::move(name)) {}
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;

    std::string effectName;

    // Each returns the new pass, or null (logged) for a name already in the composition.
    Pass* AddEffect(const std::string& name);
    Pass* AddEffect(const std::string& name, const Effect& effect);
    Pass* AddEffect(const std::string& name, std::vector<Effect> effects);
    // One new effect of that type; LeaveRed, LeaveGreen and LeaveBlue take the parameters (1, 0, 0, 1).
    Pass* AddEffect(const std::string& name, EffectType type);
    // The named pass becomes a source holding the texture; an unknown name does nothing.
    void Link(const std::string& passName, engine::Texture* texture);
    void Link(const std::string& passName, std::span<const std::string> inputNames);
    void Link(const std::string& passName, std::initializer_list<std::string> inputNames) {
        Link(passName, std::span<const std::string>(inputNames.begin(), inputNames.size()));
    }
    void Link(const std::string& passName, std::span<Pass* const> inputPasses);

    Pass* Find(const std::string& name);
    // Renders the pass and its inputs; false for an unknown name.
    bool RenderPass(const std::string& name);
    const std::map<std::string, std::unique_ptr<Pass>>& passes() const { return _passes; }

private:
    Pass* add(const std::string& name);
    std::map<std::string, std::unique_ptr<Pass>> _passes;
};

// The scene component of the compositor; its one field is not read by the operations, which are static.
class Compositor final : public engine::Component {
public:
    engine::Handle<CompositorRenderer> rend;

    static std::unique_ptr<Composition> CreateEffect(const std::string& name);
    // The named pass's result, the caller's to keep and destroy; none for an unknown name or a failed run.
    static engine::Handle<engine::Texture2D> Render(Composition& composition, const std::string& passName);

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace QORRendering::Compositing
