#pragma once
// A material kind's shader: one GLSL source in assets/shaders/<name>.glsl holding both stages (the
// vertex stage under HX_VERTEX, the fragment stage under HX_FRAGMENT), which may include the shared
// "include/common.glsl". The version header ("330 core", or "300 es" with default precisions) is put
// in front at load, so one source serves both APIs. Lines of the form
//     #pragma helixor queue 3000 | blend 5 10 | blendop min | zwrite off | cull back | ztest always
//     #pragma helixor default _Color 1 1 1 1
// give the kind's render state and property defaults (GLSL compilers ignore them anyway). Two more
// tell the renderer what it may skip or merge without changing a pixel:
//     #pragma helixor batch          the object matrix only places hx_position (nothing else reads it,
//                                    nor the normals): draws of alike materials may go in one buffer
//                                    with their positions placed beforehand
//     #pragma helixor alpha vertex   the output alpha is the vertex colour's alpha times other factors:
//                                    under alpha blending a mesh whose every vertex alpha is 0 draws
//                                    nothing
//
// Programs are linked when first drawn with, or ahead of time through WarmUp. A source that does not
// compile or link logs once, with the driver's message, and draws the debug program: loud magenta.
// Shaders live for the whole run (World::Reset keeps them); Find of an unknown name gives none and
// logs once. Built-in kinds: "unlit_texture", "ui_default", "lines_colored".
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/graphics_device.h"
#include "engine/render/material_property.h"
#include "engine/render/render_state.h"

namespace engine {

class ShaderProgram;

class Shader {
public:
    static constexpr int kMaxBones = 32;

    // The shader of that kind, loaded on first use; null (one log line) when there is no such source.
    static Shader* Find(std::string_view name);
    // A shader from source text, kept under that name (tools and tests; replaces an earlier one).
    static Shader* FromSource(std::string name, std::string source);
    // Links the named kinds now, for both vertex layouts; unknown names are logged and skipped.
    static void WarmUp(std::span<const std::string_view> names);
    // Every source in the shader folder (for checks that all of them build).
    static std::vector<std::string> AvailableNames();

    // The version header and defines put in front of a stage for the API.
    static std::string StagePreamble(GraphicsApi api, bool fragment, bool skinned);

    const std::string& name() const { return name_; }
    const RenderState& defaultState() const { return state_; }
    const std::vector<MaterialProperty>& defaults() const { return defaults_; }
    bool batchable() const { return batchable_; }
    bool alphaFromVertex() const { return alphaFromVertex_; }

    // Compiles and links (once per context and vertex layout); false when the source fails and the
    // debug program stands in.
    bool isSupported(bool skinned = false);
    // Whether the program of that vertex layout is linked under the running context (builds nothing).
    bool isLinked(bool skinned = false) const;
    // The program to draw with: this kind's, or the debug program when it failed.
    ShaderProgram* Program(bool skinned);

    Shader(std::string name, std::string source);
    ~Shader();

private:
    void ParseDirectives();

    std::string name_;
    std::string source_;  // directives blanked, includes expanded
    RenderState state_;
    std::vector<MaterialProperty> defaults_;
    bool batchable_ = false;
    bool alphaFromVertex_ = false;
    std::unique_ptr<ShaderProgram> programs_[2];
    bool failureLogged_[2] = {false, false};
    std::uint32_t failedGeneration_[2] = {0, 0};
};

}  // namespace engine
