#pragma once
// Owns or borrows one engine mesh and copies a MeshData into it, channel by channel, as a set of
// DataFlags asks, in one fixed order. Main thread only (it calls the engine).
#include "engine/render/mesh_backend.h"

namespace QORMesh {

class MeshData;

class MeshHelper {
public:
    enum DataFlags : int {
        None = 0,
        Indices = 1,
        Verts = 2,
        Normals = 4,
        Colors = 8,  // nothing is uploaded for it
        Tangents = 16,
        UVs = 32,
        UVs2 = 64,
        UVs3 = 128,  // nothing is uploaded for it
        Weights = 256,
        Poses = 512,
        Bounds = 1024,
        UploadMesh = 2048,
        DelayUpload = 4096,  // read by the upload queue, not here
        MarkUnreadable = 8192,
        I_V_UV = 35,
        I_V_C = 11,
        I_V_N_T_UV = 55,
        I_V_T_UV = 51,
    };

    MeshHelper() = default;
    ~MeshHelper();
    MeshHelper(const MeshHelper&) = delete;
    MeshHelper& operator=(const MeshHelper&) = delete;

    // The mesh written to, created (owned) on first read; null without a mesh backend.
    engine::Mesh* Mesh();
    // Borrows a mesh: Clear will not destroy it.
    void SetMesh(engine::Mesh* mesh);
    bool HasMesh() const { return _modMesh != nullptr; }

    static bool hasFlag(int options, int flag) { return (options & flag) == flag; }
    // Destroys the mesh when owned; forgets it.
    void Clear();
    // Forgets the mesh without destroying it: its owner destroyed it already (a World reset).
    void Forget() {
        _modMesh = nullptr;
        freeOnClean = true;
    }
    // Copies the flagged channels. Flags that read the buffers need a MeshData; channels whose
    // length differs from the vertex count are refused as a whole with a log line.
    void SetFrom(const MeshData* data, int flags);

    float customStoredValue_HalfStreakAngle = 0.0f;

private:
    engine::Mesh* _modMesh = nullptr;
    bool freeOnClean = true;
};

}  // namespace QORMesh
