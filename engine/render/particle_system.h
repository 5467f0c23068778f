#pragma once
// ParticleSystem: a small CPU particle emitter for background effects (the logo's star field).
// Particles are emitted one at a time with explicit parameters (EmitParams), move in a straight line
// in the object's local space, and die when their lifetime is over. Each frame (LateUpdate) the live
// particles are written as quads in the local xy plane, facing a camera that looks along +z, into
// one mesh drawn by the object's MeshRenderer with the system's material (vertex colours carry the
// start colour; UV 0..1 across each quad).
//
// The particle store and the mesh buffers are sized once to maxParticles: emitting and simulating
// allocate nothing. An emit into a full store is dropped. simulationSpeed scales the clock (0
// freezes every particle where it is). Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class Mesh;

class ParticleSystem final : public Component {
public:
    // What one emitted particle starts with.
    struct EmitParams {
        Vector3 position{};
        Vector3 velocity{};
        float startSize = 1.0f;
        float startLifetime = 5.0f;
        Color32 startColor{255, 255, 255, 255};
        float rotation = 0.0f;         // degrees about the quad's normal
        float angularVelocity = 0.0f;  // degrees per second
        Vector3 rotation3D{};
        Vector3 axisOfRotation{0.0f, 1.0f, 0.0f};
        std::uint32_t randomSeed = 0;
    };
    struct Particle {
        Vector3 position{};
        Vector3 velocity{};
        float size = 1.0f;
        float rotation = 0.0f;
        float angularVelocity = 0.0f;
        float lifetime = 0.0f;   // the whole lifetime
        float remaining = 0.0f;  // seconds still to live
        Color32 color{};
        std::uint32_t randomSeed = 0;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // The store's size; set it before the first emit (a change empties the store).
    void SetMaxParticles(int count);
    int maxParticles() const { return static_cast<int>(capacity_); }
    float simulationSpeed = 1.0f;

    void Emit(const EmitParams& params);
    // Advances every particle by seconds x simulationSpeed and drops those whose time is over.
    void Simulate(float seconds);
    void Clear() { count_ = 0; }

    int particleCount() const { return static_cast<int>(count_); }
    const Particle& particle(int index) const { return particles_[static_cast<std::size_t>(index)]; }

    // The material the quads are drawn with (not owned).
    void SetMaterial(Material* material);
    // The mesh of the last LateUpdate (null before the first, or without a mesh backend).
    Mesh* mesh() const { return mesh_; }
    // Writes the quads of the live particles into the mesh now.
    void RebuildMesh();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ensureMesh();

    std::vector<Particle> particles_;
    std::size_t capacity_ = 1000;
    std::size_t count_ = 0;
    Material* material_ = nullptr;
    Mesh* mesh_ = nullptr;
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uvs_;
    std::vector<Color32> colors_;
    std::vector<int> triangles_;
    std::size_t meshQuads_ = 0;  // quads whose triangles the mesh holds
};

}  // namespace engine
