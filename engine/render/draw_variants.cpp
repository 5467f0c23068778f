/*
 * Keeps one process-wide set of the draw variants met so far, along with counts of programs built.
 * StateBits, SamplerClassOf and InputsOf pack a draw's properties into small integers, which Note
 * looks up and adds to the set. After EndWarmUp, Note also counts new variants and stores a text
 * for each, made by Describe from the packed bits. Describe therefore depends on the bit layouts
 * of the three packing functions, and a change to one needs the same change there.
 */
#include "engine/render/draw_variants.h"

#include <unordered_set>

#include "engine/render/gl_mesh.h"
#include "engine/render/render_state.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// A power of two has a single bit set: 64 & 63 is 0, while 96 & 95 is 64. The first test rules out
// 0, which would pass the second.
bool PowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

// Mixes in all the fields that operator== compares, one after the other, so equal variants hash
// alike. A field added to DrawVariant is compared by the defaulted operator at once; left out
// here, it would cost more collisions but no wrong match.
struct VariantHash {
    std::size_t operator()(const DrawVariant& v) const {
        std::uint64_t h = 1469598103934665603ull;
        auto mix = [&h](std::uint64_t value) { h = (h ^ value) * 1099511628211ull; };
        mix(v.program);
        mix(v.state);
        mix(v.inputs);
        mix(v.target);
        mix(v.primitive);
        for (std::uint16_t sampler : v.samplers) mix(sampler);
        return static_cast<std::size_t>(h);
    }
};

struct Registry {
    std::unordered_set<DrawVariant, VariantHash> known;
    std::uint64_t programsBuilt = 0;
    bool warmUpEnded = false;
    std::uint64_t programsAtWarmUpEnd = 0;
    std::uint64_t lateVariants = 0;
    std::vector<std::string> lateDescriptions;
};

// Built at the first call, so it does not depend on the order in which static objects of other
// source files are initialised.
Registry& State() {
    static Registry registry;
    return registry;
}

// "'ui_font_extruder' blend 1 1 op 0 cull 0 zwrite 0 ztest 8, screen, inputs 0:3 3:4 4:4, textures
// [rgba width 2^n height 2^n bilinear clamp]": enough to find the draw and what set it apart.
std::string Describe(const DrawVariant& v, const std::string& what) {
    const auto field = [&v](int shift, unsigned mask) { return std::to_string((v.state >> shift) & mask); };
    std::string text =
        "'" + what + "' blend " + field(0, 0xf) + " " + field(4, 0xf) + " op " + field(8, 0x7) + " cull " +
        field(11, 0x3) + " zwrite " + field(13, 0x1) + " ztest " + field(14, 0xf) +
        (v.target == 0 ? ", screen" : ", render texture of depth " + std::to_string(v.target - 1)) +
        (v.primitive == 1 ? ", lines" : "") + ", inputs";
    // Three bits a location, as InputsOf packs them: 0:3 and 3:4 together are 3 + (4 << 9) = 2051.
    // Ten locations take 30 of the 32 bits.
    for (int location = 0; location < 10; ++location)
        if (const unsigned components = (v.inputs >> (3 * location)) & 0x7; components != 0)
            text += " " + std::to_string(location) + ":" + std::to_string(components);
    text += ", textures";
    static const char* const formats[] = {"rgba", "rgb", "alpha", "cube"};
    static const char* const filters[] = {"point", "bilinear", "trilinear", "?"};
    for (std::uint16_t sampler : v.samplers) {
        if (sampler == 0) continue;
        if (sampler == DrawVariant::kStandInTexture) {
            text += " [stand-in]";
            continue;
        }
        // Undoes SamplerClassOf: filter in bits 0 and 1, wrap in 4, mips in 5, height in 6, width
        // in 7, format from 8 to 14.
        const unsigned format = (sampler >> 8) & 0x7f;
        text += std::string(" [") + (format < 4 ? formats[format] : "?") +
                ((sampler & 0x80) != 0 ? " width 2^n" : " width other") +
                ((sampler & 0x40) != 0 ? " height 2^n " : " height other ") + filters[sampler & 0x3] +
                ((sampler & 0x10) != 0 ? " repeat" : " clamp") + ((sampler & 0x20) != 0 ? " mips]" : "]");
    }
    return text;
}

}  // namespace

// Each value must fit the bits before the next shift, since nothing is masked here. Blend 1 1, op
// 0, cull 0, no depth write and depth test 8 give 1 + 16 + (8 << 14) = 131089.
std::uint32_t DrawVariant::StateBits(const RenderState& s) {
    return static_cast<std::uint32_t>(s.srcBlend) | static_cast<std::uint32_t>(s.dstBlend) << 4 |
           static_cast<std::uint32_t>(s.blendOp) << 8 | static_cast<std::uint32_t>(s.cull) << 11 |
           (s.zWrite ? 1u : 0u) << 13 | static_cast<std::uint32_t>(s.zTest) << 14;
}

// Bit 15 is set for any texture, which keeps the code apart from 0 (unit not sampled) and from
// kStandInTexture. A clamped cube of side 256 without mips and with filter value 1 gives 0x83c1.
std::uint16_t DrawVariant::SamplerClassOf(const Texture& texture) {
    const auto bit = [](bool value, int shift) { return static_cast<unsigned>(value ? 1 : 0) << shift; };
    const unsigned code = 1u << 15 | static_cast<unsigned>(texture.formatClass() & 0x7f) << 8 |
                          bit(PowerOfTwo(texture.width()), 7) | bit(PowerOfTwo(texture.height()), 6) |
                          bit(texture.mipmapCount() > 1, 5) |
                          bit(texture.wrapMode() == TextureWrapMode::Repeat, 4) |
                          static_cast<unsigned>(texture.filterMode());
    return static_cast<std::uint16_t>(code);
}

// Channels the program does not read are left out, so two meshes that differ in those alone share
// a variant.
std::uint32_t DrawVariant::InputsOf(const ShaderProgram& program, const GLMesh& mesh) {
    std::uint32_t inputs = 0;
    for (int location = 0; location < GLMesh::kChannelCount; ++location)
        if ((program.inputLocations() & (1u << location)) != 0)
            inputs |= static_cast<std::uint32_t>(mesh.channelComponents(location) & 0x7) << (3 * location);
    return inputs;
}

// A variant counts as late at most once, because it is in the set from its first draw on. The text
// is built for late ones alone, which keeps the common path to a lookup.
bool DrawVariants::Note(const DrawVariant& variant, const std::string& what) {
    Registry& state = State();
    if (state.known.find(variant) != state.known.end()) return false;
    state.known.insert(variant);
    if (state.warmUpEnded) {
        ++state.lateVariants;
        state.lateDescriptions.push_back(Describe(variant, what));
    }
    return true;
}

bool DrawVariants::Known(const DrawVariant& variant) { return State().known.count(variant) != 0; }

std::size_t DrawVariants::count() { return State().known.size(); }

void DrawVariants::NoteProgramBuilt() { ++State().programsBuilt; }

std::uint64_t DrawVariants::programsBuilt() { return State().programsBuilt; }

void DrawVariants::EndWarmUp() {
    Registry& state = State();
    // The first call fixes the mark; a later one must not move it, or programs already counted as
    // late would vanish from the count.
    if (state.warmUpEnded) return;
    state.warmUpEnded = true;
    state.programsAtWarmUpEnd = state.programsBuilt;
}

bool DrawVariants::warmUpEnded() { return State().warmUpEnded; }

// Stays 0 until the warm-up ends, then counts from the mark: 40 programs at the end and 43 now
// give 3.
std::uint64_t DrawVariants::lateProgramsBuilt() {
    const Registry& state = State();
    return state.warmUpEnded ? state.programsBuilt - state.programsAtWarmUpEnd : 0;
}

std::uint64_t DrawVariants::lateVariants() { return State().lateVariants; }

const std::vector<std::string>& DrawVariants::lateDescriptions() { return State().lateDescriptions; }

// Replaces the registry's contents in place, so a reference taken from lateDescriptions then shows
// an empty list.
void DrawVariants::Forget() { State() = Registry(); }

}  // namespace engine
