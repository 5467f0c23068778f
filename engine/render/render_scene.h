#pragma once
// Everything the cameras draw registers here while it is enabled: mesh renderers, skinned renderers
// and canvas batches. Each registration takes the next submission index, which orders draws that
// tie on queue and distance, so the same scene draws the same image every run. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/render/plane.h"

namespace engine {

class Camera;
class CanvasBatch;
class GLMaterial;
class GLMesh;

// One draw as a camera sorts it.
struct DrawItem {
    int queue = 0;
    float depth = 0.0f;  // along the camera's forward axis; larger is farther
    std::uint64_t submission = 0;
    int slot = 0;  // material slot within its renderer
    GLMesh* mesh = nullptr;
    int subMesh = 0;
    GLMaterial* material = nullptr;
    Matrix4x4 objectToWorld;
    const Matrix4x4* bones = nullptr;  // skinned: bone matrices (world x bind pose)
    int boneCount = 0;
    int skinInfluences = 4;
    const CanvasBatch* canvas = nullptr;  // a canvas batch draws its own list as one unit
    // Orders draws of one queue before their distance does (canvases: their sort order).
    int sortingOrder = 0;
};

// What a drawable needs to know of the camera it is collected for.
struct CameraView {
    const Camera* camera = nullptr;
    Vector3 position;
    Vector3 forward;
    // Left, right, bottom, top, near, far; normals inward.
    Plane planes[6];
    int cullingMask = -1;
    // Per-layer culling distances (0: the far plane decides), from the camera position or along
    // its forward axis.
    const float* layerCullDistances = nullptr;
    bool layerCullSpherical = false;
};

class Drawable {
public:
    Drawable() = default;
    // A copy (an instantiated object's renderer) is not registered until it is enabled itself.
    Drawable(const Drawable&) {}
    Drawable& operator=(const Drawable&) = delete;
    virtual ~Drawable();
    // Appends this drawable's draws for the camera (after its own culling).
    virtual void Collect(const CameraView& view, std::vector<DrawItem>& out) = 0;
    virtual int drawLayer() const = 0;
    std::uint64_t submission() const { return submission_; }
    // The canvas batch that draws this drawable inside its own unit, or null: while one does, the
    // cameras do not collect it on its own.
    CanvasBatch* drawnBy() const { return drawnBy_; }

protected:
    void Register();
    void Unregister();

private:
    friend class CanvasBatch;
    std::uint64_t submission_ = 0;
    int slot_ = -1;
    CanvasBatch* drawnBy_ = nullptr;
};

class RenderScene {
public:
    // Drawables registered at once before the list grows (and allocates).
    static constexpr std::size_t kReservedDrawables = 4096;
    static const std::vector<Drawable*>& drawables();

private:
    friend class Drawable;
    static std::vector<Drawable*>& List();
};

// True when the world box lies at least partly inside the planes and its centre is not beyond its
// layer's culling distance.
bool BoxInView(const CameraView& view, const Vector3& center, const Vector3& extents, int layer);

}  // namespace engine
