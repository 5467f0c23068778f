#include "effects/volume_lasers/bone_laser_helper.h"

#include <cmath>
#include <memory>

#include "engine/scene/handle.h"
#include "mesh/mesh_data.h"
#include "mesh/mesh_helper.h"

namespace Helixor {

namespace {

struct Shared {
    std::unique_ptr<QORMesh::MeshData> data;
    std::unique_ptr<QORMesh::MeshHelper> helper;
    engine::Handle<engine::Mesh> mesh;  // tells a mesh the World destroyed
};

Shared& shared() {
    // Never destroyed: at exit the engine that owns the mesh may be gone already.
    static Shared* s = new Shared();
    return *s;
}

std::unique_ptr<QORMesh::MeshData> create() {
    constexpr int N = BoneLaserHelper::circlePoints;
    constexpr float kPi = 3.14159265358979f;
    auto data = std::make_unique<QORMesh::MeshData>();
    const int V = 2 * (N + 1);
    data->SetVertexCount(V);
    data->UV1_Count(2, V);
    // Two caps, cap 0 first, each centre before its rim points, rim points by increasing angle.
    for (int c = 0; c < 2; ++c) {
        const int base = c * (N + 1);
        data->verts[static_cast<std::size_t>(base)] = engine::Vector3(0.0f, 0.0f, 0.0f);
        data->uv1_2[static_cast<std::size_t>(base)] = engine::Vector2(1.0f, 1.0f);
        for (int i = 0; i < N; ++i) {
            const float a =
                static_cast<float>(c) * kPi + static_cast<float>(i) * kPi / static_cast<float>(N - 1);
            // (-sin a, cos a, 0) turned by -90 degrees about Y.
            data->verts[static_cast<std::size_t>(base + 1 + i)] =
                engine::Vector3(0.0f, std::cos(a), -std::sin(a));
            data->uv1_2[static_cast<std::size_t>(base + 1 + i)] = engine::Vector2(1.0f, 0.0f);
        }
    }
    data->indices.clear();
    for (int c = 0; c < 2; ++c) {
        const int centre = c * (N + 1);
        for (int i = 0; i < N - 1; ++i) {
            data->indices.push_back(centre);
            data->indices.push_back(centre + 1 + i);
            data->indices.push_back(centre + 2 + i);
        }
    }
    // The band: both centres with the +Y rim points of the caps, then with the -Y rim points.
    const int h = V / 2;
    for (int i : {0, h, 1, 1, h, V - 1, 0, h - 1, h, h - 1, h + 1, h}) data->indices.push_back(i);
    data->triCount = static_cast<int>(data->indices.size()) / 3;
    data->bindPoses.assign(2, engine::Matrix4x4::identity());
    data->weights.assign(static_cast<std::size_t>(V), engine::BoneWeight{});
    for (int v = 0; v < V; ++v) {
        engine::BoneWeight& w = data->weights[static_cast<std::size_t>(v)];
        w.boneIndex0 = v < h ? 0 : 1;
        w.weight0 = 1.0f;
    }
    return data;
}

}  // namespace

const QORMesh::MeshData& BoneLaserHelper::LaserData() {
    Shared& s = shared();
    if (!s.data) s.data = create();
    return *s.data;
}

engine::Mesh* BoneLaserHelper::InstanceMesh() {
    Shared& s = shared();
    if (s.helper && s.mesh.IsDestroyed()) s.helper->Forget();
    if (!s.helper || !s.helper->HasMesh()) {
        const QORMesh::MeshData& data = LaserData();
        s.helper = std::make_unique<QORMesh::MeshHelper>();
        // Indices, vertices, UVs, weights, poses, the data's own bounds, uploaded; the CPU copy stays.
        s.helper->SetFrom(&data, 3875);
        s.mesh = engine::Handle<engine::Mesh>::From(s.helper->Mesh());
    }
    return s.mesh.Get();
}

void BoneLaserHelper::ResetForTests() {
    Shared& s = shared();
    if (s.helper && s.mesh.IsDestroyed()) s.helper->Forget();
    s.helper.reset();
    s.mesh.Reset();
    s.data.reset();
}

}  // namespace Helixor
