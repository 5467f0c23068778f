#pragma once
// The split-screen dragger: the dividing lines of a split-screen layout on the GUI canvas, dragged by
// their grab handles. GUISplitController holds the layout; GUISplitLine is one line, moving along one
// axis between limits (fractions of the GUI extent: 1080 units high, ScreenResizer::guiWidth wide),
// re-clamped on every screen-size event; GUISplitDragger turns pointer drags on a handle into the
// line's movement. Each move tells the controller, which in the four-way layout reads both lines' split
// ratios; nothing in this build is laid out by them. Main thread only.
#include <vector>

#include "core/lumo_behavior.h"
#include "core/screen_resizer.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace QORxDebugging {

class GUISplitLine;

class GUISplitController : public QORCore::LumoBehavior {
public:
    enum class SplitLayout : int { Single = 0, Dual_Horizontal = 1, Dual_Vertical = 2, Quad = 3 };

    SplitLayout currentLayout = SplitLayout::Quad;
    engine::Handle<engine::GameObject> rootGUIQuad;
    engine::Handle<engine::GameObject> rootGUIDualHoriz;
    engine::Handle<engine::GameObject> rootGUIDualVert;
    engine::Handle<GUISplitLine> splitQuadHoriz;
    engine::Handle<GUISplitLine> splitQuadVert;
    engine::Handle<GUISplitLine> splitDualHoriz;
    engine::Handle<GUISplitLine> splitDualVert;
    // The player roots' set-up components of the split views; read by no operation.
    std::vector<engine::Handle<engine::Component>> players;

    // What the last four-way update read: the vertical line's ratio, then the horizontal one's, and how
    // many updates read them (developer scenes and tests look at it).
    engine::Vector2 lastRatios{0.5f, 0.5f};
    int ratioReads = 0;

    // The controller that started last; none until one starts.
    static GUISplitController* instance() { return _instance.Get(); }
    // Runs the started controller's update, if there is one.
    static void OnSplitUpdate();

    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    void updateViews();
    static inline engine::Handle<GUISplitController> _instance;
};

class GUISplitLine : public QORCore::LumoBehavior {
public:
    enum class SplitDragMode : int { Horizontal = 0, Vertical = 1 };

    SplitDragMode dragMode = SplitDragMode::Horizontal;
    engine::Vector2 limitMovement{0.2f, 0.8f};
    engine::Handle<engine::RectTransform> rtform;
    engine::Vector3 origPos;

    // A drag in GUI units: a horizontal line keeps only the vertical part, a vertical line only the
    // horizontal part; then the limits.
    void DoDrag(engine::Vector2 dragDelta);
    // The position as a fraction 0..1 of the GUI extent along the line's axis; 0.5 for another mode.
    float SplitRatio() const;

    void Start() override;
    void OnDestroy() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    void reCalcLimits();
    static void onScreenSizeChanged(int width, int height,
                                    QORCore::ScreenResizer::LumoOrientation orientation);
    bool listening_ = false;
};

class GUISplitDragger : public QORCore::LumoBehavior,
                        public engine::IInitializePotentialDragHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    engine::Handle<GUISplitLine> splitLine;

    void Start() override;
    // The pointer's delta in screen pixels, in GUI units, to the line.
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData&) override {}
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace QORxDebugging
