#pragma once
// One linked GL program with its uniforms: the material properties it reads (by interned name, with
// a texture unit for each sampler), the locations of the renderer's own "hx_" uniforms and the vertex
// attribute locations it reads. Every build is counted (DrawVariants::programsBuilt).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gpu_name.h"

namespace engine {

struct UniformSlot {
    int propertyId = -1;
    int location = -1;
    std::uint32_t type = 0;  // the GL type
    int unit = -1;           // texture unit for a sampler
};

class ShaderProgram {
public:
    // Compiles and links the two stages under the running context; null with the driver's message
    // in `error` on failure.
    static std::unique_ptr<ShaderProgram> Build(const std::string& vertex, const std::string& fragment,
                                                std::string& error);
    ~ShaderProgram();

    bool current() const { return program_.current(); }
    std::uint32_t name() const { return program_.name; }
    const std::vector<UniformSlot>& materialUniforms() const { return uniforms_; }
    // One bit per vertex attribute location the program reads (the mesh channels, GLMesh::Channel).
    std::uint32_t inputLocations() const { return inputLocations_; }

    int objectToWorld = -1;
    int matrixVP = -1;
    int matrixV = -1;
    int matrixP = -1;
    int bones = -1;
    int skinInfluences = -1;
    int screenParams = -1;

    // The material whose values the program holds now, and that material's change count then:
    // drawing the same material again skips the uniform writes.
    std::int64_t lastMaterial = 0;  // its instance id
    std::uint64_t lastVersion = 0;
    // The view matrices it holds (their serial).
    std::uint64_t viewSerial = 0;

private:
    GpuName program_;
    std::vector<UniformSlot> uniforms_;
    std::uint32_t inputLocations_ = 0;
};

}  // namespace engine
