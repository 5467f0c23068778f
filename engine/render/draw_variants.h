#pragma once
// What a GL driver may compile anew for a draw although the program is linked: a software GPU
// (Mesa's llvmpipe) builds machine code for each program at its first draw with a given fixed-function
// state (blending, depth), target, vertex layout and kind of texture bound on each sampler (format, size a
// power of two or not, filtering, wrapping, mip chain), and keeps it for the draws alike. With an empty
// shader cache (a new install, a driver update) each such first draw costs tens of milliseconds inside
// its frame. The renderer notes every draw's variant here, so a warm-up can tell which draws prepare
// something new, and a run can tell whether play met one the warm-up did not draw.
//
// From EndWarmUp on, every program built and every variant drawn for the first time counts as late:
// a late one is first-time driver work inside a frame of the run. The variants and counts belong to one
// context: a device's start forgets those of the one before (Forget), so they stay readable after the
// device stopped. Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GLMesh;
class ShaderProgram;
class Texture;
struct RenderState;

struct DrawVariant {
    static constexpr int kMaxSamplers = 8;
    // How a sampler's texture is told apart (SamplerClassOf); 0 for a unit the program does not sample.
    static constexpr std::uint16_t kStandInTexture = 1;

    std::uint32_t program = 0;  // the GL program's name
    std::uint32_t state = 0;    // blend factors and equation, culling, depth write and test (StateBits)
    // For each attribute location the program reads, the components of the mesh channel bound there
    // (0: the channel is absent and the attribute reads its constant), three bits a location.
    std::uint32_t inputs = 0;
    std::uint32_t target = 0;    // 0: the screen; a render texture: 1 + its depth bits
    std::uint8_t primitive = 0;  // 0 triangles, 1 lines
    std::array<std::uint16_t, kMaxSamplers> samplers{};  // by texture unit

    friend bool operator==(const DrawVariant&, const DrawVariant&) = default;

    static std::uint32_t StateBits(const RenderState& state);
    // The texture's kind as the driver specialises on it: format, power-of-two sides, filter, wrap, mips.
    static std::uint16_t SamplerClassOf(const Texture& texture);
    // The inputs of the program drawn from the mesh's channels.
    static std::uint32_t InputsOf(const ShaderProgram& program, const GLMesh& mesh);
};

class DrawVariants {
public:
    // Notes a draw about to be made; true when it is the first of its variant under this context.
    // `what` names the shader kind, for the description of a late variant.
    static bool Note(const DrawVariant& variant, const std::string& what);
    static bool Known(const DrawVariant& variant);
    // Distinct variants drawn under the running context.
    static std::size_t count();

    // A program was compiled and linked (ShaderProgram::Build says so).
    static void NoteProgramBuilt();
    static std::uint64_t programsBuilt();

    // The warm-up is over: what is built or first drawn from now on is late.
    static void EndWarmUp();
    static bool warmUpEnded();
    static std::uint64_t lateProgramsBuilt();
    static std::uint64_t lateVariants();
    // One line per late variant, in the order met: the shader kind and what set the variant apart.
    static const std::vector<std::string>& lateDescriptions();

    // A new context (it reuses the program names of the one before): every variant, count and the end of
    // the warm-up are forgotten.
    static void Forget();
};

}  // namespace engine
