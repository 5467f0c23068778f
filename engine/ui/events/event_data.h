#pragma once
// What the event system hands to the handlers: BaseEventData for every event, PointerEventData for
// pointer events (one per finger or mouse button, kept by the input module while the pointer lives),
// RaycastResult for one hit of a raycaster. Objects are held by handle: one destroyed between frames
// reads as null.
#include <cstdint>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace engine {

class BaseInputModule;
class BaseRaycaster;
class Camera;
class EventSystem;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem_(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return eventSystem_; }
    BaseInputModule* currentInputModule() const;
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* object) const;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<BaseRaycaster> module;
    float distance = 0.0f;
    float index = 0.0f;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    bool isValid() const;
    void Clear() { *this = RaycastResult(); }
};

enum class InputButton : std::int32_t { Left = 0, Right = 1, Middle = 2 };
enum class FramePressState : std::int32_t {
    Pressed = 0,
    Released = 1,
    PressedAndReleased = 2,
    NotChanged = 3
};

class PointerEventData : public BaseEventData {
public:
    explicit PointerEventData(EventSystem* system = nullptr);

    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0.0f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects the pointer is over, from pointerEnter up to the root.
    std::vector<Handle<GameObject>> hovered;

    GameObject* pointerEnter() const { return pointerEnter_.Get(); }
    void SetPointerEnter(GameObject* object) { pointerEnter_ = HandleOf(object); }
    // Setting a different pressed object remembers the one before as lastPress.
    GameObject* pointerPress() const { return pointerPress_.Get(); }
    void SetPointerPress(GameObject* object);
    GameObject* lastPress() const { return lastPress_.Get(); }
    void SetLastPress(GameObject* object) { lastPress_ = HandleOf(object); }
    GameObject* rawPointerPress() const { return rawPointerPress_.Get(); }
    void SetRawPointerPress(GameObject* object) { rawPointerPress_ = HandleOf(object); }
    GameObject* pointerDrag() const { return pointerDrag_.Get(); }
    void SetPointerDrag(GameObject* object) { pointerDrag_ = HandleOf(object); }

    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }

    // Back to a fresh pointer (pooled data is reused for the next finger).
    void Clear();

private:
    Handle<GameObject> pointerEnter_;
    Handle<GameObject> pointerPress_;
    Handle<GameObject> lastPress_;
    Handle<GameObject> rawPointerPress_;
    Handle<GameObject> pointerDrag_;
};

}  // namespace engine
