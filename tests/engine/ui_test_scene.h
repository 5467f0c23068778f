#pragma once
// Small UI scenes for the toolkit's tests: a GUI camera, canvases, elements and graphics on them, a
// scripted input source the touch module reads, and a component that writes every pointer event it
// receives into a shared trace.
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/base_input.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/touch_input_module.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

inline const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A perspective GUI camera at the origin looking along +z that draws only the "UI" layer.
inline engine::Camera& MakeGuiCamera(const std::string& name = "GUI camera") {
    auto object = engine::GameObject::Create(name);
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 1000.0f;
    camera.cullingMask = 1 << engine::Layers::NameToLayer("UI");
    camera.backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    return camera;
}

inline engine::RectTransform& Element(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 anchored = engine::Vector2(),
                                      engine::Vector2 size = engine::Vector2(100.0f, 100.0f)) {
    auto object = engine::GameObject::CreateWith<engine::RectTransform>(name);
    object->layer = engine::Layers::NameToLayer("UI");
    auto& rect = static_cast<engine::RectTransform&>(object->transform());
    if (parent != nullptr) rect.SetParent(parent, false);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchored);
    return rect;
}

// A screen-space canvas on the camera, with a graphic raycaster.
inline engine::Canvas& MakeCanvas(engine::Camera* camera, const std::string& name = "Canvas",
                                  int sortingOrder = 0) {
    engine::RectTransform& rect = Element(name, nullptr);
    engine::Canvas& canvas = rect.gameObject().AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas.SetWorldCamera(camera);
    canvas.sortingOrder = sortingOrder;
    rect.gameObject().AddComponent<engine::GraphicRaycaster>();
    canvas.PlaceOnCamera();
    return canvas;
}

template <class G>
G& AddGraphic(const std::string& name, engine::Transform& parent, engine::Vector2 anchored,
              engine::Vector2 size) {
    engine::RectTransform& rect = Element(name, &parent, anchored, size);
    return rect.gameObject().AddComponent<G>();
}

// Touches the test scripts frame by frame: Press, Move and Release queue a finger's state for the
// next frame; a held finger reports Stationary (or Moved) each frame until released.
class ScriptedInput : public engine::BaseInput {
public:
    struct Finger {
        int id;
        engine::Vector2 position;
        engine::TouchPhase phase;
    };
    bool touchSupported() const override { return true; }
    int touchCount() const override { return static_cast<int>(fingers_.size()); }
    engine::Touch GetTouch(int index) const override {
        const Finger& f = fingers_[static_cast<std::size_t>(index)];
        engine::Touch touch;
        touch.fingerId = f.id;
        touch.position = f.position;
        touch.phase = f.phase;
        return touch;
    }
    void Press(int id, engine::Vector2 at) { fingers_.push_back({id, at, engine::TouchPhase::Began}); }
    void Move(int id, engine::Vector2 to) {
        for (Finger& f : fingers_) {
            if (f.id == id) {
                f.position = to;
                f.phase = engine::TouchPhase::Moved;
            }
        }
    }
    void Release(int id) {
        for (Finger& f : fingers_) {
            if (f.id == id) f.phase = engine::TouchPhase::Ended;
        }
    }
    // After a frame: began and moved fingers are held still, ended ones are gone.
    void Advance() {
        std::erase_if(fingers_, [](const Finger& f) { return f.phase == engine::TouchPhase::Ended; });
        for (Finger& f : fingers_) f.phase = engine::TouchPhase::Stationary;
    }

private:
    std::vector<Finger> fingers_;
};

// Writes "<object>.<event>" for every pointer event it gets; handles everything but drops unless
// asked to.
class EventRecorder : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::ICancelHandler {
public:
    explicit EventRecorder(std::vector<std::string>* trace, bool recordHover = false)
        : trace_(trace), recordHover_(recordHover) {}
    void OnPointerEnter(engine::PointerEventData&) override {
        if (recordHover_) Note("enter");
    }
    void OnPointerExit(engine::PointerEventData&) override {
        if (recordHover_) Note("exit");
    }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData& data) override {
        lastClickCount = data.clickCount;
        Note("click");
    }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("end-drag"); }
    void OnCancel(engine::BaseEventData&) override { Note("cancel"); }
    void Note(const std::string& what) { trace_->push_back(gameObject().name() + "." + what); }

    int lastClickCount = 0;

private:
    std::vector<std::string>* trace_;
    bool recordHover_;
};

class DropRecorder : public engine::Component, public engine::IDropHandler {
public:
    explicit DropRecorder(std::vector<std::string>* trace) : trace_(trace) {}
    void OnDrop(engine::PointerEventData&) override { trace_->push_back(gameObject().name() + ".drop"); }

private:
    std::vector<std::string>* trace_;
};

}  // namespace ui_test
