#pragma once
// CompositorTextGrabber: renders a set of UI text labels off-screen in one go and cuts each out into its
// own texture with a black margin. It lives on the object template "Prefabs/GUI/GUI_TextGrabber", built
// in code: a camera-mode canvas drawn by its own disabled camera (on the "UI" layer, far from the game's
// screens), and a grid layout that places the labels. The canvas follows its camera's target, 1080 units
// high, so the grid's units are pixels of a full-height rendering and shrink with the size halving.
//
// A bake tool calls, in order: instanceCreate, Setup(width), SetGridSize(columns, row height),
// AddText per line, RenderAndGrab(extra pixels, halving), DestroyImmediate. The textures returned are
// the caller's (ARGB32, clamped, bilinear): each is its label's area (centre +- half its preferred size
// + safePixels, clamped to the rendering) plus the extra pixels, rounded down to even, as a black frame
// of half of them on each side. Labels live until the end of RenderAndGrab. Main thread only.
#include <string>
#include <vector>

#include "core/int_vectors.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"

namespace QORRendering::Compositing {

class CompositorTextGrabber final : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GUI/GUI_TextGrabber";

    // Editor-set (the template's).
    engine::Handle<engine::Canvas> compCanvas;
    engine::Handle<engine::Camera> guiCameraToRender;
    engine::Handle<engine::GridLayoutGroup> gridRoot;
    engine::Handle<engine::Font> debugOverrideFontWithoutGame;

    int guiRenderingWidth = 1920;
    int guiRenderingHeight = 1080;
    bool setupDone = false;
    int usedSizeHalving = 1;
    QORCore::Int2 usedExtraPixels{0, 0};
    int safePixels = 1;

    // The registered instance, else the first in the scene, else one made from the template.
    static CompositorTextGrabber* instanceCreate();
    // Frees the labels and the render texture of an existing instance; the object stays.
    static void DestroyIfExists();
    // The template: registered by instanceCreate when nobody has.
    static void RegisterTemplate();

    // A rendering of screenWidth x 1080; no labels.
    void Setup(int screenWidth);
    // Cells of (rendering width / columns, height), columns fixed, centred, filled column by column.
    void SetGridSize(int columns, int height);
    // A centred label of the game's font (the override font when the game is not initialised and one is
    // set); the first label grows the rows to its preferred height when they are lower.
    engine::Text* AddText(const std::string& text, int size);
    // One texture per label, in the order added; then the labels and the render texture are gone.
    std::vector<engine::Handle<engine::Texture2D>> RenderAndGrab(QORCore::Int2 extraPixels, int sizeHalving);
    // Removes the labels and the render texture, destroys the object now and forgets the instance.
    void DestroyImmediate();
    // Renders solid black into the texture with the grabber's camera.
    void clear(engine::RenderTexture& target);

    static int validateExtraPixels(int value) { return value & ~1; }
    QORCore::Int2 screenSize() const {
        return {guiRenderingWidth >> usedSizeHalving, guiRenderingHeight >> usedSizeHalving};
    }
    const std::vector<engine::Handle<engine::Text>>& grabLabels() const { return _grabLabels; }
    // A label's area in pixels: centre +- (half size + safe), clamped to 0 .. screen; cut when clamped.
    static engine::Rect GrabArea(engine::Vector2 centre, engine::Vector2 halfSize, QORCore::Int2 screen,
                                 int safe, bool& cut);
    // The area with the black frame: (floor(width) + ex) x (floor(height) + ey), the area's pixels of the
    // active target at (ex / 2, ey / 2).
    static engine::Handle<engine::Texture2D> crop(const engine::Rect& area, int ex, int ey);

    void Awake() override;
    void OnDestroy() override;
    std::shared_ptr<engine::Component> Clone() const override { return nullptr; }

private:
    engine::Rect calcGrabAreaInPixels(const engine::Text& label, bool& cut) const;
    void cleanUp();
    engine::Handle<engine::RenderTexture> fullScreenTarget;
    std::vector<engine::Handle<engine::Text>> _grabLabels;
    static inline engine::Handle<CompositorTextGrabber> _instance;
};

}  // namespace QORRendering::Compositing
