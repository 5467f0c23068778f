/*
 * Compiles and links a vertex and a fragment stage, then asks the driver which inputs and uniforms
 * survived, so that draws need no lookups by name. Compile and InfoLog serve Build, which cleans
 * up its GL objects on each failing path and returns null with the message in error. On success
 * the ShaderProgram owns the GL name, its sampler units are already assigned, and the program is
 * left bound.
 */
#include "engine/render/shader_program.h"

#include <string_view>

#include "engine/render/draw_variants.h"
#include "engine/render/gl.h"
#include "engine/render/gl_state.h"
#include "engine/render/property_names.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the terminating zero, and may be 0 when there is no log; at least
    // one character keeps the buffer non-empty. The trailing zeros and newlines are stripped
    // below.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

// Returns 0 on failure, with the shader object already deleted and error naming the stage;
// otherwise the caller has to delete the shader.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " stage: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D; }

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(const std::string& vertex, const std::string& fragment,
                                                    std::string& error) {
    // Counted before compiling, so failed builds and debug programs are included.
    DrawVariants::NoteProgramBuilt();
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (vs == 0) return nullptr;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (fs == 0) {
        // The vertex shader compiled, so it has to be released here when its partner fails.
        glDeleteShader(vs);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The linked program no longer needs the shader objects. Detaching first lets the deletes take
    // effect at once; a shader still attached would only be flagged for deletion.
    glDetachShader(program, vs);
    glDetachShader(program, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }

    auto built = std::unique_ptr<ShaderProgram>(new ShaderProgram());
    built->program_.Adopt(program);
    // glUniform1i writes to the program in use, so it must be bound before the sampler units are
    // set below.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    char buffer[256];
    GLint attributes = 0;
    glGetProgramiv(program, GL_ACTIVE_ATTRIBUTES, &attributes);
    for (GLint i = 0; i < attributes; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveAttrib(program, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
        // The index i is not the attribute's location, so that is looked up by name. Built-in
        // inputs such as gl_VertexID report -1 and are skipped.
        const GLint location = glGetAttribLocation(program, buffer);
        // The bound of 32 keeps the shift within the mask. Inputs at locations 0 and 8 give 0x101.
        if (location >= 0 && location < 32) built->inputLocations_ |= 1u << location;
    }
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
        std::string_view uniform(buffer, static_cast<std::size_t>(length));
        const GLint location = glGetUniformLocation(program, buffer);
        // Arrays are reported with their first element, so "hx_Bones[0]" is cut to "hx_Bones" to
        // match the names below.
        if (uniform.size() > 3 && uniform.substr(uniform.size() - 3) == "[0]") uniform.remove_suffix(3);
        // Members of uniform blocks are active but have no location of their own.
        if (location < 0) continue;
        if (uniform == "hx_ObjectToWorld") {
            built->objectToWorld = location;
        } else if (uniform == "hx_MatrixVP") {
            built->matrixVP = location;
        } else if (uniform == "hx_MatrixV") {
            built->matrixV = location;
        } else if (uniform == "hx_MatrixP") {
            built->matrixP = location;
        } else if (uniform == "hx_Bones") {
            built->bones = location;
        } else if (uniform == "hx_SkinInfluences") {
            built->skinInfluences = location;
        } else if (uniform == "hx_ScreenParams") {
            built->screenParams = location;
        } else if (uniform.substr(0, 3) != "hx_") {
            // Names without the "hx_" prefix belong to the material. A prefixed name that matched
            // nothing above is dropped without a message.
            UniformSlot slot;
            // The same interning is used for the shader's defaults, so values and slots can be
            // matched by integer id.
            slot.propertyId = PropertyNames::ToID(uniform);
            slot.location = location;
            slot.type = type;
            if (IsSampler(type)) {
                // Units count up from 0 in the order the driver lists the samplers. The assignment
                // is stored in the program, so a draw only has to bind each texture to its slot's
                // unit.
                slot.unit = nextUnit++;
                glUniform1i(location, slot.unit);
            }
            built->uniforms_.push_back(slot);
        }
    }
    // The program stays bound; the state cache learns of it.
    GLState::Forget();
    return built;
}

ShaderProgram::~ShaderProgram() {
    if (program_.current()) glDeleteProgram(program_.name);
}

}  // namespace engine
