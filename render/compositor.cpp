/*
 * Evaluates a graph of image passes by recursion: a pass renders its inputs, collects their images
 * and hands them with its effects to the CompositorRenderer. Inputs are stored as names and looked
 * up in the owning Composition at render time, so an input may be added after the link that names
 * it, while the pass being linked must already exist. Results stay in their passes until
 * TakeResult moves one out.
 */
#include "render/compositor.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "render/compositor_renderer.h"

namespace QORRendering::Compositing {

// --- Pass ---

engine::Texture* Pass::lastRendered() const {
    return isSourceImage ? sourceImage.Get() : static_cast<engine::Texture*>(rendered.Get());
}

engine::Handle<engine::Texture2D> Pass::TakeResult() {
    engine::Handle<engine::Texture2D> out = rendered;
    rendered.Reset();
    return out;
}

void Pass::Render() {
    // A source pass is a leaf: it ends the recursion and its render count stays unchanged.
    if (isSourceImage) return;
    if (owner != nullptr) {
        // Each input that is found is rendered, including those past the third, whose images are
        // not read. The links must form no cycle, since the recursion ends only at source passes
        // and passes without inputs to follow.
        for (const std::string& input : inputs) {
            Pass* pass = owner->Find(input);
            if (pass != nullptr) pass->Render();
        }
    }
    engine::Texture* images[3] = {nullptr, nullptr, nullptr};
    const std::size_t count = inputs.size() < 3 ? inputs.size() : 3;
    if (inputs.size() > 3)
        engine::Log::WarningOnce(
            engine::LogChannel::Render,
            "compositor: pass '" + passName + "' has more than three inputs; the first three are read");
    // Images are fetched only after all inputs have rendered. An input shared with a later branch
    // can be rendered again and its texture replaced or destroyed, which would make a pointer
    // taken earlier stale.
    for (std::size_t i = 0; i < count; ++i) {
        Pass* pass = owner != nullptr ? owner->Find(inputs[i]) : nullptr;
        // An unknown name leaves a null in its own position: inputs a, missing, c give a, null, c
        // with a count of 3, so c is still the third image.
        images[i] = pass != nullptr ? pass->lastRendered() : nullptr;
    }
    // Only the base is required; a missing second or third image is passed on as null.
    if (images[0] == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "compositor: pass '" + passName + "' has no base image; it renders nothing");
        return;
    }
    CompositorRenderer* renderer = CompositorRenderer::instance();
    if (renderer == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "compositor: no CompositorRenderer in the scene");
        return;
    }
    if (renderer->Render(rendered, eff, std::span<engine::Texture* const>(images, count))) {
        // Counts successful runs only.
        ++renders;
        return;
    }
    // A failed run has no result: an image of an earlier run must not pass for this one's.
    if (engine::Texture2D* stale = rendered.Get()) engine::World::Instance().Destroy(stale);
    // With the handle cleared, lastRendered gives null, so a pass that has this one as its base
    // renders nothing either.
    rendered.Reset();
}

// --- Composition ---

Pass* Composition::add(const std::string& name) {
    if (_passes.count(name) != 0) {
        engine::Log::WarningOnce(
            engine::LogChannel::Render,
            "compositor: '" + effectName + "' already has a pass '" + name + "'; the first is kept");
        return nullptr;
    }
    auto pass = std::make_unique<Pass>();
    // The back pointer lets a pass resolve its input names. It stays right because a Composition
    // can be neither copied nor moved.
    pass->owner = this;
    pass->passName = name;
    // Taken before the move empties `pass`. The map owns the pass through a unique_ptr and no
    // method removes one, so the pointer lasts as long as the composition.
    Pass* made = pass.get();
    _passes.emplace(name, std::move(pass));
    return made;
}

Pass* Composition::AddEffect(const std::string& name) {
    Pass* pass = add(name);
    // Already a source before a texture is linked; until then it supplies a null image.
    if (pass != nullptr) pass->isSourceImage = true;
    return pass;
}

Pass* Composition::AddEffect(const std::string& name, const Effect& effect) {
    return AddEffect(name, std::vector<Effect>{effect});
}

Pass* Composition::AddEffect(const std::string& name, std::vector<Effect> effects) {
    Pass* pass = add(name);
    if (pass != nullptr) pass->eff = std::move(effects);
    return pass;
}

Pass* Composition::AddEffect(const std::string& name, EffectType type) {
    Effect effect(type);
    if (type == EffectType::LeaveRed || type == EffectType::LeaveGreen || type == EffectType::LeaveBlue)
        effect.effectParameters = engine::Vector4(1.0f, 0.0f, 0.0f, 1.0f);
    return AddEffect(name, effect);
}

Pass* Composition::Find(const std::string& name) {
    auto found = _passes.find(name);
    return found == _passes.end() ? nullptr : found->second.get();
}

void Composition::Link(const std::string& passName, engine::Texture* texture) {
    Pass* pass = Find(passName);
    if (pass == nullptr) return;
    // From here on Pass::Render returns at once for this pass: effects and inputs it already had
    // stay stored but are not run.
    pass->isSourceImage = true;
    pass->sourceImage = engine::HandleOf(texture);
}

void Composition::Link(const std::string& passName, std::span<const std::string> inputNames) {
    if (Pass* pass = Find(passName)) pass->SetInputs(inputNames);
}

void Composition::Link(const std::string& passName, std::span<Pass* const> inputPasses) {
    Pass* pass = Find(passName);
    if (pass == nullptr) return;
    // The new list replaces the old one. Null entries are dropped and later ones move up, so null,
    // b makes b the base. Only names are kept, so a pass of another composition would be looked up
    // by its name in this one.
    pass->inputs.clear();
    for (const Pass* input : inputPasses)
        if (input != nullptr) pass->inputs.push_back(input->passName);
}

bool Composition::RenderPass(const std::string& name) {
    Pass* pass = Find(name);
    if (pass == nullptr) return false;
    pass->Render();
    // True says only that the name was found, not that an image was made. The result stays in the
    // pass, where lastRendered can read it.
    return true;
}

// --- Compositor ---

std::unique_ptr<Composition> Compositor::CreateEffect(const std::string& name) {
    return std::make_unique<Composition>(name);
}

engine::Handle<engine::Texture2D> Compositor::Render(Composition& composition, const std::string& passName) {
    Pass* pass = composition.Find(passName);
    if (pass == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render, "compositor: '" + composition.effectName +
                                                                 "' has no pass '" + passName + "'");
        return {};
    }
    pass->Render();
    // Only the named pass gives up its texture; its inputs keep theirs for the next run. A pass
    // that has been a source from the start yields an empty handle, because TakeResult hands out
    // `rendered`, not the linked image.
    return pass->TakeResult();
}

}  // namespace QORRendering::Compositing
