/*
 * Live particles sit packed in slots 0 to count_ - 1 of a fixed store; Emit appends there and
 * Simulate ages, moves and removes them. Update runs the simulation, then LateUpdate turns
 * particle q into the four vertices from q * 4 on. The mesh is made lazily by ensureMesh, which
 * uploads UVs and triangles once, while each rebuild rewrites positions and colours. Changing the
 * capacity drops the mesh, so the next rebuild makes one of the new size.
 */
#include "engine/render/particle_system.h"

#include <cmath>
#include <span>

#include "engine/math/bounds.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace engine {

void ParticleSystem::SetMaxParticles(int count) {
    // A negative count becomes 0, a store in which every emit is dropped.
    capacity_ = static_cast<std::size_t>(count > 0 ? count : 0);
    count_ = 0;
    particles_.assign(capacity_, Particle{});
    // The mesh was sized for the old capacity; with mesh_ null, ensureMesh builds buffers and
    // triangles for the new one.
    if (mesh_ != nullptr && MeshBackend::Current() != nullptr) MeshBackend::Current()->DestroyMesh(mesh_);
    mesh_ = nullptr;
}

void ParticleSystem::Awake() {
    // Sizes the store for the default capacity. Particles emitted before Awake survive, because
    // the sizes then already match.
    if (particles_.size() != capacity_) particles_.assign(capacity_, Particle{});
}

void ParticleSystem::Emit(const EmitParams& params) {
    // An emit may come before Awake, when the vector is still empty though capacity_ is not.
    if (particles_.size() != capacity_) particles_.assign(capacity_, Particle{});
    if (count_ >= capacity_) return;
    Particle& p = particles_[count_++];
    p.position = params.position;
    p.velocity = params.velocity;
    p.size = params.startSize;
    p.rotation = params.rotation;
    p.angularVelocity = params.angularVelocity;
    p.lifetime = params.startLifetime;
    p.remaining = params.startLifetime;
    p.color = params.startColor;
    p.randomSeed = params.randomSeed;
}

void ParticleSystem::Simulate(float seconds) {
    const float dt = seconds * simulationSpeed;
    // A zero or negative step changes nothing, so particles never run backwards or regain
    // lifetime.
    if (dt <= 0.0f) return;
    std::size_t i = 0;
    while (i < count_) {
        Particle& p = particles_[i];
        p.remaining -= dt;
        if (p.remaining <= 0.0f) {
            // The last live particle takes the dead one's place.
            p = particles_[--count_];
            // i stays put so that the particle just moved in gets its own step. With 3 live and
            // slot 0 dead, slot 2 is copied to slot 0, count_ becomes 2 and slot 0 is tested
            // again. Indices are therefore not stable across calls.
            continue;
        }
        p.position = p.position + p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::LateUpdate() { RebuildMesh(); }

void ParticleSystem::SetMaterial(Material* material) {
    material_ = material;
    // A renderer that does not exist yet gets the material from ensureMesh through material_.
    if (auto* renderer = gameObject().GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(material);
}

void ParticleSystem::ensureMesh() {
    if (mesh_ != nullptr || MeshBackend::Current() == nullptr) return;
    mesh_ = MeshBackend::Current()->CreateMesh();
    const std::size_t verts = capacity_ * 4;
    vertices_.assign(verts, Vector3());
    colors_.assign(verts, Color32());
    uvs_.resize(verts);
    triangles_.resize(capacity_ * 6);
    for (std::size_t q = 0; q < capacity_; ++q) {
        // Quad 1 starts at vertex 4, so its triangles are 4, 5, 6 and 6, 7, 4.
        const int v = static_cast<int>(q * 4);
        uvs_[q * 4 + 0] = Vector2(0, 0);
        uvs_[q * 4 + 1] = Vector2(0, 1);
        uvs_[q * 4 + 2] = Vector2(1, 1);
        uvs_[q * 4 + 3] = Vector2(1, 0);
        const int tri[6] = {v, v + 1, v + 2, v + 2, v + 3, v};
        for (int k = 0; k < 6; ++k) triangles_[q * 6 + static_cast<std::size_t>(k)] = tri[k];
    }
    // Vertices go first: the other channels and the triangle indices are checked against the
    // vertex count by meshes such as RecordingMesh.
    mesh_->SetVertices(vertices_);
    mesh_->SetUVs(0, std::span<const Vector2>(uvs_));
    mesh_->SetColors(colors_);
    mesh_->SetTriangles(triangles_, 0);
    // Particles fly far: the mesh is never culled by its bounds.
    mesh_->SetBounds(Bounds(Vector3(), Vector3(10000.0f, 10000.0f, 10000.0f)));
    meshQuads_ = capacity_;
    MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    if (filter == nullptr) filter = &gameObject().AddComponent<MeshFilter>();
    filter->SetSharedMesh(mesh_);
    MeshRenderer* renderer = gameObject().GetComponent<MeshRenderer>();
    if (renderer == nullptr) renderer = &gameObject().AddComponent<MeshRenderer>();
    if (material_ != nullptr) renderer->SetSharedMaterial(material_);
}

void ParticleSystem::RebuildMesh() {
    ensureMesh();
    if (mesh_ == nullptr) return;
    // Dead slots collapse to a point: the buffers keep their size, so nothing is reallocated.
    for (std::size_t q = 0; q < meshQuads_; ++q) {
        Vector3* v = &vertices_[q * 4];
        Color32* c = &colors_[q * 4];
        if (q >= count_) {
            v[0] = v[1] = v[2] = v[3] = Vector3();
            c[0] = c[1] = c[2] = c[3] = Color32();
            continue;
        }
        const Particle& p = particles_[q];
        // The half size is folded into cs and sn, so a and b are finished corner offsets. Size 2
        // at 0 degrees gives a = (1, -1) and b = (1, 1); the other two corners are their
        // negatives, which saves two rotations.
        const float h = p.size * 0.5f;
        const float rad = p.rotation * Mathf::Deg2Rad;
        const float cs = std::cos(rad) * h;
        const float sn = std::sin(rad) * h;
        // Corners (-h,-h), (-h,h), (h,h), (h,-h) turned by the rotation, clockwise as seen from -z.
        const Vector3 a(cs + sn, sn - cs, 0.0f);  // turned (h, -h)
        const Vector3 b(cs - sn, sn + cs, 0.0f);  // turned (h, h)
        v[0] = p.position - b;
        v[1] = p.position - a;
        v[2] = p.position + b;
        v[3] = p.position + a;
        c[0] = c[1] = c[2] = c[3] = p.color;
    }
    mesh_->SetVertices(vertices_);
    mesh_->SetColors(colors_);
}

void ParticleSystem::OnDestroy() {
    if (mesh_ != nullptr && MeshBackend::Current() != nullptr) MeshBackend::Current()->DestroyMesh(mesh_);
    // Null keeps a later call from destroying the same mesh twice.
    mesh_ = nullptr;
}

}  // namespace engine
