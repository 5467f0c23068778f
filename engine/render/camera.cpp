/*
 * Keeps the list of enabled cameras, computes each camera's view and projection matrices, converts
 * points between world, viewport and screen, and can capture the scene around a camera into a cube
 * map. The conversions build on a few shared steps: pixelRect gives the camera's pixels, aspect
 * follows from it, and the projection and HalfHeightAtDistance follow from the lens settings.
 * Screen conversions go through viewport space in both directions. Nothing derived is cached, so a
 * changed pose, rect, target or lens setting counts from the next call. The enabled list is one
 * process-wide vector that OnEnable, OnDisable and the destructor keep up to date.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector4.h"
#include "engine/platform/screen.h"
#include "engine/render/cubemap.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Never destroyed, like the World: a camera torn down at exit may still reach it after other
// statics are gone.
std::vector<Camera*>& EnabledCameras() {
    // The list holds plain pointers and owns no camera, which is why both disabling and destroying
    // a camera must take it out.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

void Forget(Camera* camera) {
    auto& cameras = EnabledCameras();
    // Erasing an absent camera does nothing, so the destructor may run this again after OnDisable
    // already did. The order of the remaining cameras is kept.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}
}  // namespace

// A camera destroyed without being disabled first (a torn-down world) must not stay listed.
Camera::~Camera() { Forget(this); }

void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    // The search keeps a camera from being listed twice. A camera that was disabled and enabled
    // again goes to the end, which can change which one main() finds first.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { Forget(this); }

Camera* Camera::main() {
    for (Camera* camera : EnabledCameras()) {
        // Being listed is not enough: the active state and the tag are read anew on each call, so
        // a change of either needs no bookkeeping here.
        if (camera->isActiveAndEnabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

// This is the live list, not a copy. Enabling or disabling a camera while iterating over it
// invalidates the caller's iterators; GetAllCameras gives a snapshot instead.
const std::vector<Camera*>& Camera::allCameras() { return EnabledCameras(); }

int Camera::GetAllCameras(std::span<Camera*> buffer) {
    const auto& cameras = EnabledCameras();
    // With three cameras and a buffer of two, the first two are written and 2 is returned; an
    // empty buffer gives 0.
    const std::size_t count = std::min(buffer.size(), cameras.size());
    std::copy_n(cameras.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

int CameraEvent::Add(Callback callback) {
    // Ids start at 1 and are not given out again after a removal, so an old id cannot hit a newer
    // callback.
    const int id = nextId_++;
    callbacks_.emplace_back(id, std::move(callback));
    return id;
}

void CameraEvent::Remove(int id) {
    for (auto& [held, callback] : callbacks_) {
        // The entry is blanked rather than erased here, so the positions an Invoke is stepping
        // through do not shift. An unknown id matches nothing.
        if (held == id) callback = nullptr;
    }
    if (invoking_ == 0) std::erase_if(callbacks_, [](const auto& entry) { return !entry.second; });
}

void CameraEvent::Invoke(Camera& camera) {
    // A depth count rather than a flag, since a callback can lead to Invoke on the same event
    // again. Blanked entries are erased when the outermost call ends, not by the inner ones.
    ++invoking_;
    // By index: a callback may add another (called from the next moment on).
    const std::size_t count = callbacks_.size();
    for (std::size_t i = 0; i < count && i < callbacks_.size(); ++i) {
        if (callbacks_[i].second) callbacks_[i].second(camera);
    }
    if (--invoking_ == 0) std::erase_if(callbacks_, [](const auto& entry) { return !entry.second; });
}

RenderTexture* Camera::targetTexture() const { return target_.Get(); }

void Camera::SetTargetTexture(RenderTexture* target) {
    target_ = target != nullptr ? HandleOf(*target) : Handle<RenderTexture>();
}

void Camera::Render() { RenderPipeline::RenderCamera(*this); }

// The checks come before any change to the camera, so each early return leaves its pose and view
// as they were.
bool Camera::RenderToCubemap(Cubemap& cubemap, int faceMask) {
    if (!GraphicsDevice::isRunning()) {
        Log::Error(LogChannel::Render, "Camera: RenderToCubemap without a running graphics device");
        return false;
    }
    if (!cubemap.isReadable()) {
        Log::Error(LogChannel::Render, "Camera: RenderToCubemap into '" + cubemap.name() +
                                           "', which keeps no texels to write into");
        return false;
    }
    const int size = cubemap.size();
    Handle<RenderTexture> target = RenderTexture::Create(size, size, 24);
    Handle<Texture2D> readBack = Texture2D::Create(size, size, TextureFormat::RGBA32, false);
    if (!target || !readBack) return false;

    Transform& pose = gameObject().transform();
    // What the loop overwrites is saved here, including the render texture that was active for the
    // caller.
    const Quaternion savedRotation = pose.rotation();
    const float savedFieldOfView = fieldOfView;
    const float savedAspect = aspectOverride_;
    const bool savedOrthographic = orthographic;
    const Rect savedRect = rect;
    const Handle<RenderTexture> savedTarget = target_;
    RenderTexture* const savedActive = RenderTexture::active();

    // Six square views of 90 degrees, one along each axis direction, meet at their edges and cover
    // every direction once. The aspect is set explicitly because an override made by SetAspect
    // would otherwise win over the square target.
    fieldOfView = 90.0f;
    aspectOverride_ = 1.0f;
    orthographic = false;
    rect = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    SetTargetTexture(target.Get());
    std::vector<Color32> image;
    std::vector<Color32> face(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int f = 0; f < Cubemap::kFaceCount; ++f) {
        // A mask of 5 (bits 0 and 2) draws faces 0 and 2 and leaves the others' texels alone; a
        // mask of 0 draws nothing and still returns true.
        if ((faceMask & (1 << f)) == 0) continue;
        pose.SetRotation(Cubemap::FaceRotation(static_cast<CubemapFace>(f)));
        Render();
        // Set on each pass, after Render, so that the read does not depend on what Render or the
        // camera's callbacks left active.
        RenderTexture::SetActive(target.Get());
        readBack->ReadPixels(Rect(0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)), 0, 0);
        readBack->GetPixels32(image);
        // The camera's bottom row becomes the face's last row.
        for (int y = 0; y < size; ++y) {
            // For a size of 4, image row 0 is copied to face row 3, row 1 to row 2, and so on.
            std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(y) * size, size,
                        face.begin() + static_cast<std::ptrdiff_t>(size - 1 - y) * size);
        }
        cubemap.SetPixels32(face, static_cast<CubemapFace>(f));
    }
    // The active texture and the camera's target are put back before the temporaries are
    // destroyed, so neither still refers to the destroyed target.
    RenderTexture::SetActive(savedActive);
    pose.SetRotation(savedRotation);
    fieldOfView = savedFieldOfView;
    aspectOverride_ = savedAspect;
    orthographic = savedOrthographic;
    rect = savedRect;
    target_ = savedTarget;
    World::Instance().DestroyImmediate(target.Get());
    World::Instance().DestroyImmediate(readBack.Get());
    return true;
}

Matrix4x4 Camera::gpuProjectionMatrix() const {
    Matrix4x4 projection = projectionMatrix();
    // Negating the z row turns GL's near -1 and far 1 into 1 and -1; the default depth range, (z +
    // 1) / 2, then stores them as 1 and 0.
    for (int column = 0; column < 4; ++column) projection(2, column) = -projection(2, column);
    return projection;
}

void Camera::CalculateFrustumPlanes(Plane (&planes)[6]) const {
    // Rows of the clip transform (GL depth -1..1), combined as the view volume's sides.
    const Matrix4x4 clip = projectionMatrix() * worldToCameraMatrix();
    // A point is inside when -w <= x <= w, and likewise for y and z. The left side, x + w >= 0, is
    // row 3 plus row 0 applied to the point, so its coefficients are the plane and its normal
    // points inward.
    const Vector4 r0 = clip.GetRow(0);
    const Vector4 r1 = clip.GetRow(1);
    const Vector4 r2 = clip.GetRow(2);
    const Vector4 r3 = clip.GetRow(3);
    const Vector4 sides[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        const Vector3 normal(sides[i].x, sides[i].y, sides[i].z);
        // Dividing the offset by the same length makes a plane's value a distance in world units.
        // A side with no normal is passed on undivided, which avoids dividing by zero.
        const float length = normal.magnitude();
        planes[i] = length > 0.0f ? Plane(normal / length, sides[i].w / length) : Plane(normal, sides[i].w);
    }
}

Rect Camera::pixelRect() const {
    const RenderTexture* target = target_.Get();
    const float screenWidth = static_cast<float>(target != nullptr ? target->width() : Screen::width());
    const float screenHeight = static_cast<float>(target != nullptr ? target->height() : Screen::height());
    // The edges are clamped, not the size: a rect from 0.5 to 1.5 on a screen 1920 wide covers
    // pixels 960 to 1920. The larger of both edges is taken as the end, so a negative width gives
    // an empty rectangle.
    const float xMin = Mathf::Clamp01(rect.xMin());
    const float yMin = Mathf::Clamp01(rect.yMin());
    const float xMax = Mathf::Clamp01(rect.xMax());
    const float yMax = Mathf::Clamp01(rect.yMax());
    return Rect::MinMaxRect(xMin * screenWidth, yMin * screenHeight, std::max(xMin, xMax) * screenWidth,
                            std::max(yMin, yMax) * screenHeight);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

float Camera::HalfHeightAtDistance(float distance) const {
    // An orthographic view is equally tall at any distance. In perspective it grows linearly: 60
    // degrees gives tan(30) = 0.577, so 5.77 units at distance 10.
    if (orthographic) return orthographicSize;
    return Mathf::Tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * distance;
}

Matrix4x4 Camera::projectionMatrix() const {
    const float ratio = aspect();
    if (orthographic) {
        const float halfHeight = orthographicSize;
        const float halfWidth = halfHeight * ratio;
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, ratio, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& pose = transform();
    // The inverse pose without scale, then z flipped: GL's view space looks along -z.
    Matrix4x4 view =
        Matrix4x4::Rotate(Quaternion::Inverse(pose.rotation())) * Matrix4x4::Translate(-pose.position());
    // After the flip, a point 10 units ahead of the camera has z = -10.
    for (int column = 0; column < 4; ++column) view(2, column) = -view(2, column);
    return view;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform& pose = transform();
    // The inverse of worldToCameraMatrix: the z flip has to apply first, hence on the right,
    // before the rotation and position.
    return Matrix4x4::TRS(pose.position(), pose.rotation(), Vector3::one()) *
           Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    // Through the same matrices the image is drawn with, so a point lands where it is seen.
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    // The divide by w gives -1..1, which is halved and shifted to 0..1. The returned z is view
    // depth with its sign turned back, not the projected depth, so ViewportToWorldPoint can take
    // the result as it is.
    return Vector3(clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, -view.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    // Built in the camera's own +z-forward space rather than through an inverted projection, which
    // loses precision far from the camera.
    const float halfHeight = HalfHeightAtDistance(position.z);
    const float halfWidth = halfHeight * aspect();
    // Viewport 0..1 becomes -1..1 times the half size. With 60 degrees, aspect 2 and the point (1,
    // 0.5, 10), local is (11.55, 0, 10): the middle of the right edge.
    const Vector3 local((position.x * 2.0f - 1.0f) * halfWidth, (position.y * 2.0f - 1.0f) * halfHeight,
                        position.z);
    const Transform& pose = transform();
    return pose.position() + pose.rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    return Vector3(pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    // With the rectangle starting at pixel 960 and 960 wide, pixel 1440 gives 0.5. Pixels outside
    // it give values below 0 or above 1, as nothing is clamped.
    const float x = pixels.width > 0.0f ? (position.x - pixels.x) / pixels.width : 0.0f;
    const float y = pixels.height > 0.0f ? (position.y - pixels.y) / pixels.height : 0.0f;
    return Vector3(x, y, position.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    const Vector3 origin = ViewportToWorldPoint(Vector3(position.x, position.y, nearClipPlane));
    const Transform& pose = transform();
    // Orthographic rays are parallel and differ only in their origin on the near plane.
    if (orthographic) return Ray(origin, pose.forward());
    // Through the point at distance 1 rather than from the camera position: correct also for a
    // near plane at 0.
    const Vector3 through = ViewportToWorldPoint(Vector3(position.x, position.y, 1.0f));
    return Ray(origin, through - pose.position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

}  // namespace engine
