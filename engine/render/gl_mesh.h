#pragma once
// The renderer's mesh: a CPU copy of every channel and one GPU buffer per channel (positions,
// normals, tangents, colours, UV0..UV3, bone indices and weights) plus one index buffer holding every
// sub-mesh's 32-bit triangle list. Upload sends only the channels that changed since the last one, so
// a rim that moves its positions and UV0 every frame re-sends just those two; a channel sent more than
// once is streamed. Anything changed and not yet uploaded is sent before the mesh is next drawn, so a
// change made during a frame shows in that frame's image.
//
// Bounds are only ever what SetBounds gave. After UploadMeshData(true) the CPU copy is gone: the
// counts, sub-mesh ranges, bind poses and bounds stay, setters and reads are refused (logged).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/gpu_name.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/handle.h"

namespace engine {

class GLMesh final : public Mesh {
public:
    enum Channel {
        Positions,
        Normals,
        Tangents,
        Colors,
        UV0,
        UV1,
        UV2,
        UV3,
        BoneIndices,
        BoneWeights,
        kChannelCount
    };
    static constexpr int kIndices = kChannelCount;  // the upload counter of the index buffer
    static constexpr int kMaxSubMeshes = 256;
    static constexpr int kMaxVertices = 1 << 24;

    // A new mesh owned by the World.
    static Handle<GLMesh> Create();

    GLMesh();
    ~GLMesh() override;

    int subMeshCount() const override { return static_cast<int>(subMeshes_.size()); }
    int vertexCount() const override { return vertexCount_; }
    void SetSubMeshCount(int count) override;
    void ClearTriangles() override;
    void SetTriangles(std::span<const int> triangles, int subMesh) override;
    void SetVertices(std::span<const Vector3> vertices) override;
    void SetNormals(std::span<const Vector3> normals) override;
    void SetTangents(std::span<const Vector4> tangents) override;
    void SetColors(std::span<const Color32> colors) override;
    void SetUVs(int channel, std::span<const Vector2> uvs) override;
    void SetUVs(int channel, std::span<const Vector3> uvs) override;
    void SetUVs(int channel, std::span<const Vector4> uvs) override;
    void SetBoneWeights(std::span<const BoneWeight> weights) override;
    void SetBindPoses(std::span<const Matrix4x4> poses) override;
    void SetBounds(const Bounds& bounds) override { bounds_ = bounds; }
    void UploadMeshData(bool markNoLongerReadable) override;
    bool isReadable() const override { return readable_; }

    void GetTriangles(int subMesh, std::vector<int>& out) const override;
    void GetVertices(std::vector<Vector3>& out) const override;
    void GetNormals(std::vector<Vector3>& out) const override;
    void GetTangents(std::vector<Vector4>& out) const override;
    void GetColors(std::vector<Color>& out) const override;
    void GetUVs(int channel, std::vector<Vector2>& out) const override;
    Bounds bounds() const override { return bounds_; }

    // The renderer's side.
    struct Range {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    // Sends what changed; false when the mesh has nothing the GPU can draw.
    bool Prepare();
    std::uint32_t vertexArray() const { return vertexArray_.name; }
    Range subMeshRange(int subMesh) const;
    // The components of a channel the GPU copy holds (0: the channel is absent).
    int channelComponents(int channel) const {
        const auto c = static_cast<std::size_t>(channel);
        return channel >= 0 && channel < kChannelCount && channelLength_[c] > 0 ? channelComponents_[c] : 0;
    }
    bool hasBoneWeights() const { return boneWeightCount_ == vertexCount_ && vertexCount_ > 0; }
    const std::vector<Matrix4x4>& bindPoses() const { return bindPoses_; }
    // How often a channel (or kIndices) went to the GPU, and what the GPU holds: the structure checks
    // of the tests read these.
    int uploadCount(int channel) const { return uploads_[static_cast<std::size_t>(channel)]; }
    bool ReadGpuIndices(std::vector<std::uint32_t>& out) const;
    bool ReadGpuFloats(Channel channel, std::vector<float>& out) const;

    // Grows with every change of the CPU copy (a draw merged from this mesh is stale when it moves).
    std::uint64_t contentVersion() const { return contentVersion_; }
    // Every vertex has a colour and every colour's alpha is 0.
    bool allColorsTransparent() const {
        return transparentColors_ && static_cast<int>(colors_.size()) == vertexCount_ && vertexCount_ > 0;
    }
    // Indices the CPU copy holds for a sub-mesh (0 for none).
    std::size_t indexCount(int subMesh) const {
        return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes_[static_cast<std::size_t>(subMesh)].size()
                                                        : 0;
    }
    // The same channels (and UV widths) in the CPU copies: what a merge needs.
    bool SameLayout(const GLMesh& other) const;
    // Merging (canvas runs): Clear empties this mesh; AppendPlaced adds a sub-mesh of a readable mesh of
    // the same layout as the first one appended, its positions placed by an affine matrix and its other
    // channels copied; the triangles go to sub-mesh 0. False (nothing added) for a mesh that cannot be
    // appended. The arrays keep their room, so a merge of the same size allocates nothing.
    // ClearForMerge makes room, in the channels `layout` has, for the vertices and indices about to be
    // appended when they do not fit (twice as many); ReserveForMerge makes room in every channel.
    void ReserveForMerge(std::size_t vertices, std::size_t indices);
    void ClearForMerge(const GLMesh& layout, std::size_t vertices, std::size_t indices);
    bool AppendPlaced(const GLMesh& source, int subMesh, const Matrix4x4& placement);

private:
    struct UVData {
        int components = 0;
        std::vector<float> values;
    };
    bool Writable(const char* what) const;
    bool FitsVertexCount(std::size_t length, const char* what) const;
    template <typename T>
    void SetUV(int channel, std::span<const T> uvs);
    void UploadChannel(int channel, const void* data, std::size_t bytes);
    void WriteLayout();
    void RefreshIndexRanges();

    // CPU copy.
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color32> colors_;
    std::array<UVData, 4> uvs_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindPoses_;
    std::vector<std::vector<int>> subMeshes_;
    Bounds bounds_;
    bool readable_ = true;

    // What the GPU holds (kept when the CPU copy goes).
    int vertexCount_ = 0;
    int boneWeightCount_ = 0;
    std::array<int, kChannelCount> channelLength_{};  // vertices the channel holds (0: absent)
    std::array<int, kChannelCount> channelComponents_{};
    std::array<bool, kChannelCount + 1> dirty_{};
    std::array<int, kChannelCount + 1> uploads_{};
    std::array<std::size_t, kChannelCount + 1> bufferBytes_{};
    std::array<GpuName, kChannelCount + 1> buffers_{};
    std::vector<Range> ranges_;
    GpuName vertexArray_;
    bool layoutDirty_ = true;
    bool lostLogged_ = false;
    std::uint64_t contentVersion_ = 0;
    bool transparentColors_ = false;
};

}  // namespace engine
