/*
 * Holds a mesh's vertex channels and triangle lists as CPU arrays and mirrors them into OpenGL
 * buffers under one vertex array. The setters check their input, replace an array, mark its
 * channel dirty and raise the content version; none of them calls GL. Prepare later sends the
 * dirty channels, joins the sub-mesh lists into one index buffer and rewrites the attribute layout
 * when it has changed, so a mesh is ready to draw once Prepare returns true. Vertices come first,
 * since the other channels and the triangles are checked against the present vertex count. The
 * merge methods rebuild a mesh from placed copies of others, and once UploadMeshData gives up the
 * CPU arrays the setters refuse and the getters return nothing.
 */
#include "engine/render/gl_mesh.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/render/gl.h"
#include "engine/render/gl_state.h"
#include "engine/render/gpu_scratch.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Small meshes (labels, icons, counters) change length in play as their text does. A small mesh keeps
// room for a short label's worth (16 quads) from its first fill on, so a number gaining a digit, or a
// label first given its text mid-run, does not reallocate its arrays; larger meshes take exactly what
// they are given.
constexpr std::size_t kSmallMeshRoom = 64;

// Reserves before assigning, so the room is there from the first fill: 5 values in a fresh vector
// reserve 64 places, and growing to 20 later allocates nothing. With 65 values the reserve is
// skipped and the assign alone decides the capacity.
template <typename Vec, typename Range>
void AssignWithRoom(Vec& out, const Range& values, std::size_t room = kSmallMeshRoom) {
    const std::size_t n = values.size();
    if (n <= room && out.capacity() < room) out.reserve(room);
    out.assign(values.begin(), values.end());
}

}  // namespace

// The World takes the shared object and the caller gets only a handle to it.
Handle<GLMesh> GLMesh::Create() { return World::Instance().AdoptAsset(std::make_shared<GLMesh>()); }

// Starts with one empty sub-mesh, so SetTriangles on sub-mesh 0 works without a SetSubMeshCount
// call. SetSubMeshCount refuses counts below 1, which lets the merge methods use subMeshes_[0]
// unchecked.
GLMesh::GLMesh() : subMeshes_(1), ranges_(1) {}

// Deletes only names that are still current; any other name is left alone, as the number may no
// longer stand for this mesh's object.
GLMesh::~GLMesh() {
    for (GpuName& buffer : buffers_) {
        if (buffer.current()) {
            const GLuint name = buffer.name;
            glDeleteBuffers(1, &name);
        }
    }
    if (vertexArray_.current()) {
        const GLuint name = vertexArray_.name;
        glDeleteVertexArrays(1, &name);
        // GL may hand a deleted name out again, so GLState must drop it here. Otherwise a new
        // vertex array with the same number could be taken for the one already bound.
        GLState::Forget(name);
    }
}

// Guards every setter. After UploadMeshData(true) the CPU arrays may be gone, so a change could
// not be merged with the rest or sent again; the call is logged under the given name and the mesh
// stays as it was.
bool GLMesh::Writable(const char* what) const {
    if (readable_) return true;
    Log::Error(LogChannel::Render,
               "Mesh '" + name() + "': " + what + " refused: the mesh is no longer readable");
    return false;
}

// An empty list passes whatever the vertex count is, which is how a caller removes a channel. Any
// other length must match exactly: with 4 vertices, 0 and 4 pass while 3 and 5 are logged and
// refused.
bool GLMesh::FitsVertexCount(std::size_t length, const char* what) const {
    if (length == 0 || length == static_cast<std::size_t>(vertexCount_)) return true;
    Log::Error(LogChannel::Render, "Mesh '" + name() + "': " + what + " refused: " + std::to_string(length) +
                                       " entries for " + std::to_string(vertexCount_) + " vertices");
    return false;
}

// Lists below the new count keep their triangles, added ones start empty and those past the end
// are dropped. The drawing ranges follow at the next Prepare, through the dirty index flag.
void GLMesh::SetSubMeshCount(int count) {
    if (!Writable("SetSubMeshCount")) return;
    if (count < 1 || count > kMaxSubMeshes) {
        Log::Error(LogChannel::Render, "Mesh '" + name() + "': SetSubMeshCount refused " +
                                           std::to_string(count) + " (1.." + std::to_string(kMaxSubMeshes) +
                                           ")");
        return;
    }
    subMeshes_.resize(static_cast<std::size_t>(count));
    dirty_[kIndices] = true;
    ++contentVersion_;
}

// Empties every list but keeps the sub-mesh count and the lists' storage. Call it before
// SetVertices when the mesh shrinks below an index still in use.
void GLMesh::ClearTriangles() {
    if (!Writable("ClearTriangles")) return;
    for (auto& list : subMeshes_) list.clear();
    dirty_[kIndices] = true;
    ++contentVersion_;
}

// Replaces one sub-mesh's list. All checks run before anything is written, so a refused call
// leaves the old triangles in place. The indices are checked against the present vertex count, so
// the vertices have to be set first.
void GLMesh::SetTriangles(std::span<const int> triangles, int subMesh) {
    if (!Writable("SetTriangles")) return;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error(LogChannel::Render, "Mesh '" + name() + "': SetTriangles refused sub-mesh " +
                                           std::to_string(subMesh) + " of " + std::to_string(subMeshCount()));
        return;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error(LogChannel::Render, "Mesh '" + name() + "': SetTriangles refused " +
                                           std::to_string(triangles.size()) +
                                           " indices (not whole triangles)");
        return;
    }
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount_) {
            Log::Error(LogChannel::Render, "Mesh '" + name() + "': SetTriangles refused index " +
                                               std::to_string(index) + " for " +
                                               std::to_string(vertexCount_) + " vertices");
            return;
        }
    }
    // A quad has 4 vertices and 6 indices, so the index room is one and a half times the vertex
    // room: 64 * 3 / 2 = 96 indices, enough for 16 quads.
    AssignWithRoom(subMeshes_[static_cast<std::size_t>(subMesh)], triangles, kSmallMeshRoom * 3 / 2);
    dirty_[kIndices] = true;
    ++contentVersion_;
}

// Sets the vertex count that every other channel is measured against. Channels already held are
// not resized: one whose length no longer matches stays in memory but is left out of drawing until
// it is set again.
void GLMesh::SetVertices(std::span<const Vector3> vertices) {
    if (!Writable("SetVertices")) return;
    if (vertices.size() > static_cast<std::size_t>(kMaxVertices)) {
        Log::Error(LogChannel::Render, "Mesh '" + name() + "': SetVertices refused " +
                                           std::to_string(vertices.size()) + " vertices");
        return;
    }
    // A vertex count the triangles no longer fit is refused: clear the triangles first. Every index is
    // below the present count (SetTriangles and the merges keep it so), so only fewer vertices can
    // leave one out: a mesh rebuilt at its size each frame scans nothing.
    if (vertices.size() < static_cast<std::size_t>(vertexCount_)) {
        for (const auto& list : subMeshes_) {
            for (int index : list) {
                if (static_cast<std::size_t>(index) >= vertices.size()) {
                    Log::Error(LogChannel::Render, "Mesh '" + name() + "': SetVertices refused " +
                                                       std::to_string(vertices.size()) +
                                                       " vertices: the triangles name vertex " +
                                                       std::to_string(index));
                    return;
                }
            }
        }
    }
    const int count = static_cast<int>(vertices.size());
    // A channel's presence depends on the vertex count, so a new count makes Prepare look at every
    // channel again, even those whose own data did not change. At the same count only the
    // positions are sent.
    if (count != vertexCount_) {
        // Other channels of another length stop counting as present.
        dirty_.fill(true);
        layoutDirty_ = true;
    }
    vertexCount_ = count;
    AssignWithRoom(positions_, vertices);
    dirty_[Positions] = true;
    ++contentVersion_;
}

void GLMesh::SetNormals(std::span<const Vector3> normals) {
    if (!Writable("SetNormals") || !FitsVertexCount(normals.size(), "SetNormals")) return;
    AssignWithRoom(normals_, normals);
    dirty_[Normals] = true;
    ++contentVersion_;
}

void GLMesh::SetTangents(std::span<const Vector4> tangents) {
    if (!Writable("SetTangents") || !FitsVertexCount(tangents.size(), "SetTangents")) return;
    AssignWithRoom(tangents_, tangents);
    dirty_[Tangents] = true;
    ++contentVersion_;
}

void GLMesh::SetColors(std::span<const Color32> colors) {
    if (!Writable("SetColors") || !FitsVertexCount(colors.size(), "SetColors")) return;
    AssignWithRoom(colors_, colors);
    dirty_[Colors] = true;
    ++contentVersion_;
    // The flag stays true only while every color has alpha 0; a single color with alpha 1 turns it
    // off. It is worked out here, so reading it later needs neither a scan nor the CPU copy.
    transparentColors_ = true;
    for (const Color32& c : colors_) transparentColors_ = transparentColors_ && c.a == 0;
}

// Shared body of the three SetUVs overloads. The values are stored as plain floats with the
// component count beside them, so one channel can hold 2, 3 or 4 floats per vertex: 4 Vector3
// entries become 12 floats with components 3.
template <typename T>
void GLMesh::SetUV(int channel, std::span<const T> uvs) {
    // The vector types are their components' floats one after another: copied whole.
    static_assert(sizeof(T) % sizeof(float) == 0 && std::is_trivially_copyable_v<T>);
    constexpr int components = static_cast<int>(sizeof(T) / sizeof(float));
    if (!Writable("SetUVs")) return;
    if (channel < 0 || channel > 3) {
        Log::Error(LogChannel::Render,
                   "Mesh '" + name() + "': SetUVs refused channel " + std::to_string(channel) + " (0..3)");
        return;
    }
    if (!FitsVertexCount(uvs.size(), "SetUVs")) return;
    UVData& uv = uvs_[static_cast<std::size_t>(channel)];
    // An empty span sets the components to 0, which marks the channel as absent. A changed width
    // alters the attribute pointer and not just the data, so the layout has to be written again.
    const int newComponents = uvs.empty() ? 0 : components;
    if (newComponents != uv.components) layoutDirty_ = true;
    uv.components = newComponents;
    // Cleared before the reserve, so that growing the storage copies no old values. The room
    // counts floats: for Vector2 it is 64 * 2 = 128.
    uv.values.clear();
    if (uvs.size() <= kSmallMeshRoom &&
        uv.values.capacity() < kSmallMeshRoom * static_cast<std::size_t>(components))
        uv.values.reserve(kSmallMeshRoom * static_cast<std::size_t>(components));
    uv.values.resize(uvs.size() * static_cast<std::size_t>(components));
    // The copy is skipped for an empty span, whose data pointer may be null; memcpy does not allow
    // null even for zero bytes.
    if (!uvs.empty()) std::memcpy(uv.values.data(), uvs.data(), uvs.size_bytes());
    dirty_[UV0 + channel] = true;
    ++contentVersion_;
}

void GLMesh::SetUVs(int channel, std::span<const Vector2> uvs) { SetUV(channel, uvs); }
void GLMesh::SetUVs(int channel, std::span<const Vector3> uvs) { SetUV(channel, uvs); }
void GLMesh::SetUVs(int channel, std::span<const Vector4> uvs) { SetUV(channel, uvs); }

// One list feeds two GPU channels, so both are marked dirty together. The count is kept apart from
// the list and therefore outlives it when the CPU copy is released.
void GLMesh::SetBoneWeights(std::span<const BoneWeight> weights) {
    if (!Writable("SetBoneWeights") || !FitsVertexCount(weights.size(), "SetBoneWeights")) return;
    boneWeights_.assign(weights.begin(), weights.end());
    boneWeightCount_ = static_cast<int>(weights.size());
    dirty_[BoneIndices] = true;
    dirty_[BoneWeights] = true;
    ++contentVersion_;
}

// Bind poses are not part of any vertex buffer, so nothing is marked dirty and the content version
// stays the same. UploadMeshData does not release them either.
void GLMesh::SetBindPoses(std::span<const Matrix4x4> poses) {
    if (!Writable("SetBindPoses")) return;
    bindPoses_.assign(poses.begin(), poses.end());
}

void GLMesh::UploadMeshData(bool markNoLongerReadable) {
    if (!readable_) {
        Log::Error(LogChannel::Render,
                   "Mesh '" + name() + "': UploadMeshData refused: the mesh is no longer readable");
        return;
    }
    // A mesh that stays readable sends its changed channels at its next draw (Prepare): changed again
    // before that, it is sent once, and the copy into the driver is part of drawing, not of the game's
    // step that built the mesh. One that gives up its CPU copy is sent now.
    if (markNoLongerReadable && GraphicsDevice::isRunning()) Prepare();
    if (markNoLongerReadable) {
        // The copy goes once the GPU holds it (at the next draw when no device runs now).
        readable_ = false;
        // The arrays are released only if nothing is still waiting to be sent. A dirty flag left
        // here means the GPU lacks that channel; the copy then stays, and Prepare releases it
        // after sending.
        if (vertexArray_.current()) {
            bool pending = false;
            for (bool dirty : dirty_) pending = pending || dirty;
            if (!pending) {
                // Swapping with an empty temporary gives the memory back, where clear() would keep
                // the capacity. The sub-mesh count, the vertex count and the index ranges stay, as
                // drawing still needs them.
                std::vector<Vector3>().swap(positions_);
                std::vector<Vector3>().swap(normals_);
                std::vector<Vector4>().swap(tangents_);
                std::vector<Color32>().swap(colors_);
                for (UVData& uv : uvs_) std::vector<float>().swap(uv.values);
                std::vector<BoneWeight>().swap(boneWeights_);
                for (auto& list : subMeshes_) std::vector<int>().swap(list);
            }
        }
    }
}

// Like the other getters, empties the output first, so an unreadable mesh or a bad sub-mesh gives
// an empty list and no log entry, never the caller's old contents.
void GLMesh::GetTriangles(int subMesh, std::vector<int>& out) const {
    out.clear();
    if (!readable_ || subMesh < 0 || subMesh >= subMeshCount()) return;
    const auto& list = subMeshes_[static_cast<std::size_t>(subMesh)];
    out.assign(list.begin(), list.end());
}

void GLMesh::GetVertices(std::vector<Vector3>& out) const {
    out.clear();
    if (readable_) out.assign(positions_.begin(), positions_.end());
}

void GLMesh::GetNormals(std::vector<Vector3>& out) const {
    out.clear();
    if (readable_) out.assign(normals_.begin(), normals_.end());
}

void GLMesh::GetTangents(std::vector<Vector4>& out) const {
    out.clear();
    if (readable_) out.assign(tangents_.begin(), tangents_.end());
}

void GLMesh::GetColors(std::vector<Color>& out) const {
    out.clear();
    if (!readable_) return;
    for (const Color32& c : colors_) out.emplace_back(c);
}

// Gives the first two components of each entry whatever the stored width. With 3 components and 6
// floats the loop visits i = 0 and 3 and yields (v0, v1) and (v3, v4).
void GLMesh::GetUVs(int channel, std::vector<Vector2>& out) const {
    out.clear();
    if (!readable_ || channel < 0 || channel > 3) return;
    const UVData& uv = uvs_[static_cast<std::size_t>(channel)];
    if (uv.components == 0) return;
    for (std::size_t i = 0; i + 1 < uv.values.size(); i += static_cast<std::size_t>(uv.components))
        out.emplace_back(uv.values[i], uv.values[i + 1]);
}

// Compares which channels are present, not what they contain. Each mesh is measured against its
// own vertex count, so meshes of different sizes can match. AppendPlaced relies on this: one
// missing channel would leave the merged arrays with unequal lengths.
bool GLMesh::SameLayout(const GLMesh& other) const {
    const auto has = [](const auto& channel, int vertices) {
        return static_cast<int>(channel.size()) == vertices;
    };
    const int a = vertexCount_;
    const int b = other.vertexCount_;
    if (has(normals_, a) != has(other.normals_, b) || has(tangents_, a) != has(other.tangents_, b) ||
        has(colors_, a) != has(other.colors_, b) || has(boneWeights_, a) != has(other.boneWeights_, b))
        return false;
    for (std::size_t c = 0; c < uvs_.size(); ++c) {
        // A UV channel counts with its width only when it holds exactly vertices * components
        // floats. For 10 vertices at 2 components, 20 floats count as width 2 and any other length
        // counts as 0, absent.
        const int mine = uvs_[c].components > 0 &&
                                 uvs_[c].values.size() == static_cast<std::size_t>(a) *
                                                              static_cast<std::size_t>(uvs_[c].components)
                             ? uvs_[c].components
                             : 0;
        const UVData& theirs = other.uvs_[c];
        const int their =
            theirs.components > 0 && theirs.values.size() == static_cast<std::size_t>(b) *
                                                                 static_cast<std::size_t>(theirs.components)
                ? theirs.components
                : 0;
        if (mine != their) return false;
    }
    return true;
}

// Makes room ahead of a merge without changing any contents. The UV room is for the widest case, 4
// floats per vertex, and the indices all go to sub-mesh 0, where AppendPlaced puts them.
void GLMesh::ReserveForMerge(std::size_t vertices, std::size_t indices) {
    positions_.reserve(vertices);
    normals_.reserve(vertices);
    tangents_.reserve(vertices);
    colors_.reserve(vertices);
    for (UVData& uv : uvs_) uv.values.reserve(vertices * 4);
    subMeshes_[0].reserve(indices);
}

// Empties the mesh for a run of AppendPlaced calls, keeping its storage for reuse. The layout mesh
// only tells which channels will be filled, so no room is made for those it lacks. An unreadable
// mesh is left untouched.
void GLMesh::ClearForMerge(const GLMesh& layout, std::size_t vertices, std::size_t indices) {
    if (!readable_) return;
    const auto reserve = [&](auto& channel, std::size_t theirs, std::size_t width) {
        // Reserves twice the need, so a merge that grows a little each time seldom allocates. With
        // room for fewer than 100 vertices and 100 needed it takes 200, and a later merge of 150
        // fits. The width turns vertices into floats for UVs.
        if (theirs > 0 && channel.capacity() < vertices * width) channel.reserve(vertices * 2 * width);
    };
    reserve(positions_, layout.positions_.size(), 1);
    reserve(normals_, layout.normals_.size(), 1);
    reserve(tangents_, layout.tangents_.size(), 1);
    reserve(colors_, layout.colors_.size(), 1);
    for (std::size_t c = 0; c < uvs_.size(); ++c)
        reserve(uvs_[c].values, layout.uvs_[c].values.size(),
                static_cast<std::size_t>(std::max(layout.uvs_[c].components, 1)));
    if (subMeshes_[0].capacity() < indices) subMeshes_[0].reserve(indices * 2);
    positions_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    for (UVData& uv : uvs_) uv.values.clear();
    boneWeights_.clear();
    subMeshes_.resize(1);
    subMeshes_[0].clear();
    vertexCount_ = 0;
    transparentColors_ = false;
    dirty_.fill(true);
    ++contentVersion_;
}

// Adds one sub-mesh of the source, with all of the source's vertices, to sub-mesh 0. Every refusal
// comes before the first array is touched, so on false the geometry already merged is intact and
// the caller can draw the source by itself. Skinned sources are refused, as are a mesh appended to
// itself and a sum above kMaxVertices.
bool GLMesh::AppendPlaced(const GLMesh& source, int subMesh, const Matrix4x4& placement) {
    if (!readable_ || !source.readable_ || &source == this || subMesh < 0 || subMesh >= source.subMeshCount())
        return false;
    const int n = source.vertexCount_;
    if (static_cast<int>(source.positions_.size()) != n || vertexCount_ + n > kMaxVertices ||
        !source.boneWeights_.empty())
        return false;
    // ClearForMerge leaves the old UV widths in place, so the first source overwrites them here.
    // Prepare compares the widths with those last sent and rewrites the layout if they differ.
    if (vertexCount_ == 0) {
        // The first one sets the layout.
        for (std::size_t c = 0; c < uvs_.size(); ++c) {
            const UVData& theirs = source.uvs_[c];
            uvs_[c].components = theirs.components > 0 && theirs.values.size() ==
                                                              static_cast<std::size_t>(n) *
                                                                  static_cast<std::size_t>(theirs.components)
                                     ? theirs.components
                                     : 0;
        }
    } else if (!SameLayout(source)) {
        return false;
    }
    const bool normals = static_cast<int>(source.normals_.size()) == n;
    const bool tangents = static_cast<int>(source.tangents_.size()) == n;
    const bool colors = static_cast<int>(source.colors_.size()) == n;
    // Taken before vertexCount_ grows, as the source's indices count from its own first vertex.
    // With 4 vertices already merged, source index 2 becomes 6.
    const auto base = vertexCount_;
    for (const Vector3& p : source.positions_) positions_.push_back(placement.MultiplyPoint3x4(p));
    if (normals) normals_.insert(normals_.end(), source.normals_.begin(), source.normals_.end());
    if (tangents) tangents_.insert(tangents_.end(), source.tangents_.begin(), source.tangents_.end());
    if (colors) colors_.insert(colors_.end(), source.colors_.begin(), source.colors_.end());
    for (std::size_t c = 0; c < uvs_.size(); ++c) {
        if (uvs_[c].components > 0)
            uvs_[c].values.insert(uvs_[c].values.end(), source.uvs_[c].values.begin(),
                                  source.uvs_[c].values.end());
    }
    std::vector<int>& indices = subMeshes_[0];
    for (int index : source.subMeshes_[static_cast<std::size_t>(subMesh)]) indices.push_back(base + index);
    vertexCount_ += n;
    dirty_.fill(true);
    ++contentVersion_;
    return true;
}

// The ranges are those of the last Prepare, not of lists changed since then. A sub-mesh outside
// them gives a default Range.
GLMesh::Range GLMesh::subMeshRange(int subMesh) const {
    if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= ranges_.size()) return {};
    return ranges_[static_cast<std::size_t>(subMesh)];
}

// Sends one channel's bytes, creating its buffer when there is no current one. Later uploads keep
// the buffer's name and replace only its store, so the vertex array's pointers stay valid.
void GLMesh::UploadChannel(int channel, const void* data, std::size_t bytes) {
    GpuName& buffer = buffers_[static_cast<std::size_t>(channel)];
    if (!buffer.current()) {
        GLuint name = 0;
        glGenBuffers(1, &name);
        buffer.Adopt(name);
        bufferBytes_[static_cast<std::size_t>(channel)] = 0;
        // The vertex array still refers to the old buffer or to none, so a new name has to be
        // written into the layout. This holds for the index buffer too.
        layoutDirty_ = true;
    }
    // The copy target touches no vertex array's state (the element binding would).
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer.name);
    std::size_t& held = bufferBytes_[static_cast<std::size_t>(channel)];
    // The first upload is taken to be the only one (static). A channel sent again is streamed: its
    // store is given anew, with the stream hint, every time, so the driver never updates a static
    // buffer in place nor waits for a draw still reading the old contents.
    const bool streamed = uploads_[static_cast<std::size_t>(channel)] > 0;
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes), bytes > 0 ? data : nullptr,
                 streamed ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    held = bytes;
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    ++uploads_[static_cast<std::size_t>(channel)];
    GraphicsDevice::CountUpload(static_cast<std::int64_t>(bytes));
}

// Places the sub-meshes one after another in the shared index buffer, counted in indices and not
// in bytes. Lists of 6, 0 and 12 indices get first = 0, 6, 6. Prepare must join the lists in this
// same order.
void GLMesh::RefreshIndexRanges() {
    ranges_.resize(subMeshes_.size());
    std::uint32_t first = 0;
    for (std::size_t s = 0; s < subMeshes_.size(); ++s) {
        ranges_[s].first = first;
        ranges_[s].count = static_cast<std::uint32_t>(subMeshes_[s].size());
        first += ranges_[s].count;
    }
}

// Brings the GPU copy up to date and tells whether there is anything to draw. It returns false
// without a running device, for a lost mesh that cannot be rebuilt, and when there are no usable
// positions. With nothing dirty it makes no GL call, so it can be called before each draw.
bool GLMesh::Prepare() {
    if (!GraphicsDevice::isRunning()) return false;
    if (!vertexArray_.current()) {
        // With the vertex array gone and the CPU arrays released there is nothing to rebuild from.
        // The flag keeps the error to one entry, although the check repeats at every draw.
        if (!readable_ && positions_.empty() && vertexCount_ > 0) {
            if (!lostLogged_) {
                lostLogged_ = true;
                Log::Error(LogChannel::Render,
                           "Mesh '" + name() + "': its GPU copy is gone and it keeps no CPU copy");
            }
            return false;
        }
        GLuint name = 0;
        glGenVertexArrays(1, &name);
        vertexArray_.Adopt(name);
        // The old buffers went with the old vertex array, so their names are dropped without being
        // deleted. Marking everything dirty then rebuilds the whole mesh from the CPU arrays.
        for (GpuName& buffer : buffers_) buffer = {};
        bufferBytes_.fill(0);
        dirty_.fill(true);
        layoutDirty_ = true;
    }
    const std::size_t vertices = static_cast<std::size_t>(vertexCount_);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!dirty_[static_cast<std::size_t>(channel)]) continue;
        dirty_[static_cast<std::size_t>(channel)] = false;
        const void* data = nullptr;
        std::size_t length = 0;
        std::size_t bytes = 0;
        int components = 0;
        switch (channel) {
            case Positions:
                data = positions_.data();
                length = positions_.size();
                components = 3;
                bytes = length * sizeof(Vector3);
                break;
            case Normals:
                data = normals_.data();
                length = normals_.size();
                components = 3;
                bytes = length * sizeof(Vector3);
                break;
            case Tangents:
                data = tangents_.data();
                length = tangents_.size();
                components = 4;
                bytes = length * sizeof(Vector4);
                break;
            case Colors:
                data = colors_.data();
                length = colors_.size();
                components = 4;
                bytes = length * sizeof(Color32);
                break;
            case UV0:
            case UV1:
            case UV2:
            case UV3: {
                const UVData& uv = uvs_[static_cast<std::size_t>(channel - UV0)];
                components = uv.components;
                length = components > 0 ? uv.values.size() / static_cast<std::size_t>(components) : 0;
                data = uv.values.data();
                bytes = uv.values.size() * sizeof(float);
                break;
            }
            case BoneIndices:
            case BoneWeights: {
                // Indices and weights are unpacked from the same list in two passes, four floats
                // per vertex. The bone indices go as floats too, because WriteLayout describes
                // every channel but the colors as GL_FLOAT. Each pass is uploaded before the
                // scratch bytes are asked for again.
                length = boneWeights_.size();
                components = 4;
                bytes = length * 4 * sizeof(float);
                std::vector<std::uint8_t>& scratch = GpuScratch::Bytes(bytes);
                auto* out = reinterpret_cast<float*>(scratch.data());
                for (std::size_t i = 0; i < length; ++i) {
                    const BoneWeight& w = boneWeights_[i];
                    if (channel == BoneIndices) {
                        out[i * 4] = static_cast<float>(w.boneIndex0);
                        out[i * 4 + 1] = static_cast<float>(w.boneIndex1);
                        out[i * 4 + 2] = static_cast<float>(w.boneIndex2);
                        out[i * 4 + 3] = static_cast<float>(w.boneIndex3);
                    } else {
                        out[i * 4] = w.weight0;
                        out[i * 4 + 1] = w.weight1;
                        out[i * 4 + 2] = w.weight2;
                        out[i * 4 + 3] = w.weight3;
                    }
                }
                data = scratch.data();
                break;
            }
            default:
                break;
        }
        // A channel of another length than the vertex count is absent for drawing.
        const int present = length == vertices && length > 0 ? static_cast<int>(length) : 0;
        // Presence and width shape the attribute layout, while new values of the same shape do
        // not. With 100 vertices and 80 normals, present is 0: the normals are not sent and
        // WriteLayout turns their attribute off.
        if (present != channelLength_[static_cast<std::size_t>(channel)] ||
            components != channelComponents_[static_cast<std::size_t>(channel)]) {
            layoutDirty_ = true;
        }
        channelLength_[static_cast<std::size_t>(channel)] = present;
        channelComponents_[static_cast<std::size_t>(channel)] = components;
        if (present > 0) UploadChannel(channel, data, bytes);
    }
    if (dirty_[kIndices]) {
        dirty_[kIndices] = false;
        RefreshIndexRanges();
        std::size_t total = 0;
        for (const auto& list : subMeshes_) total += list.size();
        // The indices are widened into one 32-bit array in list order, matching the ranges just
        // computed. They already count from the mesh's first vertex, so no offset is added per
        // sub-mesh.
        std::vector<std::uint8_t>& scratch = GpuScratch::Bytes(total * sizeof(std::uint32_t));
        auto* out = reinterpret_cast<std::uint32_t*>(scratch.data());
        std::size_t at = 0;
        for (const auto& list : subMeshes_) {
            for (int index : list) out[at++] = static_cast<std::uint32_t>(index);
        }
        UploadChannel(kIndices, scratch.data(), total * sizeof(std::uint32_t));
    }
    // Comes after all uploads, since UploadChannel may create buffers and set the flag itself.
    // Written earlier, the layout would point at buffers that do not exist yet.
    if (layoutDirty_) WriteLayout();
    if (!readable_ && !positions_.empty()) {
        // A copy kept only until the first upload after UploadMeshData(true) without a device.
        std::vector<Vector3>().swap(positions_);
        std::vector<Vector3>().swap(normals_);
        std::vector<Vector4>().swap(tangents_);
        std::vector<Color32>().swap(colors_);
        for (UVData& uv : uvs_) std::vector<float>().swap(uv.values);
        std::vector<BoneWeight>().swap(boneWeights_);
        for (auto& list : subMeshes_) std::vector<int>().swap(list);
    }
    return vertexCount_ > 0 && channelLength_[Positions] > 0;
}

// Records in the vertex array where each attribute is read from; the channel number is also the
// attribute location. Absent channels are disabled, so a draw does not read a buffer left from an
// earlier shape of the mesh.
void GLMesh::WriteLayout() {
    layoutDirty_ = false;
    GLState::BindVertexArray(vertexArray_.name);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const auto c = static_cast<std::size_t>(channel);
        if (channelLength_[c] > 0 && buffers_[c].current()) {
            // glVertexAttribPointer takes the buffer bound at this moment, so the bind must come
            // before it. The binding can be cleared after the loop without harming the attributes.
            glBindBuffer(GL_ARRAY_BUFFER, buffers_[c].name);
            if (channel == Colors) {
                // Colors are four bytes, normalized, so 255 reaches the shader as 1.0.
                glVertexAttribPointer(static_cast<GLuint>(channel), 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, nullptr);
            } else {
                glVertexAttribPointer(static_cast<GLuint>(channel), channelComponents_[c], GL_FLOAT, GL_FALSE,
                                      0, nullptr);
            }
            glEnableVertexAttribArray(static_cast<GLuint>(channel));
        } else {
            glDisableVertexAttribArray(static_cast<GLuint>(channel));
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // The element buffer binding belongs to the bound vertex array, so it is set while that array
    // is bound and not cleared afterwards; clearing it would leave the mesh without indices.
    if (buffers_[kIndices].current()) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[kIndices].name);
}

namespace {
// Copies a GPU buffer back into a vector through a read-only mapping. An absent or empty buffer
// returns false at once, since GL rejects a mapping of zero length. A failed mapping also returns
// false, with the output empty.
template <typename T>
bool ReadBuffer(const GpuName& buffer, std::size_t bytes, std::vector<T>& out) {
    out.clear();
    if (!buffer.current() || bytes == 0) return false;
    glBindBuffer(GL_COPY_READ_BUFFER, buffer.name);
    const void* mapped =
        glMapBufferRange(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
    if (mapped != nullptr) {
        out.resize(bytes / sizeof(T));
        std::memcpy(out.data(), mapped, out.size() * sizeof(T));
        glUnmapBuffer(GL_COPY_READ_BUFFER);
    }
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    return mapped != nullptr;
}
}  // namespace

bool GLMesh::ReadGpuIndices(std::vector<std::uint32_t>& out) const {
    return ReadBuffer(buffers_[kIndices], bufferBytes_[kIndices], out);
}

// Colors are refused because their buffer holds bytes, which would make no sense read as floats.
// The bone channels can be read, as they were sent as floats.
bool GLMesh::ReadGpuFloats(Channel channel, std::vector<float>& out) const {
    if (channel == Colors) return false;
    return ReadBuffer(buffers_[static_cast<std::size_t>(channel)],
                      bufferBytes_[static_cast<std::size_t>(channel)], out);
}

}  // namespace engine
