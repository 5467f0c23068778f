/*
 * Generates one small abstract class per UI event from a single macro, so all of them share the
 * shape that the ExecuteEvents templates rely on. A component inherits the interfaces it wants
 * beside Component; Execute finds them with dynamic_cast and calls through Invoke, with no
 * registration step.
 */
#pragma once
// The handlers a component implements to receive events; the event system calls them through
// ExecuteEvents. Each names the event data it takes (Data) and how it is called (Invoke).
#include "engine/ui/events/event_data.h"

namespace engine {

// Invoke hides the method's name, so one template can deliver any event: Execute<IScrollHandler>
// calls Invoke, which calls OnScroll. Data fixes the argument type at compile time.
#define HELIXOR_UI_HANDLER(Interface, Method, DataType)                                            \
    class Interface {                                                                              \
    public:                                                                                        \
        using Data = DataType;                                                                     \
        virtual ~Interface() = default;                                                            \
        virtual void Method(DataType& eventData) = 0;                                              \
        static void Invoke(Interface& handler, DataType& eventData) { handler.Method(eventData); } \
    };

// Selection, submit and cancel take the base data because they need no pointer. A PointerEventData
// can still be passed to them as its base, as happens when a pointer event changes the selection.
HELIXOR_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
HELIXOR_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
HELIXOR_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
HELIXOR_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
HELIXOR_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
HELIXOR_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
HELIXOR_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
HELIXOR_UI_HANDLER(IDragHandler, OnDrag, PointerEventData)
HELIXOR_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
HELIXOR_UI_HANDLER(IDropHandler, OnDrop, PointerEventData)
HELIXOR_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData)
HELIXOR_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData)
HELIXOR_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
HELIXOR_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
HELIXOR_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef HELIXOR_UI_HANDLER

}  // namespace engine
