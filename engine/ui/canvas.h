#pragma once
// The root of a UI tree: a component on a rect transform whose graphics it draws and raycasts.
//
// A root canvas in ScreenSpaceCamera mode follows its world camera (the GUI camera): each canvas
// update places it planeDistance in front of the camera, turned like it, sized to the camera's pixel
// rectangle divided by the scale factor (the pixel height / 1080, so the canvas is 1080 units high),
// with a local scale that carries those units onto the plane's world size. ScreenSpaceOverlay (or a
// camera mode canvas without a camera) lies over the screen in pixels; nothing draws it. A WorldSpace
// canvas is left where it is, with a scale factor of 1.
//
// Inside one root canvas everything draws in hierarchy order (depth first, parents first), canvases
// below it included; between root canvases the higher sortingOrder draws later (and is hit first).
// A 3D mesh renderer under the canvas on layer "UI" (or on the canvas's own layer) draws right after
// the canvas's graphics, over a depth buffer cleared for that canvas.
//
// Each frame, after the graphics are rebuilt, every root canvas walks its tree once: it numbers the
// graphics for drawing and raycasting, refills its batch, and re-attaches graphics that moved to
// another canvas. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas_batch.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;
class Transform;

enum class RenderMode : std::int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
    static constexpr float kReferenceHeight = 1080.0f;

    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    float planeDistance = 100.0f;
    bool pixelPerfect = false;
    // Sprite pixels per canvas unit at a sprite's own pixels-per-unit of the same value.
    float referencePixelsPerUnit = 100.0f;
    int sortingOrder = 0;

    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    // The camera the canvas is drawn and hit through: the root's world camera in ScreenSpaceCamera
    // and WorldSpace mode, none for an overlay.
    Camera* renderCamera() const;

    // Canvas units per pixel's reciprocal: the root's pixel height / 1080 on screen, else
    // scaleFactorWorld.
    float scaleFactor() const;
    float scaleFactorWorld = 1.0f;

    bool isRootCanvas() const;
    // The topmost enabled canvas above this one (itself when it is a root). Found once a frame: a canvas
    // moved under another mid-frame answers its old root until the next frame.
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // Every enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();
    // The update's steps for all root canvases: placement before the layout, batches after the
    // graphics (CanvasUpdateRegistry runs them).
    static void PlaceAllRootCanvases();
    static void RefillAllBatches();
    // Places a root canvas on its camera now.
    void PlaceOnCamera();

    const CanvasBatch& batch() const { return batch_; }
    // Changes each time the root canvas numbers its graphics.
    std::uint64_t walkStamp() const { return walkStamp_; }
    // The graphics of the last walk, in drawing order (valid until the next canvas update).
    const std::vector<Graphic*>& drawOrder() const { return drawOrder_; }

    void OnEnable() override;
    void OnDisable() override;

    // Graphics attach themselves while they are enabled under this canvas.
    void AttachGraphic(Graphic& graphic);
    void DetachGraphic(Graphic& graphic);

private:
    friend class GraphicRegistry;
    void DetachAll();
    void Walk();
    void FillBatch();

    Canvas* FindRoot() const;
    // Canvases enabled or disabled change roots: every cached answer goes.
    static void ForgetRoots();

    Handle<Camera> worldCamera_;
    mutable Canvas* root_ = nullptr;
    mutable std::int64_t rootFrame_ = -1;
    float scaleFactor_ = 1.0f;
    CanvasBatch batch_;
    std::uint64_t walkStamp_ = 0;
    std::vector<Graphic*> attached_;
    std::vector<Graphic*> raycastGraphics_;
    std::vector<Graphic*> drawOrder_;
};

}  // namespace engine
