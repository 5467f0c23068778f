/*
 * Loads GLSL sources by name, splices in their includes, lifts the render directives out of the
 * text and builds one GL program per vertex layout on demand. Text passes through ExpandIncludes
 * first, then ParseDirectives, and BuildVariant compiles the result twice, once per stage, behind
 * different preambles. Find and FromSource share one library, keyed by name, that owns the shaders
 * they return. Program does the building: it reuses a current program, rebuilds after a context
 * change, or falls back to a debug program shared by all shaders.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/render/gl.h"
#include "engine/render/property_names.h"
#include "engine/render/shader_program.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

// The trailing space is part of the match, so cutting this prefix off leaves the keyword at the
// front of the rest.
constexpr std::string_view kDirective = "#pragma helixor ";

// Stands in for a program that failed: impossible to miss, and made of nothing that can fail.
constexpr const char* kDebugSource = R"(
uniform mat4 hx_ObjectToWorld;
uniform mat4 hx_MatrixVP;
#ifdef HX_VERTEX
layout(location = 0) in vec3 hx_position;
#ifdef HX_SKINNED
layout(location = 8) in vec4 hx_boneIndices;
layout(location = 9) in vec4 hx_boneWeights;
uniform mat4 hx_Bones[HX_MAX_BONES];
#endif
void main() {
#ifdef HX_SKINNED
    vec4 world = hx_Bones[int(hx_boneIndices.x)] * vec4(hx_position, 1.0);
#else
    vec4 world = hx_ObjectToWorld * vec4(hx_position, 1.0);
#endif
    gl_Position = hx_MatrixVP * world;
}
#endif
#ifdef HX_FRAGMENT
layout(location = 0) out vec4 hx_FragColor;
void main() { hx_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

// The transparent comparator lets Find look up a string_view without building a string. Holding
// unique_ptrs keeps each Shader at a fixed address while the map grows, which callers that store a
// Shader* rely on.
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& Library() {
    // Never destroyed: materials torn down at exit still point at their shaders.
    static auto* library = new std::map<std::string, std::unique_ptr<Shader>, std::less<>>();
    return *library;
}

std::string ShaderFolder() { return Resources::assetsFolder() + "/shaders"; }

// An empty file gives an empty string, while one that cannot be opened gives nullopt. Binary mode
// leaves carriage returns in the text; Trim removes them at line ends.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The result is a view into the caller's text, so it is valid only while that text is neither
// changed nor moved.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Replaces every `#include "file"` line by the file's text (from the shader folder), to a small depth.
bool ExpandIncludes(std::string& source, const std::string& shaderName, int depth = 0) {
    std::string out;
    // Only a first guess at the size: included text makes the result grow beyond it.
    out.reserve(source.size());
    std::size_t start = 0;
    // With <= the text after the last newline is handled even when it is empty. For "a\nb" (size
    // 3) the lines start at 0 and 2, then start becomes 4 and the loop ends, giving "a\nb\n".
    while (start <= source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string::npos) end = source.size();
        const std::string_view line = Trim(std::string_view(source).substr(start, end - start));
        // A purely textual test that knows nothing of #if or block comments: an include in an
        // inactive branch is still expanded, and its file must exist.
        if (line.substr(0, 8) == "#include") {
            const std::size_t open = line.find('"');
            const std::size_t close = line.rfind('"');
            // A single quote mark makes open and close equal and is refused. The depth limit stops
            // files that include each other: the shader's own text is depth 0, and an include line
            // met at depth 5 is an error.
            if (open == std::string_view::npos || close <= open || depth > 4) {
                Log::Error(LogChannel::Render,
                           "Shader '" + shaderName + "': cannot read the line '" + std::string(line) + "'");
                return false;
            }
            const std::string file(line.substr(open + 1, close - open - 1));
            std::optional<std::string> included = ReadFile(ShaderFolder() + "/" + file);
            // The included text is expanded in its own string before it is appended. A failure
            // further down has already logged its line, so only the missing file is logged here.
            if (!included || !ExpandIncludes(*included, shaderName, depth + 1)) {
                if (!included)
                    Log::Error(LogChannel::Render,
                               "Shader '" + shaderName + "': no include file '" + file + "'");
                return false;
            }
            out += *included;
        } else {
            out.append(source, start, end - start);
        }
        out += '\n';
        start = end + 1;
    }
    // The source is replaced only after every line succeeded; on failure the caller's text is
    // unchanged.
    source = std::move(out);
    return true;
}

// The match is exact and case-sensitive: "lequal" gives LessEqual, "LEqual" or an empty word gives
// nullopt, and ParseDirectives then keeps the depth test it had.
std::optional<CompareFunction> ParseCompare(std::string_view word) {
    static const std::pair<std::string_view, CompareFunction> names[] = {
        {"disabled", CompareFunction::Disabled}, {"never", CompareFunction::Never},
        {"less", CompareFunction::Less},         {"equal", CompareFunction::Equal},
        {"lequal", CompareFunction::LessEqual},  {"greater", CompareFunction::Greater},
        {"notequal", CompareFunction::NotEqual}, {"gequal", CompareFunction::GreaterEqual},
        {"always", CompareFunction::Always},
    };
    for (const auto& [name, value] : names) {
        if (word == name) return value;
    }
    return std::nullopt;
}

std::optional<BlendOp> ParseBlendOp(std::string_view word) {
    static const std::pair<std::string_view, BlendOp> names[] = {
        {"add", BlendOp::Add}, {"sub", BlendOp::Subtract}, {"revsub", BlendOp::ReverseSubtract},
        {"min", BlendOp::Min}, {"max", BlendOp::Max},
    };
    for (const auto& [name, value] : names) {
        if (word == name) return value;
    }
    return std::nullopt;
}

// Both stages get the same source; the preamble's define selects which main() is compiled. Needs a
// running context, and returns null with the reason in error when either stage or the link fails.
std::unique_ptr<ShaderProgram> BuildVariant(const std::string& source, bool skinned, std::string& error) {
    const GraphicsApi api = GraphicsDevice::api();
    return ShaderProgram::Build(Shader::StagePreamble(api, false, skinned) + source,
                                Shader::StagePreamble(api, true, skinned) + source, error);
}

// One program per vertex layout serves all failed shaders. It is built on first need and again
// once the held one is no longer current; the result is null if even this source does not build.
ShaderProgram* DebugProgram(bool skinned) {
    static std::unique_ptr<ShaderProgram> programs[2];
    std::unique_ptr<ShaderProgram>& program = programs[skinned ? 1 : 0];
    if (program && program->current()) return program.get();
    std::string error;
    program = BuildVariant(kDebugSource, skinned, error);
    if (!program) Log::Error(LogChannel::Render, "Shader: the debug program does not build: " + error);
    return program.get();
}

}  // namespace

std::string Shader::StagePreamble(GraphicsApi api, bool fragment, bool skinned) {
    // The #version line has to come before everything else in a GLSL source, so the text starts
    // with it and the defines follow.
    std::string text = api == GraphicsApi::OpenGLES30
                           ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                             "precision highp sampler2D;\n#define HX_ES 1\n"
                           : "#version 330 core\n";
    text += fragment ? "#define HX_FRAGMENT 1\n" : "#define HX_VERTEX 1\n";
    if (skinned) text += "#define HX_SKINNED 1\n";
    // Shaders size their bone arrays with this define, so kMaxBones is the one place to change the
    // count.
    text += "#define HX_MAX_BONES " + std::to_string(kMaxBones) + "\n";
    return text;
}

// Takes the source as it is: includes must already be expanded, as Find and FromSource do before
// constructing. Directives inside included files therefore count too.
Shader::Shader(std::string name, std::string source) : name_(std::move(name)), source_(std::move(source)) {
    ParseDirectives();
}

// Defined here because the header only forward-declares ShaderProgram, and destroying the
// unique_ptrs needs the full type.
Shader::~Shader() = default;

// Runs once over the whole text, whichever stage a line stands in. A later line for the same state
// overrides an earlier one, whereas repeated defaults are all appended. Lines only change what
// they name, so the members must hold their initial values beforehand.
void Shader::ParseDirectives() {
    std::size_t start = 0;
    while (start < source_.size()) {
        std::size_t end = source_.find('\n', start);
        if (end == std::string::npos) end = source_.size();
        const std::string_view line = Trim(std::string_view(source_).substr(start, end - start));
        if (line.substr(0, kDirective.size()) == kDirective) {
            std::istringstream words{std::string(line.substr(kDirective.size()))};
            std::string what;
            words >> what;
            bool understood = true;
            if (what == "queue") {
                understood = static_cast<bool>(words >> state_.queue);
            } else if (what == "blend") {
                // Read into locals so that a bad pair changes neither factor: "blend 5 10" sets
                // both, "blend 5 11" is out of range and leaves the state alone.
                int src = 1, dst = 0;
                understood =
                    static_cast<bool>(words >> src >> dst) && src >= 0 && src <= 10 && dst >= 0 && dst <= 10;
                if (understood) {
                    state_.srcBlend = static_cast<BlendFactor>(src);
                    state_.dstBlend = static_cast<BlendFactor>(dst);
                }
            } else if (what == "blendop") {
                std::string value;
                words >> value;
                const auto op = ParseBlendOp(value);
                understood = op.has_value();
                if (op) state_.blendOp = *op;
            } else if (what == "zwrite") {
                std::string value;
                words >> value;
                understood = value == "on" || value == "off";
                state_.zWrite = value == "on";
            } else if (what == "cull") {
                std::string value;
                words >> value;
                understood = value == "off" || value == "front" || value == "back";
                state_.cull = value == "front"  ? CullMode::Front
                              : value == "back" ? CullMode::Back
                                                : CullMode::Off;
            } else if (what == "ztest") {
                std::string value;
                words >> value;
                const auto compare = ParseCompare(value);
                understood = compare.has_value();
                if (compare) state_.zTest = *compare;
            } else if (what == "batch") {
                batchable_ = true;
            } else if (what == "alpha") {
                std::string value;
                words >> value;
                understood = value == "vertex";
                alphaFromVertex_ = understood;
            } else if (what == "default") {
                std::string property;
                std::string first;
                words >> property >> first;
                // Parsed by count: "_Color 1 1 1 1" reaches 4 and becomes a Vector, a lone "0.5"
                // stays at 1 and becomes a Float, and two or three numbers are refused.
                float values[4] = {0, 0, 0, 0};
                int count = 0;
                if (first == "white" || first == "black") {
                    // A texture default: the built-in one-texel texture of that colour.
                    MaterialProperty value;
                    value.id = PropertyNames::ToID(property);
                    value.kind = PropertyKind::Texture;
                    value.number = first == "white" ? 1.0f : 0.0f;
                    defaults_.push_back(value);
                    // Marks a texture default that is already stored, so the check below accepts
                    // the line without adding a second entry.
                    count = -1;
                } else {
                    std::istringstream number(first);
                    if (number >> values[0]) ++count;
                    while (count > 0 && count < 4 && words >> values[count]) ++count;
                }
                understood = !property.empty() && (count == -1 || count == 1 || count == 4);
                if (understood && count > 0) {
                    MaterialProperty value;
                    value.id = PropertyNames::ToID(property);
                    value.kind = count == 1 ? PropertyKind::Float : PropertyKind::Vector;
                    value.number = values[0];
                    // Both fields are filled for either kind: a single 0.5 gives number 0.5 and
                    // vector (0.5, 0, 0, 0).
                    value.vector = Vector4(values[0], values[1], values[2], values[3]);
                    defaults_.push_back(value);
                }
            } else {
                understood = false;
            }
            // The warning has to come before the blanking, since line is a view into source_ and
            // would read as spaces afterwards.
            if (!understood)
                Log::Warning(LogChannel::Render,
                             "Shader '" + name_ + "': ignored the line '" + std::string(line) + "'");
            // Blanked, so the compiler's line numbers still match the file.
            for (std::size_t i = start; i < end; ++i) source_[i] = ' ';
        }
        start = end + 1;
    }
}

Shader* Shader::Find(std::string_view name) {
    auto& library = Library();
    if (auto found = library.find(name); found != library.end()) return found->second.get();
    const std::string path = ShaderFolder() + "/" + std::string(name) + ".glsl";
    std::optional<std::string> source = ReadFile(path);
    // A miss is not remembered: the next Find tries the file again, so a source added later is
    // picked up, while the log stays at one line.
    if (!source) {
        Log::WarningOnce(LogChannel::Render, "Shader: no shader source '" + path + "'");
        return nullptr;
    }
    if (!ExpandIncludes(*source, std::string(name))) {
        // A shader whose includes are missing still exists: it draws the debug program.
        *source = "#error missing include\n";
    }
    auto made = std::make_unique<Shader>(std::string(name), std::move(*source));
    Shader* shader = made.get();
    library.emplace(std::string(name), std::move(made));
    return shader;
}

Shader* Shader::FromSource(std::string name, std::string source) {
    if (!ExpandIncludes(source, name)) source = "#error missing include\n";
    auto& library = Library();
    if (auto found = library.find(name); found != library.end()) {
        // Replaced in place: materials keep pointing at the same shader.
        Shader& shader = *found->second;
        shader.source_ = std::move(source);
        // Back to the initial state first, because ParseDirectives would otherwise leave settings
        // from the old source in place wherever the new one is silent.
        shader.state_ = RenderState();
        shader.defaults_.clear();
        shader.batchable_ = shader.alphaFromVertex_ = false;
        // Destroys the old programs, so a ShaderProgram pointer obtained earlier from this shader
        // must not be used any more.
        shader.programs_[0].reset();
        shader.programs_[1].reset();
        shader.failureLogged_[0] = shader.failureLogged_[1] = false;
        // Without this, Program would go on returning the debug program for the old source's
        // failure instead of building the new source.
        shader.failedGeneration_[0] = shader.failedGeneration_[1] = 0;
        shader.ParseDirectives();
        return &shader;
    }
    // The name is copied here because it is moved into the map as the key two steps later.
    auto made = std::make_unique<Shader>(name, std::move(source));
    Shader* shader = made.get();
    library.emplace(std::move(name), std::move(made));
    return shader;
}

void Shader::WarmUp(std::span<const std::string_view> names) {
    for (std::string_view name : names) {
        Shader* shader = Find(name);
        if (shader == nullptr) continue;
        // Called for its side effect of building the program; the result is not needed. Without a
        // running device the sources are loaded but nothing is linked.
        shader->isSupported(false);
        shader->isSupported(true);
    }
}

std::vector<std::string> Shader::AvailableNames() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a missing folder gives an empty list instead of an exception. Subfolders
    // are not entered, so shared include files kept in one are not listed.
    for (const auto& entry : std::filesystem::directory_iterator(ShaderFolder(), error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".glsl")
            names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool Shader::isSupported(bool skinned) {
    if (!GraphicsDevice::isRunning()) return false;
    ShaderProgram* program = Program(skinned);
    // Program also returns a usable pointer when the debug program stands in, so only identity
    // with this shader's own program proves that its source was built.
    return program != nullptr && program == programs_[skinned ? 1 : 0].get();
}

bool Shader::isLinked(bool skinned) const {
    const std::unique_ptr<ShaderProgram>& program = programs_[skinned ? 1 : 0];
    return program != nullptr && program->current();
}

// May return null when the debug program fails as well, so callers have to check. The pointer
// stays owned by this shader or by the debug slot.
ShaderProgram* Shader::Program(bool skinned) {
    const int variant = skinned ? 1 : 0;
    std::unique_ptr<ShaderProgram>& program = programs_[variant];
    if (program && program->current()) return program.get();
    // A source that failed is not compiled again on every draw; a new context generation allows
    // one more try.
    if (failedGeneration_[variant] == GraphicsDevice::contextGeneration()) return DebugProgram(skinned);
    std::string error;
    program = BuildVariant(source_, skinned, error);
    if (program) return program.get();
    failedGeneration_[variant] = GraphicsDevice::contextGeneration();
    // Logged once per vertex layout, even if the build fails again under a later context; only
    // FromSource resets the flag.
    if (!failureLogged_[variant]) {
        failureLogged_[variant] = true;
        Log::Error(LogChannel::Render, "Shader '" + name_ + "'" + (skinned ? " (skinned)" : "") +
                                           " does not build; drawing the debug program instead. " + error);
    }
    return DebugProgram(skinned);
}

}  // namespace engine
