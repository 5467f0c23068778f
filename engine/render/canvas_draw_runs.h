#pragma once
// How a canvas batch's entries reach the GPU: in their order, neighbours that draw alike merged into one
// draw from one buffer. An entry joins the run before it when its shader lets draws merge (the object
// matrix only places the vertices: "#pragma helixor batch"), its material draws like the run's (the
// same shader, state and values), it samples the same main texture, its mesh is readable and of the
// run's layout, and its matrix is affine. A merged run's buffer holds its entries' vertices placed in
// world space and their triangles in entry order, so the picture is the one the separate draws made:
// the order of the triangles and the blending are those of today. The buffer is built, and sent to the
// GPU, only when an entry of the run changed (another mesh, mesh content, sub-mesh or matrix) since it
// was last built; an unchanged canvas sends nothing.
//
// Entries that cannot change a pixel are left out: under alpha blending without depth writes, a mesh
// whose every vertex is transparent with a shader whose alpha follows the vertex's ("#pragma helixor
// alpha vertex"), such as a button's invisible hit area. Destroyed meshes and materials are skipped as
// before.
//
// The merged buffers come from a stock shared by all canvases, made with room when the first canvas is
// drawn (the menus): a canvas that shows up mid-run (the HUD) takes ready ones, and gives them back when
// it goes. Main thread only; a frame allocates nothing unless more runs, or bigger ones, than ever before
// are drawn at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/render/gl_material.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"

namespace engine {

struct CanvasBatchEntry;

class CanvasDrawRuns {
public:
    // One draw: bind the material (with the main texture, when set), then draw the sub-mesh there.
    struct Draw {
        GLMaterial* material = nullptr;
        Texture* mainTexture = nullptr;
        GLMesh* mesh = nullptr;
        int subMesh = 0;
        Matrix4x4 objectToWorld;
        int entries = 1;  // how many entries it draws
    };

    CanvasDrawRuns();
    ~CanvasDrawRuns();
    CanvasDrawRuns(const CanvasDrawRuns&) = delete;
    CanvasDrawRuns& operator=(const CanvasDrawRuns&) = delete;
    // Groups the entries into draws (and rebuilds the merged buffers that went stale).
    void Update(const std::vector<CanvasBatchEntry>& entries);
    const std::vector<Draw>& draws() const { return draws_; }
    // Merged buffers built since the runs were made (tests: an unchanged canvas builds none).
    std::int64_t buildCount() const { return builds_; }
    // An entry that cannot change a pixel.
    static bool DrawsNothing(const GLMesh& mesh, const GLMaterial& material);

private:
    struct Member {
        std::int64_t meshId = 0;
        std::uint64_t meshVersion = 0;
        int subMesh = 0;
        Matrix4x4 placement;
    };

public:
    // A merged buffer and what it was built from.
    struct Run {
        std::vector<Member> members;
        std::shared_ptr<GLMesh> merged;
    };

private:
    std::vector<std::unique_ptr<Run>> runs_;
    std::vector<Member> scratch_;
    std::vector<const CanvasBatchEntry*> picked_;
    std::vector<Draw> draws_;
    std::int64_t builds_ = 0;
};

}  // namespace engine
